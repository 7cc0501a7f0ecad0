//------------------------------------------------------------------------------
//  properties/towerproperty.cc
//------------------------------------------------------------------------------
#include "properties/towerproperty.h"
#include "application/app.h"
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "gamestate_battle.h"
#include "gamestate_switchtower.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "kernel/ntimeserver.h"
#include "loader/entitydataerror.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "mathlib/nmath.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/netmessages.h"
#include "properties/ammolevels.h"
#include "properties/capsuleproperty.h"
#include "properties/firetower.h"
#include "properties/graphicsproperty.h"
#include "properties/occupied.h"
#include "properties/projectilephysicsproperty.h"
#include "properties/tornlobermoveto.h"
#include "properties/towersettransform.h"
#include "towerhud.h"
#include "util/rand15.h"
#include "vfx/shakeeffect.h"
#include "vfx/soundeffect.h"
#include "vfx/vfxserver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Properties
{
// Runs a tower built from five separate entities: base, turret, top, barrel and sight. Aim and
// Jitter move the target angles, and in the frame callback UpdateRotation brings the current
// angles after them at a limited rate and passes the new transforms to the parts. Fire sends a
// shot to the network and starts a recoil or a reload; SpawnShot creates the entities of a shot.
// On the host OnCollide reports hits, and TakeDamage lowers the health until Destroy replaces the
// tower with rubble. OnLoad must have built the parts and read the tuning before these steps can
// work.
FrameworkImplementClass(Properties::TowerProperty, Game::Property);

namespace
{
const float Pi = 3.1415927f;
const float TwoPi = 6.2831855f;
const vector3 Up(0.0f, 1.0f, 0.0f);
/// the sight and the crosshair sit this far above the barrel
const vector3 SightLift(0.0f, 1.617f, 0.0f);
/// the shot templates of the category "Projectile" by ammunition kind
const char* const ShotTemplates[Ammunition::NumKinds] = { "Projectile", "Smoke", "Flak" };
/// seconds a play state shows only the world after the controlled tower was destroyed
const double OwnTowerLossWait = 5.0;

/// clamp testing the lower bound first
float
ClampLowFirst(float v, float lo, float hi)
{
    // The order counts when the limits are crossed: for v = 0, lo = 1 and hi = -1 the result is 1,
    // because the lower bound is tested first.
    if (v < lo)
    {
        return lo;
    }
    if (v > hi)
    {
        return hi;
    }
    return v;
}

/// send a message to an entity when there is one
void
SendTo(Game::Entity* entity, Message::Msg* msg)
{
    // A null entity is skipped quietly, so callers can pass parts that have not been built or an
    // absent target without testing them.
    if (0 != entity)
    {
        entity->GetDispatcher()->HandleMessage(msg);
    }
}

/// send a message to a part when it exists
void
SendTo(const Ptr<Game::Entity>& entity, Message::Msg* msg)
{
    SendTo(entity.GetRaw(), msg);
}

/// send an UpdateTransform to an entity when there is one
void
SendUpdateTransform(Game::Entity* entity, const matrix44& m)
{
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetTransform(m);
    SendTo(entity, update);
}

/// send an UpdateTransform to a part when it exists
void
SendUpdateTransform(const Ptr<Game::Entity>& entity, const matrix44& m)
{
    SendUpdateTransform(entity.GetRaw(), m);
}

/// the two decimal numbers of a tower name "team:index"
void
SplitTowerName(const nString& name, int& teamIndex, int& towerIndex)
{
    // "1:3" gives team 1 and tower 3. Without a colon the tower index is 0, and text that does not
    // start with a number gives 0 as well.
    const char* text = name.Get();
    teamIndex = std::atoi(text);
    const char* colon = std::strchr(text, ':');
    towerIndex = colon ? std::atoi(colon + 1) : 0;
}

/// the Pickable attribute, registered at run time by the static database
void
SetShotPickable(Game::Entity* entity, const char* text)
{
    const nString pickable("Pickable");
    // The attribute exists once the database has registered it, so its name is tested before an id
    // is made from it. On a client that is not hosting, the given text is replaced by
    // "ClientProjectile".
    if (Attr::AttrId::IsValidName(pickable))
    {
        entity->SetString(Attr::StringAttrId(pickable), GameClient::Instance()->IsHosting() ? text : "ClientProjectile");
    }
}

/// an identity matrix at a position
matrix44
TranslationAt(const vector3& position)
{
    matrix44 m;
    m.SetPosition(position);
    return m;
}

/// the impulse that starts a shot's physics body
void
SendLaunchImpulse(Game::Entity* entity, const vector3& velocity, const vector3& position)
{
    Ptr<Message::ApplyImpulseAtPos> impulse = Message::ApplyImpulseAtPos::Create();
    impulse->SetImpulse(velocity);
    impulse->SetPosition(position);
    // An impulse of mass times velocity changes the speed of a body by exactly that velocity, so
    // light and heavy shots start equally fast.
    impulse->SetMultiplyByMass(true);
    SendTo(entity, impulse);
}

/// create a visual effect by name and start it
void
StartEffect(const char* name, const matrix44& transform)
{
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    Ptr<VFX::Effect> effect = vfx->CreateEffect(name, transform);
    // CreateEffect can return an empty pointer, and then nothing is started.
    if (effect.isvalid())
    {
        vfx->AttachEffect(effect);
    }
}

/// the explosive, smoke or flak shell entity of a received shot, attached and launched
Ptr<Game::Entity>
SpawnShotEntity(int clientId, int sequence, int kind, const vector3& velocity, const vector3& position,
                float distance)
{
    vector3 dir = velocity;
    dir.Normalize();
    // The shot starts a little way along its flight. From (0, 10, 0) with velocity (0, 0, 30) and
    // distance 1.5 it starts at (0, 10, 1.5).
    const vector3 spawnPos = position + dir * distance;
    Ptr<Game::Entity> shot = Managers::FactoryManager::Instance()->CreateEntityByTemplate(
        "Projectile", ShotTemplates[kind], Game::Entity::LivePool);
    SetShotPickable(shot, (2 == kind) ? "DummyProjectile" : "Projectile");
    shot->SetTransform(TranslationAt(spawnPos), true);
    nString name;
    // The name of a shot is the id of the client that fired it. OnCollide turns it back into a
    // number to name the shooter, so the format must stay a plain decimal.
    name.Format("%d", clientId);
    shot->SetString(Attr::Name, name);
    shot->SetInt(Attr::ProjectileID, sequence);
    if (0 == kind)
    {
        shot->SetString(Attr::SoundResource, "Projectile_Whistle");
    }
    matrix44 muzzle = TranslationAt(position);
    // The velocity serves as the up vector and a direction across it as the line of sight, so the
    // smoke's up axis points along the shot.
    muzzle.LookAt(position + velocity.FindOrtho(), velocity);
    StartEffect("tower_muzzle_smoke", muzzle);
    // The entity is attached before the impulse is sent, because the impulse is meant for the
    // physics body of an entity in the world.
    Managers::EntityManager::Instance()->AttachEntity(shot);
    SendLaunchImpulse(shot, velocity, spawnPos);
    return shot;
}

/// the flak shell's trigger volume, on the host only
void
SpawnFlakTrigger(int sequence, const vector3& velocity, const vector3& spawnPos)
{
    nString name;
    // The shell's sequence number in the name ties the trigger to its shell. It also gets the
    // shell's start position and velocity, so both set out together.
    name.Format("AntiProjectile:%d", sequence);
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, TranslationAt(spawnPos)));
    attrs.Append(Attr::Attribute(Attr::Name, name));
    attrs.Append(Attr::Attribute(Attr::Physics, nString("towers/antiprojectile")));
    attrs.Append(Attr::Attribute(Attr::Graphics, nString("towers/antiprojectile")));
    Ptr<Game::Entity> trigger =
        Managers::FactoryManager::Instance()->CreateEntityByAttrs("AntiProjectile", attrs, Game::Entity::LivePool);
    const nString pickable("Pickable");
    if (Attr::AttrId::IsValidName(pickable))
    {
        trigger->SetString(Attr::StringAttrId(pickable), "AntiProjectile");
    }
    Managers::EntityManager::Instance()->AttachEntity(trigger);
    SendLaunchImpulse(trigger, velocity, spawnPos);
}

