#pragma once
//------------------------------------------------------------------------------
//  Physics::Impulse
//
//  An impulse kept for later and applied through the physics server; each
//  subclass does its own work on the physics world.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Physics
{
class Impulse : public Foundation::RefCounted
{
    FrameworkDeclareUnrecordedClass(Impulse);

public:
    /// apply the impulse (the base does nothing)
    virtual void Apply();

protected:
    /// destructor
    virtual ~Impulse();
};
} // namespace Physics
