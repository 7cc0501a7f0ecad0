#pragma once
//------------------------------------------------------------------------------
//  Properties::PickingProperty
//
//  Makes an animated actor pickable by its body parts: one box per skeleton
//  joint, read from the picking physics file, kept on the joints and put
//  into the physics level as Pickable only while a pick ray passes near the
//  actor; meanwhile the actor's own capsule is silenced.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "properties/abstractphysicsproperty.h"
#include "util/array.h"

class nCharJoint;

namespace Message
{
class BeginPicking;
}

namespace Physics
{
class Entity;
class Shape;
} // namespace Physics

namespace Properties
{
class ActorPhysicsProperty;

class PickingProperty : public AbstractPhysicsProperty
{
    FrameworkDeclareClass(PickingProperty);

public:
    /// constructor
    PickingProperty();

    /// BeginPicking and EndPicking, then the inherited ones
    void SetupAcceptedMessages() override;
    /// the picking messages; everything else goes to the transformable property
    void HandleMessage(Message::Msg* msg) override;
    /// PickingPhysics and PolyPickingEnabled, then the transformable property's
    void SetupCategoryAttrs() override;
    /// lose activity, gain activity and debug rendering
    void SetupCallbacks() override;
    /// load the picking boxes and the basement
    void OnActivate() override;
    /// destroy the boxes and the basement
    void OnDeactivate() override;
    /// size and place the boxes, then leave the physics level
    void OnStart() override;
    /// draw the pick sphere
    void OnRenderDebug() override;
    /// leave the query manager's picking list
    void OnLoseActivity() override;
    /// join the query manager's picking list
    void OnGainActivity() override;

    /// the property's own physics entity, null while physics is disabled
    Physics::Entity* GetPhysicsEntity() const override;
    /// a new empty composite entity in the physics level
    void EnablePhysics() override;
    /// take the physics entity out of the level
    void DisablePhysics() override;

    /// number of picking boxes
    int GetNumPickingShapes() const;
    /// a picking box
    Physics::Shape* GetPickingShape(int index) const;
    /// the box at the actor's feet
    Physics::Shape* GetBasementShape() const;
    /// true while the boxes are in the physics level
    bool IsPickingEnabled() const;
    /// the world centre of the pick sphere
    const vector3& GetPickCenter() const;
    /// the radius of the pick sphere
    float GetPickRadius() const;

protected:
    /// destructor
    virtual ~PickingProperty();

private:
    /// a box on a joint
    struct PickingShape
    {
        Ptr<Physics::Shape> shape;
        nCharJoint* joint = nullptr;
        matrix44 offset;
    };

    /// read the boxes of the picking physics file
    void LoadPickingShapes(const nString& resourceName);
    /// make the box at the actor's feet
    void CreateBasementShape();
    /// place the boxes on their joints and the basement under the entity
    void UpdatePickingShapes();
    /// the sphere around all boxes, relative to the entity
    void ComputeBoundingSphere();
    /// move the pick centre between the entity's origin and its head
    void UpdatePickCenter();
    /// a ray came near or missed
    void OnBeginPicking(const Message::BeginPicking* msg);
    /// put the boxes into the physics level
    void EnablePicking();
    /// take the boxes out of the physics level
    void DisablePicking();
    /// category and mask of every box and the basement
    void SetBoxBits(uint32_t category, uint32_t mask);
    /// category and mask of the actor's capsule
    void SetActorShapeBits(uint32_t category, uint32_t mask);
    /// remove a shape from the level when it is in a space and destroy its geometry
    static void DestroyShape(Physics::Shape* shape);

    Util::Array<PickingShape> pickingShapes;
    Ptr<Physics::Entity> physicsEntity;
    Ptr<Physics::Entity> actorPhysicsEntity;
    Ptr<Physics::Shape> basementShape;
    vector3 basementOffset;
    ActorPhysicsProperty* actorPhysicsProperty;
    vector3 pickCenter;
    vector3 centerOffset;
    float pickRadius;
    bool pickingEnabled;
};
FrameworkRegisterClass(PickingProperty);
} // namespace Properties
