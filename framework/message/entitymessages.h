#pragma once
//------------------------------------------------------------------------------
//  Entity, transform, physics and movement messages.
//
//  Each class has its own Id and type record (parent Message::Msg) and
//  public fields with one setter and one getter each; the sender creates
//  it, sends it through an entity's dispatcher and reads the answers in
//  place. The classes are implemented in message/messageclasses.cc.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "message/msg.h"
#include "physics/entity.h"

namespace Game
{
class Entity;
}

namespace Message
{
/// tells an entity that it is about to leave the level
class NotifyEntityOnRemove : public Message::Msg
{
    FrameworkDeclareClass(NotifyEntityOnRemove);
    MessageDeclareId();
};

/// tells an entity that it is being deleted
class NotifyEntityOnDelete : public Message::Msg
{
    FrameworkDeclareClass(NotifyEntityOnDelete);
    MessageDeclareId();
};

/// the entity's attributes were changed from outside
class AttributesUpdated : public Message::Msg
{
    FrameworkDeclareClass(AttributesUpdated);
    MessageDeclareId();
};

/// announces the entity's new world transform
class UpdateTransform : public Message::Msg
{
    FrameworkDeclareClass(UpdateTransform);
    MessageDeclareId();

public:
    void SetTransform(const matrix44& v) { this->transform = v; }
    const matrix44& GetTransform() const { return this->transform; }
    void SetFlag(bool v) { this->flag = v; }
    bool GetFlag() const { return this->flag; }

    matrix44 transform;
    bool flag = true;
};

/// asks the entity to move to a transform; has the fields of UpdateTransform, is a message class of its own
class SetTransform : public UpdateTransform
{
    FrameworkDeclareClass(SetTransform);
    MessageDeclareId();
};

/// asks for the entity's physics entity
class GetPhysicsEntity : public Message::Msg
{
    FrameworkDeclareClass(GetPhysicsEntity);
    MessageDeclareId();

public:
    // named apart from the class
    void SetEntity(const Ptr<Physics::Entity>& v) { this->physicsEntity = v; }
    const Ptr<Physics::Entity>& GetEntity() const { return this->physicsEntity; }

    Ptr<Physics::Entity> physicsEntity;
};

/// the entity's physics body touched that of another entity
class Collide : public Message::Msg
{
    FrameworkDeclareClass(Collide);
    MessageDeclareId();

public:
    void SetCollidedEntity(Game::Entity* v);
    Game::Entity* GetCollidedEntity() const;

    Game::Entity* collidedEntity = nullptr;
};

/// applies an impulse at a world position
class ApplyImpulseAtPos : public Message::Msg
{
    FrameworkDeclareClass(ApplyImpulseAtPos);
    MessageDeclareId();

public:
    void SetImpulse(const vector3& v) { this->impulse = v; }
    const vector3& GetImpulse() const { return this->impulse; }
    void SetPosition(const vector3& v) { this->position = v; }
    const vector3& GetPosition() const { return this->position; }
    void SetMultiplyByMass(bool v) { this->multiplyByMass = v; }
    bool GetMultiplyByMass() const { return this->multiplyByMass; }

    vector3 impulse;
    vector3 position;
    bool multiplyByMass = false;
};

/// asks an actor to walk in a direction
class MoveDirection : public Message::Msg
{
    FrameworkDeclareClass(MoveDirection);
    MessageDeclareId();

public:
    void SetDirection(const vector3& v) { this->direction = v; }
    const vector3& GetDirection() const { return this->direction; }
    void SetCameraRelative(bool v) { this->cameraRelative = v; }
    bool GetCameraRelative() const { return this->cameraRelative; }
    void SetMaxMovement(float v) { this->maxMovement = v; }
    float GetMaxMovement() const { return this->maxMovement; }

    vector3 direction{1.0f, 0.0f, 0.0f};
    bool cameraRelative = false;
    float maxMovement = 1.0f;
};

/// asks an actor to follow another entity
class MoveFollow : public Message::Msg
{
    FrameworkDeclareClass(MoveFollow);
    MessageDeclareId();

public:
    void SetTargetEntityId(int32_t v) { this->targetEntityId = v; }
    int32_t GetTargetEntityId() const { return this->targetEntityId; }
    void SetDistance(float v) { this->distance = v; }
    float GetDistance() const { return this->distance; }

