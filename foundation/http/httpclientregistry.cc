//------------------------------------------------------------------------------
//  http/httpclientregistry.cc
//------------------------------------------------------------------------------
#include "http/httpclientregistry.h"

namespace Http
{
// Shares one HttpClient per host among the users on a thread. ObtainConnection finds or creates
// the client and counts the use, ReleaseConnection takes the count back, and the connection stays
// open for reuse until DiscardIdleConnections or Discard drops it.
CoreImplementClass(Http::HttpClientRegistry, 'HTCR', Core::RefCounted);
ImplementThreadLocalSingleton(Http::HttpClientRegistry);

HttpClientRegistry::HttpClientRegistry() :
    isValid(false)
{
    ConstructSingleton;
}

HttpClientRegistry::~HttpClientRegistry()
{
    if (this->IsValid())
    {
        this->Discard();
    }
    // The instance pointer is per thread, so the registry must be destroyed on the thread that
    // created it.
    DestructSingleton;
}

void
HttpClientRegistry::Setup()
{
    n_assert(!this->isValid);
    this->isValid = true;
}

void
HttpClientRegistry::Discard()
{
    n_assert(this->IsValid());
    for (IndexT i = 0; i < this->connections.Size(); i++)
    {
        // Callers may still hold the client, so clearing the table alone might not end the
        // connection. Use counts are not consulted.
        this->connections.ValueAtIndex(i).client->Disconnect();
    }
    this->connections.Clear();
    this->isValid = false;
}

Ptr<HttpClient>
HttpClientRegistry::ObtainConnection(const IO::URI& uri)
{
    const Util::StringAtom host(uri.Host());
    const IndexT index = this->connections.FindIndex(host);
    if (InvalidIndex != index)
    {
        Connection& con = this->connections.ValueAtIndex(index);
        con.useCount++;
        // HttpClient::Connect asserts that there is no connection.
        if (!con.client->IsConnected())
        {
            con.client->Connect(uri);
        }
        return con.client;
    }
    Connection con;
    con.client = HttpClient::Create();
    // The result is not checked: a client that failed to connect is stored and returned too.
    // Callers must test IsConnected() before SendRequest, and the next obtain tries again.
    con.client->Connect(uri);
    con.useCount = 1;
    this->connections.Add(host, con);
    return con.client;
}

void
HttpClientRegistry::ReleaseConnection(const IO::URI& uri)
{
    const IndexT index = this->connections.FindIndex(Util::StringAtom(uri.Host()));
    if (InvalidIndex == index)
    {
        return;
    }
    Connection& con = this->connections.ValueAtIndex(index);
    n_assert(con.useCount > 0);
    con.useCount--;
}

bool
HttpClientRegistry::IsConnected(const IO::URI& uri) const
{
    const IndexT index = this->connections.FindIndex(Util::StringAtom(uri.Host()));
    return (InvalidIndex != index) && this->connections.ValueAtIndex(index).client->IsConnected();
}

void
HttpClientRegistry::DiscardIdleConnections()
{
    // Going backwards, an erase shifts just entries already visited.
    for (IndexT i = this->connections.Size() - 1; i >= 0; i--)
    {
        Connection& con = this->connections.ValueAtIndex(i);
        if (0 == con.useCount)
        {
            con.client->Disconnect();
            this->connections.EraseAtIndex(i);
        }
    }
}
} // namespace Http
