#pragma once
//------------------------------------------------------------------------------
//  NetListener
//
//  How the match network layer reports to its owners. The host side uses
//  ReceiveFromClient and ClientLost, the client side ReceiveFromServer; each
//  implementer overrides the operations it uses. Byte ranges are lent for the
//  duration of the call.
//------------------------------------------------------------------------------
#include "net/netmessageheader.h"

#include <cstdint>

class NetListener
{
public:
    /// destructor
    virtual ~NetListener();

    /// host side: bytes received from the client of an id (a delivery or one record)
    virtual void ReceiveFromClient(uint8_t* bytes, int length, int clientId);
    /// client side: bytes received from the host; a null range means the connection was lost
    virtual void ReceiveFromServer(const uint8_t* bytes, int length);
    /// host side: a ClientConnected or ClientDisconnected notice
    virtual void ClientLost(const NetMessageHeader& record);
};