/// the spent capsule kicked out sideways behind the muzzle
void
SpawnCapsule(const vector3& velocity, const vector3& position)
{
    vector3 v = velocity;
    v.Normalize();
    // The capsule appears 3 units behind the muzzle position, measured against the direction of
    // flight.
    const vector3 start = position - v * 3.0f;
    Ptr<Game::Entity> capsule =
        Managers::FactoryManager::Instance()->CreateEntityByTemplate("Capsule", "Capsule", Game::Entity::LivePool);
    const nString pickable("Pickable");
    if (Attr::AttrId::IsValidName(pickable))
    {
        capsule->SetString(Attr::StringAttrId(pickable), "Capsule");
    }
    matrix44 at = TranslationAt(start);
    at.LookAt(position, Up);
    capsule->SetTransform(at, true);
    Managers::EntityManager::Instance()->AttachEntity(capsule);
    vector3 ejection = v;
    // A quarter turn about an axis across the flight line makes the vector perpendicular to that
    // line; the 155 degrees then swing it round the line to one side.
    ejection.Rotate(vector3::Cross(v, Up), -1.5707964f);
    ejection.Rotate(v, 155.0f * Pi / 180.0f);
    ejection.Normalize();
    CapsuleProperty* prop = static_cast<CapsuleProperty*>(capsule->FindProperty(CapsuleProperty::RTTI));
    if (prop)
    {
        prop->Launch(ejection * 9.0f, start);
    }
}

/// the firing tower shows its firing barrel
void
SendFireTower(int ownerTeamIndex, int towerIndex)
{
    nString name;
    name.Format("%d:%d", ownerTeamIndex, towerIndex);
    // the rows of towers that left the world keep their names: look at every row, not only the first
    const Util::Array<Ptr<Game::Entity>> towers =
        Managers::EntityManager::Instance()->GetEntitiesByAttr(Attr::Attribute(Attr::Name, name), true, false);
    // When no tower of that name is found the message is dropped, and the shot itself is not
    // affected.
    if (!towers.IsEmpty())
    {
        Ptr<Message::FireTower> fire = Message::FireTower::Create();
        SendTo(towers[0], fire);
    }
}

/// the rubble a destroyed tower leaves
void
SpawnRubble(const matrix44& transform, const nString& name)
{
    Ptr<Game::Entity> rubble = Managers::FactoryManager::Instance()->CreateEntityByTemplate(
        "DestroyedTower", "DestroyedTower", Game::Entity::LivePool);
    const nString pickable("Pickable");
    if (Attr::AttrId::IsValidName(pickable))
    {
        rubble->SetString(Attr::StringAttrId(pickable), "SmallObstacle");
    }
    rubble->SetTransform(transform, true);
    // The tower's name is kept in RubbleName and not written to Name, which SendFireTower searches
    // to find a tower.
    rubble->SetString(Attr::RubbleName, name);
    Managers::EntityManager::Instance()->AttachEntity(rubble);
}
} // namespace

// ReadTuning copies this into projectileDistance, and Fire sends it with the shot as the gap
// between muzzle and starting point.
const float TowerProperty::ProjectileDistance = 1.5f;
// This is the muzzle seen from the barrel's position before the tower has turned. ReadTuning
// copies it, and the copy is then rotated with the tower and the barrel.
const vector3 TowerProperty::InitialMuzzleOffset(0.0f, 1.5f, 3.5f);

// The zeros hold until OnLoad reads the tuning from the attributes. With maxHealth still 0 the
// health fraction cannot be formed, so damage and control belong after loading.
TowerProperty::TowerProperty() :
    lastAttacker(0),
    targetYaw(0.0f),
    targetPitch(0.0f),
    maxYaw(0.0f),
    minYaw(0.0f),
    maxPitch(0.0f),
    minPitch(0.0f),
    aimScaleX(0.0f),
    aimScaleY(0.0f),
    turnRateX(0.0f),
    turnRateY(0.0f),
    currentYaw(0.0f),
    currentPitch(0.0f),
    fireShakeIntensity(0.0f),
    fireShakeRange(0.0f),
    fireShakeDuration(0.0f),
    maxFirePower(0.0f),
    minFirePower(0.0f),
    firePowerTweak(0.0f),
    recoiling(false),
    recoilStart(0.0),
    recoilTime(0.0),
    projectileDistance(0.0f),
    lastFrameTime(0.0),
    health(0.0f),
    maxHealth(0),
    turnedYaw(0.0f),
    turnedPitch(0.0f),
    savedTurnedYaw(0.0f),
    savedTurnedPitch(0.0f),
    occupied(false),
    tornlober(nullptr),
    firePowerSweep(5.9341197f),
    transformInitialised(false),
    destroyed(false)
{
}

