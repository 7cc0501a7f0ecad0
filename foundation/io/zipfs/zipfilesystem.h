#pragma once
//------------------------------------------------------------------------------
//  IO::ZipFileSystem
//
//  The archive file system for zip archives: finds the mounted archive that
//  holds a file or directory (the first in table key order wins) and serves
//  the "zip" URI scheme with IO::ZipFileStream while it is set up.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "io/archfs/archivefilesystembase.h"

namespace IO
{
class ZipFileSystem : public ArchiveFileSystemBase
{
    CoreDeclareClass(ZipFileSystem);
    DeclareSingleton(ZipFileSystem);

public:
    /// construct an invalid zip file system and make it the singleton
    ZipFileSystem();
    /// discard when valid, clear the singleton
    virtual ~ZipFileSystem();

    /// become valid and register the "zip" scheme
    void Setup();
    /// unregister the "zip" scheme, unmount every archive and become invalid
    void Discard();

    /// the first mounted archive, in table order, that holds a file
    virtual Ptr<Archive> FindArchiveForFile(const URI& uri) const override;
    /// the first mounted archive, in table order, that holds a directory
    virtual Ptr<Archive> FindArchiveForDirectory(const URI& uri) const override;

private:
    /// the first mounted archive whose entry tree answers the path inside it
    Ptr<Archive> FindArchiveFor(const URI& uri, bool directory) const;
};
} // namespace IO
