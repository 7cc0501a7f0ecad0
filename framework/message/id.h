#pragma once
//------------------------------------------------------------------------------
//  Message::Id
//
//  The identity of one message class. Every message class owns one static
//  Id; the object holds nothing and only its address is used, so two
//  messages are of the same class exactly when their ids are the same
//  object. Ids cannot be copied: a copy would be another identity.
//
//      class Hit : public Message::Msg { FrameworkDeclareClass(Hit); MessageDeclareId(); ... };
//      FrameworkImplementClass(Message::Hit, Message::Msg);             // source
//      MessageImplementId(Message::Hit);                               // source
//------------------------------------------------------------------------------

namespace Message
{
class Id
{
public:
    /// does nothing; the object's address is the identity
    constexpr Id() {}

    Id(const Id&) = delete;
    void operator=(const Id&) = delete;
};
} // namespace Message

/// declare the class's static Id and its GetId; access is private after it
#define MessageDeclareId() \
public: \
    static Message::Id Id; \
    const Message::Id* GetId() const override; \
private:

/// define the class's GetId and Id; belongs right after the class's record, the statement's semicolon ends the Id
#define MessageImplementId(type) \
    const Message::Id* type::GetId() const \
    { \
        return &type::Id; \
    } \
    Message::Id type::Id
