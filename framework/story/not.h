#pragma once
//------------------------------------------------------------------------------
//  Conditions::Not
//
//  The negation of one part. The part is set only by reading; evaluating
//  does not hand the Not's entity to the part (SetEntity does).
//------------------------------------------------------------------------------
#include "story/condition.h"

namespace Conditions
{
class Not : public Condition
{
    FrameworkDeclareClass(Not);
    MessageDeclareId();

public:
    /// no part
    Not();

    /// the negated part, or null
    Condition* GetCondition() const;

    bool Validate(const Ptr<Game::Entity>& entity) override;
    void OnValidate() override;
    bool Evaluate() override;
    void SetEntity(Game::Entity* gameEntity) override;
    void Write(ActionReader* writer) override;
    void Read(ActionReader* reader) override;

protected:
    /// destructor, releases the part
    virtual ~Not();

private:
    Ptr<Condition> condition;
};
FrameworkRegisterClass(Not);

//------------------------------------------------------------------------------
inline Condition*
Not::GetCondition() const
{
    return this->condition.GetRaw();
}
} // namespace Conditions
