//------------------------------------------------------------------------------
//  properties/pickingproperty.cc
//------------------------------------------------------------------------------
#include "properties/pickingproperty.h"
#include "attr/typedattrid.h"
#include "character/ncharjoint.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/charentity.h"
#include "kernel/nfileserver2.h"
#include "managers/categorymanager.h"
#include "managers/debugmanager.h"
#include "managers/envquerymanager.h"
#include "mathlib/bbox3.h"
#include "mathlib/line3.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/gfxmessages.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/composite.h"
#include "physics/compositeloader.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "properties/actorgraphicsproperty.h"
#include "properties/actorphysicsproperty.h"

#include <numbers>

namespace Properties
{
// Answers pick rays in two stages: a cheap test of the ray against one sphere, then, for a near
// ray, separate boxes that react in place of the actor's own shape. OnActivate loads the boxes and
// looks up the actor's physics entity, OnStart scales them and measures the sphere once, and
// BeginPicking and EndPicking then drive the switching. pickingEnabled records that EnablePicking
// has put the shapes into the level, while their category and collide bits decide whether they
// react there. The property's own physics entity lives from activation to OnStart, and again from
// EnablePicking to DisablePicking.
FrameworkImplementClass(Properties::PickingProperty, Properties::AbstractPhysicsProperty);

namespace
{
/// the attributes read and written here
struct PickingAttrs
{
    Attr::StringAttrId pickingPhysics{nString("PickingPhysics")};
    Attr::BoolAttrId polyPickingEnabled{nString("PolyPickingEnabled")};
    Attr::StringAttrId graphics{nString("Graphics")};
    Attr::StringAttrId characterSet{nString("CharacterSet")};
};

const PickingAttrs&
Attrs()
{
    // Built on the first call instead of at program start, so the attribute ids do not depend on
    // the order in which static objects of different source files are constructed.
    static const PickingAttrs attrs;
    return attrs;
}

/// the half turn about y between a character's skeleton and its entity
const matrix44 HalfTurnY = [] {
    matrix44 m;
    // The angle is in radians: 180 degrees times pi / 180 gives pi, about 3.1416.
    m.RotateY(180.0f * std::numbers::pi_v<float> / 180.0f);
    return m;
}();

/// the box at the actor's feet
const vector3 BasementSize(1.0f, 0.5f, 1.0f);
// Half the box height of 0.5, so a box centred on its transform reaches from 0 to 0.5 above the
// actor's origin instead of sinking halfway below it.
const vector3 BasementOffset(0.0f, 0.25f, 0.0f);
const int BasementShapeTag = 10;
/// the debug view of the pick sphere
const int PickingDebugFlag = 0x10;

/// the physics level, asserted
Physics::Level*
PhysicsLevel()
{
    Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    return physicsLevel;
}
} // namespace

PickingProperty::PickingProperty() :
    pickingShapes(0, 16),
    basementOffset(0.0f, 0.0f, 0.0f),
    actorPhysicsProperty(0),
    pickCenter(0.0f, 0.0f, 0.0f),
    centerOffset(0.0f, 0.0f, 0.0f),
    pickRadius(0.0f),
    pickingEnabled(false)
{
}

PickingProperty::~PickingProperty()
{
}

void
PickingProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::BeginPicking::Id);
    this->AcceptMessage(Message::EndPicking::Id);
    // Names TransformableProperty directly, as SetupCategoryAttrs and HandleMessage do, so an
    // override in AbstractPhysicsProperty would be passed over in all three.
    TransformableProperty::SetupAcceptedMessages();
}

void
PickingProperty::SetupCategoryAttrs()
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().pickingPhysics);
    categoryManager->AddCategoryAttr(Attrs().polyPickingEnabled);
    TransformableProperty::SetupCategoryAttrs();
}

void
PickingProperty::SetupCallbacks()
{
    Game::Entity* entity = this->GetEntity();
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::LoseActivity);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::GainActivity);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::RenderDebug);
}

void
PickingProperty::OnGainActivity()
{
    Managers::EnvQueryManager::Instance()->AddPickingEntity(this->GetEntity());
}

void
PickingProperty::OnLoseActivity()
{
    Managers::EnvQueryManager::Instance()->RemovePickingEntity(this->GetEntity());
}

Physics::Entity*
PickingProperty::GetPhysicsEntity() const
{
    return this->physicsEntity;
}

