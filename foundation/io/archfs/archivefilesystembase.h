#pragma once
//------------------------------------------------------------------------------
//  IO::ArchiveFileSystemBase
//
//  The process-wide overlay of archives over the folders of the disk, asked
//  by the IO server before it touches the disk. Holds the mount table, keyed
//  by the archive URI's local path after assign resolution, and maps file
//  URIs that lie in a mounted archive to the archive's URI for the file.
//  Every read and change of the table runs under the table's lock.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "io/archfs/archive.h"
#include "io/uri.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/string.h"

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
    /// unmount every archive and become invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;

    /// mount the archive file of a URI (without ".zip"), null when it cannot be used
    virtual Ptr<Archive> Mount(const URI& uri);
    /// close a mounted archive and remove it from the table
    virtual void Unmount(const Ptr<Archive>& archive);
    /// unmount the archive mounted at a URI
    virtual void UnmountByURI(const URI& uri);
    /// true when an archive is mounted at the URI
    bool IsMounted(const URI& uri) const;
    /// the archive mounted at the URI's table key, or null
    Ptr<Archive> FindArchive(const URI& uri) const;
    /// every mounted archive in table order
    Util::Array<Ptr<Archive>> GetMountedArchives() const;
    /// the mounted archive that holds a file, or null
    virtual Ptr<Archive> FindArchiveForFile(const URI& uri) const;
    /// the mounted archive that holds a directory, or null
    virtual Ptr<Archive> FindArchiveForDirectory(const URI& uri) const;
    /// a file URI inside a mounted archive as the archive's URI for it; any other URI unchanged
    URI MapFileURIToArchive(const URI& uri) const;
    /// a directory URI inside a mounted archive as the archive's URI for it; any other URI unchanged
    URI MapDirURIToArchive(const URI& uri) const;

protected:
    /// the URI's path part with its assigns resolved, without query and fragment
    static URI ResolvePath(const URI& uri);
    /// the mount table's key of a URI: the local path of ResolvePath
    static Util::String TableKey(const URI& uri);

    Win360::Win360CriticalSection critSect;
    Util::Dictionary<Util::String, Ptr<Archive>> archives;
    bool isValid;
};
} // namespace IO
