//------------------------------------------------------------------------------
//  io/ioserver.cc
//------------------------------------------------------------------------------
#include "io/ioserver.h"
#include "core/sysfunc.h"
#include "io/archfs/archivefilesystem.h"
#include "io/assignregistry.h"
#include "io/filereplacer.h"
#include "io/schemeregistry.h"
#include "io/win360/win360fswrapper.h"
#include "memory/memory.h"
#include "system/systeminfo.h"
#include "util/crc.h"

#include <algorithm>

namespace IO
{
// Serves file requests for the calling thread by choosing between mounted archives and the disk.
// Opening, testing and listing ask the archive file system first, while deleting, write times and
// attribute changes go straight to the disk wrapper. A stream's class comes from the scheme
// registry, looked up with the scheme the URI has after it was mapped to an archive. Servers are
// per thread, but both registries, the archive file system and the mounted flag are shared by the
// process, and each shared object is taken, created and released under its own static lock.
CoreImplementClass(IO::IoServer, 'IOSV', Core::RefCounted);
ImplementThreadLocalSingleton(IO::IoServer)

Win360::Win360CriticalSection IoServer::assignRegistryCritSect;
Win360::Win360CriticalSection IoServer::schemeRegistryCritSect;
Win360::Win360CriticalSection IoServer::archiveFileSystemCritSect;
// Guarded by archiveFileSystemCritSect and shared by the servers of all threads. It records that
// mounting was requested, not that it succeeded.
bool IoServer::StandardArchivesMounted = false;

namespace
{
/// true for the characters that separate the parts of a path
bool
IsPathSeparator(char c)
{
    return ('/' == c) || ('\\' == c) || (':' == c);
}

/// index of the last occurrence of a character before an end index, InvalidIndex when none
IndexT
FindLastCharIndex(const Util::String& str, char c, IndexT endIndex)
{
    // endIndex itself is left out, so an endIndex of 0 gives InvalidIndex at once. The index must
    // be signed for the loop to end below 0.
    for (IndexT i = endIndex - 1; i >= 0; i--)
    {
        if (c == str[i])
        {
            return i;
        }
    }
    return InvalidIndex;
}

/// the parent of a path without separators at its end; the path itself when it has no separator
Util::String
ParentPath(const Util::String& path)
{
    // a separator at the very end does not count
    IndexT endIndex = path.Length();
    // The path must not be empty, or this would index -1; CreateDirectory checks that before each
    // call.
    if (IsPathSeparator(path[endIndex - 1]))
    {
        endIndex--;
    }
    IndexT sepIndex = FindLastCharIndex(path, '/', endIndex);
    if (InvalidIndex == sepIndex)
    {
        sepIndex = FindLastCharIndex(path, '\\', endIndex);
    }
    if (InvalidIndex == sepIndex)
    {
        // The colon is tried last, so it decides only when no slash was found: "c:a" gives "c".
        sepIndex = FindLastCharIndex(path, ':', endIndex);
    }
    // The range still includes the separator, which TrimRight then removes. "c:/a/b" becomes
    // "c:/a/" and then "c:/a"; "c:/a" ends as "c", and "/a" ends empty. CreateDirectory uses these
    // short results to stop its walk.
    Util::String parent = (InvalidIndex == sepIndex) ? path : path.ExtractRange(0, sepIndex + 1);
    parent.TrimRight("/\\:");
    return parent;
}
} // namespace

// Testing for an instance and creating it happen under one lock; otherwise two threads starting
// their servers together could both find none and both create one. Setup also runs inside the
// lock, so the other thread does not pick up an object that is only half set up.
IoServer::IoServer() :
    archiveFileSystemEnabled(true)
{
    ConstructSingleton;

    assignRegistryCritSect.Enter();
    if (AssignRegistry::HasInstance())
    {
        this->assignRegistry = AssignRegistry::Instance();
    }
    else
    {
        this->assignRegistry = AssignRegistry::Create();
        this->assignRegistry->Setup();
    }
    assignRegistryCritSect.Leave();

    schemeRegistryCritSect.Enter();
    if (SchemeRegistry::HasInstance())
    {
        this->schemeRegistry = SchemeRegistry::Instance();
    }
    else
    {
        this->schemeRegistry = SchemeRegistry::Create();
        this->schemeRegistry->Setup();
    }
    schemeRegistryCritSect.Leave();

    archiveFileSystemCritSect.Enter();
    if (ArchiveFileSystem::HasInstance())
    {
        this->archiveFileSystem = ArchiveFileSystem::Instance();
    }
    else
    {
        // A new archive file system starts without the standard archive, so the flag must be
        // false; the destructor ensures this by unmounting before the last reference goes.
        n_assert(!StandardArchivesMounted);
        this->archiveFileSystem = ArchiveFileSystem::Create();
        this->archiveFileSystem->Setup();
    }
    archiveFileSystemCritSect.Leave();
}

IoServer::~IoServer()
{
    // the shared objects are released under the locks that guard their creation,
    // so another thread never takes a reference to one that is being destroyed
    archiveFileSystemCritSect.Enter();
    // A count of 1 means this server holds the last reference, so the archive stays mounted while
    // others share it. This must come before the assign registry is released, because
    // StandardArchiveURI resolves its path through that registry. UnmountStandardArchives enters
    // the same lock again, so the lock has to be re-entrant for its owning thread.
    if (StandardArchivesMounted && (1 == this->archiveFileSystem->GetRefCount()))
    {
        this->UnmountStandardArchives();
    }
    this->archiveFileSystem = nullptr;
    archiveFileSystemCritSect.Leave();

    assignRegistryCritSect.Enter();
    this->assignRegistry = nullptr;
    assignRegistryCritSect.Leave();

    schemeRegistryCritSect.Enter();
    this->schemeRegistry = nullptr;
    schemeRegistryCritSect.Leave();

    DestructSingleton;
}

bool
IoServer::IsArchiveFileSystemEnabled() const
{
    return this->archiveFileSystemEnabled;
}

bool
IoServer::MountArchive(const URI& uri)
{
    return this->archiveFileSystem->Mount(uri).isvalid();
}

void
IoServer::UnmountArchive(const URI& uri)
{
    this->archiveFileSystem->UnmountByURI(uri);
}

bool
IoServer::IsArchiveMounted(const URI& uri) const
{
    return this->archiveFileSystem->IsMounted(uri);
}

URI
IoServer::StandardArchiveURI()
{
    Util::String uriString;
    System::SystemInfo::Platform platform = Core::SysFunc::GetSystemInfo()->GetPlatform();
    // Mounting and unmounting both build this URI anew, so the "root:" assign must resolve to the
    // same place both times for the unmount to find the archive.
    uriString.Format("root:export_%s", System::PlatformTypeToString(platform).AsCharPtr());
    return URI(AssignRegistry::Instance()->ResolveAssigns(uriString));
}

void
IoServer::MountStandardArchives()
{
    archiveFileSystemCritSect.Enter();
    n_assert(!StandardArchivesMounted);
    StandardArchivesMounted = true;
    this->MountArchive(StandardArchiveURI());
    archiveFileSystemCritSect.Leave();
}

void
IoServer::UnmountStandardArchives()
{
    archiveFileSystemCritSect.Enter();
    n_assert(StandardArchivesMounted);
    StandardArchivesMounted = false;
    URI uri = StandardArchiveURI();
    // The flag can be set although nothing was mounted, since MountStandardArchives does not look
    // at the result of MountArchive.
    if (this->IsArchiveMounted(uri))
    {
        this->UnmountArchive(uri);
    }
    archiveFileSystemCritSect.Leave();
}

const Win360::Win360CriticalSection&
IoServer::GetAssignRegistryCritSect()
{
    return assignRegistryCritSect;
}

const Win360::Win360CriticalSection&
IoServer::GetSchemeRegistryCritSect()
{
    return schemeRegistryCritSect;
}

const Win360::Win360CriticalSection&
IoServer::GetArchiveFileSystemCritSect()
{
    return archiveFileSystemCritSect;
}

Ptr<Stream>
IoServer::CreateStream(const URI& uri) const
{
    n_assert(!uri.IsEmpty());
    n_assert(SchemeRegistry::Instance()->IsUriSchemeRegistered(uri.Scheme()));
    // Mapping comes before the class lookup because a file held by an archive gets a URI with
    // another scheme, and that scheme decides the stream class. The stream is given the mapped URI
    // too.
    URI streamUri = this->archiveFileSystemEnabled ? this->archiveFileSystem->MapFileURIToArchive(uri) : uri;
    const Core::Rtti& streamClass = SchemeRegistry::Instance()->GetStreamClassByUriScheme(streamUri.Scheme());
    Ptr<Stream> stream = static_cast<Stream*>(streamClass.Create());
    stream->SetURI(streamUri);
    return stream;
}

bool
IoServer::CreateDirectory(const URI& uri) const
{
    n_assert(uri.Scheme() == "file");

    // walk up to the deepest directory that exists, remembering the missing ones
    Util::String path = uri.GetHostAndLocalPath();
    Util::Array<Util::String> pathStack;
    // For "c:/a/b/c" with only "c:/a" present, the stack takes "c:/a/b/c" and "c:/a/b", and the
    // walk stops at "c:/a". If that is missing as well, it is stacked before its parent "c" ends
    // the loop. A directory that already exists leaves the stack empty, and the result is true.
    while (path.IsValid() && !this->DirectoryExists(URI(path)))
    {
        pathStack.Append(path);
        Util::String parent = ParentPath(path);
        // a drive letter, or the root of an absolute path, ends the walk
        if ((parent == path) || (parent.Length() <= 1))
        {
            break;
        }
        path = parent;
    }
    // Only a URI without a path arrives here empty, since the walk breaks off before taking over
    // an empty parent.
    if (path.IsEmpty())
    {
        return false;
    }

    // create the missing directories, shallowest first
    for (IndexT i = pathStack.Size() - 1; i >= 0; i--)
    {
        // A failure ends the work but leaves the parents created so far in place.
        if (!Win360FSWrapper::CreateDirectory(pathStack[i]))
        {
            return false;
        }
    }
    return true;
}

bool
IoServer::CopyFile(const URI& fromUri, const URI& toUri) const
{
    URI srcUri = this->archiveFileSystemEnabled ? this->archiveFileSystem->MapFileURIToArchive(fromUri) : fromUri;
    if (this->FileExists(toUri))
    {
        this->SetReadOnly(toUri, false);
    }

    Ptr<Stream> srcStream = this->CreateStream(srcUri);
    srcStream->SetAccessMode(Stream::ReadAccess);
    if (!srcStream->Open())
    {
        n_error("IO::IoServer::CopyFile(): could not open source file '%s'", srcUri.AsString().AsCharPtr());
    }
    // the source is read whole first, so a copy onto itself keeps the data
    Stream::Size size = srcStream->GetSize();
    // The extra byte keeps the request above zero for an empty file; only size bytes are read and
    // written.
    void* buffer = Memory::Alloc(Memory::ScratchHeap, (size_t)size + 1);
    bool readWhole = ReadWhole(srcStream, buffer, size);
    srcStream->Close();

    bool copied = false;
    if (!readWhole)
    {
        n_printf("IO::IoServer::CopyFile(): could not read source file '%s' to its end!\n", srcUri.AsString().AsCharPtr());
    }
    else if (toUri.Scheme() != "file")
    {
        n_printf("IO::IoServer::CopyFile(): could not open target file '%s': not a file URI!\n",
                 toUri.AsString().AsCharPtr());
    }
    else
    {
        // the target is written beside itself and renamed over it, so a failed write keeps the old file
        Util::String error;
        copied = FileReplacer::Replace(toUri.GetHostAndLocalPath(), buffer, size, error);
        if (!copied)
        {
            n_printf("IO::IoServer::CopyFile(): could not write target file '%s': %s!\n", toUri.AsString().AsCharPtr(),
                     error.AsCharPtr());
        }
    }
    // Failed and successful copies both pass through here, so an early return added above would
    // leak the buffer.
    Memory::Free(Memory::ScratchHeap, buffer);
    return copied;
}

bool
IoServer::ReadWhole(const Ptr<Stream>& stream, void* buffer, Stream::Size size)
{
    // a read of nothing before the end means the stream cannot be read to its end
    Stream::Size done = 0;
    while (!stream->Eof())
    {
        // The buffer is full but the stream goes on, so it holds more than size bytes; another
        // read would write past the buffer.
        if (done >= size)
        {
            return false;
        }
        // For 2500000 bytes the blocks are 1048576, 1048576 and 402848 when each read is filled;
        // after a short read the next one continues where it ended. The cast makes a temporary,
        // because std::min takes references and could otherwise require a definition of
        // CopyBufferSize outside the class.
        Stream::Size blockSize = std::min<Stream::Size>(size - done, (Stream::Size)CopyBufferSize);
        Stream::Size bytesRead = stream->Read((char*)buffer + done, blockSize);
        if (bytesRead <= 0)
        {
            return false;
        }
        done += bytesRead;
    }
    return done == size;
}

bool
IoServer::DeleteFile(const URI& uri) const
{
    n_assert(uri.Scheme() == "file");
    Util::String path = uri.GetHostAndLocalPath();
    n_assert(path.IsValid());
    // Acts on the disk alone: if a mounted archive holds the same path, FileExists still answers
    // true after a successful delete.
    return Win360FSWrapper::DeleteFile(path);
}

bool
IoServer::DeleteDirectory(const URI& uri) const
{
    n_assert(uri.Scheme() == "file");
    Util::String path = uri.GetHostAndLocalPath();
    n_assert(path.IsValid());
    return Win360FSWrapper::DeleteDirectory(path);
}

bool
IoServer::FileExists(const URI& uri) const
{
    if (this->archiveFileSystemEnabled && this->archiveFileSystem->FindArchiveForFile(uri).isvalid())
    {
        return true;
    }
    Util::String path = uri.GetHostAndLocalPath();
    n_assert(path.IsValid());
    return Win360FSWrapper::FileExists(path);
}

bool
IoServer::DirectoryExists(const URI& uri) const
{
    if (this->archiveFileSystemEnabled && (uri.Scheme() == "file")
        && this->archiveFileSystem->FindArchiveForDirectory(uri).isvalid())
    {
        return true;
    }
    Util::String path = uri.GetHostAndLocalPath();
    n_assert(path.IsValid());
    return Win360FSWrapper::DirectoryExists(path);
}

void
IoServer::SetReadOnly(const URI& uri, bool readOnly) const
{
    n_assert(uri.Scheme() == "file");
    // Changes the disk file only; a file in a mounted archive remains read-only to IsReadOnly
    // whatever is set here.
    Win360FSWrapper::SetReadOnly(uri.GetHostAndLocalPath(), readOnly);
}

bool
IoServer::IsReadOnly(const URI& uri) const
{
    n_assert(uri.Scheme() == "file");
    // A scheme other than "file" after mapping shows that an archive holds the file.
    if (this->archiveFileSystemEnabled && (this->archiveFileSystem->MapFileURIToArchive(uri).Scheme() != "file"))
    {
        return true;
    }
    return Win360FSWrapper::IsReadOnly(uri.GetHostAndLocalPath());
}

void
IoServer::SetFileWriteTime(const URI& uri, FileTime fileTime) const
{
    n_assert(uri.Scheme() == "file");
    Win360FSWrapper::SetFileWriteTime(uri.GetHostAndLocalPath(), fileTime);
}

FileTime
IoServer::GetFileWriteTime(const URI& uri) const
{
    n_assert(uri.Scheme() == "file");
    return Win360FSWrapper::GetFileWriteTime(uri.GetHostAndLocalPath());
}

Util::Array<Util::String>
IoServer::ListFiles(const URI& uri, const Util::String& pattern, bool asFullPath) const
{
    n_assert(pattern.IsValid());
    Util::Array<Util::String> names;
    if (this->archiveFileSystemEnabled)
    {
        auto archive = this->archiveFileSystem->FindArchiveForDirectory(uri);
        // An archive that has the directory answers alone; names that exist only on the disk are
        // not merged in.
        if (archive.isvalid())
        {
            names = archive->ListFiles(archive->ConvertToPathInArchive(uri.LocalPath()), pattern);
            MakeFullPaths(names, uri, asFullPath);
            return names;
        }
    }
    names = Win360FSWrapper::ListFiles(uri.GetHostAndLocalPath(), pattern);
    MakeFullPaths(names, uri, asFullPath);
    return names;
}

Util::Array<Util::String>
IoServer::ListDirectories(const URI& uri, const Util::String& pattern, bool asFullPath) const
{
    n_assert(pattern.IsValid());
    Util::Array<Util::String> names;
    if (this->archiveFileSystemEnabled)
    {
        auto archive = this->archiveFileSystem->FindArchiveForDirectory(uri);
        if (archive.isvalid())
        {
            names = archive->ListDirectories(archive->ConvertToPathInArchive(uri.LocalPath()), pattern);
            MakeFullPaths(names, uri, asFullPath);
            return names;
        }
    }
    names = Win360FSWrapper::ListDirectories(uri.GetHostAndLocalPath(), pattern);
    MakeFullPaths(names, uri, asFullPath);
    return names;
}

void
IoServer::MakeFullPaths(Util::Array<Util::String>& names, const URI& uri, bool asFullPath)
{
    if (asFullPath)
    {
        for (Util::String& name : names)
        {
            // A local path of "data" and the name "a.txt" give "data/a.txt", written back through
            // the loop's reference.
            Util::String fullPath = uri.LocalPath();
            fullPath.Append("/");
            fullPath.Append(name);
            name = fullPath;
        }
    }
}

uint
IoServer::ComputeFileCrc(const URI& uri) const
{
    Ptr<Stream> stream = this->CreateStream(uri);
    stream->SetAccessMode(Stream::ReadAccess);
    if (!stream->Open())
    {
        n_error("IO::IoServer::ComputeFileCrc(): could not open file '%s'!", uri.AsString().AsCharPtr());
    }

    Util::Crc crc;
    crc.Begin();
    unsigned char* buffer = static_cast<unsigned char*>(Memory::Alloc(Memory::ScratchHeap, CrcBufferSize));
    // The checksum is carried from block to block, so the file need not fit into memory: 150000
    // bytes go in as 65536, 65536 and 18928 when each read is filled. An empty file skips the loop
    // and gets the result of Begin and End alone.
    while (!stream->Eof())
    {
        // a read of nothing before the end would never reach it
        Stream::Size bytesRead = stream->Read(buffer, CrcBufferSize);
        if (bytesRead <= 0)
        {
            break;
        }
        crc.Compute(buffer, bytesRead);
    }
    Memory::Free(Memory::ScratchHeap, buffer);
    crc.End();
    stream->Close();
    return crc.GetResult();
}
} // namespace IO
