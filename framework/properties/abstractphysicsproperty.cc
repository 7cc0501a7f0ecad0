//------------------------------------------------------------------------------
//  properties/abstractphysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/abstractphysicsproperty.h"
#include "game/entity.h"

namespace Properties
{
// Ties an on/off state for physics to the activation of a property: OnActivate switches it on, and
// OnDeactivate or the destructor switches it off if it is still on. The enabled flag changes only
// in the base EnablePhysics and DisablePhysics, so overrides have to call them.
FrameworkImplementClass(Properties::AbstractPhysicsProperty, Properties::TransformableProperty);

AbstractPhysicsProperty::AbstractPhysicsProperty() :
    enabled(false)
{
}

AbstractPhysicsProperty::~AbstractPhysicsProperty()
{
    if (this->IsEnabled())
    {
        this->DisablePhysics();
    }
}

int
AbstractPhysicsProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
AbstractPhysicsProperty::OnActivate()
{
    TransformableProperty::OnActivate();
    this->EnablePhysics();
}

void
AbstractPhysicsProperty::OnDeactivate()
{
    if (this->IsEnabled())
    {
        this->DisablePhysics();
    }
    // Runs last, so physics is already off when the transformable base deactivates, the reverse of
    // OnActivate.
    TransformableProperty::OnDeactivate();
}

Physics::Entity*
AbstractPhysicsProperty::GetPhysicsEntity() const
{
    return nullptr;
}

void
AbstractPhysicsProperty::EnablePhysics()
{
    // Enabling twice asserts, so callers outside OnActivate have to check IsEnabled first.
    n_assert(!this->IsEnabled());
    this->enabled = true;
}

void
AbstractPhysicsProperty::DisablePhysics()
{
    n_assert(this->IsEnabled());
    this->enabled = false;
}
} // namespace Properties
