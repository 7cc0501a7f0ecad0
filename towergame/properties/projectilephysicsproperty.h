// Minimal: built on Game::Property and journals impacts; no physics body, contacts, explosions, smoke, flak or water yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::ProjectilePhysicsProperty
//
//  The physics of a shot: its flight and, on the host's report, its impact.
//------------------------------------------------------------------------------
#include "game/property.h"
#include "mathlib/vector3.h"

namespace Properties
{
class ProjectilePhysicsProperty : public Game::Property
{
    FrameworkDeclareClass(ProjectilePhysicsProperty);

public:
    /// the shot ended at a position, in water when the flag is set
    void Impact(const vector3& position, bool water);
};
FrameworkRegisterClass(ProjectilePhysicsProperty);
} // namespace Properties
