#pragma once
//------------------------------------------------------------------------------
//  Conditions::ConditionList
//
//  The parts of a logical condition in order, with what And and Or do alike
//  to all of them: hand over the entity, validate, write and read.
//------------------------------------------------------------------------------
#include "story/condition.h"

namespace Conditions
{
class ConditionList
{
public:
    /// no parts
    ConditionList();

    /// append a part (not null)
    void Add(Condition* condition);
    /// number of parts
    SizeT Size() const;
    /// a part
    Condition* operator[](IndexT index) const;

    /// evaluate the parts in order until one answers the answer; true when one did. Each part is
    /// given the entity first when it is not null
    bool EvaluateUntil(bool answer, Game::Entity* gameEntity);
    /// give every part the entity
    void SetEntity(Game::Entity* gameEntity);
    /// run OnValidate on every part; there must be parts
    void OnValidate();
    /// validate every part (no short-circuit); true when all answered true
    bool ValidateAll(const Ptr<Game::Entity>& entity);
    /// write the number of parts and every part's tokens
    void Write(ActionReader* writer);
    /// read a number of parts and append them
    void Read(ActionReader* reader);

private:
    Util::Array<Ptr<Condition>> conditions;
};

//------------------------------------------------------------------------------
inline SizeT
ConditionList::Size() const
{
    return this->conditions.Size();
}

inline Condition*
ConditionList::operator[](IndexT index) const
{
    return this->conditions[index].GetRaw();
}
} // namespace Conditions
