//------------------------------------------------------------------------------
//  nfile.cc
//------------------------------------------------------------------------------
#include "kernel/nfile.h"
#include "core/debug.h"
#include "io/archfs/archivefilesystem.h"
#include "io/ioserver.h"
#include "kernel/nfileserver2.h"
#include "memory/memory.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/// longest run GetS reads at once
const int GetSChunkSize = 256;

/// true when the text holds one of the characters
bool
HasAnyOf(const nString& text, const char* chars)
{
    return 0 != strpbrk(text.Get(), chars);
}

/// the open flags of a mode text; no access letter opens for the existence test only
int
OpenFlags(const nString& accessMode)
{
    // Only the letters r, a and w in either case count. Others, such as the "b" of "rb", are
    // ignored.
    bool readAccess = HasAnyOf(accessMode, "rR");
    bool appendAccess = HasAnyOf(accessMode, "aA");
    bool writeAccess = HasAnyOf(accessMode, "wW") || appendAccess;
    int flags = O_CLOEXEC;
    if (readAccess && writeAccess)
    {
        flags |= O_RDWR;
    }
    else if (writeAccess)
    {
        flags |= O_WRONLY;
    }
    else if (readAccess)
    {
        flags |= O_RDONLY;
    }
    else
    {
        // O_PATH yields a descriptor that can be examined with fstat, but read and write on it
        // fail.
        flags |= O_PATH;
    }
    // The letter a wins over w. "rw" gives O_RDWR with creation and truncation, while "ra" gives
    // O_RDWR alone, so a missing file fails to open, existing content stays, and the position
    // starts at 0 until the caller seeks.
    if (writeAccess && !appendAccess)
    {
        flags |= O_CREAT | O_TRUNC;
    }
    return flags;
}

/// the file URI of a local path
IO::URI
FileUri(const nString& path)
{
    IO::URI uri;
    uri.SetScheme("file");
    uri.SetLocalPath(path.Get());
    return uri;
}

/// true when a mounted archive holds the file of a local path
bool
IsInArchive(const nString& path)
{
    // The instance tests come first because Instance() is only asked for once both servers are
    // known to exist. Without them each path is treated as a disk path.
    return IO::IoServer::HasInstance() && IO::ArchiveFileSystem::HasInstance()
           && ("zip" == IO::ArchiveFileSystem::Instance()->MapFileURIToArchive(FileUri(path)).Scheme());
}
} // namespace

nFile::nFile() :
    lineNumber(0),
    isOpen(false),
    handle(-1),
    archiveData(nullptr),
    archiveSize(0),
    archivePos(0)
{
}

nFile::~nFile()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
nFile::Exists(const nString& fileName) const
{
    n_assert(fileName.IsValid());
    nString path = nFileServer2::Instance()->ManglePath(fileName);
    if (IsInArchive(path))
    {
        return IO::IoServer::Instance()->FileExists(FileUri(path));
    }
    struct stat st;
    // stat succeeds for directories as well, so they are ruled out explicitly.
    return (0 == stat(path.Get(), &st)) && !S_ISDIR(st.st_mode);
}

bool
nFile::Open(const nString& fileName, const nString& accessMode)
{
    n_assert(!this->IsOpen());
    n_assert(fileName.IsValid());
    n_assert(accessMode.IsValid());

    this->lineNumber = 0;
    nString path = nFileServer2::Instance()->ManglePath(fileName);
    // Archive content is only offered for reading. A mode with write access, "rw" included, skips
    // this branch and opens the disk path even when an archive holds the same file.
    if ((O_RDONLY == (OpenFlags(accessMode) & O_ACCMODE)) && IsInArchive(path))
    {
        return this->OpenInArchive(path);
    }
    // The mode 0666 matters only when O_CREAT makes a new file, and the process's umask takes bits
    // away from it.
    int fd = open(path.Get(), OpenFlags(accessMode), 0666);
    if (fd < 0)
    {
        return false;
    }
    // directories are no files, and sizes are 32-bit
    struct stat st;
    // Opening a directory for reading succeeds on Linux, so it can only be refused after the fact.
    // The size limit keeps GetSize and Tell within an int, which ends at 2147483647 bytes.
    if ((0 != fstat(fd, &st)) || S_ISDIR(st.st_mode) || (st.st_size > INT_MAX))
    {
        close(fd);
        return false;
    }
    this->handle = fd;
    this->isOpen = true;
    return true;
}

