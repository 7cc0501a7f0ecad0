#pragma once
//------------------------------------------------------------------------------
//  NetStreamReader
//
//  Joins the chunks of a match connection's byte stream into deliveries: a
//  delivery is the pending tail followed by a chunk up to and including its
//  last ETX; the bytes after that ETX become the new pending tail. A peer
//  whose pending tail outgrows MaxPendingBytes is not sending frames.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

class NetStreamReader
{
public:
    /// most bytes kept between two deliveries
    static const int MaxPendingBytes = 64 * 1024;

    enum Result
    {
        /// the chunk completed no frame
        Pending,
        /// a delivery is ready
        Delivered,
        /// the pending tail outgrew its limit
        Overflow,
    };

    /// an empty pending tail
    NetStreamReader();

    /// take one received chunk
    Result Receive(uint8_t* chunk, int length);
    /// the last delivery, valid until the next Receive (it may point into that Receive's chunk)
    uint8_t* GetDelivery() const;
    /// length of the last delivery
    int GetDeliveryLength() const;
    /// number of bytes waiting for their ETX
    int GetPendingLength() const;

private:
    std::vector<uint8_t> pending;
    std::vector<uint8_t> joined;
    uint8_t* delivery;
    int deliveryLength;
};