// Makes a fresh physics entity on each call, so shapes that pointed to an earlier one must be
// given the new one, as EnablePicking does. Calling it while physics is already enabled asserts.
void
PickingProperty::EnablePhysics()
{
    n_assert(!this->IsEnabled());
    Game::Entity* entity = this->GetEntity();
    this->physicsEntity = Physics::Entity::Create();
    // The physics entity carries the game entity's unique id, which ties it back to its owner.
    this->physicsEntity->SetUserData((int)entity->GetUniqueId());
    this->physicsEntity->SetTransform(entity->GetTransform());
    this->physicsEntity->SetCollideCategory(Physics::Pickable);
    this->physicsEntity->SetCollideMask(Physics::GetCollideMaskForCategory(Physics::Pickable));
    // The composite has no bodies, because the boxes are attached to the level one by one; it
    // still has to exist, since OnActivate asserts it.
    this->physicsEntity->SetComposite(Physics::Server::Instance()->CreateComposite());
    PhysicsLevel()->AttachEntity(this->physicsEntity);
    AbstractPhysicsProperty::EnablePhysics();
}

void
PickingProperty::DisablePhysics()
{
    n_assert(this->IsEnabled());
    // The level needs the entity for the removal, so the pointer is cleared only afterwards.
    // GetPhysicsEntity returns null from then on.
    PhysicsLevel()->RemoveEntity(this->physicsEntity);
    this->physicsEntity = nullptr;
    AbstractPhysicsProperty::DisablePhysics();
}

// Needs the entity's ActorGraphicsProperty to have its character and its ActorPhysicsProperty to
// have its physics entity already; both are asserted, so those two properties must be ready before
// this one.
void
PickingProperty::OnActivate()
{
    Game::Entity* entity = this->GetEntity();
    // Assumes box picking works until LoadPickingShapes finds no file and sets this back to false,
    // after which picking messages leave the actor's shape alone.
    entity->SetBool(Attrs().polyPickingEnabled, true);
    n_assert(entity->HasAttr(Attrs().graphics));
    nString pickingName = entity->GetString(Attrs().graphics);
    if (entity->HasAttr(Attrs().characterSet) && entity->GetString(Attrs().characterSet).IsValid())
    {
        // A character set means that the boxes belong to the skeleton below the graphics resource:
        // "actors/guard" becomes "actors/guard/skeleton", which LoadPickingShapes looks up as
        // "physics:actors/guard/skeleton.xml".
        pickingName.Append("/skeleton");
    }
    entity->SetString(Attrs().pickingPhysics, pickingName);
    AbstractPhysicsProperty::OnActivate();
    // The base activation must have led to EnablePhysics by now, because CreateBasementShape below
    // needs the physics entity.
    n_assert(0 != this->physicsEntity);
    Physics::Composite* physicsComposite = this->physicsEntity->GetComposite();
    n_assert(0 != physicsComposite);
    this->LoadPickingShapes(pickingName);
    this->CreateBasementShape();
    this->actorPhysicsProperty = static_cast<ActorPhysicsProperty*>(entity->FindProperty(ActorPhysicsProperty::RTTI));
    n_assert(this->actorPhysicsProperty != 0);
    Physics::Entity* physicsEntity = this->actorPhysicsProperty->GetPhysicsEntity();
    this->actorPhysicsEntity = physicsEntity;
    n_assert(this->actorPhysicsEntity.isvalid());
}

