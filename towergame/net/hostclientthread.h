#pragma once
//------------------------------------------------------------------------------
//  HostClientThread
//
//  The host's receive thread of one player: hands each delivery of the
//  player's stream to the host with the player's client id, and reports a
//  ClientDisconnected once the connection fails, ends or sends no frames;
//  then it ends. Owns the player's connection and the frames queued for the
//  player until the host sends them.
//------------------------------------------------------------------------------
#include "net/netstreamreader.h"
#include "net/netthread.h"

#include <memory>
#include <vector>

class NetListener;
class SocketConnection;

class HostClientThread : public NetThread
{
public:
    /// take over a connection; Resume starts receiving
    HostClientThread(SocketConnection* connection, NetListener* host, int clientId);
    /// stops the thread and closes the connection
    ~HostClientThread() override;

    /// shut the connection down and wait for the thread to end
    void Stop();
    /// the player's connection
    SocketConnection* GetConnection() const;
    /// the player's client id
    int GetClientId() const;
    /// queue frame bytes for the player
    void Queue(const uint8_t* bytes, int length);
    /// send the queued bytes at once; false when the send failed
    bool Flush();

protected:
    /// receive until the connection ends
    void Run() override;

private:
    std::unique_ptr<SocketConnection> connection;
    NetListener* host;
    int clientId;
    NetStreamReader reader;
    std::unique_ptr<uint8_t[]> receiveBuffer;
    std::vector<uint8_t> outbox;
};
