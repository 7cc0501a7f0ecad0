// Minimal: the category attributes only; no physics entity, messages or transform updates yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::PhysicsProperty
//
//  Gives an entity a physics entity made from its physics composite.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class PhysicsProperty : public Game::Property
{
    FrameworkDeclareClass(PhysicsProperty);

public:
    /// constructor
    PhysicsProperty();
    /// add the attribute columns the property needs to the category being set up
    void SetupCategoryAttrs() override;

protected:
    /// destructor
    virtual ~PhysicsProperty();
};
FrameworkRegisterClass(PhysicsProperty);
} // namespace Properties
