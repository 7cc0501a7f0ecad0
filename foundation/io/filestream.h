#pragma once
//------------------------------------------------------------------------------
//  IO::FileStream
//
//  A stream on a file of scheme "file", opened through the file-system
//  wrapper on the URI's host and local path. Mapping reads the whole file
//  into one Scratch Heap block. A write or flush the disk refuses is
//  remembered until the next Open, so a writer checks once at its end.
//------------------------------------------------------------------------------
#include "io/stream.h"
#include "io/win360/win360fswrapper.h"

namespace IO
{
class FileStream : public Stream
{
    CoreDeclareClass(FileStream);

public:
    /// closed stream without a file
    FileStream();

    /// true
    virtual bool CanRead() const override;
    /// true
    virtual bool CanWrite() const override;
    /// true
    virtual bool CanSeek() const override;
    /// true
    virtual bool CanBeMapped() const override;
    /// the file's size
    virtual Size GetSize() const override;
    /// the file pointer
    virtual Position GetPosition() const override;
    /// open the file of the URI with the access mode; false when it cannot be opened
    virtual bool Open() override;
    /// unmap and close the file
    virtual void Close() override;
    /// write bytes to the file; a count of 0 or less does nothing
    virtual void Write(const void* ptr, Size numBytes) override;
    /// true when a write or flush since Open was refused
    bool HasWriteError() const;
    /// read up to numBytes bytes from the file
    virtual Size Read(void* ptr, Size numBytes) override;
    /// move the file pointer
    virtual void Seek(Offset offset, SeekOrigin origin) override;
    /// flush the file to disk
    virtual void Flush() override;
    /// true when the file pointer is at or past the end
    virtual bool Eof() const override;
    /// read the whole file into memory, returns the copy
    virtual void* Map() override;
    /// free the memory copy
    virtual void Unmap() override;

protected:
    /// closes the stream when still open
    virtual ~FileStream();

private:
    Win360FSWrapper::Handle handle;
    void* mappedContent;
    bool writeError;
};
} // namespace IO
