#pragma once
//------------------------------------------------------------------------------
//  IO::ArchiveFileSystem
//
//  Minimal: derives from the base until the zip file system stands between.
//
//  The platform's archive file system; adds nothing but its own singleton.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "io/archfs/archivefilesystembase.h"

namespace IO
{
class ArchiveFileSystem : public ArchiveFileSystemBase
{
    CoreDeclareClass(ArchiveFileSystem);
    DeclareSingleton(ArchiveFileSystem);

public:
    /// construct and make it the singleton
    ArchiveFileSystem();
    /// discard when valid, clear the singleton
    virtual ~ArchiveFileSystem();
};
} // namespace IO
