#pragma once
//------------------------------------------------------------------------------
//  IO::Stream
//
//  Base of every byte stream. A stream is given a URI and an access mode
//  while closed, then opened, read, written or mapped, and closed. Sizes,
//  positions and offsets are 32-bit signed byte counts. The base class only
//  keeps the state and checks the preconditions every stream shares.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "io/mediatype.h"
#include "io/uri.h"

namespace IO
{
class Stream : public Core::RefCounted
{
    CoreDeclareClass(Stream);

public:
    /// byte count
    typedef int Size;
    /// byte position
    typedef int Position;
    /// byte offset for seeking
    typedef int Offset;

    enum AccessMode
    {
        ReadAccess = 0,
        WriteAccess = 1,
        AppendAccess = 2,
        ReadWriteAccess = 3,
    };

    /// a hint for the file system
    enum AccessPattern
    {
        Random = 0,
        Sequential = 1,
    };

    enum SeekOrigin
    {
        Begin = 0,
        Current = 1,
        End = 2,
    };

    /// closed stream with an empty URI, read access, sequential pattern
    Stream();

    /// true when the stream can be read
    virtual bool CanRead() const;
    /// true when the stream can be written
    virtual bool CanWrite() const;
    /// true when the stream can seek
    virtual bool CanSeek() const;
    /// true when the stream can be mapped into memory
    virtual bool CanBeMapped() const;
    /// set the size of the content
    virtual void SetSize(Size s);
    /// size of the content
    virtual Size GetSize() const;
    /// read and write position
    virtual Position GetPosition() const;
    /// open the stream; false when it cannot be opened
    virtual bool Open();
    /// close the stream
    virtual void Close();
    /// write bytes at the position
    virtual void Write(const void* ptr, Size numBytes);
    /// read up to numBytes bytes, returns the number read
    virtual Size Read(void* ptr, Size numBytes);
    /// move the position
    virtual void Seek(Offset offset, SeekOrigin origin);
    /// flush written bytes
    virtual void Flush();
    /// true when the position is at the end
    virtual bool Eof() const;
    /// map the whole content into memory, returns its address
    virtual void* Map();
    /// end the mapping
    virtual void Unmap();

    /// set the URI while closed
    void SetURI(const URI& u);
    /// the URI
    const URI& GetURI() const;
    /// set the access mode while closed
    void SetAccessMode(AccessMode m);
    /// the access mode
    AccessMode GetAccessMode() const;
    /// set the access pattern while closed
    void SetAccessPattern(AccessPattern p);
    /// the access pattern
    AccessPattern GetAccessPattern() const;
    /// set the media type
    void SetMediaType(const MediaType& t);
    /// the media type
    const MediaType& GetMediaType() const;
    /// true while open
    bool IsOpen() const;
    /// true while mapped
    bool IsMapped() const;

protected:
    /// the stream must be closed
    virtual ~Stream();

    URI uri;
    AccessMode accessMode;
    AccessPattern accessPattern;
    bool isOpen;
    bool isMapped;
    MediaType mediaType;
};

inline const URI&
Stream::GetURI() const
{
    return this->uri;
}

inline Stream::AccessMode
Stream::GetAccessMode() const
{
    return this->accessMode;
}

inline Stream::AccessPattern
Stream::GetAccessPattern() const
{
    return this->accessPattern;
}

inline const MediaType&
Stream::GetMediaType() const
{
    return this->mediaType;
}

inline bool
Stream::IsOpen() const
{
    return this->isOpen;
}

inline bool
Stream::IsMapped() const
{
    return this->isMapped;
}
} // namespace IO
