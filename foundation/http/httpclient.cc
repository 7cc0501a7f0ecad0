//------------------------------------------------------------------------------
//  http/httpclient.cc
//------------------------------------------------------------------------------
#include "http/httpclient.h"
#include "http/httprequestwriter.h"
#include "http/httpresponsereader.h"
#include "io/memorystream.h"
#include "net/ipaddress.h"
#include <algorithm>

namespace Http
{
CoreImplementClass(Http::HttpClient, 'HTCL', Core::RefCounted);

using namespace Net;

namespace
{
/// the offset behind the empty line that ends an answer head, InvalidIndex while incomplete
IndexT
FindHeadEnd(const char* data, SizeT size)
{
    for (IndexT i = 0; i < size; i++)
    {
        if ('\n' != data[i])
        {
            continue;
        }
        IndexT next = i + 1;
        if ((next < size) && ('\r' == data[next]))
        {
            next++;
        }
        if ((next < size) && ('\n' == data[next]))
        {
            return next + 1;
        }
    }
    return InvalidIndex;
}

/// why the body of a 200 answer cannot be read, or null when it can
const char*
UnreadableBody(const Ptr<HttpResponseReader>& response)
{
    if (response->HasTransferCoding())
    {
        return "its body comes in a transfer coding (such as chunked), which is not read";
    }
    if (!response->HasContentLength())
    {
        return "it has no Content-Length, so its body cannot be told from a cut connection";
    }
    return 0;
}
} // namespace

HttpClient::HttpClient() :
    userAgent("Mozilla"),
    connectionUsed(false),
    unreadableReason(nullptr)
{
    this->tcpClient = TcpClient::Create();
    this->tcpClient->SetBlocking(true);
}

HttpClient::~HttpClient()
{
    this->Disconnect();
}

bool
HttpClient::Connect(const IO::URI& uri)
{
    n_assert(!this->IsConnected());
    n_assert(this->tcpClient->IsBlocking());

    IpAddress ipAddress(uri);
    if (0 == ipAddress.GetPort())
    {
        ipAddress.SetPort(80);
    }
    this->tcpClient->SetServerAddress(ipAddress);
    return this->Reconnect();
}

void
HttpClient::Disconnect()
{
    // a valid send stream means the TCP client holds a socket, connected or not
    if (this->tcpClient->GetSendStream().isvalid())
    {
        this->tcpClient->Disconnect();
    }
}

bool
HttpClient::IsConnected() const
{
    return this->tcpClient->IsConnected();
}

HttpStatus::Code
HttpClient::SendRequest(HttpMethod::Code requestMethod, const IO::URI& uri, const Ptr<IO::Stream>& contentStream)
{
    n_assert(this->IsConnected());

    this->unreadableReason = 0;
    Ptr<IO::MemoryStream> answer = IO::MemoryStream::Create();
    SizeT headEnd = 0;
    bool answered = this->SendHead(requestMethod, uri) && this->ReceiveHead(answer, headEnd);
    // a kept connection the server has closed since gives no byte at all: ask once more on a new one
    if (!answered && this->connectionUsed && (0 == answer->GetSize()) && this->Reconnect())
    {
        answered = this->SendHead(requestMethod, uri) && this->ReceiveHead(answer, headEnd);
    }
    if (!answered)
    {
        this->Disconnect();
        return HttpStatus::ServiceUnavailable;
    }
    this->connectionUsed = true;

    Ptr<HttpResponseReader> responseReader = HttpResponseReader::Create();
    responseReader->SetStream(answer);
    if (!responseReader->Open())
    {
        this->Disconnect();
        return HttpStatus::ServiceUnavailable;
    }
    const bool wellFormed = responseReader->ReadResponse();
    HttpStatus::Code status = responseReader->GetStatusCode();
    bool keepConnection = false;
    this->unreadableReason = (wellFormed && (HttpStatus::OK == status)) ? UnreadableBody(responseReader) : 0;
    if (0 != this->unreadableReason)
    {
        status = HttpStatus::ServiceUnavailable;
    }
    else if (wellFormed && responseReader->HasContentLength())
    {
        keepConnection = !responseReader->IsConnectionClose();
        const SizeT contentLength = responseReader->GetContentLength();
        if ((contentLength > 0) && !this->ReceiveBody(answer, headEnd, contentLength, uri, contentStream))
        {
            status = HttpStatus::ServiceUnavailable;
            keepConnection = false;
        }
    }
    else if ((HttpStatus::OK == status) && !wellFormed)
    {
        status = HttpStatus::ServiceUnavailable;
    }
    responseReader->Close();

    // the unread rest of any other answer must not be taken for the next one
    if (!keepConnection)
    {
        this->Disconnect();
    }
    return status;
}

const char*
HttpClient::GetUnreadableReason() const
{
    return this->unreadableReason;
}

bool
HttpClient::Reconnect()
{
    // a connection the peer has ended still holds its socket
    this->Disconnect();
    this->connectionUsed = false;
    Socket::Result result = this->tcpClient->Connect();
    n_assert_text(result != Socket::Connecting, "result != TcpClient::Connecting");
    return Socket::Success == result;
}

bool
HttpClient::SendHead(HttpMethod::Code requestMethod, const IO::URI& uri)
{
    Ptr<HttpRequestWriter> requestWriter = HttpRequestWriter::Create();
    requestWriter->SetMethod(requestMethod);
    requestWriter->SetURI(uri);
    requestWriter->SetUserAgent(this->userAgent);
    requestWriter->SetStream(this->tcpClient->GetSendStream());
    if (!requestWriter->Open())
    {
        return false;
    }
    requestWriter->WriteRequest();
    requestWriter->Close();
    return this->tcpClient->Send();
}

bool
HttpClient::ReceiveHead(const Ptr<IO::MemoryStream>& answer, SizeT& outHeadEnd)
{
    answer->SetAccessMode(IO::Stream::WriteAccess);
    answer->Open();
    IndexT headEnd = InvalidIndex;
    while ((InvalidIndex == headEnd) && (answer->GetSize() < MaxHeadSize) && this->tcpClient->Recv())
    {
        const Ptr<IO::Stream>& recvStream = this->tcpClient->GetRecvStream();
        recvStream->Open();
        answer->Write(recvStream->Map(), recvStream->GetSize());
        recvStream->Unmap();
        recvStream->Close();
        headEnd = FindHeadEnd((const char*)answer->GetBufferPointer(), answer->GetSize());
    }
    answer->Close();
    answer->SetAccessMode(IO::Stream::ReadAccess);
    outHeadEnd = headEnd;
    return (InvalidIndex != headEnd) && (headEnd <= MaxHeadSize);
}

bool
HttpClient::ReceiveBody(const Ptr<IO::MemoryStream>& answer, SizeT headEnd, SizeT contentLength, const IO::URI& uri, const Ptr<IO::Stream>& contentStream)
{
    const bool openedHere = !contentStream->IsOpen();
    if (openedHere)
    {
        contentStream->SetAccessMode(IO::Stream::WriteAccess);
        if (!contentStream->Open())
        {
            n_error("HttpClient: Failed to open '%s' for writing!", uri.AsString().AsCharPtr());
        }
    }

    // the body is copied as it arrives, so a false length never allocates up front
    const char* answerData = (const char*)answer->GetBufferPointer();
    SizeT numMissing = contentLength;
    SizeT numBytes = std::min(answer->GetSize() - headEnd, numMissing);
    if (numBytes > 0)
    {
        contentStream->Write(answerData + headEnd, numBytes);
        numMissing -= numBytes;
    }
    bool complete = true;
    while (numMissing > 0)
    {
        if (!this->tcpClient->Recv())
        {
            complete = false;
            break;
        }
        const Ptr<IO::Stream>& recvStream = this->tcpClient->GetRecvStream();
        recvStream->Open();
        numBytes = std::min(recvStream->GetSize(), numMissing);
        contentStream->Write(recvStream->Map(), numBytes);
        recvStream->Unmap();
        recvStream->Close();
        numMissing -= numBytes;
    }
    if (openedHere)
    {
        contentStream->Close();
    }
    return complete;
}
} // namespace Http