    int32_t targetEntityId = 0;
    float distance = 1.0f;
};

/// asks an actor to walk to a position
class MoveGoto : public Message::Msg
{
    FrameworkDeclareClass(MoveGoto);
    MessageDeclareId();

public:
    void SetPosition(const vector3& v) { this->position = v; }
    const vector3& GetPosition() const { return this->position; }
    void SetDistance(float v) { this->distance = v; }
    float GetDistance() const { return this->distance; }
    void SetDirect(bool v) { this->direct = v; }
    bool GetDirect() const { return this->direct; }

    vector3 position;
    float distance = 0.5f;
    bool direct = false;
};

/// asks an actor to stop
class MoveStop : public Message::Msg
{
    FrameworkDeclareClass(MoveStop);
    MessageDeclareId();
};

/// asks an actor to face a direction
class MoveTurn : public Message::Msg
{
    FrameworkDeclareClass(MoveTurn);
    MessageDeclareId();

public:
    void SetDirection(const vector3& v) { this->direction = v; }
    const vector3& GetDirection() const { return this->direction; }
    void SetCameraRelative(bool v) { this->cameraRelative = v; }
    bool GetCameraRelative() const { return this->cameraRelative; }
    void SetTargetEntity(const Ptr<Game::Entity>& v) { this->targetEntity = v; }
    const Ptr<Game::Entity>& GetTargetEntity() const { return this->targetEntity; }
    void SetSourceEntity(const Ptr<Game::Entity>& v) { this->sourceEntity = v; }
    const Ptr<Game::Entity>& GetSourceEntity() const { return this->sourceEntity; }
    /// with both entities set: direction from source to target, not camera relative
    void UpdateDirection();

    vector3 direction{1.0f, 0.0f, 0.0f};
    bool cameraRelative = false;
    Ptr<Game::Entity> targetEntity;
    Ptr<Game::Entity> sourceEntity;
};

/// sets the share of the maximum velocity an actor walks at
class MoveSetVelocity : public Message::Msg
{
    FrameworkDeclareClass(MoveSetVelocity);
    MessageDeclareId();

public:
    void SetRelVelocity(float v) { this->relVelocity = v; }
    float GetRelVelocity() const { return this->relVelocity; }

    float relVelocity = 1.0f;
};

/// turns an actor about the vertical axis (radians)
class MoveRotate : public Message::Msg
{
    FrameworkDeclareClass(MoveRotate);
    MessageDeclareId();

public:
    void SetAngle(float v) { this->angle = v; }
    float GetAngle() const { return this->angle; }

    float angle = 0.0f;
};

/// asks a moving actor for its facing direction
class AutoEvadeHandShake : public Message::Msg
{
    FrameworkDeclareClass(AutoEvadeHandShake);
    MessageDeclareId();

public:
    void SetAnswered(bool v) { this->answered = v; }
    bool GetAnswered() const { return this->answered; }
    void SetLookDirection(const vector3& v) { this->lookDirection = v; }
    const vector3& GetLookDirection() const { return this->lookDirection; }

    bool answered = false;
    vector3 lookDirection;
};

/// switches the navigation blockade on
class ActivateBlockade : public Message::Msg
{
    FrameworkDeclareClass(ActivateBlockade);
    MessageDeclareId();
};

/// switches the navigation blockade off
class DeactivateBlockade : public Message::Msg
{
    FrameworkDeclareClass(DeactivateBlockade);
    MessageDeclareId();
};

/// asks for the blockade's radius
class GetBlockadeRadius : public Message::Msg
{
    FrameworkDeclareClass(GetBlockadeRadius);
    MessageDeclareId();

public:
    void SetRadius(float v) { this->radius = v; }
    float GetRadius() const { return this->radius; }

    float radius = 0.0f;
};

} // namespace Message
