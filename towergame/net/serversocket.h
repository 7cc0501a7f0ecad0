#pragma once
//------------------------------------------------------------------------------
//  ServerSocket
//
//  The listening TCP socket of the match host, bound to one IPv4 address or
//  to any address. Binding also starts listening; IsListening tells whether
//  both worked. Shutdown wakes a thread blocked in Accept.
//------------------------------------------------------------------------------
#include "util/nstring.h"

#include <atomic>

class SocketConnection;
struct ifaddrs;

class ServerSocket
{
public:
    /// connections the kernel queues for Accept: room for a burst, so that a guest's attempt is not dropped behind a
    /// flood
    static constexpr int ListenBacklog = 64;

    /// listen on any address
    explicit ServerSocket(int port);
    /// listen on a dotted IPv4 address
    ServerSocket(const char* address, int port);
    /// closes the socket
    ~ServerSocket();

    /// create the socket, bind it to the address (null or empty: any) and port, and listen
    void Bind(const char* address, int port);
    /// true once a socket was created
    bool IsOpen() const;
    /// true when binding and listening worked
    bool IsListening() const;
    /// the bound port (useful when 0 was asked for), 0 when not listening
    int GetPort() const;
    /// wait for one connection; null when accepting failed
    SocketConnection* Accept();
    /// make a blocked Accept return quietly; the socket stays open
    void Shutdown();
    /// close the socket once
    void Close();
    /// dotted text of this computer's address for players to join: that of the host name (ChooseLocalAddress)
    static nString GetLocalAddress();
    /// the address to show: the host name's one unless it is a loopback address or empty, else the first IPv4
    /// address of an interface that is up and not loopback, else the host name's one
    static nString ChooseLocalAddress(const nString& hostNameAddress, const ifaddrs* interfaces);

private:
    int socket;
    bool isOpen;
    bool isListening;
    std::atomic<bool> isShutDown;
};
