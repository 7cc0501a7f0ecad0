#pragma once
//------------------------------------------------------------------------------
//  IO::IoServer
//
//  The calling thread's file service: creates streams for URIs by their
//  scheme, tests, creates, copies, deletes and lists files and directories
//  and computes file checksums. Mounted archives are asked before the disk.
//  The first IO server of the process creates the shared assign registry,
//  scheme registry and archive file system; later ones share them.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "io/win360/filetime.h"
#include "io/stream.h"
#include "io/uri.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"
#include "util/string.h"

namespace IO
{
class ArchiveFileSystem;
class AssignRegistry;
class SchemeRegistry;

class IoServer : public Core::RefCounted
{
    CoreDeclareClass(IoServer);
    DeclareThreadLocalSingleton(IoServer);

public:
    /// bytes read at once when copying a file
    static const SizeT CopyBufferSize = 1048576;
    /// bytes read per block when computing a checksum
    static const SizeT CrcBufferSize = 65536;

    /// become the thread's IO server, sharing or creating the registries and the archive file system
    IoServer();
    /// release the shared objects and clear the thread's IO server
    virtual ~IoServer();

    /// true while mounted archives are asked before the disk
    bool IsArchiveFileSystemEnabled() const;
    /// mount an archive, true when it was mounted
    bool MountArchive(const URI& uri);
    /// unmount a mounted archive
    void UnmountArchive(const URI& uri);
    /// true when an archive is mounted at the URI
    bool IsArchiveMounted(const URI& uri) const;
    /// mount the platform's standard archive
    void MountStandardArchives();
    /// unmount the platform's standard archive
    void UnmountStandardArchives();
    /// the lock around taking or creating the shared assign registry
    static const Win360::Win360CriticalSection& GetAssignRegistryCritSect();
    /// the lock around taking or creating the shared scheme registry
    static const Win360::Win360CriticalSection& GetSchemeRegistryCritSect();
    /// the lock around the shared archive file system and the standard archive's mounting
    static const Win360::Win360CriticalSection& GetArchiveFileSystemCritSect();

    /// a new, closed stream of the class registered for the URI's scheme
    Ptr<Stream> CreateStream(const URI& uri) const;
    /// create a directory and every missing parent
    bool CreateDirectory(const URI& uri) const;
    /// copy a file whole or not at all; false with a message when the source could not be read
    /// to its end or the target not written (an existing target then stays as it was)
    bool CopyFile(const URI& fromUri, const URI& toUri) const;
    /// delete a file
    bool DeleteFile(const URI& uri) const;
    /// delete an empty directory
    bool DeleteDirectory(const URI& uri) const;
    /// true when the file exists in a mounted archive or on the disk
    bool FileExists(const URI& uri) const;
    /// true when the directory exists in a mounted archive or on the disk
    bool DirectoryExists(const URI& uri) const;
    /// set or clear a file's read-only attribute
    void SetReadOnly(const URI& uri, bool readOnly) const;
    /// true when a file is read-only or lies in a mounted archive
    bool IsReadOnly(const URI& uri) const;
    /// set a file's last write time
    void SetFileWriteTime(const URI& uri, FileTime fileTime) const;
    /// a file's last write time
    FileTime GetFileWriteTime(const URI& uri) const;
    /// names of the files in a directory that match a pattern
    Util::Array<Util::String> ListFiles(const URI& uri, const Util::String& pattern, bool asFullPath) const;
    /// names of the subdirectories of a directory that match a pattern
    Util::Array<Util::String> ListDirectories(const URI& uri, const Util::String& pattern, bool asFullPath) const;
    /// CRC-32 of a whole file
    uint ComputeFileCrc(const URI& uri) const;

private:
    /// the URI of the platform's standard archive
    static URI StandardArchiveURI();
    /// prefix every name with the URI's local path when asked
    static void MakeFullPaths(Util::Array<Util::String>& names, const URI& uri, bool asFullPath);
    /// read an open stream of a size to its end into a buffer of that size; false when it holds other than size bytes
    static bool ReadWhole(const Ptr<Stream>& stream, void* buffer, Stream::Size size);

    bool archiveFileSystemEnabled;
    Ptr<ArchiveFileSystem> archiveFileSystem;
    Ptr<AssignRegistry> assignRegistry;
    Ptr<SchemeRegistry> schemeRegistry;

    static Win360::Win360CriticalSection assignRegistryCritSect;
    static Win360::Win360CriticalSection schemeRegistryCritSect;
    static Win360::Win360CriticalSection archiveFileSystemCritSect;
    static bool StandardArchivesMounted;
};
} // namespace IO
