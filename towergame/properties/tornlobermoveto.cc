//------------------------------------------------------------------------------
//  properties/tornlobermoveto.cc
//------------------------------------------------------------------------------
#include "properties/tornlobermoveto.h"

namespace Message
{
// Gives the Tornlober's move message its class record and the id that AcceptMessage and CheckId
// work with.
FrameworkImplementClass(Message::TornloberMoveTo, Message::Msg);
MessageImplementId(Message::TornloberMoveTo);
} // namespace Message
