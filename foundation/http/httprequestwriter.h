#pragma once
//------------------------------------------------------------------------------
//  Http::HttpRequestWriter
//
//  Writes the head of an HTTP/1.1 request into a stream.
//------------------------------------------------------------------------------
#include "http/httpmethod.h"
#include "io/streamwriter.h"
#include "io/uri.h"

namespace Http
{
class HttpRequestWriter : public IO::StreamWriter
{
    CoreDeclareClass(HttpRequestWriter);

public:
    /// a GET writer with the user agent "Mozilla"
    HttpRequestWriter();

    /// set the request method
    void SetMethod(HttpMethod::Code m);
    /// set the requested resource
    void SetURI(const IO::URI& u);
    /// set the user agent text
    void SetUserAgent(const Util::String& agent);
    /// write the request head into the open writer's stream
    bool WriteRequest();

protected:
    virtual ~HttpRequestWriter();

private:
    HttpMethod::Code method;
    IO::URI uri;
    Util::String userAgent;
};

//------------------------------------------------------------------------------
inline void
HttpRequestWriter::SetMethod(HttpMethod::Code m)
{
    this->method = m;
}

inline void
HttpRequestWriter::SetURI(const IO::URI& u)
{
    this->uri = u;
}

inline void
HttpRequestWriter::SetUserAgent(const Util::String& agent)
{
    this->userAgent = agent;
}
} // namespace Http