// The tower owns its parts and deletes them here. The entity manager may already be gone when the
// program shuts down, so its presence is tested first; without it the pointers are just cleared
// and the ammunition is not released.
TowerProperty::~TowerProperty()
{
    Managers::EntityManager* entityManager =
        Managers::EntityManager::HasInstance() ? Managers::EntityManager::Instance() : nullptr;
    for (Ptr<Game::Entity>* part :
         { &this->baseEntity, &this->turretEntity, &this->barrelEntity, &this->topEntity, &this->sightEntity })
    {
        if (part->isvalid() && entityManager)
        {
            entityManager->DeleteEntity(*part);
        }
        *part = nullptr;
    }
    if (entityManager)
    {
        this->ammunition.Release();
    }
}

void
TowerProperty::SetupAcceptedMessages()
{
    // These ids match the branches of HandleMessage. A new branch there needs its id here too, or
    // the message does not count as accepted.
    this->AcceptMessage(Message::TowerSetTransform::Id);
    this->AcceptMessage(Message::Collide::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    this->AcceptMessage(Message::Occupied::Id);
    this->AcceptMessage(Message::AmmoLevels::Id);
    this->AcceptMessage(Message::TornloberMoveTo::Id);
    this->AcceptMessage(Message::FireTower::Id);
    Game::Property::SetupAcceptedMessages();
}

void
TowerProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::TowerSetTransform::Id))
    {
        this->OnTowerSetTransform(static_cast<Message::TowerSetTransform*>(msg));
    }
    else if (msg->CheckId(Message::Collide::Id))
    {
        this->OnCollide(static_cast<Message::Collide*>(msg));
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        // The sight is left out on purpose of this loop: its visibility follows control of the
        // tower through SetSightVisible and not the visibility of the model.
        for (Game::Entity* part : { this->baseEntity.GetRaw(), this->turretEntity.GetRaw(), this->topEntity.GetRaw(),
                                    this->barrelEntity.GetRaw() })
        {
            SendTo(part, msg);
        }
    }
    else if (msg->CheckId(Message::Occupied::Id))
    {
        this->occupied = (0 != static_cast<Message::Occupied*>(msg)->GetOccupied());
    }
    else if (msg->CheckId(Message::AmmoLevels::Id))
    {
        this->ammunition.OnAmmoLevels(static_cast<Message::AmmoLevels*>(msg));
    }
    else if (msg->CheckId(Message::TornloberMoveTo::Id))
    {
        // The target is remembered so that OnTowerSetTransform can carry it along; a null target
        // ends that.
        this->tornlober = static_cast<Message::TornloberMoveTo*>(msg)->GetTarget();
    }
    else if (msg->CheckId(Message::FireTower::Id))
    {
        this->OnFireTower();
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
TowerProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attr::TornloberOffset);
    categoryManager->AddCategoryAttr(Attr::FirePowerBarStartAngle);
}

void
TowerProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
}

void
TowerProperty::OnLoad()
{
    Game::Property::OnLoad();
    // The order matters: ReadTuning selects the default kind in the ammunition, so Init has to
    // come before it.
    this->BuildParts();
    this->ammunition.Init(this->GetEntity());
    this->ReadTuning();
}

void
TowerProperty::OnBeginFrame()
{
    // The rotation comes first because the sight is placed from the barrel's transform, which this
    // call may change.
    this->UpdateRotation();
    this->UpdateRecoilAndReloadBar();
    if (this->HasCameraFocus())
    {
        this->UpdateSight();
        this->ammunition.UpdateHudCounts();
    }
}

void
TowerProperty::Aim(float dx, float dy)
{
    // The step is limited, not the sum. With a target yaw of 0.9 and a maximum of 1.0, a step of
    // 0.3 is cut to 0.1. The minus sign makes a positive dx lower the yaw.
    const float yawStep = ClampLowFirst(-dx * this->aimScaleX, this->minYaw - this->targetYaw,
                                        this->maxYaw - this->targetYaw);
    const float pitchStep = ClampLowFirst(dy * this->aimScaleY, this->minPitch - this->targetPitch,
                                          this->maxPitch - this->targetPitch);
    this->targetYaw += yawStep;
    this->targetPitch += pitchStep;
    if (this->targetYaw > TwoPi)
    {
        this->targetYaw -= TwoPi;
    }
    if (this->targetYaw < -TwoPi)
    {
        this->targetYaw += TwoPi;
    }
    Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
    // The camera receives the limited steps, so it stops turning at the same moment as the aim
    // when a limit is reached. TowerCameraProperty on the same entity handles the message.
    orbit->SetHorizontal(yawStep);
    orbit->SetVertical(pitchStep);
    SendTo(this->GetEntity(), orbit);
}

void
TowerProperty::OnGainControl()
{
    this->UpdateSight();
    this->ammunition.UpdateHudCounts();
    TowerHud* hud = TowerHud::Instance();
    if (this->ammunition.IsReloading())
    {
        hud->SetReloadBackgroundVisible(true);
    }
    hud->SetBarsEnabled(true);
    hud->StartBarMove(this->health / (float)this->maxHealth);
    // SelectAmmo marks the chosen kind on the HUD just for the client's current tower, so this
    // tower must be made current first. The kind itself does not change here, so no sound is
    // played.
    GameClient::Instance()->SetCurrentTowerEntity(this->GetEntity());
    this->SelectAmmo(this->ammunition.GetCurrentKind());
    this->SetSightVisible(true);
}

void
TowerProperty::OnLoseControl()
{
    TowerHud* hud = TowerHud::Instance();
    for (int kind = 0; kind < Ammunition::NumKinds; kind++)
    {
        hud->ShowAmmoNormal(kind);
    }
    this->ammunition.UpdateHudCounts();
    this->ShowFirePower(0.0f);
    // TowerInputProperty thins out its aim reports, so the last movement may not have been sent
    // yet. This report gives the final target angles before control ends.
    this->SendAim();
    hud->SetBarsEnabled(false);
    this->SendTowerState();
    hud->SetReloadBackgroundVisible(false);
    hud->HideCrosshair();
    this->SetSightVisible(false);
}

void
TowerProperty::SetSightVisible(bool visible)
{
    Ptr<Message::GfxSetVisible> msg = Message::GfxSetVisible::Create();
    msg->SetVisible(visible);
    // The sight in the world and the crosshair on the HUD are switched together. BuildParts calls
    // this as well, so the HUD must exist when a tower loads.
    SendTo(this->sightEntity, msg);
    if (visible)
    {
        TowerHud::Instance()->ShowCrosshair();
    }
    else
    {
        TowerHud::Instance()->HideCrosshair();
    }
}

