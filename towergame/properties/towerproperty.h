#pragma once
//------------------------------------------------------------------------------
//  Properties::TowerProperty
//
//  A player's cannon tower: five part entities, the tuning from the tower's
//  attributes, its ammunition, turret and barrel turning toward the aim,
//  the HUD while it has the focus, firing, received shots, damage and the
//  destruction into rubble. targetYaw and targetPitch are written by aim
//  records of other players as well as by the own aim.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "properties/ammunition.h"

namespace Message
{
class Collide;
class TowerSetTransform;
} // namespace Message

namespace VFX
{
class SoundEffect;
}

namespace Properties
{
class TowerProperty : public Game::Property
{
    FrameworkDeclareClass(TowerProperty);

public:
    /// how far ahead of the muzzle a shot starts
    static const float ProjectileDistance;
    /// the muzzle from the barrel's pivot while the tower looks along +z with its barrel level
    static const vector3 InitialMuzzleOffset;

    /// constructor: no parts, every number 0, the flags false
    TowerProperty();
    /// deletes the parts and releases the ammunition entities
    ~TowerProperty() override;

    /// accepts the tower messages
    void SetupAcceptedMessages() override;
    /// placement, collisions, visibility, occupation, ammunition levels, Tornlober and firing barrel
    void HandleMessage(Message::Msg* msg) override;
    /// adds TornloberOffset and FirePowerBarStartAngle
    void SetupCategoryAttrs() override;
    /// registers for the begin-frame callback
    void SetupCallbacks() override;
    /// builds the parts, the ammunition and reads the tuning
    void OnLoad() override;
    /// turning, recoil and reload bar, and the sight while the tower has the camera
    void OnBeginFrame() override;

    /// move the aim by a mouse movement, within the limits
    void Aim(float dx, float dy);
    /// the tower became the player's controlled tower
    void OnGainControl();
    /// the tower stopped being the player's controlled tower
    void OnLoseControl();
    /// show or hide the sight and the crosshair
    void SetSightVisible(bool visible);
    /// place the sight at the barrel and the crosshair on screen
    void UpdateSight();
    /// turn the HUD's fire-power needle to a power and shake the tower a little
    void ShowFirePower(float power);
    /// send the aim to the other players
    void SendAim();
    /// send the camera vectors and the ammunition levels to the other players
    void SendTowerState();
    /// the tower index of the tower's name
    int GetTowerIndex() const;
    /// true with a shell of the current kind, neither recoiling nor reloading
    bool CanFire();
    /// shells left of the current kind
    int GetAmmoCount() const;
    /// shells left of a kind
    int GetAmmoCount(int kind) const;
    /// the current kind's charge per second of holding the fire button
    float GetChargeTimeModifier() const;
    /// choose an ammunition kind; true when it differs from the current one
    bool SelectAmmo(int kind);
    /// the current ammunition kind
    int GetCurrentAmmoKind() const;

    /// fire a shot of the current kind with a power, raised to the minimum
    void Fire(float power);
    /// create the entity of a received shot; null for an unknown kind
    static Ptr<Game::Entity> SpawnShot(int clientId, int sequence, int kind, int towerIndex, int ownerTeamIndex,
                                       const vector3& velocity, const vector3& position, float distance);
    /// kick the aim randomly by up to an amount on each axis
    void Jitter(float amount);
    /// start a reload by hand; true when it started
    bool Reload();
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
    /// the yaw the turret shows
    float GetCurrentYaw() const;
    /// the pitch the barrel shows
    float GetCurrentPitch() const;
    /// the lowest fire power
    float GetMinFirePower() const;
    /// the highest fire power
    float GetMaxFirePower() const;
    /// true from a shot until the recoil time is over
    bool IsRecoiling() const;
    /// the current health
    float GetHealth() const;
    /// the health at load
    int GetMaxHealth() const;
    /// the client id of the last attacker
    int GetLastAttacker() const;
    /// true once the tower was destroyed
    bool IsDestroyed() const;
    /// true while a player's Tornlober occupies the tower
    bool IsOccupied() const;
    /// the Tornlober that arrived at the tower, null when none or it left
    Game::Entity* GetTornlober() const;
    /// the part entities: base, turret, top, barrel, sight
    Game::Entity* GetPart(int index) const;
    /// the muzzle relative to the barrel
    const vector3& GetMuzzleOffset() const;

private:
    /// create and attach the five parts and the sounds
    void BuildParts();
    /// read the tuning attributes
    void ReadTuning();
    /// turn the current angles toward the target
    void UpdateRotation();
    /// end the recoil and show the reload progress
    void UpdateRecoilAndReloadBar();
    /// move the parts with the tower
    void OnTowerSetTransform(Message::TowerSetTransform* msg);
    /// on the host, report a shot that hit the tower
    void OnCollide(Message::Collide* msg);
    /// show the firing barrel
    void OnFireTower();
    /// turn into rubble
    void Destroy();
    /// the controlled tower was destroyed
    void OnOwnTowerDestroyed();
    /// true when the tower entity has the camera focus
    bool HasCameraFocus() const;
    /// true when the tower entity is the match client's current tower
    bool IsCurrentTower() const;
    /// start a sound effect at an entity, with a duration when positive
    static Ptr<VFX::SoundEffect> StartSound(const char* name, Game::Entity* entity, double duration);
    /// give a part another graphics resource and reload it
    static void SetPartGraphics(Game::Entity* part, const nString& resource);
    /// true while a sound exists and plays
    static bool IsPlaying(const Ptr<VFX::SoundEffect>& sound);

    int lastAttacker;
    Ptr<Game::Entity> baseEntity;
    Ptr<Game::Entity> turretEntity;
    Ptr<Game::Entity> topEntity;
    Ptr<Game::Entity> barrelEntity;
    Ptr<Game::Entity> sightEntity;
    float targetYaw;
    float targetPitch;
    float maxYaw;
    float minYaw;
    float maxPitch;
    float minPitch;
    float aimScaleX;
    float aimScaleY;
    float turnRateX;
    float turnRateY;
    float currentYaw;
    float currentPitch;
    float fireShakeIntensity;
    float fireShakeRange;
    float fireShakeDuration;
    vector3 barrelOffset;
    float maxFirePower;
    float minFirePower;
    float firePowerTweak;
    bool recoiling;
    double recoilStart;
    double recoilTime;
    float projectileDistance;
    vector3 muzzleOffset;
    double lastFrameTime;
    float health;
    int maxHealth;
    Ptr<VFX::SoundEffect> rotationLongSound;
    Ptr<VFX::SoundEffect> rotationShortSound;
    float turnedYaw;
    float turnedPitch;
    float savedTurnedYaw;
    float savedTurnedPitch;
    bool occupied;
    Ammunition ammunition;
    Game::Entity* tornlober;
    float firePowerSweep;
    Ptr<VFX::SoundEffect> changeAmmoSound;
    bool transformInitialised;
    bool destroyed;
};
FrameworkRegisterClass(TowerProperty);
} // namespace Properties
