//------------------------------------------------------------------------------
//  io/zipfs/zipfilesystem.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfilesystem.h"
#include "io/schemeregistry.h"
#include "io/zipfs/zipfilestream.h"

namespace IO
{
CoreImplementClass(IO::ZipFileSystem, 'ZPFS', IO::ArchiveFileSystemBase);
ImplementSingleton(IO::ZipFileSystem)

ZipFileSystem::ZipFileSystem()
{
    ConstructSingleton;
}

ZipFileSystem::~ZipFileSystem()
{
    if (this->IsValid())
    {
        this->Discard();
    }
    DestructSingleton;
}

void
ZipFileSystem::Setup()
{
    n_assert(!this->IsValid());
    ArchiveFileSystemBase::Setup();
    SchemeRegistry::Instance()->RegisterUriScheme("zip", ZipFileStream::RTTI);
}

void
ZipFileSystem::Discard()
{
    n_assert(this->IsValid());
    SchemeRegistry::Instance()->UnregisterUriScheme("zip");
    ArchiveFileSystemBase::Discard();
}

Ptr<Archive>
ZipFileSystem::FindArchiveForFile(const URI& uri) const
{
    return this->FindArchiveFor(uri, false);
}

Ptr<Archive>
ZipFileSystem::FindArchiveForDirectory(const URI& uri) const
{
    return this->FindArchiveFor(uri, true);
}

Ptr<Archive>
ZipFileSystem::FindArchiveFor(const URI& uri, bool directory) const
{
    Util::String localPath = TableKey(uri);
    n_assert(localPath.IsValid());
    Ptr<Archive> result;
    this->critSect.Enter();
    for (IndexT i = 0; (i < this->archives.Size()) && !result.isvalid(); i++)
    {
        const Ptr<Archive>& archive = this->archives.ValueAtIndex(i);
        Util::String pathInArchive = archive->ConvertToPathInArchive(localPath);
        if (pathInArchive.IsValid()
            && (directory ? (0 != archive->FindDirEntry(pathInArchive)) : (0 != archive->FindFileEntry(pathInArchive))))
        {
            result = archive;
        }
    }
    this->critSect.Leave();
    return result;
}
} // namespace IO
