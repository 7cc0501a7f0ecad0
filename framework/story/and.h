#pragma once
//------------------------------------------------------------------------------
//  Conditions::And
//
//  True when every part is true: the parts are evaluated in order up to the
//  first false one, each given the And's entity first when it has one. An
//  And without parts is true.
//------------------------------------------------------------------------------
#include "story/condition.h"
#include "story/conditionlist.h"

namespace Conditions
{
class And : public Condition
{
    FrameworkDeclareClass(And);
    MessageDeclareId();

public:
    /// no parts
    And();

    /// append a part (not null)
    void AddCondition(Condition* condition);
    /// number of parts
    SizeT GetNumConditions() const;

    bool Validate(const Ptr<Game::Entity>& entity) override;
    void OnValidate() override;
    bool Evaluate() override;
    void SetEntity(Game::Entity* gameEntity) override;
    void Write(ActionReader* writer) override;
    void Read(ActionReader* reader) override;

protected:
    /// destructor, releases the parts
    virtual ~And();

private:
    ConditionList conditions;
};
FrameworkRegisterClass(And);

//------------------------------------------------------------------------------
inline SizeT
And::GetNumConditions() const
{
    return this->conditions.Size();
}
} // namespace Conditions
