#pragma once
//------------------------------------------------------------------------------
//  Message::TowerSetTransform
//
//  Places a tower. It has the fields of UpdateTransform, but its own id and
//  a type record whose parent is Message::Msg: ports accepting
//  UpdateTransform do not get it, and it is no UpdateTransform by type.
//------------------------------------------------------------------------------
#include "message/entitymessages.h"

namespace Message
{
class TowerSetTransform : public UpdateTransform
{
    FrameworkDeclareClass(TowerSetTransform);
    MessageDeclareId();
};
} // namespace Message