void
TowerProperty::UpdateSight()
{
    if (!this->barrelEntity.isvalid())
    {
        return;
    }
    const matrix44& barrel = this->barrelEntity->GetTransform();
    vector3 axis = barrel.GetZAxis();
    axis.Normalize();
    // A barrel at (0, 10, 0) pointing along (0, 0, 1) puts the sight at (0, 11.617, 8).
    const vector3 sightPos = barrel.GetPosition() + SightLift + axis * 8.0f;
    matrix44 sight = TranslationAt(sightPos);
    sight.LookAt(sightPos + axis, Up);
    SendUpdateTransform(this->sightEntity, sight);

    Graphics::CameraEntity* camera =
        Graphics::Server::HasInstance() ? Graphics::Server::Instance()->GetCamera() : nullptr;
    if (0 == camera)
    {
        return;
    }
    const matrix44& view = camera->GetTransform();
    // The camera's line of sight is flattened to the ground plane and then tilted by the target
    // pitch. The crosshair therefore shows where the player aims, even while the barrel is still
    // turning there.
    vector3 d = -view.GetZAxis();
    d.y = 0.0f;
    d.Normalize();
    d.Rotate(view.GetXAxis(), -this->targetPitch);
    const vector3 q = barrel.GetPosition() + SightLift + d * 25.0f;
    // In view space the camera looks along negative z, so a negative z means the point is in
    // front. A point behind the camera would be projected to a misleading place.
    if (camera->GetView().TransformCoord(q).z < 0.0f)
    {
        const vector3 projected = camera->GetViewProjection().TransformCoord(q);
        // Projected y runs from 1 at the top to -1 at the bottom, and screen y from 0 to 1, so a
        // projected y of 0.2 becomes 0.4. The crosshair stays in the middle horizontally.
        const vector2 screen(0.5f, 0.5f - 0.5f * projected.y);
        TowerHud* hud = TowerHud::Instance();
        if (!hud->IsOnCrosshair(screen))
        {
            hud->SetCrosshairPosition(screen.x, screen.y);
        }
    }
}

void
TowerProperty::ShowFirePower(float power)
{
    // The fraction is kept within 0 and 1, and a maximum of 0 gives 0 instead of a division by
    // zero. A power of 25 with a maximum of 50 gives 0.5.
    const float f = (this->maxFirePower > 0.0f) ? Math::Clamp(power / this->maxFirePower, 0.0f, 1.0f) : 0.0f;
    if (1.0f != f)
    {
        const float start = this->GetEntity()->GetFloat(Attr::FirePowerBarStartAngle);
        TowerHud::Instance()->SetFirePowerNeedleAngle(start - f * this->firePowerSweep);
    }
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    // The strength of the shake grows with the fraction, from 0 without power to 0.01 at full
    // power.
    Ptr<VFX::ShakeEffect> shake = vfx->CreateShakeEffect(matrix44(), 100.0f, 0.01f, f * 0.01f);
    shake->SetEntity(this->GetEntity());
    vfx->AttachEffect(shake);
}

void
TowerProperty::SendAim()
{
    GameClient* client = GameClient::Instance();
    NetMessage::TowerAim aim;
    aim.header.clientId = client->GetOwnClientId();
    aim.towerIndex = client->TowerIndexFromName(this->GetEntity()->GetString(Attr::Name));
    aim.teamIndex = client->GetOwnTeamIndex();
    // The target angles are sent, not the current ones, which may still lag behind them.
    aim.targetYaw = this->targetYaw;
    aim.targetPitch = this->targetPitch;
    client->Send(&aim);
}

void
TowerProperty::SendTowerState()
{
    Game::Entity* tower = this->GetEntity();
    GameClient* client = GameClient::Instance();
    NetMessage::TowerState state;
    state.header.clientId = client->GetOwnClientId();
    state.towerIndex = this->GetTowerIndex();
    state.teamIndex = client->GetOwnTeamIndex();
    const vector3 position = tower->GetVector3(Attr::TowerCameraPosition);
    const vector3 offset = tower->GetVector3(Attr::TowerCameraOffset);
    const vector3 lookat = tower->GetVector3(Attr::TowerCameraLookatDirection);
    // The nine floats are three vectors in a row, starting at 0, 3 and 6. Each array in the
    // message must hold exactly three floats, because its size decides how much is copied.
    const float vectors[9] = { position.x, position.y, position.z, offset.x, offset.y,
                               offset.z,   lookat.x,   lookat.y,   lookat.z };
    std::memcpy(state.cameraPosition, &vectors[0], sizeof(state.cameraPosition));
    std::memcpy(state.cameraOffset, &vectors[3], sizeof(state.cameraOffset));
    std::memcpy(state.cameraLookatDirection, &vectors[6], sizeof(state.cameraLookatDirection));
    Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
    // The message is a question here: the tower sends it to itself, HandleMessage hands it to the
    // ammunition, and the levels are read from the same message afterwards.
    levels->SetQuery(true);
    SendTo(tower, levels);
    for (int kind = 0; kind < Ammunition::NumKinds; kind++)
    {
        state.ammoLevels[kind] = levels->GetLevel(kind);
    }
    client->Send(&state);
}

int
TowerProperty::GetTowerIndex() const
{
    int teamIndex = 0;
    int towerIndex = 0;
    SplitTowerName(this->GetEntity()->GetString(Attr::Name), teamIndex, towerIndex);
    return towerIndex;
}

bool
TowerProperty::CanFire()
{
    // Fire tests the recoil and the reload again but not the count, so callers must ask here
    // before they fire.
    return (this->ammunition.GetCurrentCount() >= 1) && !this->recoiling && !this->ammunition.IsReloading();
}

int
TowerProperty::GetAmmoCount() const
{
    return this->ammunition.GetCurrentCount();
}

int
TowerProperty::GetAmmoCount(int kind) const
{
    return this->ammunition.GetCount(kind);
}

float
TowerProperty::GetChargeTimeModifier() const
{
    return this->ammunition.GetChargeTimeModifier();
}

bool
TowerProperty::SelectAmmo(int kind)
{
    // This is also the return value. It tells whether another kind was asked for, even when a
    // recoil suppresses the sound and the needle reset.
    const bool changed = (kind != this->ammunition.GetCurrentKind());
    if (!this->recoiling && changed)
    {
        this->ShowFirePower(0.0f);
        // The first change plays its sound in any case. Later ones play it when the previous sound
        // has ended and no reload is running, so quick changes do not pile up sounds.
        if (!this->changeAmmoSound.isvalid() ||
            (!this->changeAmmoSound->IsPlaying() && !this->ammunition.IsReloading()))
        {
            this->changeAmmoSound = StartSound("Change_Ammo", this->barrelEntity, 0.5);
        }
    }
    // This runs even when the kind is unchanged, and the marks below are then drawn afresh.
    // OnGainControl and Reload rely on that to refresh the HUD.
    this->ammunition.SetCurrent(kind);
    if (this->IsCurrentTower())
    {
        TowerHud* hud = TowerHud::Instance();
        for (int k = 0; k < Ammunition::NumKinds; k++)
        {
            hud->ShowAmmoNormal(k);
        }
        // A kind that has run out is not marked as chosen, although it is the current one.
        if (this->ammunition.GetCurrentCount() > 0)
        {
            hud->ShowAmmoChosen(kind);
        }
    }
    return changed;
}

