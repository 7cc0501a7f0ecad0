//------------------------------------------------------------------------------
//  http/httpnzstream.cc
//------------------------------------------------------------------------------
#include "http/httpnzstream.h"
#include "http/httpclientregistry.h"
#include <zlib.h>

namespace Http
{
CoreImplementClass(Http::HttpNzStream, 'HZST', IO::MemoryStream);

namespace
{
uint32_t
ReadLittleEndian32(const uchar* ptr)
{
    return (uint32_t)ptr[0] | ((uint32_t)ptr[1] << 8) | ((uint32_t)ptr[2] << 16) | ((uint32_t)ptr[3] << 24);
}
} // namespace

HttpNzStream::HttpNzStream()
{
}

HttpNzStream::~HttpNzStream()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
HttpNzStream::Open()
{
    n_assert(!this->IsOpen());
    Util::String fetchText = this->uri.AsString();
    fetchText.Append(".nz");
    const IO::URI fetchUri(fetchText);
    Core::Print("HttpNzStream: Opening '%s'...", fetchText.AsCharPtr());

    HttpClientRegistry* registry = HttpClientRegistry::Instance();
    Ptr<HttpClient> httpClient = registry->ObtainConnection(fetchUri);
    bool result = false;
    if (httpClient->IsConnected())
    {
        Ptr<IO::MemoryStream> body = IO::MemoryStream::Create();
        body->SetAccessMode(WriteAccess);
        const HttpStatus::Code status = httpClient->SendRequest(HttpMethod::Get, fetchUri, body);
        result = (HttpStatus::OK == status) && this->Inflate(body, fetchText);
        Core::Print(result ? "ok!\n" : "failed!\n");
        if (HttpStatus::OK != status)
        {
            Core::Print("HttpNzStream: cannot fetch '%s': %s\n", fetchText.AsCharPtr(), httpClient->GetFailureReason());
        }
    }
    registry->ReleaseConnection(this->uri);
    return result;
}

bool
HttpNzStream::Inflate(const Ptr<IO::MemoryStream>& body, const Util::String& fetchUri)
{
    if (body->GetSize() < NzHeaderSize)
    {
        return false;
    }
    body->SetAccessMode(ReadAccess);
    body->Open();
    const uchar* payload = (const uchar*)body->Map();
    if (ReadLittleEndian32(payload) != NzMagic)
    {
        n_error("HttpNzStream: stream '%s' is not in .nz format!\n", fetchUri.AsCharPtr());
    }
    const uint32_t contentSize = ReadLittleEndian32(payload + 4);
    bool inflated = false;
    if ((contentSize > 0) && (contentSize <= (uint32_t)MaxContentSize))
    {
        this->SetSize((Size)contentSize);
        MemoryStream::Open();
        uLongf destLen = contentSize;
        const int res = uncompress((Bytef*)this->Map(), &destLen, payload + NzHeaderSize, (uLong)(body->GetSize() - NzHeaderSize));
        this->Unmap();
        inflated = (Z_OK == res) && (destLen == contentSize);
        if (!inflated)
        {
            this->Close();
        }
    }
    body->Unmap();
    body->Close();
    return inflated;
}
} // namespace Http
