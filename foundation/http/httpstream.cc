//------------------------------------------------------------------------------
//  http/httpstream.cc
//------------------------------------------------------------------------------
#include "http/httpstream.h"
#include "http/httpclientregistry.h"

namespace Http
{
CoreImplementClass(Http::HttpStream, 'HTST', IO::MemoryStream);

HttpStream::HttpStream()
{
}

HttpStream::~HttpStream()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
HttpStream::Open()
{
    n_assert(!this->IsOpen());
    if (!MemoryStream::Open())
    {
        return false;
    }
    Core::Print("HttpStream: Opening '%s'...", this->uri.AsString().AsCharPtr());

    HttpClientRegistry* registry = HttpClientRegistry::Instance();
    Ptr<HttpClient> httpClient = registry->ObtainConnection(this->uri);
    bool result = false;
    if (httpClient->IsConnected())
    {
        // the body is written into this stream while it stays open
        const AccessMode oldAccessMode = this->accessMode;
        this->accessMode = WriteAccess;
        const HttpStatus::Code status = httpClient->SendRequest(HttpMethod::Get, this->uri, this);
        this->accessMode = oldAccessMode;
        if (HttpStatus::OK == status)
        {
            Core::Print("ok!\n");
            result = true;
        }
        else
        {
            // a body cut short leaves no partial content behind
            this->SetSize(0);
            Core::Print("failed!\nHttpStream: cannot fetch '%s': %s\n", this->uri.AsString().AsCharPtr(),
                        httpClient->GetFailureReason());
        }
        this->Seek(0, Begin);
    }
    else
    {
        Core::Print("failed!\nHttpStream: cannot connect to '%s'\n", this->uri.AsString().AsCharPtr());
    }
    registry->ReleaseConnection(this->uri);
    return result;
}
} // namespace Http
