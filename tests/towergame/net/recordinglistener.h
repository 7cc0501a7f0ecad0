#pragma once
//------------------------------------------------------------------------------
//  RecordingListener
//
//  A NetListener for the tests that keeps what it is told, from any thread,
//  and lets the test wait for it with a time-out.
//------------------------------------------------------------------------------
#include "net/netlistener.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class RecordingListener : public NetListener
{
public:
    struct Event
    {
        /// record type; -1 for a lost connection on the client side
        int type;
        /// client id the host named, or the record's own id on the client side
        int clientId;
        /// the record's bytes
        std::vector<uint8_t> bytes;
    };

    /// keep a record from a player
    void ReceiveFromClient(uint8_t* bytes, int length, int clientId) override;
    /// keep a record from the host, or the lost connection
    void ReceiveFromServer(const uint8_t* bytes, int length) override;
    /// keep a connection notice
    void ClientLost(const NetMessageHeader& record) override;

    /// wait until the events satisfy a condition; false after the time-out
    bool WaitFor(const std::function<bool(const std::vector<Event>&)>& condition, int timeoutMs = 5000);
    /// wait until an event of a type and client id is there
    bool WaitForEvent(int type, int clientId, int timeoutMs = 5000);
    /// number of events of a type and client id
    int Count(int type, int clientId);
    /// a copy of every event so far
    std::vector<Event> Events();

private:
    /// keep one event
    void Add(Event event);

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Event> events;
};
