#pragma once
//------------------------------------------------------------------------------
//  ClientSocket
//
//  A match connection made by connecting to a host: the address is a host
//  name or a dotted IPv4 address. The connect runs without blocking; it is
//  either waited for at once or polled until it ends or its time-out
//  passes.
//------------------------------------------------------------------------------
#include "net/socketconnection.h"

#include <chrono>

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

    /// look at the connect, waiting at most the milliseconds given; fails once the time-out has passed
    State Poll(int waitMs);
    /// where the connect stands without looking again
    State GetState() const;

private:
    /// resolve the address and start connecting to its first IPv4 address
    void Begin(const char* address, int port);
    /// the connect ended well: blocking again, no delay, connected
    void Complete();
    /// the connect failed: close the socket
    void Fail(const char* reason);

    State state;
    std::chrono::steady_clock::time_point deadline;
};

//------------------------------------------------------------------------------
inline ClientSocket::State
ClientSocket::GetState() const
{
    return this->state;
}
