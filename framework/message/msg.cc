//------------------------------------------------------------------------------
//  message/msg.cc
//------------------------------------------------------------------------------
#include "message/msg.h"

namespace Message
{
FrameworkImplementClass(Message::Msg, Foundation::RefCounted);
MessageImplementId(Message::Msg);

void
Msg::PostCreate()
{
    Foundation::RefCounted::PostCreate();
    // GetId is virtual and reaches the derived class here; in Msg's constructor it would still
    // yield Msg's own Id.
    this->keptId = this->GetId();
}
} // namespace Message
