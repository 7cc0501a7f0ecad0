#pragma once
//------------------------------------------------------------------------------
//  IO::ArchiveFileSystemBase
//
//  Minimal: no archive format yet; nothing mounts and nothing is found.
//
//  The process-wide overlay of archives over the folders of the disk, asked
//  by the IO server before it touches the disk.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "io/archfs/archivebase.h"
#include "io/uri.h"

namespace IO
{
class ArchiveFileSystemBase : public Core::RefCounted
{
    CoreDeclareClass(ArchiveFileSystemBase);
    DeclareSingleton(ArchiveFileSystemBase);

public:
    /// construct an invalid archive file system and make it the singleton
    ArchiveFileSystemBase();
    /// clear the singleton
    virtual ~ArchiveFileSystemBase();

    /// become valid
    void Setup();
    /// become invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;

    /// mount the archive file of a URI, null when it cannot be opened
    virtual Ptr<ArchiveBase> Mount(const URI& uri);
    /// unmount the archive mounted at a URI
    virtual void UnmountByURI(const URI& uri);
    /// true when an archive is mounted at the URI
    bool IsMounted(const URI& uri) const;
    /// the mounted archive that holds a file, or null
    virtual Ptr<ArchiveBase> FindArchiveForFile(const URI& uri) const;
    /// the mounted archive that holds a directory, or null
    virtual Ptr<ArchiveBase> FindArchiveForDirectory(const URI& uri) const;
    /// a file URI inside a mounted archive as the archive's URI for it; any other URI unchanged
    URI MapFileURIToArchive(const URI& uri) const;

protected:
    bool isValid;
};
} // namespace IO
