#pragma once
//------------------------------------------------------------------------------
//  HostClientThread
//
//  The host's receive thread of one connection: hands each delivery of the
//  stream to the host with the connection's client id, and reports a
//  ClientDisconnected once the connection fails, ends or sends no frames;
//  then it ends. A connection that has not joined (the host admits it on its
//  first record) within the join time-out, or that stops inside a frame for
//  longer than that, is dropped the same way, and so is one the host does
//  not admit on its first delivery, one whose first frame is longer than a
//  join, and one that sends a byte that cannot be part of a stream of
//  frames: those are dropped at once. Owns the connection and its
//  sender, which runs from construction on and sends the frames the host
//  queues.
//------------------------------------------------------------------------------
#include "net/hostsendthread.h"
#include "net/netstreamreader.h"
#include "net/netthread.h"

#include <atomic>
#include <memory>

class NetListener;
class SocketConnection;

class HostClientThread : public NetThread
{
public:
    /// take over a connection and start its sender; Resume starts receiving
    HostClientThread(SocketConnection* connection, NetListener* host, int clientId, double joinTimeout);
    /// stops the thread and closes the connection
    ~HostClientThread() override;

    /// send what is queued, shut the connection down and wait for both threads to end
    void Stop();
    /// the player's connection
    SocketConnection* GetConnection() const;
    /// the connection's client id
    int GetClientId() const;
    /// the connection became the player of a client id
    void Admit(int clientId);
    /// true once the host has admitted the connection as a player
    bool IsAdmitted() const;
    /// queue frame bytes for the player; never waits for the socket
    void Queue(const uint8_t* bytes, int length);
    /// let the sender send the queued bytes
    void Flush();

protected:
    /// receive until the connection ends
    void Run() override;

private:
    /// the stream reader's verdict on what one Receive returned at time now
    NetStreamReader::Result Take(int length, double now);
    /// true when received bytes can continue a stream of frames that begins with a join
    bool IsFrameText(const uint8_t* bytes, int length);
    /// true when the connection is past its join or frame deadline at time now
    bool IsOverdue(double now, double connectedAt) const;

    std::unique_ptr<SocketConnection> connection;
    NetListener* host;
    std::atomic<int> clientId;
    std::atomic<bool> admitted;
    double joinTimeout;
    /// true between a frame's STX and its ETX
    bool inFrame;
    /// true once the first frame's ETX has arrived
    bool firstFrameEnded;
    /// characters of the first frame's body so far
    int firstFrameChars;
    NetStreamReader reader;
    std::unique_ptr<uint8_t[]> receiveBuffer;
    HostSendThread sender;
};
