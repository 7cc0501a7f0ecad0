#pragma once
//------------------------------------------------------------------------------
//  IO::StreamReader
//
//  Base of the readers that give typed access to a stream. Opening the
//  reader opens the stream for reading when it is closed; closing the reader
//  closes the stream again only if the reader opened it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "io/stream.h"

namespace IO
{
class StreamReader : public Core::RefCounted
{
    CoreDeclareClass(StreamReader);
public:
    /// constructor
    StreamReader();
    /// destructor, the reader must be closed
    virtual ~StreamReader();

    /// attach the stream to read from
    void SetStream(const Ptr<Stream>& s);
    /// the attached stream
    const Ptr<Stream>& GetStream() const;
    /// true when a stream is attached
    bool HasStream() const;
    /// true between a successful Open and Close
    bool IsOpen() const;
    /// true when the stream is at its end
    bool Eof() const;

    /// open the reader, opening the stream for reading when it is closed
    virtual bool Open();
    /// close the reader, and the stream when the reader opened it
    virtual void Close();

protected:
    Ptr<Stream> stream;
    bool isOpen;
    bool streamWasOpen;
};

inline const Ptr<Stream>&
StreamReader::GetStream() const
{
    return this->stream;
}

inline bool
StreamReader::HasStream() const
{
    return this->stream.isvalid();
}

inline bool
StreamReader::IsOpen() const
{
    return this->isOpen;
}
} // namespace IO
