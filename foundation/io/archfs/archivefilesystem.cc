//------------------------------------------------------------------------------
//  io/archfs/archivefilesystem.cc
//------------------------------------------------------------------------------
#include "io/archfs/archivefilesystem.h"

namespace IO
{
CoreImplementClass(IO::ArchiveFileSystem, 'ARFS', IO::ArchiveFileSystemBase);
ImplementSingleton(IO::ArchiveFileSystem)

ArchiveFileSystem::ArchiveFileSystem()
{
    ConstructSingleton;
}

ArchiveFileSystem::~ArchiveFileSystem()
{
    if (this->IsValid())
    {
        this->Discard();
    }
    DestructSingleton;
}
} // namespace IO
