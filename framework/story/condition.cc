//------------------------------------------------------------------------------
//  story/condition.cc
//------------------------------------------------------------------------------
#include "story/condition.h"
#include "foundation/factory.h"
#include "message/dispatcher.h"
#include "story/actionreader.h"
#include "story/commandtext.h"
#include "util/cmdlineargs.h"

namespace Conditions
{
// Creates conditions by class name through the factory and gives them their default way of asking
// an entity. A command text becomes an object, which needs an entity from SetEntity or Read before
// Evaluate can dispatch it; the handler leaves its answer in the result during that call. Write
// and Read share one token order, which Not and Or extend by calling these base versions first.
FrameworkImplementClass(Conditions::Condition, Foundation::RefCounted);
MessageImplementId(Conditions::Condition);

using Foundation::Factory;

Condition::Condition() :
    result(false)
{
}

Condition::~Condition()
{
}

Ptr<Condition>
Condition::CreateConditionFromString(const nString& cmd)
{
    n_assert(cmd.IsValid());
    CmdLineArgs args(cmd);
    // The command name selects the class, so the command "Or" creates a "Conditions::Or".
    nString className = nString("Conditions::") + args.GetCmdName();
    if (!Factory::Instance()->ClassExists(className))
    {
        // The message is put together only on the failing path; the assertion then repeats the
        // test to report it.
        nString unknown = nString("Condition::CreateConditionFromString: Unknown class \"") + className + "\"";
        n_assert2(Factory::Instance()->ClassExists(className), unknown.Get());
    }
    Foundation::RefCounted* condition = Factory::Instance()->Create(className);
    // The factory hands out the general base type, so the type check has to pass before the
    // downcast below.
    n_assert(condition && condition->IsA(Condition::RTTI));
    Ptr<Condition> newCondition = static_cast<Condition*>(condition);
    newCondition->SetCmdLineArgs(args);
    return newCondition;
}

Util::Array<Ptr<Condition>>
Condition::CreateConditionsFromString(const nString& text)
{
    return Story::CreateFromCommandText(text, &Condition::CreateConditionFromString);
}

bool
Condition::Validate(const Ptr<Game::Entity>&)
{
    this->OnValidate();
    return true;
}

void
Condition::OnValidate()
{
}

void
Condition::SetCmdLineArgs(const CmdLineArgs&)
{
}

bool
Condition::Evaluate()
{
    this->entity->GetDispatcher()->HandleMessage(this);
    return this->result;
}

void
Condition::SetEntity(Game::Entity* gameEntity)
{
    n_assert(gameEntity);
    this->entity = gameEntity;
}

void
Condition::Write(ActionReader* writer)
{
    writer->WriteClassName(this);
    writer->WriteEntity(this->entity);
    writer->WriteBool(this->result);
}

void
Condition::Read(ActionReader* reader)
{
    // The class name was written first and must be consumed first; a mismatch means that the
    // tokens belong to another class.
    nString className = reader->ReadToken();
    n_assert(className == this->GetRtti()->GetName());
    this->entity = reader->ReadEntity();
    this->result = reader->ReadBool();
}
} // namespace Conditions
