//------------------------------------------------------------------------------
//  message/msg.cc
//------------------------------------------------------------------------------
#include "message/msg.h"

namespace Message
{
FrameworkImplementClass(Message::Msg, Foundation::RefCounted);
MessageImplementId(Message::Msg);
} // namespace Message
