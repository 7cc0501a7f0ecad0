//------------------------------------------------------------------------------
//  recordinglistener.cc
//------------------------------------------------------------------------------
#include "recordinglistener.h"
#include "net/netmessages.h"

#include <algorithm>
#include <chrono>

//------------------------------------------------------------------------------
void
RecordingListener::ReceiveFromClient(uint8_t* bytes, int length, int clientId)
{
    // The id is the one passed in with the call, not the one in the record's header, so a test can
    // tell the two apart. The bytes are copied because the buffer belongs to the caller, and there
    // must be at least a header's worth.
    this->Add({ NetMessage::Read<NetMessageHeader>(bytes).type, clientId, std::vector<uint8_t>(bytes, bytes + length) });
}

//------------------------------------------------------------------------------
void
RecordingListener::ReceiveFromServer(const uint8_t* bytes, int length)
{
    // A null pointer stands for the lost connection. It is kept as type -1 and id -1, so a test
    // can wait for it with WaitForEvent(-1, -1).
    if (!bytes)
    {
        this->Add({ -1, -1, {} });
        return;
    }
    NetMessageHeader header = NetMessage::Read<NetMessageHeader>(bytes);
    this->Add({ header.type, header.clientId, std::vector<uint8_t>(bytes, bytes + length) });
}

//------------------------------------------------------------------------------
void
RecordingListener::ClientLost(const NetMessageHeader& record)
{
    this->Add({ record.type, record.clientId, {} });
}

//------------------------------------------------------------------------------
bool
RecordingListener::WaitFor(const std::function<bool(const std::vector<Event>&)>& condition, int timeoutMs)
{
    std::unique_lock<std::mutex> guard(this->lock);
    // The condition is tried before any waiting, so events that came earlier count. It runs with
    // the lock held and therefore must not call Count or Events, which would lock the same mutex
    // again and hang.
    return this->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return condition(this->events); });
}

//------------------------------------------------------------------------------
bool
RecordingListener::WaitForEvent(int type, int clientId, int timeoutMs)
{
    // Events are never used up: a second wait for the same pair returns at once. To wait for a
    // repeat, give WaitFor a condition that counts.
    return this->WaitFor(
        [&](const std::vector<Event>& all) {
            return std::any_of(all.begin(), all.end(), [&](const Event& e) { return e.type == type && e.clientId == clientId; });
        },
        timeoutMs);
}

//------------------------------------------------------------------------------
int
RecordingListener::Count(int type, int clientId)
{
    std::lock_guard<std::mutex> guard(this->lock);
    return (int)std::count_if(this->events.begin(), this->events.end(),
                              [&](const Event& e) { return e.type == type && e.clientId == clientId; });
}

//------------------------------------------------------------------------------
std::vector<RecordingListener::Event>
RecordingListener::Events()
{
    std::lock_guard<std::mutex> guard(this->lock);
    // The copy is made before the guard lets go, so the caller can read it while other threads go
    // on adding.
    return this->events;
}

//------------------------------------------------------------------------------
void
RecordingListener::Add(Event event)
{
    {
        // The lock ends with this inner block, so a woken thread doesn't run straight into it.
        std::lock_guard<std::mutex> guard(this->lock);
        this->events.push_back(std::move(event));
    }
    // Wakes all waiters, as each may have a different condition.
    this->changed.notify_all();
}