int
TowerProperty::GetCurrentAmmoKind() const
{
    return this->ammunition.GetCurrentKind();
}

void
TowerProperty::Fire(float power)
{
    if (this->ammunition.IsReloading() || this->recoiling)
    {
        return;
    }
    // A very short charge still gives a usable shot: with a minimum of 5, a power of 2 becomes 5.
    // The upper limit is not applied here; PowerFromCharge has done that for the player's shots.
    power = std::max(power, this->minFirePower);
    const matrix44& transform = this->GetEntity()->GetTransform();
    // The shot follows the current angles and not the target, so it leaves where the barrel points
    // now. The pitch must come before the yaw, because it turns about the tower's own x axis,
    // which no longer lies across the direction once the yaw is applied.
    vector3 direction = transform.GetZAxis();
    direction.Rotate(transform.GetXAxis(), this->currentPitch);
    direction.Rotate(Up, this->currentYaw);
    direction.Normalize();
    const vector3 velocity = direction * power;
    const vector3 muzzle = this->barrelEntity->GetTransform().GetPosition() + this->muzzleOffset;

    // No shot entity is created here. The shot goes out as a message that carries what SpawnShot
    // needs, and kind, tower and team must fit into a signed byte.
    GameClient* client = GameClient::Instance();
    NetMessage::Shot shot;
    shot.header.clientId = client->GetOwnClientId();
    shot.velocity[0] = velocity.x;
    shot.velocity[1] = velocity.y;
    shot.velocity[2] = velocity.z;
    shot.origin[0] = muzzle.x;
    shot.origin[1] = muzzle.y;
    shot.origin[2] = muzzle.z;
    shot.shotParameter = this->projectileDistance;
    shot.ammoKind = (int8_t)this->ammunition.GetCurrentKind();
    shot.towerIndex = (int8_t)this->GetTowerIndex();
    shot.teamIndex = (int8_t)client->GetOwnTeamIndex();
    client->Send(&shot);

    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    // Duration and strength grow with the power of the shot, while the range stays the same.
    Ptr<VFX::ShakeEffect> shake = vfx->CreateShakeEffect(matrix44(), this->fireShakeRange,
                                                         power * this->fireShakeDuration,
                                                         power * this->fireShakeIntensity);
    shake->SetEntity(this->barrelEntity);
    vfx->AttachEffect(shake);
    // The kick moves the aim at random: a power of 20 gives a jitter of up to 1 unit of mouse
    // movement either way.
    this->Jitter(power * 0.05f);
    this->ammunition.Consume();
    this->ammunition.UpdateHudCounts();
    // Consume may have started a reload, which blocks firing by itself, so the new state is sent
    // and no recoil begins. Otherwise the recoil blocks the next shot until TowerRecoilTime has
    // passed.
    if (this->ammunition.IsReloading())
    {
        this->SendTowerState();
    }
    else
    {
        this->recoiling = true;
        this->recoilStart = nTimeServer::Instance()->GetTime();
        StartSound("Tower_Canon_Recoil", this->barrelEntity, 0.0);
    }
}

Ptr<Game::Entity>
TowerProperty::SpawnShot(int clientId, int sequence, int kind, int towerIndex, int ownerTeamIndex,
                         const vector3& velocity, const vector3& position, float distance)
{
    // The kind is an index into ShotTemplates, so it is tested before use. A kind such as 3 gives
    // an empty pointer, which callers must expect.
    if ((kind < 0) || (kind >= Ammunition::NumKinds))
    {
        return Ptr<Game::Entity>();
    }
    Ptr<Game::Entity> shot = SpawnShotEntity(clientId, sequence, kind, velocity, position, distance);
    if ((2 == kind) && GameClient::Instance()->IsHosting())
    {
        vector3 dir = velocity;
        dir.Normalize();
        // This is the same point that SpawnShotEntity works out for the shell; the two formulas
        // must stay alike or shell and trigger drift apart.
        SpawnFlakTrigger(sequence, velocity, position + dir * distance);
    }
    SpawnCapsule(velocity, position);
    StartSound("Tower_Canon_Fire", shot, 0.0);
    SendFireTower(ownerTeamIndex, towerIndex);
    return shot;
}

void
TowerProperty::Jitter(float amount)
{
    const float r1 = (float)Util::Rand15() / 32767.0f;
    const float r2 = (float)Util::Rand15() / 32767.0f;
    // Each random number lies between 0 and 1 and is spread over -amount to +amount: 0.75 with an
    // amount of 0.02 gives 0.01. Going through Aim keeps the aim limits and lets the camera
    // follow.
    this->Aim(-amount + 2.0f * amount * r2, -amount + 2.0f * amount * r1);
}

bool
TowerProperty::Reload()
{
    const bool wasReloading = this->ammunition.IsReloading();
    this->ammunition.StartReload();
    // StartReload may decline, and a reload may already be running. Comparing before and after
    // makes the result true just for a reload that this call began.
    const bool started = this->ammunition.IsReloading() && !wasReloading;
    if (started)
    {
        this->SendTowerState();
        this->ShowFirePower(0.0f);
        this->SelectAmmo(this->ammunition.GetCurrentKind());
    }
    return started;
}

void
TowerProperty::OnReloadStart()
{
    SetPartGraphics(this->barrelEntity.GetRaw(), "towers/tower_01_barrel_reload");
    StartSound("Tower_Canon_Reload", this->GetEntity(), 0.0);
}

