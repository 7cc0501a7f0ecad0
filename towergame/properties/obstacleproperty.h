#pragma once
//------------------------------------------------------------------------------
//  Properties::ObstacleProperty
//
//  A destructible obstacle of the level. Each client numbers the obstacles
//  in load order from a process-wide counter, which is reset before a match
//  level loads, so that every client gives a level's obstacles the same ids.
//  A projectile's contact is reported by every client; each client then
//  applies the damage and, at zero health, swaps in the destroyed graphics
//  and physics.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class ObstacleProperty : public Game::Property
{
    FrameworkDeclareClass(ObstacleProperty);

public:
    /// constructor: not destructable, no health
    ObstacleProperty();

    /// accepts Collide only
    void SetupAcceptedMessages() override;
    /// reports a projectile's contact while destructable
    void HandleMessage(Message::Msg* msg) override;
    /// adds UniqueObstacleID to the categories
    void SetupCategoryAttrs() override;
    /// reads destructable and health, takes the next obstacle id
    void OnLoad() override;

    /// a shot's damage, while destructable
    void TakeDamage(int damage);
    /// number the next loaded obstacle 0 again
    static void ResetObstacleCounter();

private:
    /// swap in the destroyed graphics and physics
    void DestroyObstacle();

    bool destructable;
    int health;
    static int ObstacleCounter;
};
FrameworkRegisterClass(ObstacleProperty);
} // namespace Properties
