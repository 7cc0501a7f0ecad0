#pragma once
//------------------------------------------------------------------------------
//  nFile
//
//  One disk file, opened by a path with assigns. Created by the engine file
//  server's NewFileObject and given back with Release. A file inside a zip
//  archive the IO server has mounted is opened for reading from the archive,
//  its whole content held in memory.
//------------------------------------------------------------------------------
#include "io/win360/filetime.h"
#include "kernel/nrefcounted.h"
#include "util/nstring.h"

/// a file's last write time: 100-nanosecond ticks since 1601, zero when unknown
typedef IO::FileTime nFileTime;

class nFile : public nRefCounted
{
public:
    /// where a seek starts from
    enum SeekType
    {
        Current = 0,
        Start = 1,
        End = 2,
    };

    /// a closed file
    nFile();
    /// closes an open file
    virtual ~nFile();

    /// true when the path names an existing file (not a directory)
    virtual bool Exists(const nString& fileName) const;
    /// open by mode letters: r read, w write (create or truncate), a write without truncating
    virtual bool Open(const nString& fileName, const nString& accessMode);
    /// close the file
    virtual void Close();
    /// write bytes, returns the number written
    virtual int Write(const void* buffer, int numBytes);
    /// read bytes, returns the number read
    virtual int Read(void* buffer, int numBytes);
    /// the current position
    virtual int Tell() const;
    /// move the position; false when the system refuses
    virtual bool Seek(int offset, SeekType seekType);
    /// true when the position is at or beyond the end
    virtual bool Eof() const;
    /// the file size in bytes
    virtual int GetSize() const;
    /// the last write time, zero when unknown
    virtual nFileTime GetLastWriteTime() const;
    /// copy the rest of another open file to the position; returns the byte count
    virtual int AppendFile(nFile* other);

    /// true while a file is open
    bool IsOpen() const;
    /// write a text without terminator; true when every byte was written
    bool PutS(const char* str);
    /// write a text without terminator; true when every byte was written
    bool PutS(const nString& str);
    /// read one line into a buffer, the line feed dropped; false at the end of the file
    bool GetS(char* buf, int bufSize);
    /// number of texts written with PutS since Open
    ushort GetLineNumber() const;

private:
    /// read the whole file from the archive that holds a path; false when no mounted archive does
    bool OpenInArchive(const nString& path);

    ushort lineNumber;
    bool isOpen;
    int handle;
    /// the content of a file read from an archive, null for a disk file
    char* archiveData;
    int archiveSize;
    int archivePos;
};

inline bool
nFile::IsOpen() const
{
    return this->isOpen;
}

inline ushort
nFile::GetLineNumber() const
{
    return this->lineNumber;
}
