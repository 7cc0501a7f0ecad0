#pragma once
//------------------------------------------------------------------------------
//  Net::IpAddress
//
//  An IPv4 end point built from a host name and a port. The special names
//  "any", "broadcast", "self" and "inetself" and dotted addresses need no
//  lookup; other names are resolved with getaddrinfo. A name that does not
//  resolve leaves the address 0.0.0.0.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/string.h"

#include <cstdint>
#include <netinet/in.h>

namespace IO
{
class URI;
}

namespace Net
{
class IpAddress
{
public:
    /// empty names, port 0, address 0.0.0.0
    IpAddress();
    /// from a host name and a port in host order
    IpAddress(const Util::String& hostName, ushort port);
    /// from the host and port of a URI
    IpAddress(const IO::URI& uri);
    /// from a socket address record
    IpAddress(const sockaddr_in& sockAddr);

    /// set the host name and resolve it
    void SetHostName(const Util::String& n);
    /// the name the address was last set from
    const Util::String& GetHostName() const;
    /// set the port in host order
    void SetPort(ushort p);
    /// the port in host order
    ushort GetPort() const;
    /// the address as dotted decimal
    const Util::String& GetHostAddr() const;
    /// set everything from a socket address record
    void SetSockAddr(const sockaddr_in& sa);
    /// the socket address record
    const sockaddr_in& GetSockAddr() const;
    /// set host and port from a URI; no host means "localhost"
    void ExtractFromUri(const IO::URI& uri);

    /// resolve a host name into an address in network order, true when resolved
    static bool GetHostByName(const Util::String& hostName, uint32_t& outAddr);
    /// true for an address usable on the internet (network order)
    static bool IsInetAddr(uint32_t addr);

private:
    /// set addrAsString from the address bytes
    void UpdateAddrAsString();
    /// resolve the local computer's name; inetOnly prefers an internet address
    static bool GetSelfAddr(bool inetOnly, uint32_t& outAddr);

    Util::String hostName;
    Util::String addrAsString;
    sockaddr_in addr;
};

//------------------------------------------------------------------------------
inline const Util::String&
IpAddress::GetHostName() const
{
    return this->hostName;
}

inline const Util::String&
IpAddress::GetHostAddr() const
{
    return this->addrAsString;
}

inline const sockaddr_in&
IpAddress::GetSockAddr() const
{
    return this->addr;
}
} // namespace Net
