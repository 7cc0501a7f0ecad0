#pragma once
//------------------------------------------------------------------------------
//  Message::Occupied
//
//  Tells a tower whether a player's Tornlober occupies it (1) or it is
//  free (0).
//------------------------------------------------------------------------------
#include "message/msg.h"

#include <cstdint>

namespace Message
{
class Occupied : public Message::Msg
{
    FrameworkDeclareClass(Occupied);
    MessageDeclareId();

public:
    /// set the occupied flag
    void SetOccupied(uint8_t v) { this->occupied = v; }
    /// the occupied flag
    uint8_t GetOccupied() const { return this->occupied; }

private:
    uint8_t occupied = 0;
};
} // namespace Message
