#pragma once
//------------------------------------------------------------------------------
//  NetStreamReader
//
//  Joins the chunks of a match connection's byte stream into deliveries: a
//  delivery is the pending tail followed by a chunk up to and including its
//  last ETX; the bytes after that ETX become the new pending tail. A peer
//  whose pending tail outgrows MaxPendingBytes is not sending frames; one
//  whose pending tail waits too long for its ETX has stalled in a frame.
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

    /// take one received chunk, at a time in seconds
    Result Receive(uint8_t* chunk, int length, double now = 0.0);
    /// the last delivery, valid until the next Receive (it may point into that Receive's chunk)
    uint8_t* GetDelivery() const;
    /// length of the last delivery
    int GetDeliveryLength() const;
    /// number of bytes waiting for their ETX
    int GetPendingLength() const;
    /// true when a pending tail has waited longer than limit seconds at time now
    bool IsStalled(double now, double limit) const;
    /// seconds of the steady clock, the receive threads' time
    static double Now();

private:
    std::vector<uint8_t> pending;
    std::vector<uint8_t> joined;
    uint8_t* delivery;
    int deliveryLength;
    /// when the pending tail began
    double pendingSince;
};
