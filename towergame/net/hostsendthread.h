#pragma once
//------------------------------------------------------------------------------
//  HostSendThread
//
//  The host's sender of one player. The host appends frames to the player's
//  outbox under its semaphore, which never waits for the socket. Flush sends
//  right away what the socket takes without waiting, when this thread has no
//  batch in flight, and hands the rest to this thread, which sends it in one
//  send; either way the bytes leave in the order they were queued. A player whose
//  unsent bytes would pass MaxQueuedBytes is not reading: its connection is
//  shut down, so its receive thread reports it lost, as after a failed send.
//------------------------------------------------------------------------------
#include "net/netthread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class SocketConnection;

class HostSendThread : public NetThread
{
public:
    /// most bytes queued for a player and not yet sent
    static const int MaxQueuedBytes = 1048576;

    /// a sender on a connection it does not own; Resume starts it
    HostSendThread(SocketConnection* connection, int clientId);
    /// stops the thread
    ~HostSendThread() override;

    /// append frame bytes to the outbox; past the limit the connection is shut down instead
    void Queue(const uint8_t* bytes, int length);
    /// let the thread send what is queued
    void Flush();
    /// send what is queued, then end the thread
    void Stop();
    /// the client id the diagnostics name
    void SetClientId(int clientId);

protected:
    /// send each flushed batch until stopped
    void Run() override;

private:
    /// give up the connection: nothing more is queued or sent
    void Fail();
    /// send from the outbox what the socket takes without waiting, on the calling thread
    void SendNow();

    SocketConnection* connection;
    std::atomic<int> clientId;
    std::mutex lock;
    std::condition_variable wake;
    std::vector<uint8_t> outbox;
    std::vector<uint8_t> batch;
    int batchLength;
    bool flushed;
    bool stopping;
    bool failed;
};
