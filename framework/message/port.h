#pragma once
//------------------------------------------------------------------------------
//  Message::Port
//
//  Receiver of messages. A port declares the message ids it accepts once,
//  in SetupAcceptedMessages, which every Create runs through PostCreate; an
//  override accepts its own ids and then calls its base class's, so the ids
//  of the whole class chain accumulate. The accepted ids are kept sorted by
//  address and free of duplicates.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "message/id.h"
#include "util/array.h"

namespace Message
{
class Msg;

class Port : public Foundation::RefCounted
{
    FrameworkDeclareClass(Port);

public:
    /// runs SetupAcceptedMessages
    void PostCreate() override;
    /// accept the ids of the messages this class handles; the base accepts none
    virtual void SetupAcceptedMessages();
    /// receive one message; the base ignores it
    virtual void HandleMessage(Message::Msg* msg);

    /// accept an id unless it is accepted already
    void AcceptMessage(const Message::Id& id);
    /// the accepted ids, ascending by address
    const Util::Array<const Message::Id*>& GetAcceptedMessages() const;

private:
    Util::Array<const Message::Id*> acceptedMessages;
};

//------------------------------------------------------------------------------
inline const Util::Array<const Message::Id*>&
Port::GetAcceptedMessages() const
{
    return this->acceptedMessages;
}
} // namespace Message