void
TowerProperty::TakeDamage(int damage, int attacker)
{
    this->lastAttacker = attacker;
    if (this->destroyed || (damage <= 0))
    {
        return;
    }
    this->health -= (float)damage;
    // With a maximum of 200 and 150 left this is 75, and the HUD bar gets 0.75. The maximum must
    // not be 0.
    const float percent = this->health / (float)this->maxHealth * 100.0f;
    if (this->IsCurrentTower())
    {
        TowerHud::Instance()->StartBarMove(percent * 0.01f);
    }
    Game::Entity* tower = this->GetEntity();
    if (percent <= 0.0f)
    {
        // The host alone keeps the score, so a loss is not counted once per client. This comes
        // before Destroy, which gives the entity up for deletion.
        if (GameClient::Instance()->IsHosting())
        {
            int owner = 0;
            int towerIndex = 0;
            SplitTowerName(tower->GetString(Attr::Name), owner, towerIndex);
            GameServer::Instance()->CountTowerLost(owner);
            GameServer::Instance()->CountTowerDestroyed(this->lastAttacker, owner);
        }
        this->Destroy();
        return;
    }
    SetPartGraphics(this->topEntity.GetRaw(), "towers/tower_top_damage_1");
    nString base;
    // The damaged base keeps the team colour: ColorID 2 gives "towers/tower_base_damage_2".
    base.Format("towers/tower_base_damage_%d", tower->GetInt(Attr::ColorID));
    SetPartGraphics(this->baseEntity.GetRaw(), base);
}

void
TowerProperty::SetTargetYaw(float yaw)
{
    // The value is taken as it is, without the limits of Aim and without a CameraOrbit.
    // UpdateRotation then turns the tower towards it at the usual rate.
    this->targetYaw = yaw;
}

float
TowerProperty::GetTargetYaw() const
{
    return this->targetYaw;
}

void
TowerProperty::SetTargetPitch(float pitch)
{
    this->targetPitch = pitch;
}

float
TowerProperty::GetTargetPitch() const
{
    return this->targetPitch;
}

float
TowerProperty::GetCurrentYaw() const
{
    return this->currentYaw;
}

float
TowerProperty::GetCurrentPitch() const
{
    return this->currentPitch;
}

float
TowerProperty::GetMinFirePower() const
{
    return this->minFirePower;
}

float
TowerProperty::GetMaxFirePower() const
{
    return this->maxFirePower;
}

bool
TowerProperty::IsRecoiling() const
{
    return this->recoiling;
}

float
TowerProperty::GetHealth() const
{
    return this->health;
}

int
TowerProperty::GetMaxHealth() const
{
    return this->maxHealth;
}

int
TowerProperty::GetLastAttacker() const
{
    return this->lastAttacker;
}

bool
TowerProperty::IsDestroyed() const
{
    return this->destroyed;
}

bool
TowerProperty::IsOccupied() const
{
    return this->occupied;
}

Game::Entity*
TowerProperty::GetTornlober() const
{
    return this->tornlober;
}

Game::Entity*
TowerProperty::GetPart(int index) const
{
    // The index means 0 base, 1 turret, 2 top, 3 barrel and 4 sight. Callers depend on this order,
    // and a part that has not been built gives null.
    const Ptr<Game::Entity>* parts[] = { &this->baseEntity, &this->turretEntity, &this->topEntity,
                                         &this->barrelEntity, &this->sightEntity };
    n_assert((index >= 0) && (index < 5));
    return *parts[index];
}

const vector3&
TowerProperty::GetMuzzleOffset() const
{
    return this->muzzleOffset;
}

void
TowerProperty::BuildParts()
{
    Game::Entity* tower = this->GetEntity();
    const nString name = tower->GetString(Attr::Name);
    const matrix44 transform = tower->GetTransform();
    nString base;
    base.Format("towers/tower_base_%d", tower->GetInt(Attr::ColorID));
    struct PartDef
    {
        Ptr<Game::Entity>* part;
        const char* suffix;
        nString graphics;
    };
    // The table points at the members, so the first loop fills them directly. The second loop
    // attaches the parts once all five exist. The sight has no suffix and therefore gets no name.
    const PartDef defs[] = { { &this->baseEntity, "_Base", base },
                             { &this->turretEntity, "_Turret", "towers/tower_turret_1" },
                             { &this->topEntity, "_Top", "towers/tower_top_1" },
                             { &this->barrelEntity, "_Barrel", "towers/tower_01_barrel" },
                             { &this->sightEntity, nullptr, "placeholders/threed_sight" } };
    for (const PartDef& def : defs)
    {
        Util::Array<Attr::Attribute> attrs;
        if (def.suffix)
        {
            attrs.Append(Attr::Attribute(Attr::Name, name + def.suffix));
        }
        attrs.Append(Attr::Attribute(Attr::Graphics, def.graphics));
        attrs.Append(Attr::Attribute(Attr::Transform, transform));
        *def.part = Managers::FactoryManager::Instance()->CreateEntityByAttrs("Simpler", attrs, Game::Entity::LivePool);
    }
    for (const PartDef& def : defs)
    {
        Managers::EntityManager::Instance()->AttachEntity(*def.part);
    }
    this->SetSightVisible(false);
    this->rotationLongSound = StartSound("Tower_Rotation_Long", this->barrelEntity, 0.41);
    this->rotationShortSound = StartSound("Tower_Rotation_Short", this->barrelEntity, 0.48);
    StartSound("change_ammo", this->barrelEntity, 0.5);
}

/// a tower whose ammunition is unknown ends the program with the data error
static void
CheckTowerData(Game::Entity* tower)
{
    const nString& ammunition = tower->GetString(Attr::DefaultAmmunition);
    if (!ProjectilePhysicsProperty::IsProjectileName(ammunition))
    {
        Loader::EntityDataError::Exit(tower, Attr::DefaultAmmunition,
                                      "'" + ammunition + "' is no ammunition (Projectile, Smoke or Flak)");
    }
}

void
TowerProperty::ReadTuning()
{
    Game::Entity* tower = this->GetEntity();
    // The limits are given in degrees and used in radians, so 90 becomes about 1.5708.
    this->maxYaw = tower->GetFloat(Attr::TowerAimDegrees_MaxX) * Pi / 180.0f;
    this->minYaw = tower->GetFloat(Attr::TowerAimDegrees_MinX) * Pi / 180.0f;
    this->maxPitch = tower->GetFloat(Attr::TowerAimDegrees_MaxY) * Pi / 180.0f;
    this->minPitch = tower->GetFloat(Attr::TowerAimDegrees_MinY) * Pi / 180.0f;
    this->aimScaleX = tower->GetFloat(Attr::TowerAimScaleX);
    this->aimScaleY = tower->GetFloat(Attr::TowerAimScaleY);
    this->turnRateX = tower->GetFloat(Attr::TowerTurnRateX);
    this->turnRateY = tower->GetFloat(Attr::TowerTurnRateY);
    this->minFirePower = tower->GetFloat(Attr::TowerFirePower_Min);
    this->maxFirePower = tower->GetFloat(Attr::TowerFirePower_Max);
    this->firePowerTweak = tower->GetFloat(Attr::TowerFirePower_Tweak);
    this->recoilTime = tower->GetFloat(Attr::TowerRecoilTime);
    // The name is checked before it is turned into a kind, so an unknown name ends the program
    // here and does not reach SetCurrent.
    CheckTowerData(tower);
    this->ammunition.SetCurrent(
        ProjectilePhysicsProperty::ProjectileKindFromName(tower->GetString(Attr::DefaultAmmunition)));
    this->barrelOffset = tower->GetVector3(Attr::TowerBarrelOffset);
    this->fireShakeIntensity = tower->GetFloat(Attr::TowerFireShakeIntensity);
    this->fireShakeRange = tower->GetFloat(Attr::TowerFireShakeRange);
    this->fireShakeDuration = tower->GetFloat(Attr::TowerFireShakeDuration);
    this->projectileDistance = ProjectileDistance;
    this->muzzleOffset = InitialMuzzleOffset;
    // Starting the clock here keeps the first UpdateRotation from seeing the whole time since
    // program start as one frame.
    this->lastFrameTime = nTimeServer::Instance()->GetTime();
    this->maxHealth = tower->GetInt(Attr::Health);
    this->health = (float)this->maxHealth;
}