// Takes the first shape of each body in the first composite and ties it to the joint named by the
// body. A missing file is a normal case that leaves the list empty; an existing file without a
// composite asserts.
void
PickingProperty::LoadPickingShapes(const nString& resourceName)
{
    const ActorGraphicsProperty* graphics =
        static_cast<ActorGraphicsProperty*>(this->GetEntity()->FindProperty(ActorGraphicsProperty::RTTI));
    n_assert(0 != graphics);
    Graphics::CharEntity* charEntity = graphics->GetCharEntity();
    n_assert(0 != charEntity);
    n_assert2(resourceName.IsValid(), "\"\" != recourceName");
    nString fileName;
    fileName.Format("physics:%s.xml", resourceName.Get());
    if (!nFileServer2::Instance()->FileExists(fileName))
    {
        this->GetEntity()->SetBool(Attrs().polyPickingEnabled, false);
        return;
    }
    const Util::Array<Ptr<Physics::Composite>> composites = Physics::CompositeLoader::Load(resourceName);
    n_assert(!composites.IsEmpty());
    Physics::Composite* composite = composites[0];
    n_assert(0 != composite);
    for (int i = 0; i < composite->GetNumBodies(); i++)
    {
        Physics::RigidBody* rBody = composite->GetBodyAt(i);
        n_assert(0 != rBody);
        Physics::Shape* shape = rBody->GetNumShapes() > 0 ? rBody->GetShapeAt(0) : 0;
        // OnStart casts these shapes to BoxShape without a check, so other shape types have to be
        // stopped here.
        n_assert(shape && shape->IsInstanceOf(Physics::BoxShape::RTTI));
        // Frees the box from its body, since its place will come from a joint and not from a
        // simulated body.
        shape->SetRigidBody(0);
        nString jointName = rBody->GetName();
        // The body name is the joint name plus a suffix: "Head_Picking" looks up the joint "Head".
        // A body whose joint the character lacks is skipped.
        jointName.Replace("_Picking", "");
        const int jointIndex = charEntity->GetJointIndex(jointName);
        if (-1 == jointIndex)
        {
            continue;
        }
        // Zero bits keep the box from reacting to anything until OnBeginPicking sets them.
        shape->SetCategoryBits(0);
        shape->SetCollideBits(0);
        shape->Attach();
        PhysicsLevel();
        PickingShape pickingShape;
        pickingShape.shape = shape;
        // A plain pointer into the character's skeleton, not owned here, so the character must
        // outlive the entries in pickingShapes.
        pickingShape.joint = charEntity->GetJoint(jointIndex);
        n_assert(0 != pickingShape.joint);
        // Saved before anything moves the box: this is its place relative to the joint, and
        // UpdatePickingShapes starts from it each time, so errors do not add up.
        pickingShape.offset = shape->GetTransform();
        if (this->IsEnabled())
        {
            shape->SetEntity(this->physicsEntity);
        }
        this->pickingShapes.Append(pickingShape);
    }
}

void
PickingProperty::CreateBasementShape()
{
    // Only one basement may exist at a time; OnDeactivate clears it so that the next activation
    // passes this check.
    n_assert(!this->basementShape.isvalid());
    n_assert(this->physicsEntity.isvalid());
    this->basementOffset = BasementOffset;
    Ptr<Physics::Shape> shape = Physics::Server::Instance()->CreateBoxShape(matrix44(),
        Physics::MaterialTable::StringToMaterialType("Pickable"), BasementSize, BasementShapeTag);
    n_assert(shape.isvalid());
    shape->SetCategoryBits(0);
    shape->SetCollideBits(0);
    shape->SetEntity(this->physicsEntity);
    shape->Attach();
    this->basementShape = shape;
}

// The steps build on each other: the boxes get their final size, then their place, then the sphere
// is measured from them, and the pick centre is derived from that sphere. Physics is switched off
// last and stays off until a ray comes near.
void
PickingProperty::OnStart()
{
    AbstractPhysicsProperty::OnStart();
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        Physics::BoxShape* box = static_cast<Physics::BoxShape*>(this->pickingShapes[i].shape.get());
        const vector3& scale = this->pickingShapes[i].joint->GetVariationScale();
        const vector3& size = box->GetSize();
        // Fits the box to the body proportions of this character: a size of (0.2, 0.4, 0.2) with a
        // scale of (1, 1.5, 1) becomes (0.2, 0.6, 0.2). The size is changed in place, so a second
        // run would scale it again.
        box->SetSize(vector3(size.x * scale.x, size.y * scale.y, size.z * scale.z));
    }
    this->UpdatePickingShapes();
    this->ComputeBoundingSphere();
    this->UpdatePickCenter();
    this->DisablePhysics();
}

void
PickingProperty::UpdatePickingShapes()
{
    Ptr<Message::GfxGetGraphicsEntities> msg = Message::GfxGetGraphicsEntities::Create();
    // The message is also the reply: its handler fills in the list during this call, and the first
    // graphics entity is used. An empty list asserts.
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
    const Graphics::Entity* graphicEntity = msg->GetEntities().IsEmpty() ? 0 : msg->GetEntities()[0].get();
    n_assert(0 != graphicEntity);
    const matrix44& world = graphicEntity->GetTransform();
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        const PickingShape& pickingShape = this->pickingShapes[i];
        n_assert(0 != pickingShape.joint);
        // The order of the products matters: from the box's place on the joint to the joint's
        // place in the skeleton, then the half turn that makes the skeleton face as the entity
        // does, and last the graphics entity's world transform.
        matrix44 m = pickingShape.offset;
        m.MultiplyAffine(pickingShape.joint->GetLocalScaledMatrix());
        m.MultiplyAffine(HalfTurnY);
        m.MultiplyAffine(world);
        pickingShape.shape->SetTransform(m);
    }
    matrix44 basement = world;
    // The offset is added in world space, so the basement turns with the actor but stays straight
    // above its origin.
    basement.SetPosition(world.GetPosition() + this->basementOffset);
    this->basementShape->SetTransform(basement);
}

