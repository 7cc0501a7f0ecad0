#pragma once
//------------------------------------------------------------------------------
//  ClientSocket
//
//  A match connection made by connecting to a host: the address is a host
//  name or a dotted IPv4 address.
//------------------------------------------------------------------------------
#include "net/socketconnection.h"

class ClientSocket : public SocketConnection
{
public:
    /// create the socket and connect; IsConnected tells the result
    ClientSocket(const char* address, int port);

private:
    /// resolve the address and connect to its first IPv4 address
    void Connect(const char* address, int port);
};
