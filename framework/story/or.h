#pragma once
//------------------------------------------------------------------------------
//  Conditions::Or
//
//  True when a part is true: the parts are evaluated in order up to the
//  first true one, each given the Or's entity first when it has one. An Or
//  needs parts; without them it is not valid.
//------------------------------------------------------------------------------
#include "story/condition.h"
#include "story/conditionlist.h"

namespace Conditions
{
class Or : public Condition
{
    FrameworkDeclareClass(Or);
    MessageDeclareId();

public:
    /// no parts
    Or();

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
    virtual ~Or();

private:
    ConditionList conditions;
};
FrameworkRegisterClass(Or);

//------------------------------------------------------------------------------
inline SizeT
Or::GetNumConditions() const
{
    return this->conditions.Size();
}
} // namespace Conditions