// Takes half the diagonal of the common box as the radius. For corners (-0.5, 0, -0.5) and (0.5,
// 2, 0.5) the centre is (0, 1, 0) and the radius about 1.22. The basement is left out, and the
// radius stays as measured in the start pose.
void
PickingProperty::ComputeBoundingSphere()
{
    bbox3 box;
    box.BeginExtend();
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        Physics::Shape* shape = this->pickingShapes[i].shape;
        bbox3 shapeBox = shape->GetBoundingBox();
        shapeBox.Transform(shape->GetTransform());
        box.Extend(shapeBox);
    }
    box.EndExtend();
    // Stored relative to the entity's position, so its length stays usable after the actor has
    // moved.
    this->centerOffset = (box.vmin + box.vmax) * 0.5f - this->GetEntity()->GetTransform().GetPosition();
    this->pickRadius = (box.vmax - box.vmin).Length() * 0.5f;
}

// Slides the centre along the line from the origin to the head, so the sphere follows a leaning or
// lying actor without measuring the boxes again. With the box centre 0.9 from the origin and the
// head at 1.8, r is 0.5 and the pick centre lies halfway.
void
PickingProperty::UpdatePickCenter()
{
    Ptr<Message::GfxGetJointMatrix> msg = Message::GfxGetJointMatrix::Create();
    msg->SetJointName("HeadSCALE");
    msg->SetEvaluate(false);
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
    const vector3 head = msg->GetMatrix().GetPosition();
    const vector3 origin = this->GetEntity()->GetTransform().GetPosition();
    const float a = this->centerOffset.Length();
    const float b = (head - origin).Length();
    // head and box centre both at the origin: the origin itself, not 0 / 0
    float r = 0.0f;
    // Dividing the smaller length by the larger keeps r between 0 and 1, so the centre never
    // passes the head.
    if (b > a)
    {
        r = a / b;
    }
    else if (a > 0.0f)
    {
        r = b / a;
    }
    this->pickCenter = head * r + origin * (1.0f - r);
}

void
PickingProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::BeginPicking::Id))
    {
        this->OnBeginPicking(static_cast<Message::BeginPicking*>(msg));
    }
    else if (msg->CheckId(Message::EndPicking::Id))
    {
        if (this->GetEntity()->GetBool(Attrs().polyPickingEnabled))
        {
            // Gives the actor its normal collision back and silences the boxes. They stay in the
            // level with pickingEnabled set, so the next near ray only has to restore their bits.
            this->SetActorShapeBits(Physics::Character, Physics::GetCollideMaskForCategory(Physics::Character));
            this->SetBoxBits(0, 0);
        }
    }
    else
    {
        TransformableProperty::HandleMessage(msg);
    }
}

void
PickingProperty::OnBeginPicking(const Message::BeginPicking* msg)
{
    if (!this->GetEntity()->GetBool(Attrs().polyPickingEnabled))
    {
        return;
    }
    // The actor may have moved or changed pose since the last ray, so the centre is renewed before
    // the distance test.
    this->UpdatePickCenter();
    // The line is built from two points, while the message holds a start and a direction, hence
    // the sum.
    const line3 ray(msg->GetRayStart(), msg->GetRayStart() + msg->GetRayVector());
    if (ray.Distance(this->pickCenter) <= this->pickRadius)
    {
        if (!this->pickingEnabled)
        {
            this->EnablePicking();
        }
        this->SetBoxBits(Physics::Pickable, Physics::GetCollideMaskForCategory(Physics::Pickable));
        // The actor's own shape must be silent now, or it could catch the ray before the boxes
        // inside it.
        this->SetActorShapeBits(0, 0);
        // The boxes are not kept in step between rays, so they are put on the current pose here,
        // before the ray is tested against them.
        this->UpdatePickingShapes();
    }
    else
    {
        if (this->pickingEnabled)
        {
            this->DisablePicking();
        }
        this->SetActorShapeBits(Physics::Character, Physics::GetCollideMaskForCategory(Physics::Character));
        this->SetBoxBits(0, 0);
    }
}

