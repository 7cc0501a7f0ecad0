// Minimal: keeps aim, occupied flag and the Tornlober notice, moves its entity on TowerSetTransform, and journals shots (created bare by template, named and attached), damage, reload starts and ammunition levels; no parts, tuning, turning, firing, ammunition, damage or destruction yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::TowerProperty
//
//  The behaviour of a tower entity: aim, firing, damage and the Tornlober
//  standing on it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/vector3.h"

namespace Properties
{
class TowerProperty : public Game::Property
{
    FrameworkDeclareClass(TowerProperty);

public:
    /// constructor: free, aim 0
    TowerProperty();

    /// accepts the tower messages
    void SetupAcceptedMessages() override;
    /// placement, occupation, ammunition levels and Tornlober notices
    void HandleMessage(Message::Msg* msg) override;

    /// create the entity of a received shot; null for an unknown kind
    static Ptr<Game::Entity> SpawnShot(int clientId, int sequence, int kind, int towerIndex, int ownerTeamIndex,
                                       const vector3& velocity, const vector3& position, float distance);
    /// a reload of the tower's ammunition began
    void OnReloadStart();
    /// apply damage from an attacker's shot
    void TakeDamage(int damage, int attacker);

    /// set the yaw the tower turns to
    void SetTargetYaw(float yaw);
    /// the yaw the tower turns to
    float GetTargetYaw() const;
    /// set the pitch the tower turns to
    void SetTargetPitch(float pitch);
    /// the pitch the tower turns to
    float GetTargetPitch() const;
    /// true while a player's Tornlober occupies the tower
    bool IsOccupied() const;
    /// the Tornlober that arrived at the tower, null when none or it left
    Game::Entity* GetTornlober() const;

private:
    float targetYaw;
    float targetPitch;
    Game::Entity* tornlober;
    bool occupied;
};
FrameworkRegisterClass(TowerProperty);
} // namespace Properties
