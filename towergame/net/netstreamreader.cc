//------------------------------------------------------------------------------
//  net/netstreamreader.cc
//------------------------------------------------------------------------------
#include "net/netstreamreader.h"
#include "net/netframing.h"

//------------------------------------------------------------------------------
NetStreamReader::NetStreamReader() :
    delivery(nullptr),
    deliveryLength(0)
{
}

//------------------------------------------------------------------------------
NetStreamReader::Result
NetStreamReader::Receive(uint8_t* chunk, int length)
{
    this->delivery = nullptr;
    this->deliveryLength = 0;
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
        this->pending.insert(this->pending.end(), chunk, chunk + length);
        return Pending;
    }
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
        this->joined.assign(this->pending.begin(), this->pending.end());
        this->joined.insert(this->joined.end(), chunk, chunk + lastEtx + 1);
        this->delivery = this->joined.data();
        this->deliveryLength = (int)this->joined.size();
    }
    this->pending.assign(chunk + lastEtx + 1, chunk + length);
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
