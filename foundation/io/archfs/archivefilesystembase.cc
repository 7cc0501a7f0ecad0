//------------------------------------------------------------------------------
//  io/archfs/archivefilesystembase.cc
//------------------------------------------------------------------------------
#include "io/archfs/archivefilesystembase.h"
#include "io/assignregistry.h"

namespace IO
{
// Keeps the table of mounted archives and redirects file URIs into them. Mount, Unmount and the
// lookups turn a URI into the same key through TableKey, so different spellings of one location
// meet in one entry. The mapping methods ask the virtual finders which archive holds a path; the
// finders here find none, so mapping changes a URI only where a derived class overrides them. The
// lock covers table access alone, while archive setup and discard run outside it.
CoreImplementClass(IO::ArchiveFileSystemBase, 'AFSB', Core::RefCounted);
ImplementSingleton(IO::ArchiveFileSystemBase)

ArchiveFileSystemBase::ArchiveFileSystemBase() :
    isValid(false)
{
    ConstructSingleton;
}

ArchiveFileSystemBase::~ArchiveFileSystemBase()
{
    DestructSingleton;
}

void
ArchiveFileSystemBase::Setup()
{
    n_assert(!this->IsValid());
    this->isValid = true;
}

void
ArchiveFileSystemBase::Discard()
{
    n_assert(this->IsValid());
    // Each pass takes the first archive and relies on Unmount to erase its entry; an override that
    // left the entry in place would keep this loop running. The Ptr copied under the lock keeps
    // the archive alive after the lock is released.
    for (;;)
    {
        this->critSect.Enter();
        Ptr<Archive> archive = this->archives.IsEmpty() ? Ptr<Archive>() : this->archives.ValueAtIndex(0);
        this->critSect.Leave();
        if (!archive.isvalid())
        {
            break;
        }
        this->Unmount(archive);
    }
    this->isValid = false;
}

bool
ArchiveFileSystemBase::IsValid() const
{
    return this->isValid;
}

URI
ArchiveFileSystemBase::ResolvePath(const URI& uri)
{
    // an entry path in the query may hold characters the URI parser rejects
    URI pathUri = uri;
    pathUri.SetQuery("");
    pathUri.SetFragment("");
    return AssignRegistry::Instance()->ResolveAssignsInUri(pathUri);
}

// URIs that differ only in query or fragment give the same key, as do an assign path and the path
// it resolves to. Changing an assign while an archive is mounted through it changes the key
// computed for the same URI.
Util::String
ArchiveFileSystemBase::TableKey(const URI& uri)
{
    return ResolvePath(uri).LocalPath();
}

Ptr<Archive>
ArchiveFileSystemBase::Mount(const URI& uri)
{
    n_assert(!this->IsMounted(uri));
    Util::String key = TableKey(uri);
    Ptr<Archive> archive = Archive::Create();
    // Setup runs before the table is touched, so an archive that fails to set up is not entered.
    if (!archive->Setup(uri))
    {
        return Ptr<Archive>();
    }
    this->critSect.Enter();
    this->archives.Add(key, archive);
    this->critSect.Leave();
    return archive;
}

void
ArchiveFileSystemBase::Unmount(const Ptr<Archive>& archive)
{
    n_assert(this->IsMounted(archive->GetURI()));
    archive->Discard();
    Util::String key = TableKey(archive->GetURI());
    this->critSect.Enter();
    this->archives.Erase(key);
    this->critSect.Leave();
}

void
ArchiveFileSystemBase::UnmountByURI(const URI& uri)
{
    n_assert(this->IsMounted(uri));
    Util::String key = TableKey(uri);
    this->critSect.Enter();
    // This reference keeps the archive alive until the end of the method, past the erasure of its
    // table entry.
    Ptr<Archive> archive = this->archives[key];
    this->critSect.Leave();
    archive->Discard();
    this->critSect.Enter();
    this->archives.Erase(key);
    this->critSect.Leave();
}

bool
ArchiveFileSystemBase::IsMounted(const URI& uri) const
{
    Util::String key = TableKey(uri);
    this->critSect.Enter();
    bool mounted = this->archives.Contains(key);
    this->critSect.Leave();
    return mounted;
}

Ptr<Archive>
ArchiveFileSystemBase::FindArchive(const URI& uri) const
{
    Util::String key = TableKey(uri);
    Ptr<Archive> archive;
    this->critSect.Enter();
    IndexT index = this->archives.FindIndex(key);
    if (InvalidIndex != index)
    {
        archive = this->archives.ValueAtIndex(index);
    }
    this->critSect.Leave();
    return archive;
}

Util::Array<Ptr<Archive>>
ArchiveFileSystemBase::GetMountedArchives() const
{
    this->critSect.Enter();
    Util::Array<Ptr<Archive>> mounted = this->archives.Values();
    this->critSect.Leave();
    return mounted;
}

Ptr<Archive>
ArchiveFileSystemBase::FindArchiveForFile(const URI&) const
{
    return Ptr<Archive>();
}

Ptr<Archive>
ArchiveFileSystemBase::FindArchiveForDirectory(const URI&) const
{
    return Ptr<Archive>();
}

URI
ArchiveFileSystemBase::MapFileURIToArchive(const URI& uri) const
{
    if (uri.Scheme() == "file")
    {
        // The finder gets the URI as passed in, while the conversion below gets it with assigns
        // resolved and without query and fragment.
        Ptr<Archive> archive = this->FindArchiveForFile(uri);
        if (archive.isvalid())
        {
            return archive->ConvertToZipURI(ResolvePath(uri));
        }
    }
    return uri;
}

URI
ArchiveFileSystemBase::MapDirURIToArchive(const URI& uri) const
{
    if (uri.Scheme() == "file")
    {
        Ptr<Archive> archive = this->FindArchiveForDirectory(uri);
        if (archive.isvalid())
        {
            return archive->ConvertToZipURI(ResolvePath(uri));
        }
    }
    return uri;
}
} // namespace IO
