#pragma once
//------------------------------------------------------------------------------
//  ClientSocket
//
//  A match connection made by connecting to a host: the address is a host
//  name or a dotted IPv4 address. The connect runs without blocking: a
//  dotted address is connected to at once, a host name is looked up on a
//  thread of its own first. The connect is either waited for at once or
//  polled until it ends or its time-out passes.
//------------------------------------------------------------------------------
#include "net/socketconnection.h"

#include <chrono>
#include <memory>

struct addrinfo;

class ClientSocket : public SocketConnection
{
public:
    /// where a connect stands
    enum State
    {
        Pending,
        Connected,
        Failed,
    };

    /// milliseconds a connect may take before it fails
    static const int DefaultTimeoutMs = 5000;

    /// create the socket and start connecting; with wait, wait for the result up to the time-out
    ClientSocket(const char* address, int port, bool wait = true, int timeoutMs = DefaultTimeoutMs);
    /// a look-up still running is left to end on its own
    ~ClientSocket() override;

    /// look at the connect, waiting at most the milliseconds given; fails once the time-out has passed
    State Poll(int waitMs);
    /// where the connect stands without looking again
    State GetState() const;

private:
    /// a host name's look-up, shared with the thread that runs it
    struct Lookup;

    /// start connecting to a dotted address at once, else start looking the name up
    void Begin(const char* address, int port);
    /// start the thread that looks a host name up
    void BeginLookup(const char* address, const char* port);
    /// wait up to a time for the look-up; connect to its address once it ended
    void AwaitLookup(std::chrono::steady_clock::time_point until);
    /// create the socket and start connecting to an address
    void BeginConnect(const addrinfo* address);
    /// wait up to a time for the connect to end
    void AwaitConnect(std::chrono::steady_clock::time_point until);
    /// the connect ended well: blocking again, no delay, connected
    void Complete();
    /// the connect failed: close the socket
    void Fail(const char* reason);

    State state;
    std::chrono::steady_clock::time_point deadline;
    std::shared_ptr<Lookup> lookup;
};

//------------------------------------------------------------------------------
inline ClientSocket::State
ClientSocket::GetState() const
{
    return this->state;
}
