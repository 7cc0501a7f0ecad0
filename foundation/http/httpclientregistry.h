#pragma once
//------------------------------------------------------------------------------
//  Http::HttpClientRegistry
//
//  Per-thread registry sharing one kept-alive HTTP client per host name among
//  all users on the thread.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "core/singleton.h"
#include "http/httpclient.h"
#include "util/dictionary.h"
#include "util/stringatom.h"

namespace Http
{
class HttpClientRegistry : public Core::RefCounted
{
    CoreDeclareClass(HttpClientRegistry);
    DeclareThreadLocalSingleton(HttpClientRegistry);

public:
    /// become the calling thread's registry
    HttpClientRegistry();

    /// make the registry usable
    void Setup();
    /// disconnect and forget every client
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// the shared client of the URI's host, connected when possible
    Ptr<HttpClient> ObtainConnection(const IO::URI& uri);
    /// the caller no longer uses the host's client; it stays connected
    void ReleaseConnection(const IO::URI& uri);
    /// true when the host has a connected client
    bool IsConnected(const IO::URI& uri) const;
    /// disconnect and forget every client nobody uses
    void DiscardIdleConnections();

protected:
    virtual ~HttpClientRegistry();

private:
    struct Connection
    {
        Ptr<HttpClient> client;
        int useCount = 0;
    };

    Util::Dictionary<Util::StringAtom, Connection> connections;
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
HttpClientRegistry::IsValid() const
{
    return this->isValid;
}
} // namespace Http
