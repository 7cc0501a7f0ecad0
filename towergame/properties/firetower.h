#pragma once
//------------------------------------------------------------------------------
//  Message::FireTower
//
//  Tells a tower entity that it fired, so that its barrel shows it.
//------------------------------------------------------------------------------
#include "message/msg.h"

namespace Message
{
class FireTower : public Message::Msg
{
    FrameworkDeclareClass(FireTower);
    MessageDeclareId();
};
} // namespace Message
