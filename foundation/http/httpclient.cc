//------------------------------------------------------------------------------
//  http/httpclient.cc
//------------------------------------------------------------------------------
#include "http/httpclient.h"
#include "http/httphead.h"
#include "http/httprequestwriter.h"
#include "http/httpresponsereader.h"
#include "io/memorystream.h"
#include "net/ipaddress.h"
#include <algorithm>

namespace Http
{
// Sends one request at a time over a connection that is kept for the next one where possible.
// SendRequest drives the rest: SendHead transmits the request, ReceiveHead gathers bytes until the
// head is complete, HttpResponseReader parses it, AnswerFault judges it and ReceiveBody copies the
// body. Connect must succeed first, since SendRequest asserts a connection. The helpers report
// through failureReason and stalled, and connectionUsed decides whether a silent failure earns a
// second try. The connection survives just a usable answer, read completely, that does not ask for
// closing.
CoreImplementClass(Http::HttpClient, 'HTCL', Core::RefCounted);

using namespace Net;

HttpClient::HttpClient() :
    userAgent("Mozilla"),
    connectionUsed(false),
    receiveTimeLimit(DefaultReceiveTimeLimit),
    stalled(false)
{
    this->tcpClient = TcpClient::Create();
    // Connect asserts this mode, and Reconnect relies on it to get a final result rather than
    // Socket::Connecting.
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
    // Port 0 means the URI named none.
    if (0 == ipAddress.GetPort())
    {
        ipAddress.SetPort(80);
    }
    // The TCP client keeps the address, so Reconnect can be called later without the URI.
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

    this->failureReason = "";
    // SendHead can fail before ReceiveMore sets this flag again; a value left from the previous
    // request would then forbid the second try.
    this->stalled = false;
    Ptr<IO::MemoryStream> answer = IO::MemoryStream::Create();
    SizeT headEnd = 0;
    bool answered = this->SendHead(requestMethod, uri) && this->ReceiveHead(answer, headEnd);
    // a kept connection the server has closed since gives no byte at all: ask once more on a new one
    if (!answered && this->connectionUsed && !this->stalled && (0 == answer->GetSize()) && this->Reconnect())
    {
        // Reached only if the connection had served an answer before, no time limit ran out, not
        // one byte came back and the reconnect worked. A partly answered request is therefore not
        // sent twice. If this try fails too, there is no third.
        answered = this->SendHead(requestMethod, uri) && this->ReceiveHead(answer, headEnd);
    }
    if (!answered)
    {
        this->Disconnect();
        // Failures on this side share the status a server could send itself; GetFailureReason()
        // tells them apart.
        return HttpStatus::ServiceUnavailable;
    }
    // From now on a close without any bytes may be a kept connection that timed out, so the next
    // request may be repeated.
    this->connectionUsed = true;

    Ptr<HttpResponseReader> responseReader = HttpResponseReader::Create();
    responseReader->SetStream(answer);
    if (!responseReader->Open())
    {
        this->failureReason = "its head cannot be read";
        this->Disconnect();
        return HttpStatus::ServiceUnavailable;
    }
    const bool wellFormed = responseReader->ReadResponse();
    HttpStatus::Code status = responseReader->GetStatusCode();
    bool keepConnection = false;
    // This also overwrites the reason a failed first try may have left.
    this->failureReason = this->AnswerFault(responseReader, wellFormed);
    if (!this->failureReason.IsEmpty())
    {
        // other statuses are the caller's to handle; a 200 without a usable body is not one
        if (HttpStatus::OK == status)
        {
            status = HttpStatus::ServiceUnavailable;
        }
    }
    else
    {
        keepConnection = !responseReader->IsConnectionClose();
        const SizeT contentLength = responseReader->GetContentLength();
        // With a length of 0 the content stream is neither opened nor written.
        if ((contentLength > 0) && !this->ReceiveBody(answer, headEnd, contentLength, uri, contentStream))
        {
            status = HttpStatus::ServiceUnavailable;
            keepConnection = false;
        }
    }
    responseReader->Close();

    // the unread rest of any other answer must not be taken for the next one
    if (!keepConnection)
    {
        this->Disconnect();
    }
    return status;
}

bool
HttpClient::Reconnect()
{
    // a connection the peer has ended still holds its socket
    this->Disconnect();
    // A new connection has answered nothing yet, so silence on it is a real failure and not a
    // reason to ask again.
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
    // The writer fills the TCP client's send stream; nothing is transmitted until Send() below.
    requestWriter->SetStream(this->tcpClient->GetSendStream());
    if (!requestWriter->Open())
    {
        return false;
    }
    requestWriter->WriteRequest();
    requestWriter->Close();
    if (!this->tcpClient->Send())
    {
        this->failureReason = "the request could not be sent";
        return false;
    }
    return true;
}

bool
HttpClient::ReceiveHead(const Ptr<IO::MemoryStream>& answer, SizeT& outHeadEnd)
{
    answer->SetAccessMode(IO::Stream::WriteAccess);
    answer->Open();
    HttpHead::Result head = HttpHead::Incomplete;
    Util::Array<Util::String> lines;
    const char* malformed = nullptr;
    bool received = true;
    // The size is tested before receiving, so the last chunk can carry the buffer past
    // MaxHeadSize. That chunk may hold body bytes, which is why the test after the loop compares
    // outHeadEnd and not the buffer size.
    while ((HttpHead::Incomplete == head) && (answer->GetSize() < MaxHeadSize))
    {
        if (!this->ReceiveMore())
        {
            received = false;
            break;
        }
        const Ptr<IO::Stream>& recvStream = this->tcpClient->GetRecvStream();
        recvStream->Open();
        answer->Write(recvStream->Map(), recvStream->GetSize());
        recvStream->Unmap();
        recvStream->Close();
        // Splitting everything collected so far, and not just the new chunk, finds a head end that
        // was cut between two receives.
        head = HttpHead::Split((const char*)answer->GetBufferPointer(), answer->GetSize(), lines, outHeadEnd, malformed);
    }
    answer->Close();
    // The response reader opens this same stream next, to read it.
    answer->SetAccessMode(IO::Stream::ReadAccess);
    if ((HttpHead::Complete == head) && (outHeadEnd <= MaxHeadSize))
    {
        return true;
    }
    if (HttpHead::Malformed == head)
    {
        this->failureReason = malformed;
    }
    else if (!received && this->stalled)
    {
        this->failureReason.Format("the server sent nothing for %d ms before the answer head was complete", this->receiveTimeLimit);
    }
    else if (!received)
    {
        this->failureReason = "the connection closed before the answer head was complete";
    }
    else
    {
        // Left for two cases: the limit was reached with the head still incomplete, or a complete
        // head ended beyond it.
        this->failureReason.Format("its head is longer than %d bytes", (int)MaxHeadSize);
    }
    return false;
}

bool
HttpClient::ReceiveBody(const Ptr<IO::MemoryStream>& answer, SizeT headEnd, SizeT contentLength, const IO::URI& uri, const Ptr<IO::Stream>& contentStream)
{
    // A stream the caller has opened is written from where it stands and stays open; one opened
    // here is closed again below.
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
    // The chunk that completed the head may already hold body bytes. With headEnd 200, 1700 bytes
    // collected and a length of 4000, 1500 are copied from the tail and 2500 remain missing.
    SizeT numBytes = std::min(answer->GetSize() - headEnd, numMissing);
    if (numBytes > 0)
    {
        contentStream->Write(answerData + headEnd, numBytes);
        numMissing -= numBytes;
    }
    bool complete = true;
    while (numMissing > 0)
    {
        if (!this->ReceiveMore())
        {
            if (this->stalled)
            {
                this->failureReason.Format("the server sent nothing for %d ms with %d of %d body bytes missing",
                                           this->receiveTimeLimit, numMissing, contentLength);
            }
            else
            {
                this->failureReason.Format("the connection closed with %d of %d body bytes missing", numMissing, contentLength);
            }
            // Bytes already written stay in the content stream; SendRequest turns the result into
            // ServiceUnavailable and disconnects.
            complete = false;
            break;
        }
        const Ptr<IO::Stream>& recvStream = this->tcpClient->GetRecvStream();
        recvStream->Open();
        // Bytes beyond the announced length are dropped: with 2500 missing, a chunk of 3000 adds
        // 2500.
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

bool
HttpClient::ReceiveMore()
{
    // Waiting first matters because Recv() on a blocking client could hold the caller beyond the
    // limit. A failed wait sets stalled; a failed Recv() after a good wait leaves it false, which
    // callers read as a closed connection. The limit starts anew with each call, so a whole answer
    // may take longer.
    this->stalled = !this->tcpClient->WaitForRecvData(this->receiveTimeLimit);
    return !this->stalled && this->tcpClient->Recv();
}

Util::String
HttpClient::AnswerFault(const Ptr<HttpResponseReader>& response, bool wellFormed) const
{
    Util::String fault;
    const HttpStatus::Code status = response->GetStatusCode();
    // A status number other than 0 means the line was readable though its code is unknown; the
    // next branch then reports that number.
    if ((HttpStatus::InvalidHttpStatus == status) && (0 == response->GetStatusNumber()))
    {
        fault = "its status line cannot be read";
    }
    else if (HttpStatus::OK != status)
    {
        // a code without a text, such as a redirection, is still named
        fault.Format("the server answered with status %d", response->GetStatusNumber());
    }
    else if (!wellFormed)
    {
        // Tested for status 200 alone: another status is reported by its number even when the head
        // is malformed.
        fault = response->GetMalformedReason() ? response->GetMalformedReason() : "its head is malformed";
    }
    else if (response->HasTransferCoding())
    {
        // Comes before the length test, as a chunked answer usually has no Content-Length and
        // would otherwise be reported for that.
        fault = "its body comes in a transfer coding (such as chunked), which is not read";
    }
    else if (!response->HasContentLength())
    {
        fault = "it has no Content-Length, so its body cannot be told from a cut connection";
    }
    return fault;
}
} // namespace Http
