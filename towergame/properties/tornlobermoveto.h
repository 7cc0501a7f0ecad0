#pragma once
//------------------------------------------------------------------------------
//  Message::TornloberMoveTo
//
//  With a target an order: the receiving Tornlober walks to that tower, and
//  a tower learns that a Tornlober left (no target) or arrived. Without a
//  target, sent to a Tornlober, a question: the Tornlober writes its current
//  target into the message, which the sender reads after the send.
//------------------------------------------------------------------------------
#include "message/msg.h"

namespace Game
{
class Entity;
}

namespace Message
{
class TornloberMoveTo : public Message::Msg
{
    FrameworkDeclareClass(TornloberMoveTo);
    MessageDeclareId();

public:
    /// set the target, not owned; null for a question
    void SetTarget(Game::Entity* e) { this->target = e; }
    /// the target, or null
    Game::Entity* GetTarget() const { return this->target; }

private:
    Game::Entity* target = nullptr;
};
} // namespace Message