void
TowerProperty::UpdateRotation()
{
    float dYaw = this->targetYaw - this->currentYaw;
    float dPitch = this->targetPitch - this->currentPitch;
    const double now = nTimeServer::Instance()->GetTime();
    const float dt = (float)(now - this->lastFrameTime);
    // The time is stored before the early return. If it were not, the first turn after a rest
    // would cover the whole rest and the tower would jump to its target.
    this->lastFrameTime = now;
    if ((0.0f == dYaw) && (0.0f == dPitch))
    {
        return;
    }
    const bool quiet = !IsPlaying(this->rotationLongSound) && !IsPlaying(this->rotationShortSound);
    // A turn with 0.08 radians or more still to go on either axis gets the long sound. No rotation
    // sound starts while one of the two is playing.
    if ((std::fabs(dYaw) >= 0.08f) || (std::fabs(dPitch) >= 0.08f))
    {
        if (quiet)
        {
            this->rotationLongSound = StartSound("Tower_Rotation_Long", this->GetEntity(), 0.41);
        }
    }
    else if (quiet && ((std::fabs(this->savedTurnedYaw) < std::fabs(this->turnedYaw) - 0.05f) ||
                       (std::fabs(this->savedTurnedPitch) < std::fabs(this->turnedPitch) - 0.05f)))
    {
        this->rotationShortSound = StartSound("Tower_Rotation_Short", this->GetEntity(), 0.48);
        this->savedTurnedYaw = this->turnedYaw;
        this->savedTurnedPitch = this->turnedPitch;
        this->turnedYaw = 0.0f;
        this->turnedPitch = 0.0f;
    }
    // A rate of 0.5 and a frame of 0.02 s allow 0.01 radians, so a difference of 0.3 takes about
    // 30 frames. A smaller remainder is turned in one step.
    dYaw = ClampLowFirst(dYaw, -this->turnRateX * dt, this->turnRateX * dt);
    dPitch = ClampLowFirst(dPitch, -this->turnRateY * dt, this->turnRateY * dt);

    matrix44 turret = this->turretEntity->GetTransform();
    const vector3 turretPos = turret.GetPosition();
    // The rotation would also swing the position round the world origin, so the position is taken
    // out first and put back afterwards.
    turret.SetPosition(vector3());
    turret.RotateY(dYaw);
    turret.SetPosition(turretPos);

    matrix44 barrel = this->barrelEntity->GetTransform();
    barrel.SetPosition(vector3());
    // The yaw goes first so that the pitch uses the barrel's x axis after the turn. The barrel's
    // position comes from the turret and the offset, which turns by the same yaw.
    barrel.RotateY(dYaw);
    barrel.RotateAxis(barrel.GetXAxis(), -dPitch);
    this->barrelOffset.Rotate(Up, dYaw);
    barrel.SetPosition(turretPos + this->barrelOffset);

    SendUpdateTransform(this->turretEntity, turret);
    SendUpdateTransform(this->barrelEntity, barrel);
    // The top has no rotation of its own and takes the barrel's transform.
    SendUpdateTransform(this->topEntity, barrel);

    this->turnedYaw += std::fabs(dYaw);
    this->turnedPitch += std::fabs(dPitch);
    this->currentYaw += dYaw;
    this->currentPitch += dPitch;
    // The muzzle offset follows the same yaw and pitch as the barrel, because Fire adds it to the
    // barrel's position to find where the shot starts.
    this->muzzleOffset.Rotate(Up, dYaw);
    this->muzzleOffset.Rotate(barrel.GetXAxis(), dPitch);
}

void
TowerProperty::UpdateRecoilAndReloadBar()
{
    if (this->recoiling && (nTimeServer::Instance()->GetTime() - this->recoilStart >= this->recoilTime))
    {
        this->recoiling = false;
    }
    // There is one HUD for all towers, so just the tower with the input focus writes to the reload
    // bar; the others would overwrite its value.
    if (Managers::FocusManager::Instance()->GetInputFocusEntity() == this->GetEntity())
    {
        const float progress = this->ammunition.IsReloading() ? this->ammunition.GetReloadRemaining() : 0.0f;
        TowerHud::Instance()->SetReloadProgress(progress);
    }
}

void
TowerProperty::OnTowerSetTransform(Message::TowerSetTransform* msg)
{
    Game::Entity* tower = this->GetEntity();
    const matrix44 m = msg->GetTransform();
    SendUpdateTransform(this->baseEntity, m);
    SendUpdateTransform(this->turretEntity, m);

    const matrix44 current = tower->GetTransform();
    // The turn is measured against the entity's old transform, so this must happen before the
    // SetTransform message below moves the entity. The dot product with the old z axis gives the
    // sign, as in TowerCameraProperty::TurnWithTower.
    float angle = vector3::Angle(m.GetXAxis(), current.GetXAxis());
    if (vector3::Dot(m.GetXAxis(), current.GetZAxis()) > 0.0f)
    {
        angle = -angle;
    }
    this->barrelOffset.Rotate(Up, angle);
    this->muzzleOffset.Rotate(Up, angle);

    Ptr<Message::SetTransform> set = Message::SetTransform::Create();
    // The qualified name is needed because inside the class SetTransform the plain name means the
    // class itself and hides the inherited method.
    set->UpdateTransform::SetTransform(m);
    SendTo(tower, set);

    if (this->tornlober)
    {
        matrix44 atTornlober = m;
        // The offset is added along the world axes; it does not turn with the tower.
        atTornlober.SetPosition(m.GetPosition() + tower->GetVector3(Attr::TornloberOffset));
        SendUpdateTransform(this->tornlober, atTornlober);
    }

    if (!this->barrelEntity.isvalid())
    {
        return;
    }
    matrix44 barrel = this->barrelEntity->GetTransform();
    barrel.SetPosition(vector3());
    barrel.RotateY(angle);
    barrel.SetPosition(m.GetPosition() + this->barrelOffset);
    // The first transform points the barrel along the tower's z axis. LookAt turns the z axis away
    // from its target, so the target lies behind. Later transforms add the change of heading and
    // keep the aim.
    if (!this->transformInitialised)
    {
        this->transformInitialised = true;
        barrel.LookAt(barrel.GetPosition() - m.GetZAxis(), Up);
    }
    SendUpdateTransform(this->barrelEntity, barrel);
    SendUpdateTransform(this->topEntity, barrel);
}