// Copies the whole archived file into a scratch block and closes the stream at once, so later
// reads and seeks work on memory alone and handle stays -1.
bool
nFile::OpenInArchive(const nString& path)
{
    Ptr<IO::Stream> stream = IO::IoServer::Instance()->CreateStream(FileUri(path));
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        return false;
    }
    int size = (int)stream->GetSize();
    // A non-null archiveData is how the other methods recognise an archive file, so an empty file
    // still gets a block of one byte.
    char* data = (char*)Memory::Alloc(Memory::ScratchHeap, (size_t)std::max(size, 1));
    // An empty file has nothing to read and counts as complete. A short read is a failure, and the
    // block is freed before returning.
    bool complete = (0 == size) || (stream->Read(data, size) == size);
    stream->Close();
    if (!complete)
    {
        Memory::Free(Memory::ScratchHeap, data);
        return false;
    }
    this->archiveData = data;
    this->archiveSize = size;
    this->archivePos = 0;
    this->isOpen = true;
    return true;
}

void
nFile::Close()
{
    n_assert(this->IsOpen());
    // An archive file owns a block and no descriptor, a disk file the reverse, so exactly one of
    // the two is given back. Nulling the pointer also keeps the next Open of this object from
    // being taken for an archive file.
    if (this->archiveData)
    {
        Memory::Free(Memory::ScratchHeap, this->archiveData);
        this->archiveData = nullptr;
        this->archiveSize = 0;
        this->archivePos = 0;
    }
    else
    {
        close(this->handle);
    }
    this->handle = -1;
    this->isOpen = false;
}

int
nFile::Write(const void* buffer, int numBytes)
{
    n_assert(this->IsOpen());
    if (this->archiveData)
    {
        // Archive files cannot be written. The count 0 makes PutS report failure for any text that
        // is not empty.
        return 0;
    }
    const char* ptr = (const char*)buffer;
    int numWritten = 0;
    while (numWritten < numBytes)
    {
        // write may take fewer bytes than asked, so the loop goes on behind the part already
        // written. An interrupted call is repeated, and another error ends the loop with the count
        // so far.
        ssize_t res = write(this->handle, ptr + numWritten, (size_t)(numBytes - numWritten));
        if ((res < 0) && (EINTR == errno))
        {
            continue;
        }
        if (res <= 0)
        {
            break;
        }
        numWritten += (int)res;
    }
    return numWritten;
}

int
nFile::Read(void* buffer, int numBytes)
{
    n_assert(this->IsOpen());
    if (this->archiveData)
    {
        // The position may lie beyond the end after a Seek, and the clamp then gives 0. With size
        // 100 and position 90, a request for 20 bytes copies 10.
        int numCopied = std::clamp(this->archiveSize - this->archivePos, 0, std::max(numBytes, 0));
        memcpy(buffer, this->archiveData + this->archivePos, (size_t)numCopied);
        this->archivePos += numCopied;
        return numCopied;
    }
    char* ptr = (char*)buffer;
    int numRead = 0;
    while (numRead < numBytes)
    {
        ssize_t res = read(this->handle, ptr + numRead, (size_t)(numBytes - numRead));
        if ((res < 0) && (EINTR == errno))
        {
            continue;
        }
        // A result of 0 is the end of the file. An error also ends the loop, so callers see both
        // only as a count smaller than requested.
        if (res <= 0)
        {
            break;
        }
        numRead += (int)res;
    }
    return numRead;
}

int
nFile::Tell() const
{
    n_assert(this->IsOpen());
    if (this->archiveData)
    {
        return this->archivePos;
    }
    return (int)lseek(this->handle, 0, SEEK_CUR);
}

