#pragma once
//------------------------------------------------------------------------------
//  IO::StreamWriter
//
//  Base of the writers that give typed access to a stream. Opening the
//  writer opens the stream for writing when it is closed; closing the writer
//  closes the stream again only if the writer opened it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "io/stream.h"

namespace IO
{
class StreamWriter : public Core::RefCounted
{
    CoreDeclareClass(StreamWriter);
public:
    /// constructor
    StreamWriter();
    /// destructor, the writer must be closed
    virtual ~StreamWriter();

    /// attach the stream to write to
    void SetStream(const Ptr<Stream>& s);
    /// the attached stream
    const Ptr<Stream>& GetStream() const;
    /// true when a stream is attached
    bool HasStream() const;
    /// true between a successful Open and Close
    bool IsOpen() const;

    /// open the writer, opening the stream for writing when it is closed
    virtual bool Open();
    /// close the writer, and the stream when the writer opened it
    virtual void Close();

protected:
    Ptr<Stream> stream;
    bool isOpen;
    bool streamWasOpen;
};

inline const Ptr<Stream>&
StreamWriter::GetStream() const
{
    return this->stream;
}

inline bool
StreamWriter::HasStream() const
{
    return this->stream.isvalid();
}

inline bool
StreamWriter::IsOpen() const
{
    return this->isOpen;
}
} // namespace IO
