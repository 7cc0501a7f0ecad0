//------------------------------------------------------------------------------
//  net/serversocket.cc
//------------------------------------------------------------------------------
#include "net/serversocket.h"
#include "net/netprint.h"
#include "net/socketconnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
/// true for an address in 127.0.0.0/8, given in network byte order
bool
IsLoopback(in_addr address)
{
    // Host order puts the first octet in the top byte: 0x7F000001 shifted right by 24 bits leaves
    // 0x7F, which is 127.
    return (ntohl(address.s_addr) >> 24) == 127;
}

/// dotted text of the first IPv4 address the host name resolves to, empty when it resolves to none
nString
HostNameAddress()
{
    // Zero filled, and gethostname is told one byte less, so the text stays terminated even when a
    // long name is cut.
    char hostName[256] = {};
    if (0 != ::gethostname(hostName, sizeof(hostName) - 1))
    {
        return nString();
    }
    addrinfo hints = {};
    // Limiting the lookup to IPv4 is what makes the cast of the result to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if ((0 != ::getaddrinfo(hostName, nullptr, &hints, &result)) || !result)
    {
        return nString();
    }
    // The address is turned into text in a local buffer because the result list is released before
    // the return.
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &((const sockaddr_in*)result->ai_addr)->sin_addr, text, sizeof(text));
    ::freeaddrinfo(result);
    return nString(text);
}
} // namespace

//------------------------------------------------------------------------------
ServerSocket::ServerSocket(int port) :
    socket(-1),
    isOpen(false),
    isListening(false),
    isShutDown(false)
{
    this->Bind(nullptr, port);
}

//------------------------------------------------------------------------------
ServerSocket::ServerSocket(const char* address, int port) :
    socket(-1),
    isOpen(false),
    isListening(false),
    isShutDown(false)
{
    this->Bind(address, port);
}

//------------------------------------------------------------------------------
ServerSocket::~ServerSocket()
{
    this->Close();
}

//------------------------------------------------------------------------------
void
ServerSocket::Bind(const char* address, int port)
{
    // A second Bind would otherwise lose the earlier descriptor. In the constructors the socket is
    // still -1, so this only resets the flags.
    this->Close();
    // The close-on-exec flag keeps programs started by this process from inheriting the socket and
    // holding the port.
    this->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (this->socket < 0)
    {
        NetPrint::Printf("Client: Socket is stuck again...\n");
        NetPrint::Printf("Error while setting up socket.\n");
        return;
    }
    // Set before binding, so IsOpen stays true when a later step fails, and only IsListening tells
    // whether connections can arrive.
    this->isOpen = true;
    // This must come before bind to have an effect. It lets a host start again on the same port
    // while connections of its last run are still in TIME_WAIT.
    int reuse = 1;
    ::setsockopt(this->socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));

    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons((uint16_t)port);
    // The default for a null or empty address; inet_pton below overwrites it when a text is given.
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    // The tests run left to right, so inet_pton sees only a text that is present. It accepts
    // dotted IPv4 and resolves no names, so a host name ends in the error branch.
    bool haveAddress = !address || !address[0] || (1 == ::inet_pton(AF_INET, address, &addr.sin_addr));
    if (!haveAddress || (0 != ::bind(this->socket, (const sockaddr*)&addr, sizeof(addr))))
    {
        NetPrint::Printf("Error: Unable to get address info!\n");
        // The descriptor stays held after a failure, until Close, the destructor or the next Bind
        // releases it.
        return;
    }
    if (0 != ::listen(this->socket, ServerSocket::ListenBacklog))
    {
        NetPrint::Printf("Error while setting up listening property.\n");
        return;
    }
    this->isListening = true;
}

//------------------------------------------------------------------------------
bool
ServerSocket::IsOpen() const
{
    return this->isOpen;
}

//------------------------------------------------------------------------------
bool
ServerSocket::IsListening() const
{
    return this->isListening;
}

//------------------------------------------------------------------------------
int
ServerSocket::GetPort() const
{
    if (!this->isListening)
    {
        return 0;
    }
    sockaddr_in addr = {};
    socklen_t len = sizeof(addr);
    // The kernel is asked because a port of 0 in Bind lets it pick a free one, which no member
    // records.
    if (0 != ::getsockname(this->socket, (sockaddr*)&addr, &len))
    {
        return 0;
    }
    return ntohs(addr.sin_port);
}

//------------------------------------------------------------------------------
SocketConnection*
ServerSocket::Accept()
{
    int s = -1;
    if (this->isListening)
    {
        // A signal can interrupt the wait without anything being wrong with the socket, so the
        // call is simply repeated.
        do
        {
            s = ::accept4(this->socket, nullptr, nullptr, SOCK_CLOEXEC);
        } while ((s < 0) && (errno == EINTR));
    }
    if (s < 0)
    {
        // Shutdown also makes accept fail. That end was asked for, so it returns null without an
        // error line.
        if (!this->isShutDown)
        {
            NetPrint::Printf("Error using accept.\n");
        }
        return nullptr;
    }
    // Turns off Nagle's algorithm, which could hold back small writes while earlier data is
    // unacknowledged.
    int noDelay = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    // The connection takes over the descriptor and closes it in its destructor; the caller has to
    // delete the object.
    return new SocketConnection(s);
}

//------------------------------------------------------------------------------
void
ServerSocket::Shutdown()
{
    if (this->socket >= 0)
    {
        // Set before the socket is shut down, so a thread woken in Accept already sees it. It is
        // atomic because that is another thread.
        this->isShutDown = true;
        ::shutdown(this->socket, SHUT_RDWR);
    }
}

//------------------------------------------------------------------------------
void
ServerSocket::Close()
{
    if (this->socket >= 0)
    {
        ::close(this->socket);
        // Without this a repeated Close could close an unrelated descriptor that was given the
        // same number.
        this->socket = -1;
    }
    this->isOpen = false;
    this->isListening = false;
}

//------------------------------------------------------------------------------
nString
ServerSocket::GetLocalAddress()
{
    ifaddrs* interfaces = nullptr;
    if (0 != ::getifaddrs(&interfaces))
    {
        // The list is not to be used after a failure; null makes ChooseLocalAddress skip its loop
        // and fall back to the host name's address.
        interfaces = nullptr;
    }
    nString address = ChooseLocalAddress(HostNameAddress(), interfaces);
    if (interfaces)
    {
        ::freeifaddrs(interfaces);
    }
    return address;
}

//------------------------------------------------------------------------------
nString
ServerSocket::ChooseLocalAddress(const nString& hostNameAddress, const ifaddrs* interfaces)
{
    in_addr address = {};
    // A host name often maps to a loopback address in the local hosts file, which other computers
    // cannot reach, so such a result leads on to the interfaces.
    if ((1 == ::inet_pton(AF_INET, hostNameAddress.Get(), &address)) && !IsLoopback(address))
    {
        return hostNameAddress;
    }
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        // An interface may have no address at all, so the null test has to come before its family
        // is read.
        if (!entry->ifa_addr || (entry->ifa_addr->sa_family != AF_INET) || !(entry->ifa_flags & IFF_UP) ||
            (entry->ifa_flags & IFF_LOOPBACK))
        {
            continue;
        }
        const in_addr interfaceAddress = ((const sockaddr_in*)entry->ifa_addr)->sin_addr;
        if (!IsLoopback(interfaceAddress))
        {
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &interfaceAddress, text, sizeof(text));
            return nString(text);
        }
    }
    // Reached when no interface qualifies: a loopback address is still enough for players on this
    // computer.
    return hostNameAddress;
}
