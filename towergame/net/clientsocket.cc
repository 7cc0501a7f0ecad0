//------------------------------------------------------------------------------
//  net/clientsocket.cc
//------------------------------------------------------------------------------
#include "net/clientsocket.h"
#include "net/netprint.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

//------------------------------------------------------------------------------
ClientSocket::ClientSocket(const char* address, int port, bool wait, int timeoutMs) :
    state(Pending),
    deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
{
    this->Begin(address, port);
    if (wait && (Pending == this->state))
    {
        this->Poll(timeoutMs);
    }
}

//------------------------------------------------------------------------------
ClientSocket::State
ClientSocket::Poll(int waitMs)
{
    if (Pending != this->state)
    {
        return this->state;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(this->deadline -
                                                                            std::chrono::steady_clock::now());
    pollfd entry = { this->socket, POLLOUT, 0 };
    const int ready = ::poll(&entry, 1, (int)std::clamp<long long>(left.count(), 0, std::max(waitMs, 0)));
    if (ready > 0)
    {
        int error = 0;
        socklen_t length = sizeof(error);
        if ((0 != ::getsockopt(this->socket, SOL_SOCKET, SO_ERROR, &error, &length)) || (0 != error))
        {
            this->Fail("Client: IT HATES ME!!! It wont let me in :(...\n");
        }
        else
        {
            this->Complete();
        }
    }
    else if ((ready < 0) && (EINTR != errno))
    {
        this->Fail("Client: IT HATES ME!!! It wont let me in :(...\n");
    }
    else if (std::chrono::steady_clock::now() >= this->deadline)
    {
        this->Fail("Client: the host does not answer, giving up\n");
    }
    return this->state;
}

//------------------------------------------------------------------------------
void
ClientSocket::Begin(const char* address, int port)
{
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    char portText[16];
    std::snprintf(portText, sizeof(portText), "%d", port);
    if ((0 != ::getaddrinfo(address, portText, &hints, &result)) || !result)
    {
        this->Fail("Client: Uhm.. Who I connect to again?\n");
        return;
    }
    this->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (this->socket < 0)
    {
        ::freeaddrinfo(result);
        this->Fail("Unable to initialize socket\n");
        return;
    }
    const int rc = ::connect(this->socket, result->ai_addr, result->ai_addrlen);
    ::freeaddrinfo(result);
    if (0 == rc)
    {
        this->Complete();
    }
    else if (EINPROGRESS != errno)
    {
        this->Fail("Client: IT HATES ME!!! It wont let me in :(...\n");
    }
}

//------------------------------------------------------------------------------
void
ClientSocket::Complete()
{
    const int flags = ::fcntl(this->socket, F_GETFL);
    if ((flags < 0) || (::fcntl(this->socket, F_SETFL, flags & ~O_NONBLOCK) < 0))
    {
        this->Fail("Unable to initialize socket\n");
        return;
    }
    int noDelay = 1;
    ::setsockopt(this->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    this->connected = true;
    this->state = Connected;
    NetPrint::Printf("Client: I DIR CONNECT WIIII!\n");
}

//------------------------------------------------------------------------------
void
ClientSocket::Fail(const char* reason)
{
    NetPrint::Printf("%s", reason);
    if (this->socket >= 0)
    {
        ::close(this->socket);
        this->socket = -1;
    }
    this->state = Failed;
}
