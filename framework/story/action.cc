//------------------------------------------------------------------------------
//  story/action.cc
//------------------------------------------------------------------------------
#include "story/action.h"
#include "foundation/factory.h"
#include "message/dispatcher.h"
#include "story/actionreader.h"
#include "story/commandtext.h"
#include "util/cmdlineargs.h"

namespace Actions
{
// Supplies the creation, dispatch and storage that actions share, with hooks that do nothing by
// default. A command text becomes an object through the factory, SetEntity gives it a target, and
// Execute sends it to that entity's dispatcher as a message. Write and Read must handle the same
// tokens in the same order.
FrameworkImplementClass(Actions::Action, Message::Msg);
MessageImplementId(Actions::Action);

Action::Action() :
    value(0.0)
{
}

Action::~Action()
{
}

Ptr<Action>
Action::CreateActionFromString(const nString& cmd)
{
    n_assert(cmd.IsValid());
    CmdLineArgs args(cmd);
    // an unknown class is the factory's fatal error
    Foundation::RefCounted* action = Foundation::Factory::Instance()->Create(nString("Actions::") + args.GetCmdName());
    // The type is checked before the static_cast, which would not notice an object of another
    // class.
    n_assert(action && action->IsA(Action::RTTI));
    Ptr<Action> newAction = static_cast<Action*>(action);
    newAction->SetCmdLineArgs(args);
    return newAction;
}

Util::Array<Ptr<Action>>
Action::CreateActionsFromString(const nString& text)
{
    return Story::CreateFromCommandText(text, &Action::CreateActionFromString);
}

void
Action::OnBegin()
{
}

void
Action::OnEnd()
{
}

void
Action::Update(double)
{
}

bool
Action::IsFinished()
{
    return true;
}

void
Action::Abort()
{
}

void
Action::Execute()
{
    n_assert(this->HasEntity());
    this->entity->GetDispatcher()->HandleMessage(this);
}

// Goes through the virtual Execute, so a derived action that overrides only Execute is triggered
// correctly too.
bool
Action::Trigger()
{
    this->Execute();
    return false;
}

// The base ignores the entity and answers true whatever OnValidate does.
bool
Action::Validate(const Ptr<Game::Entity>&)
{
    this->OnValidate();
    return true;
}

void
Action::OnValidate()
{
}

void
Action::SetCmdLineArgs(const CmdLineArgs&)
{
}

void
Action::Reset()
{
}

double
Action::GetValue() const
{
    return this->value;
}

// Null is refused, so this call cannot clear the entity; Read, however, can leave the action
// without one.
void
Action::SetEntity(Game::Entity* v)
{
    n_assert(v != 0);
    this->entity = v;
}

Game::Entity*
Action::GetEntity() const
{
    if (!this->HasEntity())
    {
        // The message is built only on the failing path, to name the concrete class in the
        // assertion.
        nString message = nString("No Entity Set in Action: ") + this->GetRtti()->GetName();
        n_assert2(this->HasEntity(), message.Get());
    }
    return this->entity.GetRaw();
}

void
Action::Write(ActionReader* writer)
{
    writer->WriteClassName(this);
    writer->WriteEntity(this->entity);
    // The value is narrowed to float and written with six decimals, so 0.1234567 comes back as
    // 0.123457.
    writer->WriteFloat((float)this->value);
}

void
Action::Read(ActionReader* reader)
{
    // ActionReader::ReadAction only peeks at the class name to create the object, so the token is
    // still there and must be consumed here first.
    nString className = reader->ReadToken();
    n_assert(className == this->GetRtti()->GetName());
    this->entity = reader->ReadEntity();
    this->value = reader->ReadFloat();
}
} // namespace Actions
