//------------------------------------------------------------------------------
//  net/netstreamreader.cc
//------------------------------------------------------------------------------
#include "net/netstreamreader.h"
#include "net/netframing.h"

#include <chrono>

//------------------------------------------------------------------------------
NetStreamReader::NetStreamReader() :
    delivery(nullptr),
    deliveryLength(0),
    pendingSince(0.0)
{
}

//------------------------------------------------------------------------------
NetStreamReader::Result
NetStreamReader::Receive(uint8_t* chunk, int length, double now)
{
    // Cleared before anything else, so after Pending or Overflow GetDelivery gives null and a
    // length of 0, not the previous delivery.
    this->delivery = nullptr;
    this->deliveryLength = 0;
    // The search runs from the end, so one delivery can hold several frames. With 10 bytes and ETX
    // at indices 3 and 6, 7 bytes are delivered and 3 wait. An empty chunk starts at -1 and counts
    // as having no ETX.
    int lastEtx = length - 1;
    while ((lastEtx >= 0) && (chunk[lastEtx] != NetFraming::ETX))
    {
        lastEtx--;
    }
    if (lastEtx < 0)
    {
        if ((int)this->pending.size() + length > MaxPendingBytes)
        {
            return Overflow;
        }
        // The time is taken only when the tail begins. Later chunks without an ETX leave it alone,
        // so a slow trickle of bytes cannot put off IsStalled.
        if (this->pending.empty())
        {
            this->pendingSince = now;
        }
        this->pending.insert(this->pending.end(), chunk, chunk + length);
        return Pending;
    }
    // Only the bytes after the last ETX are held to the limit; the delivery may be longer than
    // MaxPendingBytes.
    int tailLength = length - (lastEtx + 1);
    if (tailLength > MaxPendingBytes)
    {
        return Overflow;
    }
    if (this->pending.empty())
    {
        // nothing to join: the delivery is the chunk itself
        this->delivery = chunk;
        this->deliveryLength = lastEtx + 1;
    }
    else
    {
        // The old tail has to be copied out here, because pending is overwritten below while the
        // delivery is still in use.
        this->joined.assign(this->pending.begin(), this->pending.end());
        this->joined.insert(this->joined.end(), chunk, chunk + lastEtx + 1);
        this->delivery = this->joined.data();
        this->deliveryLength = (int)this->joined.size();
    }
    this->pending.assign(chunk + lastEtx + 1, chunk + length);
    this->pendingSince = now;
    return Delivered;
}

//------------------------------------------------------------------------------
uint8_t*
NetStreamReader::GetDelivery() const
{
    return this->delivery;
}

//------------------------------------------------------------------------------
int
NetStreamReader::GetDeliveryLength() const
{
    return this->deliveryLength;
}

//------------------------------------------------------------------------------
int
NetStreamReader::GetPendingLength() const
{
    return (int)this->pending.size();
}

//------------------------------------------------------------------------------
bool
NetStreamReader::IsStalled(double now, double limit) const
{
    // The empty test comes first because pendingSince keeps its old value while nothing waits, and
    // an idle connection is not stalled.
    return !this->pending.empty() && (now - this->pendingSince > limit);
}

//------------------------------------------------------------------------------
double
NetStreamReader::Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
