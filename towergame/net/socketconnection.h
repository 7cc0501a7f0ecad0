#pragma once
//------------------------------------------------------------------------------
//  SocketConnection
//
//  One connected TCP socket of the match. Sends complete the whole buffer
//  and never raise SIGPIPE; Shutdown wakes a thread blocked in Receive
//  while the socket stays open until Close.
//------------------------------------------------------------------------------
#include <cstdint>

class SocketConnection
{
public:
    /// most bytes one Receive takes
    static const int MaxReceiveSize = 1048576;

    /// take over an accepted socket
    explicit SocketConnection(int socket);
    /// closes the socket
    virtual ~SocketConnection();

    /// true while the socket is open and connected
    bool IsConnected() const;
    /// true when the peer runs on this computer
    bool IsFromThisComputer() const;
    /// the peer's IPv4 address in host byte order, 0 when unknown
    uint32_t GetPeerAddress() const;
    /// send all bytes; false when the socket failed or the send time-out passed
    bool Send(const uint8_t* bytes, int length);
    /// send what the socket takes without waiting; the count sent, or -1 when the socket failed
    int SendNow(const uint8_t* bytes, int length);
    /// receive at most capacity bytes into buffer; the count, or -1 when the connection failed or ended
    int Receive(uint8_t* buffer, int capacity);
    /// the same, waiting at most timeoutMs for bytes; 0 when none arrived in that time
    int Receive(uint8_t* buffer, int capacity, int timeoutMs);
    /// give up sends that block longer than this (0: wait forever)
    void SetSendTimeout(double seconds);
    /// end both directions so blocked calls return; the socket stays open
    void Shutdown();
    /// clear the connected flag and close the socket
    void Close();

protected:
    /// no socket yet
    SocketConnection();

    int socket;
    bool connected;

private:
    /// the peer's and this end's IPv4 addresses in host byte order, kept from the start so a shut down socket still
    /// tells them
    uint32_t peerAddress;
    uint32_t localAddress;
};
