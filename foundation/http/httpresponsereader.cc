//------------------------------------------------------------------------------
//  http/httpresponsereader.cc
//------------------------------------------------------------------------------
#include "http/httpresponsereader.h"
#include "io/textreader.h"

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
    this->contentLength = 0;
    this->hasContentLength = false;
    this->connectionClose = false;
    this->hasTransferCoding = false;
    this->malformedReason = nullptr;
    this->contentType.Clear();

    Ptr<IO::TextReader> textReader = IO::TextReader::Create();
    textReader->SetStream(this->stream);
    if (!textReader->Open())
    {
        return false;
    }
    Util::String statusLine = textReader->ReadLine();
    statusLine.TrimRight("\r");
    Util::Array<Util::String> tokens = statusLine.Tokenize(" ");
    if ((tokens.Size() < 3) || !Util::String::MatchPattern(tokens[0], "HTTP/*"))
    {
        textReader->Close();
        return false;
    }
    this->status = HttpStatus::FromString(tokens[1]);
    // an HTTP/1.0 server closes after each answer unless it says otherwise
    this->connectionClose = (tokens[0] == "HTTP/1.0");
    bool result = false;
    if (HttpStatus::OK == this->status)
    {
        result = this->ReadHeaders(textReader.get());
    }
    this->isValidHttpResponse = true;
    textReader->Close();
    return result;
}

bool
HttpResponseReader::ReadHeaders(IO::TextReader* textReader)
{
    bool wellFormed = true;
    while (!textReader->Eof())
    {
        Util::String line = textReader->ReadLine();
        line.TrimRight("\r");
        if (line.Length() == 0)
        {
            break;
        }
        wellFormed = this->ParseHeader(line) && wellFormed;
    }
    return wellFormed;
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
