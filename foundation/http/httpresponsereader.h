#pragma once
//------------------------------------------------------------------------------
//  Http::HttpResponseReader
//
//  Reads the status line and the headers of an HTTP/1.1 answer from a stream,
//  its lines split as Http::HttpHead splits them. Repeated headers cannot
//  undo each other: a transfer coding named in any
//  Transfer-Encoding header stays, and Content-Length headers with different
//  values make the head malformed.
//------------------------------------------------------------------------------
#include "http/httphead.h"
#include "http/httpstatus.h"
#include "io/mediatype.h"
#include "io/streamreader.h"

namespace Http
{
class HttpResponseReader : public IO::StreamReader
{
    CoreDeclareClass(HttpResponseReader);

public:
    /// a reader without a response
    HttpResponseReader();

    /// read the answer's head; true for a well-formed answer with status 200
    bool ReadResponse();
    /// true once a response was read
    bool IsValidHttpResponse() const;
    /// the status of the answer, InvalidHttpStatus when the status line was unusable or names a code
    /// without a text
    HttpStatus::Code GetStatusCode() const;
    /// the three-digit code of a status line that was read, also one without a text; 0 otherwise
    int GetStatusNumber() const;
    /// the media type of the body, empty when not given
    const IO::MediaType& GetContentType() const;
    /// the body length, 0 when not given
    int GetContentLength() const;
    /// true when the answer carried a Content-Length header
    bool HasContentLength() const;
    /// true when the server closes the connection after this answer
    bool IsConnectionClose() const;
    /// true when the body comes in a transfer coding (such as chunked), which is not read
    bool HasTransferCoding() const;
    /// why the head of an answer was refused, or null
    const char* GetMalformedReason() const;

protected:
    virtual ~HttpResponseReader();

private:
    /// the lines of the head at the stream's position
    HttpHead::Result SplitHead(Util::Array<Util::String>& outLines);
    /// take the status line; false when it is not one
    bool ParseStatusLine(const Util::String& line);
    /// take one header line
    bool ParseHeader(const Util::String& line);

    bool isValidHttpResponse;
    HttpStatus::Code status;
    int statusNumber;
    IO::MediaType contentType;
    int contentLength;
    bool hasContentLength;
    bool connectionClose;
    bool hasTransferCoding;
    const char* malformedReason;
};

//------------------------------------------------------------------------------
inline bool
HttpResponseReader::HasTransferCoding() const
{
    return this->hasTransferCoding;
}

//------------------------------------------------------------------------------
inline const char*
HttpResponseReader::GetMalformedReason() const
{
    return this->malformedReason;
}

//------------------------------------------------------------------------------
inline bool
HttpResponseReader::IsValidHttpResponse() const
{
    return this->isValidHttpResponse;
}

inline HttpStatus::Code
HttpResponseReader::GetStatusCode() const
{
    return this->status;
}

inline int
HttpResponseReader::GetStatusNumber() const
{
    return this->statusNumber;
}

inline const IO::MediaType&
HttpResponseReader::GetContentType() const
{
    return this->contentType;
}

inline int
HttpResponseReader::GetContentLength() const
{
    return this->contentLength;
}

inline bool
HttpResponseReader::HasContentLength() const
{
    return this->hasContentLength;
}

inline bool
HttpResponseReader::IsConnectionClose() const
{
    return this->connectionClose;
}
} // namespace Http
