//------------------------------------------------------------------------------
//  net/hostsendthread.cc
//------------------------------------------------------------------------------
#include "net/hostsendthread.h"
#include "net/netprint.h"
#include "net/socketconnection.h"

//------------------------------------------------------------------------------
HostSendThread::HostSendThread(SocketConnection* c, int id) :
    connection(c),
    clientId(id),
    batchLength(0),
    flushed(false),
    stopping(false),
    failed(false)
{
}

//------------------------------------------------------------------------------
HostSendThread::~HostSendThread()
{
    // Run uses the lock, the condition and both buffers, so the thread must have ended before they
    // are destroyed.
    this->Stop();
}

//------------------------------------------------------------------------------
void
HostSendThread::Queue(const uint8_t* bytes, int length)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (this->failed)
    {
        return;
    }
    // The batch in transit counts too: with a limit of 1000, 600 in the batch and 300 waiting, 100
    // more bytes fit and 101 close the connection. Bytes are queued whole or not at all.
    if ((int)this->outbox.size() + this->batchLength + length > MaxQueuedBytes)
    {
        NetPrint::Printf("Error: client %d does not read, connection closed.\n", this->clientId.load());
        this->Fail();
        return;
    }
    this->outbox.insert(this->outbox.end(), bytes, bytes + length);
}

//------------------------------------------------------------------------------
void
HostSendThread::Flush()
{
    // Sending directly while a batch is in transit would let newer bytes overtake it, so that case
    // is left to the thread.
    std::lock_guard<std::mutex> guard(this->lock);
    if (!this->outbox.empty() && (0 == this->batchLength))
    {
        // the sender is idle: what the socket takes now needs no hop to its thread
        this->SendNow();
    }
    if (!this->outbox.empty())
    {
        // The flag keeps the request when the thread is busy sending and misses the notification.
        this->flushed = true;
        this->wake.notify_one();
    }
}

//------------------------------------------------------------------------------
void
HostSendThread::SendNow()
{
    int sent = this->connection->SendNow(this->outbox.data(), (int)this->outbox.size());
    if (sent < 0)
    {
        this->Fail();
        return;
    }
    // A partial send keeps the rest in order: if 300 of 500 bytes are taken, the last 200 stay for
    // the thread.
    this->outbox.erase(this->outbox.begin(), this->outbox.begin() + sent);
}

//------------------------------------------------------------------------------
void
HostSendThread::Stop()
{
    {
        // The lock is released before the wait, since Run needs it to see the flag and finish.
        std::lock_guard<std::mutex> guard(this->lock);
        this->stopping = true;
        this->wake.notify_one();
    }
    this->Wait();
}

//------------------------------------------------------------------------------
void
HostSendThread::SetClientId(int id)
{
    this->clientId = id;
}

//------------------------------------------------------------------------------
void
HostSendThread::Run()
{
    std::unique_lock<std::mutex> guard(this->lock);
    for (;;)
    {
        // Stopping also wakes the thread for bytes that were never flushed; it returns only once
        // the outbox is empty.
        this->wake.wait(guard, [this] { return this->flushed || this->stopping; });
        this->flushed = false;
        if (this->outbox.empty())
        {
            if (this->stopping)
            {
                return;
            }
            continue;
        }
        // the outbox and the batch trade places, so both keep their capacity
        this->batch.swap(this->outbox);
        // Queue and Flush read this length under the lock instead of the batch itself, which the
        // thread uses unlocked during the send.
        this->batchLength = (int)this->batch.size();
        guard.unlock();
        bool sent = this->connection->Send(this->batch.data(), this->batchLength);
        this->batch.clear();
        guard.lock();
        this->batchLength = 0;
        if (!sent)
        {
            this->Fail();
        }
    }
}

//------------------------------------------------------------------------------
void
HostSendThread::Fail()
{
    // the player's receive thread reports the loss
    this->failed = true;
    // Callers hold the lock. The batch is left alone, as the thread may be sending from it.
    this->outbox.clear();
    this->connection->Shutdown();
}
