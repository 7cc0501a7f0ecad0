// Minimal: journals damage; no health, destroyed looks or physics yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::ObstacleProperty
//
//  A destructible obstacle of the level.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class ObstacleProperty : public Game::Property
{
    FrameworkDeclareClass(ObstacleProperty);

public:
    /// a shot's damage
    void TakeDamage(int damage);
};
FrameworkRegisterClass(ObstacleProperty);
} // namespace Properties
