//------------------------------------------------------------------------------
//  story/and.cc
//------------------------------------------------------------------------------
#include "story/and.h"

namespace Conditions
{
// Joins conditions into one by forwarding validation, entity and storage to a condition list, and
// evaluates them up to the first false part.
FrameworkImplementClass(Conditions::And, Conditions::Condition);
MessageImplementId(Conditions::And);

And::And()
{
}

And::~And()
{
}

void
And::AddCondition(Condition* condition)
{
    this->conditions.Add(condition);
}

bool
And::Validate(const Ptr<Game::Entity>& entity)
{
    // Validation insists on at least one part, although Evaluate would accept none.
    n_assert(this->conditions.Size() > 0);
    return this->conditions.ValidateAll(entity);
}

void
And::OnValidate()
{
    this->conditions.OnValidate();
}

bool
And::Evaluate()
{
    // The search is for a false part, hence the negation: with true, false, true it stops at the
    // second and the answer is false.
    return !this->conditions.EvaluateUntil(false, this->entity.GetRaw());
}

void
And::SetEntity(Game::Entity* gameEntity)
{
    Condition::SetEntity(gameEntity);
    this->conditions.SetEntity(gameEntity);
}

void
And::Write(ActionReader* writer)
{
    Condition::Write(writer);
    this->conditions.Write(writer);
}

void
And::Read(ActionReader* reader)
{
    // The base tokens come first, as in Write; swapping them would misread the parts.
    Condition::Read(reader);
    this->conditions.Read(reader);
}
} // namespace Conditions
