//------------------------------------------------------------------------------
//  properties/firetower.cc
//------------------------------------------------------------------------------
#include "properties/firetower.h"

namespace Message
{
// Gives the message its class record, with Message::Msg as parent, and the id that receivers
// compare.
FrameworkImplementClass(Message::FireTower, Message::Msg);
MessageImplementId(Message::FireTower);
} // namespace Message