void
TowerProperty::OnCollide(Message::Collide* msg)
{
    GameClient* client = GameClient::Instance();
    // The host alone reports hits, so one collision does not produce a report from each client.
    if (!client->IsHosting() || (0 == msg->GetCollidedEntity()))
    {
        return;
    }
    // The lookup by id makes sure that the entity is still known to the manager. Entities without
    // a ProjectileID, such as the ground or rubble, do not count as hits.
    Game::Entity* projectile =
        Managers::EntityManager::Instance()->GetEntityByUniqueId(msg->GetCollidedEntity()->GetUniqueId(), true);
    if ((0 == projectile) || !projectile->HasAttr(Attr::ProjectileID))
    {
        return;
    }
    int teamIndex = 0;
    int towerIndex = 0;
    // The team comes from the tower's name and not from the client, because the host also reports
    // hits on towers of other teams.
    SplitTowerName(this->GetEntity()->GetString(Attr::Name), teamIndex, towerIndex);
    NetMessage::TowerHit hit;
    hit.header.clientId = client->GetOwnClientId();
    hit.teamIndex = (int8_t)teamIndex;
    hit.towerIndex = (int8_t)towerIndex;
    hit.shooterId = (int8_t)std::atoi(projectile->GetString(Attr::Name).Get());
    hit.projectileId = projectile->GetInt(Attr::ProjectileID);
    // Damage travels in one unsigned byte and must lie between 0 and 255. The health does not
    // change here; TakeDamage does that.
    hit.damage = (uint8_t)projectile->GetInt(Attr::Damage);
    client->Send(&hit);
}

void
TowerProperty::OnFireTower()
{
    // A tower without ammunition keeps its present barrel model.
    if (this->ammunition.IsEmpty())
    {
        return;
    }
    SetPartGraphics(this->barrelEntity.GetRaw(), "towers/tower_01_barrel_shoot");
}

void
TowerProperty::Destroy()
{
    // The flag is set first, so a further hit is ignored by TakeDamage while the destruction is
    // under way. The entity is deleted last, since the steps before it read its name and
    // transform.
    this->destroyed = true;
    Game::Entity* tower = this->GetEntity();
    if (this->IsCurrentTower())
    {
        this->OnOwnTowerDestroyed();
    }
    const nString name = tower->GetString(Attr::Name);
    GameClient::Instance()->OnTowerDestroyed(name);
    StartEffect("tower_explosion", tower->GetTransform());
    SpawnRubble(tower->GetTransform(), name);
    Managers::EntityManager::Instance()->DeleteEntity(tower);
}

void
TowerProperty::OnOwnTowerDestroyed()
{
    const double until = nTimeServer::Instance()->GetTime() + OwnTowerLossWait;
    Application::App* app = Application::App::Instance();
    // The state handler is asked for just when there is a current state, and its type is tested
    // before the cast. In a state that is neither battle nor tower switch, no waiting time is
    // passed on.
    Application::StateHandler* state = app->GetCurrentState().IsValid() ? app->GetCurrentStateHandler() : nullptr;
    if (state && state->IsA(Tarnhold::GameState_Battle::RTTI))
    {
        static_cast<Tarnhold::GameState_Battle*>(state)->OnCurrentTowerDestroyed(until);
    }
    else if (state && state->IsA(Tarnhold::GameState_SwitchTower::RTTI))
    {
        static_cast<Tarnhold::GameState_SwitchTower*>(state)->OnCurrentTowerDestroyed(until);
    }
    TowerHud::Instance()->ArmFiveSecondTimer(true);
    Managers::FocusManager::Instance()->SetFocusEntity(nullptr);
    GameClient* client = GameClient::Instance();
    client->SetOwnTornloberVisible(true);
    // This method runs for the client's current tower, so the report comes from the player who was
    // in control of it. The killer is the attacker that TakeDamage noted last.
    NetMessage::TowerDestroyed report;
    report.header.clientId = client->GetOwnClientId();
    report.teamIndex = client->GetOwnTeamIndex();
    report.killerId = this->lastAttacker;
    const vector3 position = this->GetEntity()->GetTransform().GetPosition();
    report.position[0] = position.x;
    report.position[1] = position.y;
    report.position[2] = position.z;
    client->Send(&report);
}

bool
TowerProperty::HasCameraFocus() const
{
    return Managers::FocusManager::Instance()->GetCameraFocusEntity() == this->GetEntity();
}

bool
TowerProperty::IsCurrentTower() const
{
    // Being the current tower is separate from having the input or camera focus; OnGainControl
    // sets it through the client.
    return GameClient::Instance()->GetCurrentTowerEntity() == this->GetEntity();
}

Ptr<VFX::SoundEffect>
TowerProperty::StartSound(const char* name, Game::Entity* entity, double duration)
{
    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
    sound->SetSoundName(name);
    sound->SetEntity(entity);
    // A duration of 0 means that none is set and the sound keeps its own. The returned pointer
    // lets callers ask later whether it is still playing.
    if (duration > 0.0)
    {
        sound->SetDuration(duration);
    }
    VFX::VfxServer::Instance()->AttachEffect(sound);
    return sound;
}

void
TowerProperty::SetPartGraphics(Game::Entity* part, const nString& resource)
{
    if (0 == part)
    {
        return;
    }
    part->SetString(Attr::Graphics, resource);
    Game::Property* graphics = part->FindProperty(GraphicsProperty::RTTI);
    if (graphics)
    {
        // Writing the attribute does not change the visible model by itself. Switching the
        // graphics property off and on makes it start again with the new resource.
        graphics->OnDeactivate();
        graphics->OnActivate();
    }
}

bool
TowerProperty::IsPlaying(const Ptr<VFX::SoundEffect>& sound)
{
    // A sound that was never started counts as not playing.
    return sound.isvalid() && sound->IsPlaying();
}
} // namespace Properties
