#pragma once
//------------------------------------------------------------------------------
//  NetConnection
//
//  A match client's connection to the host: frames and sends records on
//  the caller's thread and, on its receive thread, hands every received
//  record to the owner, or a null range once the connection is lost.
//------------------------------------------------------------------------------
#include "net/netlistener.h"

#include <memory>
#include <vector>

class ClientReceiveThread;
class ClientSocket;

class NetConnection : public NetListener
{
public:
    /// not connected; reports to the owner
    explicit NetConnection(NetListener* owner);
    /// disconnects
    ~NetConnection() override;

    /// connect to a host name or dotted address; true when connected
    bool Connect(const char* address, int port);
    /// take over a socket whose connect completed and start receiving on it
    void Attach(std::unique_ptr<ClientSocket> connectedSocket);
    /// true while connected
    bool IsConnected() const;
    /// frame and send the record's size bytes; nothing when not connected
    void Send(const void* record);
    /// stop the receive thread and close the socket
    void Disconnect();

    /// a delivery from the receive thread, or the connection-lost text
    void ReceiveFromServer(const uint8_t* bytes, int length) override;

private:
    NetListener* owner;
    std::unique_ptr<ClientSocket> socket;
    std::unique_ptr<ClientReceiveThread> thread;
    std::vector<uint8_t> frame;
    std::vector<uint8_t> record;
    bool connected;
};
