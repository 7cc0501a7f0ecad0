//------------------------------------------------------------------------------
//  http/httprequestwriter.cc
//------------------------------------------------------------------------------
#include "http/httprequestwriter.h"
#include "io/textwriter.h"

namespace Http
{
CoreImplementClass(Http::HttpRequestWriter, 'HTRW', IO::StreamWriter);

HttpRequestWriter::HttpRequestWriter() :
    method(HttpMethod::Get),
    userAgent("Mozilla")
{
}

HttpRequestWriter::~HttpRequestWriter()
{
}

bool
HttpRequestWriter::WriteRequest()
{
    n_assert(this->IsOpen());
    n_assert(this->uri.IsValid());

    Ptr<IO::TextWriter> textWriter = IO::TextWriter::Create();
    textWriter->SetStream(this->stream);
    if (!textWriter->Open())
    {
        return false;
    }
    textWriter->WriteFormatted("%s /%s HTTP/1.1\r\n", HttpMethod::ToString(this->method).AsCharPtr(), this->uri.LocalPath().AsCharPtr());
    textWriter->WriteFormatted("Host: %s\r\n", this->uri.Host().AsCharPtr());
    textWriter->WriteFormatted("User-Agent: %s\r\n", this->userAgent.AsCharPtr());
    textWriter->WriteString("Keep-Alive: 300\r\n");
    textWriter->WriteString("Connection: keep-alive\r\n");
    textWriter->WriteString("\r\n");
    textWriter->Close();
    return true;
}
} // namespace Http
