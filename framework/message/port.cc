//------------------------------------------------------------------------------
//  message/port.cc
//------------------------------------------------------------------------------
#include "message/port.h"

namespace Message
{
FrameworkImplementClass(Message::Port, Foundation::RefCounted);

void
Port::PostCreate()
{
    // Runs after construction, so the virtual call reaches the subclass override; from the
    // constructor it would not.
    this->SetupAcceptedMessages();
}

void
Port::SetupAcceptedMessages()
{
}

void
Port::HandleMessage(Message::Msg* /*msg*/)
{
}

void
Port::AcceptMessage(const Message::Id& id)
{
    // The search needs an array sorted by address, which InsertSorted preserves. An id accepted by
    // both subclass and base is stored once.
    if (InvalidIndex == this->acceptedMessages.BinarySearchIndex(&id))
    {
        this->acceptedMessages.InsertSorted(&id);
    }
}
} // namespace Message
