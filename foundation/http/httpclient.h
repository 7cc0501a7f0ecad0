#pragma once
//------------------------------------------------------------------------------
//  Http::HttpClient
//
//  One kept-alive HTTP/1.1 connection to one server, one request at a time.
//  A server that sends nothing for the receive time limit fails the request,
//  as does every answer that cannot be read; the failure reason says why.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "http/httphead.h"
#include "http/httpmethod.h"
#include "http/httpstatus.h"
#include "io/stream.h"
#include "io/uri.h"
#include "net/tcp/tcpclient.h"

namespace IO
{
class MemoryStream;
}

namespace Http
{
class HttpResponseReader;

class HttpClient : public Core::RefCounted
{
    CoreDeclareClass(HttpClient);

public:
    /// an unconnected client with the user agent "Mozilla"
    HttpClient();

    /// set the user agent text sent with each request
    void SetUserAgent(const Util::String& agent);
    /// the user agent text
    const Util::String& GetUserAgent() const;
    /// connect to the URI's host and port (80 when none)
    bool Connect(const IO::URI& uri);
    /// drop the connection
    void Disconnect();
    /// true while connected
    bool IsConnected() const;
    /// set the longest wait for the server's next bytes, in milliseconds
    void SetReceiveTimeLimit(int milliseconds);
    /// the longest wait for the server's next bytes, in milliseconds
    int GetReceiveTimeLimit() const;
    /// send a request and copy the body of a 200 answer into the content stream
    HttpStatus::Code SendRequest(HttpMethod::Code requestMethod, const IO::URI& uri, const Ptr<IO::Stream>& contentStream);
    /// why the last request did not get a readable 200 answer, an empty text when it did
    const char* GetFailureReason() const;

    /// the longest answer head accepted
    static const int MaxHeadSize = HttpHead::MaxSize;
    /// the receive time limit of a new client, in milliseconds: slow servers pause, none that long
    static constexpr int DefaultReceiveTimeLimit = 30 * 1000;

protected:
    virtual ~HttpClient();

private:
    /// open a new connection to the server address set last
    bool Reconnect();
    /// write the request head and send it
    bool SendHead(HttpMethod::Code requestMethod, const IO::URI& uri);
    /// collect received bytes until the answer head is complete, as the response reader splits it; the
    /// offset of the body in outHeadEnd
    bool ReceiveHead(const Ptr<IO::MemoryStream>& answer, SizeT& outHeadEnd);
    /// copy contentLength body bytes, the first ones taken from the answer's tail
    bool ReceiveBody(const Ptr<IO::MemoryStream>& answer, SizeT headEnd, SizeT contentLength, const IO::URI& uri, const Ptr<IO::Stream>& contentStream);
    /// wait up to the time limit and refill the receive stream; false when the server stalled or closed
    bool ReceiveMore();
    /// the failure reason of the answer just read, empty when it can be used
    Util::String AnswerFault(const Ptr<HttpResponseReader>& response, bool wellFormed) const;

    Util::String userAgent;
    Ptr<Net::TcpClient> tcpClient;
    /// an answer has arrived on the current connection
    bool connectionUsed;
    int receiveTimeLimit;
    /// the last receive ended because the server sent nothing for the time limit
    bool stalled;
    Util::String failureReason;
};

//------------------------------------------------------------------------------
inline void
HttpClient::SetUserAgent(const Util::String& agent)
{
    this->userAgent = agent;
}

inline const Util::String&
HttpClient::GetUserAgent() const
{
    return this->userAgent;
}

inline void
HttpClient::SetReceiveTimeLimit(int milliseconds)
{
    this->receiveTimeLimit = milliseconds;
}

inline int
HttpClient::GetReceiveTimeLimit() const
{
    return this->receiveTimeLimit;
}

inline const char*
HttpClient::GetFailureReason() const
{
    return this->failureReason.IsEmpty() ? "" : this->failureReason.AsCharPtr();
}
} // namespace Http
