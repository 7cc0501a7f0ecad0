//------------------------------------------------------------------------------
//  story/conditionlist.cc
//------------------------------------------------------------------------------
#include "story/conditionlist.h"
#include "story/actionreader.h"

namespace Conditions
{
// Holds the ordered parts of a logical condition and runs each operation over them in that order.
// Adding and reading both append to the same array, and its order decides which parts a
// short-circuiting evaluation reaches.
ConditionList::ConditionList() :
    conditions(0, 8)
{
}

void
ConditionList::Add(Condition* condition)
{
    n_assert(condition);
    this->conditions.Append(condition);
}

// With answer true and parts that yield false, true, true, the second part ends the loop and the
// third is never asked. With answer false the same loop looks for the first failing part. An empty
// list returns false for either answer.
bool
ConditionList::EvaluateUntil(bool answer, Game::Entity* gameEntity)
{
    for (IndexT i = 0; i < this->conditions.Size(); i++)
    {
        Condition* part = this->conditions[i];
        if (gameEntity)
        {
            part->SetEntity(gameEntity);
        }
        if (part->Evaluate() == answer)
        {
            return true;
        }
    }
    return false;
}

void
ConditionList::SetEntity(Game::Entity* gameEntity)
{
    for (IndexT i = 0; i < this->conditions.Size(); i++)
    {
        this->conditions[i]->SetEntity(gameEntity);
    }
}

void
ConditionList::OnValidate()
{
    n_assert(this->conditions.Size() > 0);
    for (IndexT i = 0; i < this->conditions.Size(); i++)
    {
        this->conditions[i]->OnValidate();
    }
}

bool
ConditionList::ValidateAll(const Ptr<Game::Entity>& entity)
{
    bool valid = true;
    for (IndexT i = 0; i < this->conditions.Size(); i++)
    {
        // Validate stands left of && so that it still runs after an earlier part has failed. An
        // empty list yields true, so a caller that needs parts has to check the size itself.
        valid = this->conditions[i]->Validate(entity) && valid;
    }
    return valid;
}

void
ConditionList::Write(ActionReader* writer)
{
    // The count goes first because Read needs it to know how many conditions follow.
    writer->WriteInt(this->conditions.Size());
    for (IndexT i = 0; i < this->conditions.Size(); i++)
    {
        this->conditions[i]->Write(writer);
    }
}

void
ConditionList::Read(ActionReader* reader)
{
    const int num = reader->ReadInt();
    for (int i = 0; i < num; i++)
    {
        this->conditions.Append(reader->ReadCondition());
    }
}
} // namespace Conditions
