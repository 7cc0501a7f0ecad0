#pragma once
//------------------------------------------------------------------------------
//  Actions::Action
//
//  A deed done to a game entity. The action is a message with an id of its
//  own: executing it sends it synchronously to its entity, and the
//  properties that accept its id carry it out. Actions are made from command
//  texts ("Actions::" + command name) and store themselves, with their
//  entity and value, as token text through an ActionReader. The base action
//  is instant: its begin, end, update, abort and reset hooks do nothing and
//  it is finished at once.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "message/msg.h"
#include "util/array.h"
#include "util/nstring.h"

class ActionReader;
class CmdLineArgs;

namespace Actions
{
class Action : public Message::Msg
{
    FrameworkDeclareClass(Action);
    MessageDeclareId();

public:
    /// no entity, value 0
    Action();

    /// an action from a command text: a command name and name/value pairs
    static Ptr<Action> CreateActionFromString(const nString& cmd);
    /// one action per command of a text, the commands separated by ";"
    static Util::Array<Ptr<Action>> CreateActionsFromString(const nString& text);

    /// called when a run of the action begins
    virtual void OnBegin();
    /// called when a run of the action ends
    virtual void OnEnd();
    /// called while the action runs, with the time
    virtual void Update(double time);
    /// true when the run is over
    virtual bool IsFinished();
    /// called when a run is cut short
    virtual void Abort();
    /// send the action to its entity
    virtual void Execute();
    /// execute; answers false
    virtual bool Trigger();
    /// structural check: runs OnValidate, answers true
    virtual bool Validate(const Ptr<Game::Entity>& entity);
    /// checks of the action's own set-up
    virtual void OnValidate();
    /// take the arguments of the command that created the action; ignored here
    virtual void SetCmdLineArgs(const CmdLineArgs& args);
    /// return to the state before the first run
    virtual void Reset();
    /// the stored number
    virtual double GetValue() const;
    /// set the entity to act on (not null)
    virtual void SetEntity(Game::Entity* v);
    /// write the action's tokens
    virtual void Write(ActionReader* writer);
    /// read the action's tokens
    virtual void Read(ActionReader* reader);

    /// set the stored number
    void SetValue(double v);
    /// true when an entity is set
    bool HasEntity() const;
    /// the entity; one must be set
    Game::Entity* GetEntity() const;

protected:
    /// destructor
    virtual ~Action();

    Ptr<Game::Entity> entity;
    double value;
};
FrameworkRegisterClass(Action);

//------------------------------------------------------------------------------
inline void
Action::SetValue(double v)
{
    this->value = v;
}

inline bool
Action::HasEntity() const
{
    return this->entity.isvalid();
}
} // namespace Actions
