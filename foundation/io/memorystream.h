#pragma once
//------------------------------------------------------------------------------
//  IO::MemoryStream
//
//  A stream on a growable buffer of the Stream Data Heap. A write that needs
//  room grows the capacity to the larger of the needed size and one and a
//  half times the old capacity, and to at least 16 bytes; the buffer never
//  shrinks. Closing keeps the content, so a stream written, closed and
//  reopened for reading reads what was written.
//------------------------------------------------------------------------------
#include "io/stream.h"

namespace IO
{
class MemoryStream : public Stream
{
    CoreDeclareClass(MemoryStream);

public:
    /// empty stream without a buffer
    MemoryStream();

    /// true
    virtual bool CanRead() const override;
    /// true
    virtual bool CanWrite() const override;
    /// true
    virtual bool CanSeek() const override;
    /// true
    virtual bool CanBeMapped() const override;
    /// set the content size, growing the buffer to exactly that size when needed
    virtual void SetSize(Size s) override;
    /// the content size
    virtual Size GetSize() const override;
    /// the read and write position
    virtual Position GetPosition() const override;
    /// open and set the position by the access mode; write access empties the content
    virtual bool Open() override;
    /// unmap and close, keeping the content
    virtual void Close() override;
    /// copy bytes into the buffer at the position, growing it when needed
    virtual void Write(const void* ptr, Size numBytes) override;
    /// copy up to numBytes bytes from the position, returns the number copied
    virtual Size Read(void* ptr, Size numBytes) override;
    /// move the position, clamped to the content
    virtual void Seek(Offset offset, SeekOrigin origin) override;
    /// true when the position is at the end of the content
    virtual bool Eof() const override;
    /// the buffer; the content must not be empty
    virtual void* Map() override;
    /// end the mapping
    virtual void Unmap() override;

    /// the buffer, which must exist
    void* GetBufferPointer();
    /// bytes allocated in the buffer
    Size GetCapacity() const;

protected:
    /// closes the stream when still open and frees the buffer
    virtual ~MemoryStream();

private:
    /// grow for a write of numBytes bytes that does not fit
    void MakeRoom(Size numBytes);
    /// move the content into a new buffer of newCapacity bytes
    void Realloc(Size newCapacity);

    static const Size MinCapacity = 16;

    Size capacity;
    Size size;
    Position position;
    unsigned char* buffer;
};
} // namespace IO
