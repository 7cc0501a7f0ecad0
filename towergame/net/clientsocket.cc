//------------------------------------------------------------------------------
//  net/clientsocket.cc
//------------------------------------------------------------------------------
#include "net/clientsocket.h"
#include "net/netprint.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
const char* const LookupFailed = "Client: Uhm.. Who I connect to again?\n";
const char* const ConnectFailed = "Client: IT HATES ME!!! It wont let me in :(...\n";
const char* const SocketFailed = "Unable to initialize socket\n";

/// the IPv4 stream addresses of a host at a port; null when there are none
addrinfo*
Resolve(const char* address, const char* port, int flags)
{
    // Null covers a failed look-up as well as an empty result, so callers test one value. A
    // returned list belongs to the caller, who frees it with freeaddrinfo.
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* result = nullptr;
    if ((0 != ::getaddrinfo(address, port, &hints, &result)) || !result)
    {
        return nullptr;
    }
    return result;
}
} // namespace

/**
    The thread's result waits here for the socket; a socket that is gone
    before the look-up ends leaves the result to the thread to free.
*/
struct ClientSocket::Lookup
{
    // Guards done, abandoned and result, which the look-up thread and the socket's owner both
    // touch.
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    addrinfo* result = nullptr;
};

//------------------------------------------------------------------------------
ClientSocket::ClientSocket(const char* address, int port, bool wait, int timeoutMs) :
    state(Pending),
    deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs))
{
    // Look-up and connect share the one deadline set above: of 5000 ms, a look-up of 3000 ms
    // leaves 2000 ms for the connect. Begin may already have ended the attempt, and then there is
    // nothing to wait for.
    this->Begin(address, port);
    if (wait && (Pending == this->state))
    {
        this->Poll(timeoutMs);
    }
}

//------------------------------------------------------------------------------
ClientSocket::~ClientSocket()
{
    if (this->lookup)
    {
        // Under the lock just one side frees the addresses: a result already stored is freed here,
        // and one still to come is freed by the thread when it finds abandoned set. The thread
        // holds its own share of the Lookup, so the lock outlives this socket.
        std::lock_guard<std::mutex> guard(this->lookup->lock);
        if (this->lookup->result)
        {
            ::freeaddrinfo(this->lookup->result);
            this->lookup->result = nullptr;
        }
        this->lookup->abandoned = true;
    }
}

//------------------------------------------------------------------------------
ClientSocket::State
ClientSocket::Poll(int waitMs)
{
    // The wait ends at the earlier of the caller's limit and the deadline; a negative wait counts
    // as zero and just looks.
    const auto until = std::min(this->deadline, std::chrono::steady_clock::now() +
                                                    std::chrono::milliseconds(std::max(waitMs, 0)));
    if (this->lookup && (Pending == this->state))
    {
        this->AwaitLookup(until);
    }
    // Tested anew instead of as an else, because AwaitLookup may just have started the connect,
    // which then gets the rest of the same wait.
    if (!this->lookup && (Pending == this->state))
    {
        this->AwaitConnect(until);
    }
    if ((Pending == this->state) && (std::chrono::steady_clock::now() >= this->deadline))
    {
        // A look-up that is still held means the name was never resolved, which picks the message.
        this->Fail(this->lookup ? LookupFailed : "Client: the host does not answer, giving up\n");
    }
    return this->state;
}

//------------------------------------------------------------------------------
void
ClientSocket::Begin(const char* address, int port)
{
    char portText[16];
    std::snprintf(portText, sizeof(portText), "%d", port);
    // AI_NUMERICHOST accepts numeric addresses only and asks no name server, so this call does not
    // hold the caller up. A host name fails here and goes to the look-up thread.
    addrinfo* dotted = Resolve(address, portText, AI_NUMERICHOST);
    if (dotted)
    {
        this->BeginConnect(dotted);
        ::freeaddrinfo(dotted);
        return;
    }
    this->BeginLookup(address, portText);
}

//------------------------------------------------------------------------------
/**
    A name server that does not answer can hold the look-up for many
    seconds, so it runs beside the caller, who only waits as long as it
    asks to.
*/
void
ClientSocket::BeginLookup(const char* address, const char* port)
{
    this->lookup = std::make_shared<Lookup>();
    std::shared_ptr<Lookup> shared = this->lookup;
    // The thread is detached and may outlive both the caller's buffers and the socket, so it gets
    // copies of the texts and its own share of the Lookup.
    std::thread([shared, name = std::string(address), portText = std::string(port)]() {
        addrinfo* result = Resolve(name.c_str(), portText.c_str(), 0);
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->abandoned)
        {
            if (result)
            {
                ::freeaddrinfo(result);
            }
        }
        else
        {
            shared->result = result;
        }
        shared->done = true;
        shared->finished.notify_all();
    }).detach();
}

//------------------------------------------------------------------------------
void
ClientSocket::AwaitLookup(std::chrono::steady_clock::time_point until)
{
    addrinfo* result = nullptr;
    {
        std::unique_lock<std::mutex> guard(this->lookup->lock);
        // Returns the value of done, also when the time has already passed, so a zero wait still
        // picks up a finished look-up.
        if (!this->lookup->finished.wait_until(guard, until, [this]() { return this->lookup->done; }))
        {
            return;
        }
        result = this->lookup->result;
        this->lookup->result = nullptr;
    }
    // Must come after the block above has released the lock: this may drop the last share and
    // destroy the mutex with it.
    this->lookup.reset();
    if (!result)
    {
        this->Fail(LookupFailed);
        return;
    }
    this->BeginConnect(result);
    ::freeaddrinfo(result);
}

//------------------------------------------------------------------------------
void
ClientSocket::BeginConnect(const addrinfo* address)
{
    // On a non-blocking socket connect normally returns at once with EINPROGRESS. The state then
    // stays Pending and AwaitConnect finds out the result.
    this->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (this->socket < 0)
    {
        this->Fail(SocketFailed);
        return;
    }
    if (0 == ::connect(this->socket, address->ai_addr, address->ai_addrlen))
    {
        this->Complete();
    }
    else if (EINPROGRESS != errno)
    {
        this->Fail(ConnectFailed);
    }
}

//------------------------------------------------------------------------------
void
ClientSocket::AwaitConnect(std::chrono::steady_clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd entry = { this->socket, POLLOUT, 0 };
    // The time left is kept from going negative, since poll takes a negative time-out as waiting
    // without limit.
    const int ready = ::poll(&entry, 1, (int)std::max<long long>(left.count(), 0));
    if (ready > 0)
    {
        // The socket becomes ready after a refused connect as well as after a good one; SO_ERROR
        // tells which.
        int error = 0;
        socklen_t length = sizeof(error);
        if ((0 != ::getsockopt(this->socket, SOL_SOCKET, SO_ERROR, &error, &length)) || (0 != error))
        {
            this->Fail(ConnectFailed);
        }
        else
        {
            this->Complete();
        }
    }
    else if ((ready < 0) && (EINTR != errno))
    {
        this->Fail(ConnectFailed);
    }
}

//------------------------------------------------------------------------------
void
ClientSocket::Complete()
{
    // The connect needed the non-blocking mode; it is taken off before the socket counts as
    // connected.
    const int flags = ::fcntl(this->socket, F_GETFL);
    if ((flags < 0) || (::fcntl(this->socket, F_SETFL, flags & ~O_NONBLOCK) < 0))
    {
        this->Fail(SocketFailed);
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
    // A failure during the look-up comes here without a socket, so there may be nothing to close.
    if (this->socket >= 0)
    {
        ::close(this->socket);
        this->socket = -1;
    }
    this->state = Failed;
}
