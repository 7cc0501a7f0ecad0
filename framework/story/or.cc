//------------------------------------------------------------------------------
//  story/or.cc
//------------------------------------------------------------------------------
#include "story/or.h"

namespace Conditions
{
// Answers true as soon as one of its parts does, leaving the walk over the parts to the shared
// list. Each operation that the base class also implements for storage or the entity runs there
// first and on the parts second.
FrameworkImplementClass(Conditions::Or, Conditions::Condition);
MessageImplementId(Conditions::Or);

Or::Or()
{
}

Or::~Or()
{
}

void
Or::AddCondition(Condition* condition)
{
    this->conditions.Add(condition);
}

bool
Or::Validate(const Ptr<Game::Entity>& entity)
{
    // The size test is needed because ValidateAll answers true for an empty list.
    return (this->conditions.Size() > 0) && this->conditions.ValidateAll(entity);
}

void
Or::OnValidate()
{
    this->conditions.OnValidate();
}

bool
Or::Evaluate()
{
    n_assert(this->conditions.Size() > 0);
    // A null entity here leaves each part with the entity it already holds.
    return this->conditions.EvaluateUntil(true, this->entity.GetRaw());
}

void
Or::SetEntity(Game::Entity* gameEntity)
{
    Condition::SetEntity(gameEntity);
    this->conditions.SetEntity(gameEntity);
}

void
Or::Write(ActionReader* writer)
{
    Condition::Write(writer);
    this->conditions.Write(writer);
}

void
Or::Read(ActionReader* reader)
{
    // Token order is the Or's own name, entity and result, then the part count, then the parts.
    Condition::Read(reader);
    this->conditions.Read(reader);
}
} // namespace Conditions
