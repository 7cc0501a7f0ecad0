//------------------------------------------------------------------------------
//  net/ipaddress.cc
//------------------------------------------------------------------------------
#include "net/ipaddress.h"
#include "core/debug.h"
#include "io/uri.h"
#include "net/win360/win360socket.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <unistd.h>

namespace Net
{

// Keeps an IPv4 socket address together with its host name and its dotted text. The other
// constructors first run this one, which brings the network up if needed and clears the address,
// and then go through the setters. Host names pass through GetHostByName, which handles a few
// reserved words and plain numbers itself and asks the system resolver for the rest. Address and
// port are stored in network byte order.
IpAddress::IpAddress()
{
    if (!Win360::Win360Socket::IsNetworkInitialized())
    {
        Win360::Win360Socket::InitNetwork();
    }
    memset(&this->addr, 0, sizeof(this->addr));
    this->addr.sin_family = AF_INET;
}

IpAddress::IpAddress(const Util::String& hostName, ushort port) :
    IpAddress()
{
    this->SetHostName(hostName);
    this->SetPort(port);
}

IpAddress::IpAddress(const IO::URI& uri) :
    IpAddress()
{
    this->ExtractFromUri(uri);
}

IpAddress::IpAddress(const sockaddr_in& sockAddr) :
    IpAddress()
{
    this->SetSockAddr(sockAddr);
}

// A failed lookup is not reported: resolved stays 0, which gives the same address as "any".
void
IpAddress::SetHostName(const Util::String& n)
{
    n_assert(n.IsValid());
    this->hostName = n;
    uint32_t resolved = 0;
    GetHostByName(n, resolved);
    this->addr.sin_addr.s_addr = resolved;
    this->UpdateAddrAsString();
}

void
IpAddress::SetPort(ushort p)
{
    this->addr.sin_port = htons(p);
}

ushort
IpAddress::GetPort() const
{
    return ntohs(this->addr.sin_port);
}

// Takes over the port as well. No reverse lookup is made; the host name becomes the dotted text,
// so that text has to be rebuilt first.
void
IpAddress::SetSockAddr(const sockaddr_in& sa)
{
    this->addr = sa;
    this->UpdateAddrAsString();
    this->hostName = this->addrAsString;
}

void
IpAddress::ExtractFromUri(const IO::URI& uri)
{
    if (uri.Host().IsValid())
    {
        this->SetHostName(uri.Host());
    }
    else
    {
        this->SetHostName("localhost");
    }
    // Without a port in the URI the present one stays, which is 0 just after construction.
    if (uri.Port().IsValid())
    {
        this->SetPort((ushort)uri.Port().AsInt());
    }
}

void
IpAddress::UpdateAddrAsString()
{
    // Network order puts the leading number first in memory, so reading bytes gives the right
    // order on any processor.
    const unsigned char* b = (const unsigned char*)&this->addr.sin_addr.s_addr;
    this->addrAsString.Format("%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

bool
IpAddress::GetHostByName(const Util::String& hostName, uint32_t& outAddr)
{
    n_assert(hostName.IsValid());
    outAddr = 0;
    if (hostName == "any")
    {
        outAddr = htonl(INADDR_ANY);
        return true;
    }
    if (hostName == "broadcast")
    {
        outAddr = htonl(INADDR_BROADCAST);
        return true;
    }
    // "self" takes the first address of this machine, "inetself" prefers one that IsInetAddr
    // accepts.
    if ((hostName == "self") || (hostName == "inetself"))
    {
        return GetSelfAddr(hostName == "inetself", outAddr);
    }
    if (hostName.CheckValidCharSet(".0123456789"))
    {
        outAddr = inet_addr(hostName.AsCharPtr());
        return true;
    }

    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    // Restricts the results to IPv4, which the cast to sockaddr_in below depends on.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if ((0 != getaddrinfo(hostName.AsCharPtr(), nullptr, &hints, &list)) || (nullptr == list))
    {
        return false;
    }
    outAddr = ((const sockaddr_in*)list->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(list);
    return true;
}

bool
IpAddress::GetSelfAddr(bool inetOnly, uint32_t& outAddr)
{
    char localHostName[512];
    if (0 != gethostname(localHostName, sizeof(localHostName)))
    {
        return false;
    }
    // gethostname may leave a truncated name without a terminator.
    localHostName[sizeof(localHostName) - 1] = 0;

    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if ((0 != getaddrinfo(localHostName, nullptr, &hints, &list)) || (nullptr == list))
    {
        return false;
    }
    outAddr = ((const sockaddr_in*)list->ai_addr)->sin_addr.s_addr;
    // The first address stays as the fallback when no candidate passes.
    if (inetOnly)
    {
        for (const addrinfo* ai = list; ai != nullptr; ai = ai->ai_next)
        {
            uint32_t candidate = ((const sockaddr_in*)ai->ai_addr)->sin_addr.s_addr;
            if (IsInetAddr(candidate))
            {
                outAddr = candidate;
                break;
            }
        }
    }
    freeaddrinfo(list);
    return true;
}

// Tells whether an address lies outside the private ranges tested here. The bytes are in network
// order, so b[0] is the leading number: 172.20 is refused, 172.32 is not.
bool
IpAddress::IsInetAddr(uint32_t addr)
{
    const unsigned char* b = (const unsigned char*)&addr;
    if ((10 == b[0]) && (b[1] <= 254))
    {
        return false;
    }
    if ((172 == b[0]) && (b[1] >= 16) && (b[1] <= 31))
    {
        return false;
    }
    if ((192 == b[0]) && (168 == b[1]) && (b[2] <= 254))
    {
        return false;
    }
    // From 224 upwards lie the multicast and reserved ranges, which no single host owns.
    return b[0] < 224;
}

} // namespace Net
