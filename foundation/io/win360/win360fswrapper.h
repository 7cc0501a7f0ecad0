#pragma once
//------------------------------------------------------------------------------
//  IO::Win360FSWrapper
//
//  The file layer's only contact with the operating system's file API, as
//  static functions over POSIX. Paths are native paths with "/" (a "\" is
//  taken as "/"); a path with a host part ("//host/...") is refused. Folder
//  paths are returned as "file:///" URIs, so "/abs" comes back as
//  "file:////abs".
//
//  Handles emulate the sharing rules of the access modes within the process:
//  a reader shares reading and writing, a writer shares reading only, so a
//  second writer of a file is refused while the first is open. Files larger
//  than MaxReadableFileSize (2 GiB and more) are refused for reading.
//------------------------------------------------------------------------------
#include "io/stream.h"
#include "io/win360/filetime.h"
#include "util/array.h"
#include "util/string.h"

#include <cstdint>

namespace IO
{
class Win360FSWrapper
{
public:
    /// an open file
    struct OpenFileRecord;
    /// opaque file handle, null means no file
    typedef OpenFileRecord* Handle;

    /// the largest file that opens for reading: stream sizes are 32-bit signed
    static const int64_t MaxReadableFileSize = INT32_MAX;

    /// open a file, null when it cannot be opened
    static Handle OpenFile(const Util::String& path, Stream::AccessMode accessMode, Stream::AccessPattern accessPattern);
    /// close a file
    static void CloseFile(Handle handle);
    /// write all bytes; false when the file does not take them all (disk full, file too large)
    static bool Write(Handle handle, const void* buf, Stream::Size numBytes);
    /// read up to numBytes bytes, returns the number read (0 at the end)
    static Stream::Size Read(Handle handle, void* buf, Stream::Size numBytes);
    /// move the file pointer
    static void Seek(Handle handle, Stream::Offset offset, Stream::SeekOrigin orig);
    /// the file pointer
    static Stream::Position Tell(Handle handle);
    /// flush the file's buffers to disk; false when the disk refuses them
    static bool Flush(Handle handle);
    /// true when the file pointer is at or past the end
    static bool Eof(Handle handle);
    /// the file size (low 32 bits)
    static Stream::Size GetFileSize(Handle handle);

    /// true when the path exists and is not a directory
    static bool FileExists(const Util::String& path);
    /// the size of the file at a path, whatever its size; -1 when it is missing or a directory
    static int64_t GetFileSizeOfPath(const Util::String& path);
    /// true when the path exists and is a directory
    static bool DirectoryExists(const Util::String& path);
    /// true when new files can be made in the directory (it exists, is not read-only, its file system neither)
    static bool IsDirectoryWritable(const Util::String& path);
    /// true when the file has no write permission
    static bool IsReadOnly(const Util::String& path);
    /// remove or restore the write permission
    static void SetReadOnly(const Util::String& path, bool readOnly);
    /// delete a file
    static bool DeleteFile(const Util::String& path);
    /// rename a file, replacing the target in one step
    static bool RenameFile(const Util::String& fromPath, const Util::String& toPath);
    /// the system's text of the last failed call
    static Util::String GetLastErrorText();
    /// delete an empty directory
    static bool DeleteDirectory(const Util::String& path);
    /// create one directory level
    static bool CreateDirectory(const Util::String& path);
    /// set the last write time, creating the file when missing
    static void SetFileWriteTime(const Util::String& path, FileTime fileTime);
    /// the last write time, zero when the file cannot be opened
    static FileTime GetFileWriteTime(const Util::String& path);
    /// sorted names of the files matching a pattern
    static Util::Array<Util::String> ListFiles(const Util::String& dirPath, const Util::String& pattern);
    /// sorted names of the directories matching a pattern, without "." and ".."
    static Util::Array<Util::String> ListDirectories(const Util::String& dirPath, const Util::String& pattern);

    /// the documents folder, created when missing
    static Util::String GetUserDirectory();
    /// the application data folder, created when missing
    static Util::String GetAppDataDirectory();
    /// the programs folder
    static Util::String GetProgramsDirectory();
    /// the temporary folder, without trailing "/"
    static Util::String GetTempDirectory();
    /// the folder of the program file, without trailing "/"
    static Util::String GetBinDirectory();
    /// the application home folder
    static Util::String GetHomeDirectory();

private:
    /// the directory entries of a kind matching a pattern, sorted
    static Util::Array<Util::String> ListEntries(const Util::String& dirPath, const Util::String& pattern, bool directories);
};
} // namespace IO
