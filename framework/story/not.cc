//------------------------------------------------------------------------------
//  story/not.cc
//------------------------------------------------------------------------------
#include "story/not.h"
#include "story/actionreader.h"

namespace Conditions
{
// Negates the answer of a single part and passes the other operations on to it. The part arrives
// through Read, so that has to happen before validating, evaluating, writing or setting an entity,
// all of which dereference it.
FrameworkImplementClass(Conditions::Not, Conditions::Condition);
MessageImplementId(Conditions::Not);

Not::Not()
{
}

Not::~Not()
{
}

bool
Not::Validate(const Ptr<Game::Entity>& entity)
{
    return this->condition->Validate(entity);
}

void
Not::OnValidate()
{
    this->condition->OnValidate();
}

bool
Not::Evaluate()
{
    // No message is sent for the Not itself; only the part is asked.
    return !this->condition->Evaluate();
}

void
Not::SetEntity(Game::Entity* gameEntity)
{
    // The base version asserts that the entity is not null before the part receives it.
    Condition::SetEntity(gameEntity);
    this->condition->SetEntity(gameEntity);
}

void
Not::Write(ActionReader* writer)
{
    Condition::Write(writer);
    this->condition->Write(writer);
}

void
Not::Read(ActionReader* reader)
{
    // The Not's own tokens precede those of its part, in the order Write produced them.
    Condition::Read(reader);
    this->condition = reader->ReadCondition();
}
} // namespace Conditions
