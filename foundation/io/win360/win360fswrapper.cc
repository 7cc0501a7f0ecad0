//------------------------------------------------------------------------------
//  io/win360/win360fswrapper.cc
//------------------------------------------------------------------------------
#include "io/win360/win360fswrapper.h"
#include "core/sysfunc.h"
#include "util/matchpattern.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IO
{
// Implements file, directory and shell folder access on POSIX calls and keeps sharing rules
// between openers within this process. OpenFile brings the path into native form, opens a
// descriptor and enters an OpenFileRecord in a mutex-guarded table; that record is the handle the
// other file calls take until CloseFile removes and deletes it. Both listing functions run through
// ListEntries, and the shell folders are returned as file URIs. The sharing check binds only
// openers that come through OpenFile: deleting, renaming and other programs are not held back by
// it.
struct Win360FSWrapper::OpenFileRecord
{
    int fd;
    dev_t device;
    ino_t inode;
    uchar access;
    uchar share;
    bool isRegularFile;
};

namespace
{
const uchar ReadBit = 1;
const uchar WriteBit = 2;

/// what an access mode asks of the system and grants to other openers
struct ModeInfo
{
    int openFlags;
    uchar access;
    uchar share;
};

/// every open file of the process, for the sharing rules
struct OpenFileTable
{
    std::mutex lock;
    Util::Array<Win360FSWrapper::OpenFileRecord*> records;
};

/// the table lives until the process ends, so late closes still find it
OpenFileTable&
Table()
{
    static OpenFileTable* table = new OpenFileTable;
    return *table;
}

// Reading shares everything and every mode shares reading, so a reader is never refused. A
// WriteAccess opener shares only reading: a second writer asks for WriteBit, which the first does
// not grant, and is refused. Two ReadWriteAccess openers admit each other. O_TRUNC is absent from
// the flags because OpenFile empties the file only once sharing is settled.
ModeInfo
GetModeInfo(Stream::AccessMode accessMode)
{
    switch (accessMode)
    {
        case Stream::WriteAccess:
            return { O_WRONLY | O_CREAT, WriteBit, ReadBit };
        case Stream::AppendAccess:
        case Stream::ReadWriteAccess:
            return { O_RDWR | O_CREAT, ReadBit | WriteBit, ReadBit | WriteBit };
        case Stream::ReadAccess:
        default:
            return { O_RDONLY, ReadBit, ReadBit | WriteBit };
    }
}

/// true when an open file's sharing admits a new opener and the opener's sharing admits the open file
bool
SharingAllows(const Win360FSWrapper::OpenFileRecord& open, const Win360FSWrapper::OpenFileRecord& opener)
{
    return ((opener.access & open.share) == opener.access) && ((open.access & opener.share) == open.access);
}

/// add a record to the table unless an open file of the same inode refuses to
/// share; devices and pipes share freely
bool
RegisterRecord(Win360FSWrapper::OpenFileRecord* rec)
{
    OpenFileTable& table = Table();
    // Check and append happen under one lock, or two threads could both pass the check for the
    // same file. Comparing device and inode makes hard links and different spellings of a path
    // count as one file.
    std::lock_guard<std::mutex> guard(table.lock);
    for (IndexT i = 0; i < table.records.Size(); i++)
    {
        const Win360FSWrapper::OpenFileRecord& open = *table.records[i];
        if (rec->isRegularFile && (open.device == rec->device) && (open.inode == rec->inode) && !SharingAllows(open, *rec))
        {
            return false;
        }
    }
    // Devices and pipes are recorded too, because UnregisterRecord asserts that it finds the
    // record.
    table.records.Append(rec);
    return true;
}

void
UnregisterRecord(Win360FSWrapper::OpenFileRecord* rec)
{
    OpenFileTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    IndexT index = table.records.FindIndex(rec);
    n_assert(InvalidIndex != index);
    table.records.EraseSwap(index);
}

/// the path with "/" separators; false for a path with a host part
bool
ToNativePath(const Util::String& path, Util::String& outPath)
{
    outPath = path;
    outPath.ConvertBackslashes();
    const char* p = outPath.AsCharPtr();
    // "//server/x" is refused, while "/x" and "///x" pass. Each character is read only after the
    // one before it matched, so a short path is not read past its end.
    return !((p[0] == '/') && (p[1] == '/') && (p[2] != '/'));
}

/// stat of a native path; false when it is refused or missing
bool
StatPath(const Util::String& path, struct stat& st)
{
    n_assert(path.IsValid());
    Util::String nativePath;
    return ToNativePath(path, nativePath) && (0 == stat(nativePath.AsCharPtr(), &st));
}

char
AsciiLower(char c)
{
    // Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters stay as
    // they are.
    return ((c >= 'A') && (c <= 'Z')) ? (char)(c - 'A' + 'a') : c;
}

/// a listing pattern as a lower-case matcher pattern in which "[", "]" and "\" are literal
Util::String
MakeNamePattern(const Util::String& pattern)
{
    Util::String result;
    result.Reserve(pattern.Length() * 2 + 1);
    for (IndexT i = 0; i < pattern.Length(); i++)
    {
        char c = pattern[i];
        // "A[1].TXT" becomes "a\[1\].txt", while "*" passes through and keeps its meaning as a
        // wildcard.
        if ((c == '[') || (c == ']') || (c == '\\'))
        {
            result.AppendRange("\\", 1);
        }
        c = AsciiLower(c);
        result.AppendRange(&c, 1);
    }
    return result;
}

/// true when a name matches a lower-case pattern ignoring case; a pattern
/// ending in ".*" also matches names without that dot ("*.*" matches all)
bool
MatchName(const char* name, const Util::String& namePattern, Util::String& scratch)
{
    scratch = name;
    for (IndexT i = 0; i < scratch.Length(); i++)
    {
        scratch[i] = AsciiLower(scratch[i]);
    }
    if (Util::MatchPattern(scratch.AsCharPtr(), namePattern.AsCharPtr()))
    {
        return true;
    }
    SizeT len = namePattern.Length();
    // With "*.*" the name "readme" fails the first match and then matches as "readme.". With "a.*"
    // the name "a" matches as "a.", but "ab" still does not.
    if ((len >= 2) && (namePattern[len - 2] == '.') && (namePattern[len - 1] == '*'))
    {
        scratch.AppendRange(".", 1);
        return Util::MatchPattern(scratch.AsCharPtr(), namePattern.AsCharPtr());
    }
    return false;
}

/// true when a directory entry is a directory, following symbolic links
bool
IsDirectoryEntry(DIR* dir, const struct dirent* entry)
{
    // Some file systems report no type, and a link reports only that it is a link, so both need a
    // stat that follows links. A dangling link fails it and counts as no directory, so ListFiles
    // still returns it.
    if ((entry->d_type != DT_UNKNOWN) && (entry->d_type != DT_LNK))
    {
        return entry->d_type == DT_DIR;
    }
    struct stat st;
    return (0 == fstatat(dirfd(dir), entry->d_name, &st, 0)) && S_ISDIR(st.st_mode);
}

bool
IsDotName(const char* name)
{
    return (0 == strcmp(name, ".")) || (0 == strcmp(name, ".."));
}

/// "file:///" followed by a path with "/" separators
Util::String
MakeFileUri(const Util::String& path)
{
    Util::String uri;
    uri.Reserve(path.Length() + 9);
    uri.Append("file:///");
    uri.Append(path);
    uri.ConvertBackslashes();
    return uri;
}

/// the user's home folder from $HOME, else from the password database; no trailing "/"
Util::String
HomeFolder()
{
    Util::String home;
    const char* env = getenv("HOME");
    if (env && env[0])
    {
        home = env;
    }
    else
    {
        struct passwd pwd;
        struct passwd* result = nullptr;
        char buf[4096];
        // getpwuid_r also returns 0 when the user has no entry and then leaves result null, so
        // both are tested. pw_dir points into buf and is valid only while buf is in scope.
        bool found = (0 == getpwuid_r(getuid(), &pwd, buf, sizeof(buf), &result)) && result && result->pw_dir;
        n_assert_text(found, "SUCCEEDED(hr)");
        home = result->pw_dir;
    }
    home.TrimRight("/");
    return home;
}

/// an XDG folder from its variable when that holds an absolute path, else a folder under the home folder
Util::String
XdgFolder(const char* variable, const char* homeRelative)
{
    const char* env = getenv(variable);
    if (env && (env[0] == '/'))
    {
        return Util::String(env);
    }
    Util::String path = HomeFolder();
    path.Append("/");
    path.Append(homeRelative);
    return path;
}

/// create a folder and its missing parents; false when it does not exist afterwards
bool
CreateFolderPath(const Util::String& path)
{
    Util::String prefix;
    for (IndexT i = 1; i <= path.Length(); i++)
    {
        if ((i == path.Length()) || (path[i] == '/'))
        {
            prefix.Set(path.AsCharPtr(), i);
            // The result is ignored because mkdir fails for parents that already exist; the stat
            // at the end decides. For "/home/a/b" the loop tries "/home", "/home/a" and
            // "/home/a/b".
            mkdir(prefix.AsCharPtr(), 0777);
        }
    }
    struct stat st;
    return (0 == stat(path.AsCharPtr(), &st)) && S_ISDIR(st.st_mode);
}

/// a shell folder that is created when missing; one that cannot be made (a read-only home) is named all
/// the same, and writing into it fails where it is tried
Util::String
CreatedFolderUri(const Util::String& path)
{
    if (!CreateFolderPath(path))
    {
        n_warning("Win360FSWrapper: the folder '%s' does not exist and cannot be made: nothing is saved there\n",
                  path.AsCharPtr());
    }
    return MakeFileUri(path);
}

/// the folder that holds the program file, with its trailing "/"
Util::String
ProgramFolder()
{
    const char* res = Core::SysFunc::GetProgramPath();
    n_assert_text((0 != res) && (0 != res[0]), "0 != res");
    Util::String path = res;
    path.ConvertBackslashes();
    return path.ExtractToLastSlash();
}

/// the folder above a folder, with its trailing "/"
Util::String
ParentFolder(Util::String folder)
{
    // Without the trim the last slash would be the folder's own and the same folder would come
    // back. "/game/bin/" becomes "/game/bin" and then "/game/".
    folder.TrimRight("/");
    return folder.ExtractToLastSlash();
}
} // namespace

Win360FSWrapper::Handle
Win360FSWrapper::OpenFile(const Util::String& path, Stream::AccessMode accessMode, Stream::AccessPattern accessPattern)
{
    n_assert(path.IsValid());
    Util::String nativePath;
    if (!ToNativePath(path, nativePath))
    {
        return nullptr;
    }
    ModeInfo mode = GetModeInfo(accessMode);
    int fd = open(nativePath.AsCharPtr(), mode.openFlags | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        return nullptr;
    }
    // directories are no files; sizes are 32-bit, so larger files cannot be read
    struct stat st;
    // WriteAccess is exempt from the size limit because the file is about to be emptied.
    if ((0 != fstat(fd, &st)) || S_ISDIR(st.st_mode) || ((Stream::WriteAccess != accessMode) && (st.st_size > MaxReadableFileSize)))
    {
        close(fd);
        return nullptr;
    }
    Handle handle = new OpenFileRecord{ fd, st.st_dev, st.st_ino, mode.access, mode.share, S_ISREG(st.st_mode) };
    // A refused record never entered the table, so it is released by hand here; CloseFile would
    // run into the assert in UnregisterRecord.
    if (!RegisterRecord(handle))
    {
        close(fd);
        delete handle;
        return nullptr;
    }
    // Emptying comes after registration, so an opener refused by the sharing rules leaves the
    // contents untouched. ftruncate fails on devices and pipes, hence the test for a regular file.
    if ((Stream::WriteAccess == accessMode) && handle->isRegularFile && (0 != ftruncate(fd, 0)))
    {
        CloseFile(handle);
        return nullptr;
    }
    // The position is set once and O_APPEND is not used, so a later Seek changes where writes
    // land.
    if (Stream::AppendAccess == accessMode)
    {
        lseek(fd, 0, SEEK_END);
    }
    posix_fadvise(fd, 0, 0, (Stream::Random == accessPattern) ? POSIX_FADV_RANDOM : POSIX_FADV_SEQUENTIAL);
    return handle;
}

void
Win360FSWrapper::CloseFile(Handle handle)
{
    n_assert(0 != handle);
    // The record leaves the table while the descriptor still holds the inode. If the descriptor
    // were closed first, the inode number of a deleted file could be reused by a new file, and the
    // stale record could refuse its opener.
    UnregisterRecord(handle);
    close(handle->fd);
    delete handle;
}

bool
Win360FSWrapper::Write(Handle handle, const void* buf, Stream::Size numBytes)
{
    n_assert(0 != handle);
    n_assert(buf != 0);
    n_assert(numBytes > 0);
    const char* ptr = (const char*)buf;
    size_t bytesLeft = (size_t)numBytes;
    while (bytesLeft > 0)
    {
        ssize_t written = write(handle->fd, ptr, bytesLeft);
        if ((written < 0) && (EINTR == errno))
        {
            continue;
        }
        if (written <= 0)
        {
            // A write of 0 bytes sets no errno, so one is stored here for GetLastErrorText to
            // report.
            if (0 == written)
            {
                errno = ENOSPC;
            }
            return false;
        }
        ptr += written;
        bytesLeft -= (size_t)written;
    }
    return true;
}

Stream::Size
Win360FSWrapper::Read(Handle handle, void* buf, Stream::Size numBytes)
{
    n_assert(0 != handle);
    n_assert(buf != 0);
    n_assert(numBytes > 0);
    char* ptr = (char*)buf;
    Stream::Size bytesRead = 0;
    // One read may deliver less than asked, from a pipe for instance, so the loop goes on until
    // the buffer is full or the end is reached. A result below numBytes therefore means the end of
    // the file, and 0 means nothing was left.
    while (bytesRead < numBytes)
    {
        ssize_t got = read(handle->fd, ptr + bytesRead, (size_t)(numBytes - bytesRead));
        if (got < 0)
        {
            if (EINTR == errno)
            {
                continue;
            }
            n_error("Win360FSWrapper: ReadFile() failed!");
        }
        if (0 == got)
        {
            break;
        }
        bytesRead += (Stream::Size)got;
    }
    return bytesRead;
}

void
Win360FSWrapper::Seek(Handle handle, Stream::Offset offset, Stream::SeekOrigin orig)
{
    n_assert(0 != handle);
    int whence = SEEK_SET;
    if (Stream::Current == orig)
    {
        whence = SEEK_CUR;
    }
    else if (Stream::End == orig)
    {
        whence = SEEK_END;
    }
    lseek(handle->fd, (off_t)offset, whence);
}

Stream::Position
Win360FSWrapper::Tell(Handle handle)
{
    n_assert(0 != handle);
    return (Stream::Position)lseek(handle->fd, 0, SEEK_CUR);
}

bool
Win360FSWrapper::Flush(Handle handle)
{
    n_assert(0 != handle);
    return 0 == fsync(handle->fd);
}

bool
Win360FSWrapper::Eof(Handle handle)
{
    n_assert(0 != handle);
    struct stat st;
    off_t pos = lseek(handle->fd, 0, SEEK_CUR);
    // The size is asked afresh, so growth since opening counts. A position beyond the end, which
    // Seek allows, also counts as the end, and an empty file is there at once.
    return (0 == fstat(handle->fd, &st)) && (pos >= st.st_size);
}

Stream::Size
Win360FSWrapper::GetFileSize(Handle handle)
{
    n_assert(0 != handle);
    struct stat st;
    if (0 != fstat(handle->fd, &st))
    {
        return 0;
    }
    return (Stream::Size)(uint32_t)st.st_size;
}

bool
Win360FSWrapper::FileExists(const Util::String& path)
{
    struct stat st;
    return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

// Works without opening the file, so neither the sharing rules nor the size limit of OpenFile
// apply. -1 stands for a directory or a path that cannot be examined, which keeps 0 for an empty
// file.
int64_t
Win360FSWrapper::GetFileSizeOfPath(const Util::String& path)
{
    struct stat st;
    return (StatPath(path, st) && !S_ISDIR(st.st_mode)) ? (int64_t)st.st_size : -1;
}

bool
Win360FSWrapper::DirectoryExists(const Util::String& path)
{
    struct stat st;
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

bool
Win360FSWrapper::IsDirectoryWritable(const Util::String& path)
{
    Util::String nativePath;
    return DirectoryExists(path) && ToNativePath(path, nativePath) && (0 == access(nativePath.AsCharPtr(), W_OK));
}

bool
Win360FSWrapper::IsReadOnly(const Util::String& path)
{
    struct stat st;
    // Looks at the owner's write bit alone, whoever is asking. A missing path counts as not
    // read-only.
    return StatPath(path, st) && (0 == (st.st_mode & S_IWUSR));
}

void
Win360FSWrapper::SetReadOnly(const Util::String& path, bool readOnly)
{
    struct stat st;
    if (!StatPath(path, st))
    {
        return;
    }
    mode_t mode = st.st_mode & 07777;
    // Setting clears all three write bits, but unsetting gives back only the owner's: 0664 becomes
    // 0444 and then 0644.
    mode = readOnly ? (mode & ~(mode_t)(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    Util::String nativePath;
    ToNativePath(path, nativePath);
    chmod(nativePath.AsCharPtr(), mode);
}

bool
Win360FSWrapper::DeleteFile(const Util::String& path)
{
    n_assert(path.IsValid());
    Util::String nativePath;
    return ToNativePath(path, nativePath) && (0 == unlink(nativePath.AsCharPtr()));
}

bool
Win360FSWrapper::RenameFile(const Util::String& fromPath, const Util::String& toPath)
{
    n_assert(fromPath.IsValid() && toPath.IsValid());
    Util::String nativeFrom;
    Util::String nativeTo;
    return ToNativePath(fromPath, nativeFrom) && ToNativePath(toPath, nativeTo) &&
           (0 == rename(nativeFrom.AsCharPtr(), nativeTo.AsCharPtr()));
}

Util::String
Win360FSWrapper::GetLastErrorText()
{
    char buf[256];
    // errno belongs to the calling thread and later calls may overwrite it, so this has to
    // directly follow the call that failed. The GNU strerror_r may return a fixed text without
    // filling buf, which is why its result is used.
    return Util::String(strerror_r(errno, buf, sizeof(buf)));
}

bool
Win360FSWrapper::DeleteDirectory(const Util::String& path)
{
    n_assert(path.IsValid());
    Util::String nativePath;
    return ToNativePath(path, nativePath) && (0 == rmdir(nativePath.AsCharPtr()));
}

bool
Win360FSWrapper::CreateDirectory(const Util::String& path)
{
    n_assert(path.IsValid());
    Util::String nativePath;
    // Makes a single level: it fails when the parent is missing or the name is taken, unlike
    // CreateFolderPath.
    return ToNativePath(path, nativePath) && (0 == mkdir(nativePath.AsCharPtr(), 0777));
}

void
Win360FSWrapper::SetFileWriteTime(const Util::String& path, FileTime fileTime)
{
    n_assert(path.IsValid());
    // ReadWriteAccess keeps the contents, which WriteAccess would empty, but it creates a missing
    // file. The open is refused while a WriteAccess handle to the file exists, and that ends in
    // n_error.
    Handle handle = OpenFile(path, Stream::ReadWriteAccess, Stream::Sequential);
    if (0 == handle)
    {
        n_error("Win360FSWrapper::SetFileWriteTime(): failed to open file '%s'!", path.AsCharPtr());
    }
    int64_t seconds;
    long nanoseconds;
    fileTime.ToUnixTime(seconds, nanoseconds);
    struct timespec times[2];
    times[0].tv_sec = 0;
    // Leaves the last access time as it is.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = (time_t)seconds;
    times[1].tv_nsec = nanoseconds;
    futimens(handle->fd, times);
    CloseFile(handle);
}

FileTime
Win360FSWrapper::GetFileWriteTime(const Util::String& path)
{
    n_assert(path.IsValid());
    // Stays zero, meaning unknown, when OpenFile refuses the path, as it does for directories and
    // for files above the size limit.
    FileTime fileTime;
    Handle handle = OpenFile(path, Stream::ReadAccess, Stream::Sequential);
    if (0 != handle)
    {
        struct stat st;
        if (0 == fstat(handle->fd, &st))
        {
            // A tick is 100 ns, so the last two digits are lost: 123456789 ns is kept as 1234567
            // ticks and converts back to 123456700 ns.
            fileTime = FileTime::FromUnixTime((int64_t)st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
        }
        CloseFile(handle);
    }
    return fileTime;
}

Util::Array<Util::String>
Win360FSWrapper::ListFiles(const Util::String& dirPath, const Util::String& pattern)
{
    return ListEntries(dirPath, pattern, false);
}

Util::Array<Util::String>
Win360FSWrapper::ListDirectories(const Util::String& dirPath, const Util::String& pattern)
{
    return ListEntries(dirPath, pattern, true);
}

Util::Array<Util::String>
Win360FSWrapper::ListEntries(const Util::String& dirPath, const Util::String& pattern, bool directories)
{
    n_assert(dirPath.IsValid());
    n_assert(pattern.IsValid());
    Util::Array<Util::String> result;
    Util::String nativePath;
    if (!ToNativePath(dirPath, nativePath))
    {
        return result;
    }
    DIR* dir = opendir(nativePath.AsCharPtr());
    if (nullptr == dir)
    {
        return result;
    }
    Util::String namePattern = MakeNamePattern(pattern);
    Util::String scratch;
    for (struct dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir))
    {
        if (IsDotName(entry->d_name) || (IsDirectoryEntry(dir, entry) != directories))
        {
            continue;
        }
        if (MatchName(entry->d_name, namePattern, scratch))
        {
            result.Append(entry->d_name);
        }
    }
    closedir(dir);
    // readdir promises no order, so sorting makes listings repeatable.
    result.Sort();
    return result;
}

Util::String
Win360FSWrapper::GetUserDirectory()
{
    return CreatedFolderUri(XdgFolder("XDG_DOCUMENTS_DIR", "Documents"));
}

Util::String
Win360FSWrapper::GetAppDataDirectory()
{
    return CreatedFolderUri(XdgFolder("XDG_DATA_HOME", ".local/share"));
}

Util::String
Win360FSWrapper::GetProgramsDirectory()
{
    return MakeFileUri("/opt");
}

Util::String
Win360FSWrapper::GetTempDirectory()
{
    const char* env = getenv("TMPDIR");
    Util::String path = (env && env[0]) ? env : "/tmp";
    path.TrimRight("/");
    return MakeFileUri(path);
}

Util::String
Win360FSWrapper::GetBinDirectory()
{
    Util::String path = ProgramFolder();
    path.TrimRight("/");
    return MakeFileUri(path);
}

Util::String
Win360FSWrapper::GetHomeDirectory()
{
    Util::String path = ProgramFolder();
    Util::String folderName = path;
    folderName.TrimRight("/");
    folderName = folderName.ExtractFileName();
    folderName.ToLower();
    // For a program in "/game/bin/win32/" two levels are dropped, which gives "/game"; for one in
    // "/game/" that folder itself is home. The name was lowered before, so "Win32" counts too.
    if (folderName == "win32")
    {
        path = ParentFolder(ParentFolder(path));
        path.TrimRight("/");
    }
    return MakeFileUri(path);
}
} // namespace IO
