//------------------------------------------------------------------------------
//  properties/towersettransform.cc
//------------------------------------------------------------------------------
#include "properties/towersettransform.h"
#include "game/entity.h"

namespace Message
{
// Keep Message::Msg as the second argument: the C++ base is UpdateTransform, but this argument
// sets the type record's parent.
FrameworkImplementClass(Message::TowerSetTransform, Message::Msg);
MessageImplementId(Message::TowerSetTransform);
} // namespace Message
