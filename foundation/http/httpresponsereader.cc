//------------------------------------------------------------------------------
//  http/httpresponsereader.cc
//------------------------------------------------------------------------------
#include "http/httpresponsereader.h"
#include "io/stream.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Http
{
CoreImplementClass(Http::HttpResponseReader, 'HTRR', IO::StreamReader);

namespace
{
/// the value of a header line when its name matches, compared without case
bool
HeaderValue(const Util::String& line, const char* name, Util::String& outValue)
{
    const IndexT colon = line.FindCharIndex(':');
    if (InvalidIndex == colon)
    {
        return false;
    }
    Util::String lineName = line.ExtractRange(0, colon);
    lineName.Trim(" \t");
    lineName.ToLower();
    Util::String wanted(name);
    wanted.ToLower();
    if (lineName != wanted)
    {
        return false;
    }
    outValue = line.ExtractRange(colon + 1, line.Length() - colon - 1);
    outValue.Trim(" \t");
    return true;
}

/// a non-negative decimal 32-bit count without sign or other characters
bool
ParseLength(const Util::String& text, int& outLength)
{
    if (text.Length() == 0)
    {
        return false;
    }
    int64_t value = 0;
    for (IndexT i = 0; i < text.Length(); i++)
    {
        const char c = text[i];
        if ((c < '0') || (c > '9'))
        {
            return false;
        }
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
        {
            return false;
        }
    }
    outLength = (int)value;
    return true;
}
} // namespace

HttpResponseReader::HttpResponseReader() :
    isValidHttpResponse(false),
    status(HttpStatus::InvalidHttpStatus),
    statusNumber(0),
    contentLength(0),
    hasContentLength(false),
    connectionClose(false),
    hasTransferCoding(false),
    malformedReason(nullptr)
{
}

HttpResponseReader::~HttpResponseReader()
{
}

bool
HttpResponseReader::ReadResponse()
{
    this->isValidHttpResponse = false;
    this->status = HttpStatus::InvalidHttpStatus;
    this->statusNumber = 0;
    this->contentLength = 0;
    this->hasContentLength = false;
    this->connectionClose = false;
    this->hasTransferCoding = false;
    this->malformedReason = nullptr;
    this->contentType.Clear();

    Util::Array<Util::String> lines;
    const HttpHead::Result head = this->SplitHead(lines);
    if (lines.IsEmpty() || !this->ParseStatusLine(lines[0]))
    {
        return false;
    }
    this->isValidHttpResponse = true;
    if (HttpHead::Incomplete == head)
    {
        this->malformedReason = "its head does not end with an empty line";
        return false;
    }
    if (HttpHead::Malformed == head)
    {
        return false;
    }
    bool wellFormed = (HttpStatus::OK == this->status);
    for (IndexT i = 1; wellFormed && (i < lines.Size()); i++)
    {
        wellFormed = this->ParseHeader(lines[i]);
    }
    return wellFormed;
}

HttpHead::Result
HttpResponseReader::SplitHead(Util::Array<Util::String>& outLines)
{
    const IO::Stream::Size available = this->stream->GetSize() - this->stream->GetPosition();
    const IO::Stream::Size size = (available < HttpHead::MaxSize) ? available : (IO::Stream::Size)HttpHead::MaxSize;
    std::string bytes((size > 0) ? (size_t)size : 0, '\0');
    const IO::Stream::Size numRead = bytes.empty() ? 0 : this->stream->Read(&bytes[0], size);
    SizeT headEnd = 0;
    return HttpHead::Split(bytes.data(), (numRead > 0) ? numRead : 0, outLines, headEnd, this->malformedReason);
}

bool
HttpResponseReader::ParseStatusLine(const Util::String& line)
{
    Util::Array<Util::String> tokens = line.Tokenize(" ");
    if ((tokens.Size() < 3) || !Util::String::MatchPattern(tokens[0], "HTTP/*"))
    {
        return false;
    }
    this->status = HttpStatus::FromString(tokens[1]);
    const Util::String& number = tokens[1];
    const bool threeDigits = (3 == number.Length()) && isdigit((unsigned char)number[0]) && isdigit((unsigned char)number[1])
                             && isdigit((unsigned char)number[2]);
    this->statusNumber = threeDigits ? atoi(number.AsCharPtr()) : 0;
    // an HTTP/1.0 server closes after each answer unless it says otherwise
    this->connectionClose = (tokens[0] == "HTTP/1.0");
    return true;
}

bool
HttpResponseReader::ParseHeader(const Util::String& line)
{
    Util::String value;
    if (HeaderValue(line, "Content-Length", value))
    {
        // equal repeats are harmless; different ones leave the body's end unknown
        int length = 0;
        if (!ParseLength(value, length))
        {
            this->malformedReason = "its Content-Length is not a decimal count of 0 to 2147483647";
            return false;
        }
        if (this->hasContentLength && (length != this->contentLength))
        {
            this->malformedReason = "it has Content-Length headers with different values";
            return false;
        }
        this->contentLength = length;
        this->hasContentLength = true;
        return true;
    }
    if (HeaderValue(line, "Content-Type", value))
    {
        // parameters such as "; charset=utf-8" are dropped, a value without "/" is ignored
        const IndexT semicolon = value.FindCharIndex(';');
        if (InvalidIndex != semicolon)
        {
            value = value.ExtractRange(0, semicolon);
            value.Trim(" \t");
        }
        Util::Array<Util::String> parts = value.Tokenize("/");
        if ((parts.Size() == 2) && (value.FindCharIndex(' ') == InvalidIndex))
        {
            this->contentType.Set(parts[0], parts[1]);
        }
        return true;
    }
    if (HeaderValue(line, "Transfer-Encoding", value))
    {
        // a later "identity" does not undo a coding named before
        value.ToLower();
        this->hasTransferCoding |= (value != "identity");
        return true;
    }
    if (HeaderValue(line, "Connection", value))
    {
        value.ToLower();
        if (value == "close")
        {
            this->connectionClose = true;
        }
        else if (value == "keep-alive")
        {
            this->connectionClose = false;
        }
    }
    return true;
}
} // namespace Http
