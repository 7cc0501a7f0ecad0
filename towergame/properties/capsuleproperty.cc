//------------------------------------------------------------------------------
//  properties/capsuleproperty.cc
//------------------------------------------------------------------------------
#include "properties/capsuleproperty.h"
#include "attr/typedattrid.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "physics/entity.h"
#include "properties/physicsproperty.h"
#include "properties/projectilephysicsproperty.h"
#include "util/rand15.h"
#include "vfx/vfxserver.h"

namespace Properties
{
// Takes a spent capsule through launch, settling and removal from the begin-frame callback. Launch
// only stores its two vectors; ApplyImpulses sends them on when the first delay is over.
// ApplyImpulses and Settle both restart phaseStart, so the next delay counts from the step before
// it. A contact with an entity named "Water" splashes and sinks the capsule whatever its phase.
// Impulses go out as messages through the entity's dispatcher, while category changes go straight
// to the cached physics entity.
FrameworkImplementClass(Properties::CapsuleProperty, Game::Property);

namespace
{
/// seconds from creation to the launch impulses
const double LaunchDelay = 0.125;
/// seconds from the launch to settling, in single precision
const double SettleDelay = 0.3f;
/// seconds from settling to removal
const double Lifetime = 8.0;
} // namespace

CapsuleProperty::CapsuleProperty() :
    impulsed(false),
    phaseStart(nTimeServer::Instance()->GetTime()),
    now(0.0),
    settled(false)
{
}

void
CapsuleProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Collide::Id);
    Game::Property::SetupAcceptedMessages();
}

void
CapsuleProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::Collide::Id))
    {
        Game::Entity* other = nullptr;
        if (ProjectilePhysicsProperty::FindContact(static_cast<Message::Collide*>(msg), other) && (0 != other) &&
            (other->GetString(Attr::Name) == "Water"))
        {
            this->WaterSplash();
        }
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
CapsuleProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
}

void
CapsuleProperty::OnDeactivate()
{
    this->physicsEntity = nullptr;
    this->physicsProperty = nullptr;
    Game::Property::OnDeactivate();
}

void
CapsuleProperty::OnBeginFrame()
{
    this->now = nTimeServer::Instance()->GetTime();
    Game::Entity* entity = this->GetEntity();
    // The search repeats every frame until the property is found; the physics entity is fetched
    // only in that same step.
    if (!this->physicsProperty.isvalid() && (0 != entity))
    {
        this->physicsProperty = static_cast<PhysicsProperty*>(entity->FindProperty(PhysicsProperty::RTTI));
        if (this->physicsProperty.isvalid())
        {
            this->physicsEntity = this->physicsProperty->GetPhysicsEntity();
        }
    }
    const double phase = this->now - this->phaseStart;
    // At most one step runs per frame, and the launch is tested first. If a long frame brings the
    // phase to 0.5 before the launch, the capsule is launched, and settling waits for 0.3 s
    // counted from this frame.
    if ((phase > LaunchDelay) && !this->impulsed)
    {
        this->ApplyImpulses();
    }
    else if ((phase > SettleDelay) && !this->settled)
    {
        this->Settle();
    }
    else if ((phase > Lifetime) && this->settled)
    {
        Managers::EntityManager::Instance()->DeleteEntity(entity);
    }
}

void
CapsuleProperty::Launch(const vector3& velocity, const vector3& position)
{
    // Has to be stored before the launch delay runs out, because ApplyImpulses reads both vectors
    // once and isn't run again.
    this->launchVelocity = velocity;
    this->launchPosition = position;
}

vector3
CapsuleProperty::RandomDirection()
{
    float components[3];
    for (float& c : components)
    {
        const float r = (float)Util::Rand15();
        // The lower half of the range gives 0 to 0.5 and the upper half -0.5 to -1: a draw of 8000
        // becomes about 0.24, one of 24000 about -0.73.
        c = (r < 16383.5f) ? (r / 32767.0f) : (-r / 32767.0f);
    }
    vector3 direction(components[0], components[1], components[2]);
    direction.Normalize();
    return direction;
}

void
CapsuleProperty::ApplyImpulses()
{
    this->SendImpulse(this->launchVelocity, this->launchPosition);
    // A weak push of length 0.2 in a random direction, applied at a slightly different point from
    // the first so that it can turn the capsule.
    this->SendImpulse(RandomDirection() * 0.2f, this->launchPosition * 0.99f);
    this->impulsed = true;
    this->phaseStart = this->now;
}

void
CapsuleProperty::Settle()
{
    // Set before the category is read back, so that a category depending on Pickable comes out
    // new.
    this->SetPickable("SmallObstacle");
    this->ResetCollideCategory();
    this->settled = true;
    this->phaseStart = this->now;
}

void
CapsuleProperty::WaterSplash()
{
    this->SetPickable("None");
    this->ResetCollideCategory();
    matrix44 at;
    const vector3 position = this->GetEntity()->GetTransform().GetPosition();
    at.SetPosition(position);
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    Ptr<VFX::Effect> splash = vfx->CreateEffect("watersplash_capsule", at);
    if (splash.isvalid())
    {
        vfx->AttachEffect(splash);
    }
    this->SendImpulse(vector3(0.0f, -1000000.0f, 0.0f), position);
}

void
CapsuleProperty::ResetCollideCategory()
{
    // Empty until OnBeginFrame has found the physics property, and again after OnDeactivate; a
    // water contact at such a time leaves the category alone. The test also covers
    // physicsProperty, which is set before the entity.
    if (!this->physicsEntity.isvalid())
    {
        return;
    }
    const uint32_t category = (uint32_t)this->physicsProperty->GetCollideCategory();
    this->physicsEntity->SetCollideCategory(category);
    // The mask is derived from the category, so it has to follow each change, or the capsule would
    // go on colliding by its former category.
    this->physicsEntity->SetCollideMask(Physics::GetCollideMaskForCategory(category));
}

void
CapsuleProperty::SetPickable(const char* value)
{
    const nString pickable("Pickable");
    // The attribute is looked up by name at run time; where none of that name is registered, the
    // entity stays unchanged.
    if (Attr::AttrId::IsValidName(pickable))
    {
        this->GetEntity()->SetString(Attr::StringAttrId(pickable), value);
    }
}

void
CapsuleProperty::SendImpulse(const vector3& impulse, const vector3& position)
{
    Ptr<Message::ApplyImpulseAtPos> msg = Message::ApplyImpulseAtPos::Create();
    msg->SetImpulse(impulse);
    msg->SetPosition(position);
    // Scaled by mass, an impulse acts as a change of velocity, the same for light and heavy
    // capsules.
    msg->SetMultiplyByMass(true);
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}
} // namespace Properties
