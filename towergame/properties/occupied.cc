//------------------------------------------------------------------------------
//  properties/occupied.cc
//------------------------------------------------------------------------------
#include "properties/occupied.h"

namespace Message
{
// Gives the occupied message its class record and the id by which receivers tell it from others.
FrameworkImplementClass(Message::Occupied, Message::Msg);
MessageImplementId(Message::Occupied);
} // namespace Message