bool
nFile::Seek(int offset, SeekType seekType)
{
    n_assert(this->IsOpen());
    int whence;
    switch (seekType)
    {
        case Current: whence = SEEK_CUR; break;
        case Start:   whence = SEEK_SET; break;
        case End:     whence = SEEK_END; break;
        default:      return false;
    }
    if (this->archiveData)
    {
        // The sum is formed in 64 bits so that a large offset cannot overflow before the range
        // test.
        int64_t base = (SEEK_SET == whence) ? 0 : ((SEEK_CUR == whence) ? this->archivePos : this->archiveSize);
        int64_t target = base + offset;
        // Positions beyond the end are accepted, as lseek does for disk files. Eof is then true
        // and Read gives 0.
        if ((target < 0) || (target > INT_MAX))
        {
            return false;
        }
        this->archivePos = (int)target;
        return true;
    }
    return lseek(this->handle, (off_t)offset, whence) >= 0;
}

bool
nFile::Eof() const
{
    n_assert(this->IsOpen());
    // Compares positions instead of waiting for a failed read, so an empty file is at its end
    // right after Open.
    return this->Tell() >= this->GetSize();
}

int
nFile::GetSize() const
{
    n_assert(this->IsOpen());
    if (this->archiveData)
    {
        return this->archiveSize;
    }
    struct stat st;
    // The size is asked from the system on each call, so bytes written since Open are included.
    return (0 == fstat(this->handle, &st)) ? (int)st.st_size : 0;
}

nFileTime
nFile::GetLastWriteTime() const
{
    n_assert(this->IsOpen());
    struct stat st;
    if (this->archiveData || (0 != fstat(this->handle, &st)))
    {
        return nFileTime();
    }
    return nFileTime::FromUnixTime((int64_t)st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

int
nFile::AppendFile(nFile* other)
{
    n_assert(other);
    n_assert(this->IsOpen());
    // The request covers the other file's full size, so that file has to stand at position 0 for
    // the read count to match.
    int numBytes = other->GetSize();
    if (0 == numBytes)
    {
        return 0;
    }
    void* buffer = Memory::Alloc(Memory::ScratchHeap, (size_t)numBytes);
    int bytesRead = other->Read(buffer, numBytes);
    n_assert(bytesRead == numBytes);
    int bytesWritten = this->Write(buffer, numBytes);
    n_assert(bytesWritten == numBytes);
    Memory::Free(Memory::ScratchHeap, buffer);
    return numBytes;
}

bool
nFile::PutS(const char* str)
{
    n_assert(0 != str);
    n_assert(this->IsOpen());
    int len = (int)strlen(str);
    if (this->Write(str, len) != len)
    {
        return false;
    }
    // Counts successful calls, not line feeds: PutS("a\nb") adds one. No line feed is added to the
    // text. The counter is a ushort, so it wraps to 0 after 65535.
    this->lineNumber++;
    return true;
}

bool
nFile::PutS(const nString& str)
{
    return this->PutS(str.Get());
}

// Reads ahead in chunks, looks for the line feed in the buffer and then moves the file back to
// just behind it. For "ab\ncd" and a buffer of 10, the first call reads 5 bytes, finds the feed at
// index 2, seeks to 3 and returns "ab"; the second returns "cd". A carriage return stays in the
// text.
bool
nFile::GetS(char* buf, int bufSize)
{
    n_assert(this->IsOpen());
    n_assert(buf);
    n_assert(bufSize > 1);
    if (this->Eof())
    {
        return false;
    }

    int startPos = this->Tell();
    // One byte is kept for the terminator. A longer line is returned in pieces, and a line of
    // exactly this length leaves its line feed behind, so the next call returns an empty text and
    // true.
    int maxBytes = bufSize - 1;
    int chunkSize = (maxBytes < GetSChunkSize) ? maxBytes : GetSChunkSize;
    int numFilled = 0;
    bool dataEnded = false;
    int index = 0;
    while (index < maxBytes)
    {
        if (index == numFilled)
        {
            if (dataEnded || this->Eof())
            {
                break;
            }
            // The last chunk shrinks to the room left: a buffer of 600 is filled with at most 256,
            // 256 and 87 bytes.
            int numWanted = (chunkSize < (maxBytes - numFilled)) ? chunkSize : (maxBytes - numFilled);
            int numRead = this->Read(buf + numFilled, numWanted);
            numFilled += numRead;
            // A short read means the end was reached, which spares another Eof query.
            dataEnded = (numRead < numWanted);
            if (0 == numRead)
            {
                break;
            }
        }
        if ('\n' == buf[index])
        {
            this->Seek(startPos + index + 1, Start);
            break;
        }
        index++;
    }
    buf[index] = 0;
    return true;
}
