//------------------------------------------------------------------------------
//  io/archfs/archivefilesystem.cc
//------------------------------------------------------------------------------
#include "io/archfs/archivefilesystem.h"

namespace IO
{
// Adds only singleton handling to the zip file system: the constructor makes the instance the
// singleton, the destructor clears it, and other behaviour is inherited.
CoreImplementClass(IO::ArchiveFileSystem, 'ARFS', IO::ZipFileSystem);
ImplementSingleton(IO::ArchiveFileSystem)

ArchiveFileSystem::ArchiveFileSystem()
{
    ConstructSingleton;
}

ArchiveFileSystem::~ArchiveFileSystem()
{
    DestructSingleton;
}
} // namespace IO
