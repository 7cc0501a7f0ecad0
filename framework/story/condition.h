#pragma once
//------------------------------------------------------------------------------
//  Conditions::Condition
//
//  A question put to a game entity. The condition is a message with an id of
//  its own: evaluating it sends it synchronously to its entity, and the
//  property that accepts its id answers by setting the result. Conditions
//  are made from command texts ("Conditions::" + command name) and store
//  themselves as token text through an ActionReader. The type record names
//  Foundation::RefCounted as parent, so a condition is not a Message::Msg to
//  IsA although it is built on one.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "message/msg.h"
#include "util/array.h"
#include "util/nstring.h"

class ActionReader;
class CmdLineArgs;

namespace Conditions
{
class Condition : public Message::Msg
{
    FrameworkDeclareClass(Condition);
    MessageDeclareId();

public:
    /// no entity, result false
    Condition();

    /// a condition from a command text: a command name and name/value pairs
    static Ptr<Condition> CreateConditionFromString(const nString& cmd);
    /// one condition per command of a text, the commands separated by ";"
    static Util::Array<Ptr<Condition>> CreateConditionsFromString(const nString& text);

    /// structural check: runs OnValidate, answers true
    virtual bool Validate(const Ptr<Game::Entity>& entity);
    /// checks of the condition's own set-up
    virtual void OnValidate();
    /// take the arguments of the command that created the condition; ignored here
    virtual void SetCmdLineArgs(const CmdLineArgs& args);
    /// send the condition to its entity and answer the result the handlers left
    virtual bool Evaluate();
    /// set the entity to ask
    virtual void SetEntity(Game::Entity* gameEntity);
    /// write the condition's tokens
    virtual void Write(ActionReader* writer);
    /// read the condition's tokens
    virtual void Read(ActionReader* reader);

    /// the entity to ask, or null
    Game::Entity* GetEntity() const;
    /// true when an entity is set
    bool HasEntity() const;
    /// set the answer, called by the property that handles the condition
    void SetResult(bool b);
    /// the answer of the last evaluation
    bool GetResult() const;

protected:
    /// destructor
    virtual ~Condition();

    Ptr<Game::Entity> entity;
    bool result;
};
FrameworkRegisterClass(Condition);

//------------------------------------------------------------------------------
inline Game::Entity*
Condition::GetEntity() const
{
    return this->entity.GetRaw();
}

inline bool
Condition::HasEntity() const
{
    return this->entity.isvalid();
}

inline void
Condition::SetResult(bool b)
{
    this->result = b;
}

inline bool
Condition::GetResult() const
{
    return this->result;
}
} // namespace Conditions
