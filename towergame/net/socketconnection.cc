//------------------------------------------------------------------------------
//  net/socketconnection.cc
//------------------------------------------------------------------------------
#include "net/socketconnection.h"
#include "net/netprint.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
/// an IPv4 socket address in host byte order, 0 when it is none
uint32_t
HostOrderAddress(const sockaddr_in& address, int rc)
{
    // The address is read only when the call succeeded; 0 then serves as the mark for an unknown
    // address.
    return ((rc == 0) && (address.sin_family == AF_INET)) ? ntohl(address.sin_addr.s_addr) : 0;
}
} // namespace

//------------------------------------------------------------------------------
SocketConnection::SocketConnection() :
    socket(-1),
    connected(false),
    peerAddress(0),
    localAddress(0)
{
}

//------------------------------------------------------------------------------
SocketConnection::SocketConnection(int s) :
    socket(s),
    connected(s >= 0),
    peerAddress(0),
    localAddress(0)
{
    sockaddr_in peer = {};
    sockaddr_in local = {};
    socklen_t peerLength = sizeof(peer);
    socklen_t localLength = sizeof(local);
    // The address is passed by reference, so the function sees what getpeername wrote while the
    // arguments were evaluated. Both addresses are kept from here on and stay readable after
    // Close.
    this->peerAddress = HostOrderAddress(peer, ::getpeername(s, (sockaddr*)&peer, &peerLength));
    this->localAddress = HostOrderAddress(local, ::getsockname(s, (sockaddr*)&local, &localLength));
}

//------------------------------------------------------------------------------
SocketConnection::~SocketConnection()
{
    this->Close();
}

//------------------------------------------------------------------------------
bool
SocketConnection::IsConnected() const
{
    return this->connected;
}

//------------------------------------------------------------------------------
bool
SocketConnection::IsFromThisComputer() const
{
    const bool isLoopback = (this->peerAddress >> 24) == 127;
    // A program can also reach its own computer through a network address, and then both ends
    // carry the same one. The test against 0 keeps two unknown addresses from matching.
    return (this->peerAddress != 0) && (isLoopback || (this->peerAddress == this->localAddress));
}

//------------------------------------------------------------------------------
uint32_t
SocketConnection::GetPeerAddress() const
{
    return this->peerAddress;
}

//------------------------------------------------------------------------------
bool
SocketConnection::Send(const uint8_t* bytes, int length)
{
    int sent = 0;
    while ((this->socket >= 0) && (sent < length))
    {
        // The kernel may take only part of the bytes: after 100 of 250 the next round sends 150
        // from offset 100. MSG_NOSIGNAL turns a closed peer into an error return, where SIGPIPE
        // would end the process.
        ssize_t n = ::send(this->socket, bytes + sent, (size_t)(length - sent), MSG_NOSIGNAL);
        if (n > 0)
        {
            sent += (int)n;
        }
        else if ((n < 0) && (errno == EINTR))
        {
            continue;
        }
        else
        {
            // A timeout set by SetSendTimeout ends here as well. Some bytes may already be on
            // their way, so false does not mean that nothing was sent.
            break;
        }
    }
    if (sent < length)
    {
        NetPrint::Printf("Client: OOHHHHH NOOOOO!!!\n");
        return false;
    }
    NetPrint::Printf("Client: SENDING^^\n");
    return true;
}

//------------------------------------------------------------------------------
int
SocketConnection::SendNow(const uint8_t* bytes, int length)
{
    int sent = 0;
    while ((this->socket >= 0) && (sent < length))
    {
        // MSG_DONTWAIT makes just this call non-blocking; Send and Receive on the same socket
        // still wait.
        ssize_t n = ::send(this->socket, bytes + sent, (size_t)(length - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            sent += (int)n;
        }
        else if ((n < 0) && (errno == EINTR))
        {
            continue;
        }
        else if ((n < 0) && ((errno == EAGAIN) || (errno == EWOULDBLOCK)))
        {
            // The send buffer is full, which is no failure. The caller gets the count taken so
            // far, possibly 0, and has to offer the rest again from that offset.
            return sent;
        }
        else
        {
            NetPrint::Printf("Client: OOHHHHH NOOOOO!!!\n");
            return -1;
        }
    }
    // The loop leaves bytes over only when the socket is closed, since its other exits return
    // directly.
    if (sent < length)
    {
        NetPrint::Printf("Client: OOHHHHH NOOOOO!!!\n");
        return -1;
    }
    NetPrint::Printf("Client: SENDING^^\n");
    return sent;
}

//------------------------------------------------------------------------------
int
SocketConnection::Receive(uint8_t* buffer, int capacity)
{
    if (this->socket < 0)
    {
        return -1;
    }
    ssize_t n;
    do
    {
        // Returns as soon as some bytes are there, up to capacity. TCP keeps no message borders,
        // so a record may arrive in pieces or joined to the next.
        n = ::recv(this->socket, buffer, (size_t)capacity, 0);
    } while ((n < 0) && (errno == EINTR));
    // A result of 0 means the peer closed its side. It is reported as -1 like an error, because
    // the version with a timeout uses 0 for nothing received yet.
    if (n <= 0)
    {
        return -1;
    }
    NetPrint::Printf("GWOT MESSAGE WoHOO\n");
    return (int)n;
}

//------------------------------------------------------------------------------
int
SocketConnection::Receive(uint8_t* buffer, int capacity, int timeoutMs)
{
    if (this->socket < 0)
    {
        return -1;
    }
    pollfd entry = { this->socket, POLLIN, 0 };
    int rc;
    do
    {
        // A timeout of 0 only looks, and a negative one waits without end.
        rc = ::poll(&entry, 1, timeoutMs);
    } while ((rc < 0) && (errno == EINTR));
    if (rc == 0)
    {
        return 0;
    }
    // readable, closed or failed: the receive tells which
    return (rc < 0) ? -1 : this->Receive(buffer, capacity);
}

//------------------------------------------------------------------------------
void
SocketConnection::SetSendTimeout(double seconds)
{
    if (this->socket >= 0)
    {
        timeval tv;
        // The cast drops the fraction, which the next line turns into microseconds: 2.5 becomes 2
        // seconds and 500000 microseconds. A total of zero means no timeout to the socket.
        tv.tv_sec = (time_t)seconds;
        tv.tv_usec = (suseconds_t)((seconds - (double)tv.tv_sec) * 1e6);
        ::setsockopt(this->socket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    }
}

//------------------------------------------------------------------------------
void
SocketConnection::Shutdown()
{
    // The descriptor stays open, so a thread blocked in Receive wakes up while its number cannot
    // yet be reused; Close releases it.
    if (this->socket >= 0)
    {
        ::shutdown(this->socket, SHUT_RDWR);
    }
}

//------------------------------------------------------------------------------
void
SocketConnection::Close()
{
    // This is the one place that clears the flag: IsConnected stays true after a failed send or
    // receive until Close runs.
    this->connected = false;
    if (this->socket >= 0)
    {
        ::shutdown(this->socket, SHUT_RDWR);
        ::close(this->socket);
        this->socket = -1;
    }
}
