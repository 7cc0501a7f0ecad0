#pragma once
//------------------------------------------------------------------------------
//  Message::Msg
//
//  Base of the framework messages. A message is identified by its class's
//  Id (GetId), which it keeps from creation on; handlers tell message
//  classes apart only with CheckId. The sender creates it, holds it in a
//  Ptr, hands it to a port and reads any answers written into it when the
//  call returns.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "message/id.h"

namespace Message
{
class Msg : public Foundation::RefCounted
{
    FrameworkDeclareClass(Msg);

public:
    /// keeps the class's id, so that delivery and CheckId need not ask for it
    void PostCreate() override;
    /// the id of the message's class
    virtual const Message::Id* GetId() const;
    /// the id of the message's class, kept since creation
    const Message::Id* GetKeptId() const;
    /// true when the message is of the class whose id is given
    bool CheckId(const Message::Id& id) const;

    /// the id of this class
    static Message::Id Id;

private:
    const Message::Id* keptId = nullptr;
};

//------------------------------------------------------------------------------
inline const Message::Id*
Msg::GetKeptId() const
{
    return (nullptr != this->keptId) ? this->keptId : this->GetId();
}

inline bool
Msg::CheckId(const Message::Id& id) const
{
    return this->GetKeptId() == &id;
}
} // namespace Message