void
PickingProperty::SetBoxBits(uint32_t category, uint32_t mask)
{
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        this->pickingShapes[i].shape->SetCategoryBits(category);
        this->pickingShapes[i].shape->SetCollideBits(mask);
    }
    this->basementShape->SetCategoryBits(category);
    this->basementShape->SetCollideBits(mask);
}

void
PickingProperty::SetActorShapeBits(uint32_t category, uint32_t mask)
{
    if (!this->actorPhysicsEntity.isvalid())
    {
        // There is no actor entity before activation or after OnDeactivate, so there are no bits
        // to set.
        return;
    }
    Physics::Shape* shape = this->actorPhysicsEntity->GetComposite()->GetBodyAt(0)->GetShapeAt(0);
    shape->SetCategoryBits(category);
    shape->SetCollideBits(mask);
}

void
PickingProperty::EnablePicking()
{
    n_assert(!this->pickingEnabled);
    this->pickingEnabled = true;
    if (!this->IsEnabled())
    {
        // Must come before the loop, which hands the new physics entity to each shape; after
        // DisablePhysics the member is null.
        this->EnablePhysics();
    }
    Physics::Level* physicsLevel = PhysicsLevel();
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        physicsLevel->AttachShape(this->pickingShapes[i].shape);
        this->pickingShapes[i].shape->SetEntity(this->physicsEntity);
    }
    physicsLevel->AttachShape(this->basementShape);
    this->basementShape->SetEntity(this->physicsEntity);
}

// Takes the shapes out of the level but keeps them, with their joints and offsets, so
// EnablePicking can attach them again without reading the file.
void
PickingProperty::DisablePicking()
{
    n_assert(this->pickingEnabled);
    if (this->IsEnabled())
    {
        this->DisablePhysics();
    }
    Physics::Level* physicsLevel = PhysicsLevel();
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        // A shape without a space is not in the level, so there is nothing to remove.
        if (this->pickingShapes[i].shape->GetSpaceId())
        {
            physicsLevel->RemoveShape(this->pickingShapes[i].shape);
        }
    }
    if (this->basementShape->GetSpaceId())
    {
        physicsLevel->RemoveShape(this->basementShape);
    }
    this->pickingEnabled = false;
}

void
PickingProperty::DestroyShape(Physics::Shape* shape)
{
    if (shape->GetSpaceId())
    {
        // The shape has to leave its space before Detach destroys the geometry that the space
        // refers to.
        PhysicsLevel()->RemoveShape(shape);
    }
    shape->Detach();
}

void
PickingProperty::OnDeactivate()
{
    // Called for its assert alone: the level must still exist while the shapes are taken out of
    // it.
    PhysicsLevel();
    Managers::EnvQueryManager::Instance()->RemovePickingEntity(this->GetEntity());
    for (IndexT i = 0; i < this->pickingShapes.Size(); i++)
    {
        DestroyShape(this->pickingShapes[i].shape);
    }
    this->pickingShapes.Clear();
    DestroyShape(this->basementShape);
    this->basementShape = nullptr;
    this->actorPhysicsEntity = nullptr;
    this->actorPhysicsProperty = 0;
    this->pickingEnabled = false;
    AbstractPhysicsProperty::OnDeactivate();
}

void
PickingProperty::OnRenderDebug()
{
    if (!Managers::DebugManager::Instance()->IsDebugFlagSet(PickingDebugFlag))
    {
        return;
    }
    matrix44 sphere;
    sphere.Scale(vector3(this->pickRadius, this->pickRadius, this->pickRadius));
    // Scaling comes first; the other way round, the centre's position would be multiplied by the
    // radius too.
    sphere.Translate(this->pickCenter);
    const vector4 color = this->pickingEnabled ? vector4(1.0f, 0.0f, 0.0f, 0.5f) : vector4(1.0f, 0.0f, 0.5f, 0.5f);
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Sphere, sphere, color);
}

int
PickingProperty::GetNumPickingShapes() const
{
    return this->pickingShapes.Size();
}

Physics::Shape*
PickingProperty::GetPickingShape(int index) const
{
    return this->pickingShapes[index].shape;
}

Physics::Shape*
PickingProperty::GetBasementShape() const
{
    return this->basementShape;
}

bool
PickingProperty::IsPickingEnabled() const
{
    return this->pickingEnabled;
}

const vector3&
PickingProperty::GetPickCenter() const
{
    return this->pickCenter;
}

float
PickingProperty::GetPickRadius() const
{
    return this->pickRadius;
}
} // namespace Properties
