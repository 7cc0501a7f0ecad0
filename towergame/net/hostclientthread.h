#pragma once
//------------------------------------------------------------------------------
//  HostClientThread
//
//  The host's receive thread of one player: hands each delivery of the
//  player's stream to the host with the player's client id, and reports a
//  ClientDisconnected once the connection fails, ends or sends no frames;
//  then it ends. Owns the player's connection and the player's sender,
//  which runs from construction on and sends the frames the host queues.
//------------------------------------------------------------------------------
#include "net/hostsendthread.h"
#include "net/netstreamreader.h"
#include "net/netthread.h"

#include <memory>

class NetListener;
class SocketConnection;

class HostClientThread : public NetThread
{
public:
    /// take over a connection and start its sender; Resume starts receiving
    HostClientThread(SocketConnection* connection, NetListener* host, int clientId);
    /// stops the thread and closes the connection
    ~HostClientThread() override;

    /// send what is queued, shut the connection down and wait for both threads to end
    void Stop();
    /// the player's connection
    SocketConnection* GetConnection() const;
    /// the player's client id
    int GetClientId() const;
    /// queue frame bytes for the player; never waits for the socket
    void Queue(const uint8_t* bytes, int length);
    /// let the sender send the queued bytes
    void Flush();

protected:
    /// receive until the connection ends
    void Run() override;

private:
    std::unique_ptr<SocketConnection> connection;
    NetListener* host;
    int clientId;
    NetStreamReader reader;
    std::unique_ptr<uint8_t[]> receiveBuffer;
    HostSendThread sender;
};
