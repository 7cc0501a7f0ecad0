#pragma once
//------------------------------------------------------------------------------
//  IO::ArchiveFileSystem
//
//  The platform's archive file system: the zip file system with a singleton
//  of its own.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "io/zipfs/zipfilesystem.h"

namespace IO
{
class ArchiveFileSystem : public ZipFileSystem
{
    CoreDeclareClass(ArchiveFileSystem);
    DeclareSingleton(ArchiveFileSystem);

public:
    /// construct and make it the singleton
    ArchiveFileSystem();
    /// clear the singleton
    virtual ~ArchiveFileSystem();
};
} // namespace IO
