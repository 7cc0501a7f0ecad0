#pragma once
//------------------------------------------------------------------------------
//  Properties::AbstractPhysicsProperty
//
//  A transformable property whose physics is on while it is active, for
//  live entities only. Derived classes build their physics in EnablePhysics
//  and take it down in DisablePhysics, ending with these base versions.
//------------------------------------------------------------------------------
#include "properties/transformableproperty.h"

namespace Physics
{
class Entity;
}

namespace Properties
{
class AbstractPhysicsProperty : public TransformableProperty
{
    FrameworkDeclareClass(AbstractPhysicsProperty);

public:
    /// constructor: physics off
    AbstractPhysicsProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// turn physics on
    void OnActivate() override;
    /// turn physics off when on
    void OnDeactivate() override;

    /// the physics entity, null for the base
    virtual Physics::Entity* GetPhysicsEntity() const;
    /// turn physics on
    virtual void EnablePhysics();
    /// turn physics off
    virtual void DisablePhysics();
    /// true while physics is on
    bool IsEnabled() const;

protected:
    /// destructor: turns physics off when still on
    virtual ~AbstractPhysicsProperty();

private:
    bool enabled;
};
FrameworkRegisterClass(AbstractPhysicsProperty);

//------------------------------------------------------------------------------
inline bool
AbstractPhysicsProperty::IsEnabled() const
{
    return this->enabled;
}
} // namespace Properties
