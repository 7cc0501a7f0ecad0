//------------------------------------------------------------------------------
//  io/archfs/archivefilesystembase.cc
//------------------------------------------------------------------------------
#include "io/archfs/archivefilesystembase.h"

namespace IO
{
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
    this->isValid = false;
}

bool
ArchiveFileSystemBase::IsValid() const
{
    return this->isValid;
}

Ptr<ArchiveBase>
ArchiveFileSystemBase::Mount(const URI& uri)
{
    n_assert(!this->IsMounted(uri));
    return Ptr<ArchiveBase>();
}

void
ArchiveFileSystemBase::UnmountByURI(const URI& uri)
{
    n_assert(this->IsMounted(uri));
}

bool
ArchiveFileSystemBase::IsMounted(const URI&) const
{
    return false;
}

Ptr<ArchiveBase>
ArchiveFileSystemBase::FindArchiveForFile(const URI&) const
{
    return Ptr<ArchiveBase>();
}

Ptr<ArchiveBase>
ArchiveFileSystemBase::FindArchiveForDirectory(const URI&) const
{
    return Ptr<ArchiveBase>();
}

URI
ArchiveFileSystemBase::MapFileURIToArchive(const URI& uri) const
{
    return uri;
}
} // namespace IO
