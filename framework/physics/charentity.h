#pragma once
//------------------------------------------------------------------------------
//  Physics::CharEntity
//
//  The physics body of a walking character: one rigid body with an upright
//  capsule hovering above the feet, a probe sphere at the feet and an angular
//  motor that keeps it from tipping over. Gravity is off; before every step
//  a velocity controller pushes the body towards the desired horizontal
//  velocity and vertically towards the ground found by a downward ray. The
//  reported transform is upright, faces the look-at direction and has its
//  origin at the feet. A ragdoll composite, when a subclass builds one, can
//  replace the body.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "physics/amotor.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/impulse.h"
#include "physics/ragdoll.h"

class nCharacter2;

namespace Physics
{
class CharEntity : public Entity
{
    FrameworkDeclareClass(CharEntity);

public:
    /// constructor: radius 0.3, height 1.55, hover 0.5
    CharEntity();

    /// build the own composite and put it into the current level's world
    void OnActivate() override;
    /// take the composite out of the world and drop it
    void OnDeactivate() override;
    /// before each step: the velocity controller
    void OnStepBefore() override;
    /// before a frame's steps: place on the floor once, then wake or sleep by the desired velocity
    void OnFrameBefore() override;
    /// after a frame's steps
    void OnFrameAfter() override;
    /// place the feet and take the look-at direction from the matrix
    void SetTransform(const matrix44& m) override;
    /// the upright transform facing the look-at direction, origin at the feet
    matrix44 GetTransform() const override;
    /// the desired velocity
    vector3 GetVelocity() const override;

    /// put the feet on the ground below, when there is any
    virtual void PlaceOnFloor();
    /// build the body with capsule and foot sphere, and the angular motor
    virtual void CreateDefaultComposite();
    /// build the ragdoll composite (nothing)
    virtual void CreateRagdollComposite();

    /// set the desired velocity and the distance the body may travel in one frame
    void SetDesiredVelocity(const vector3& v, float limit);
    /// the desired velocity
    const vector3& GetDesiredVelocity() const;
    /// set the look-at direction
    void SetLookAtDirection(const vector3& v);
    /// the look-at direction
    const vector3& GetLookAtDirection() const;
    /// set the radius (before activation)
    void SetRadius(float r);
    /// the radius
    float GetRadius() const;
    /// set the total height above the feet (before activation)
    void SetHeight(float h);
    /// the total height above the feet
    float GetHeight() const;
    /// set the gap between the feet and the capsule (before activation)
    void SetHover(float h);
    /// the gap between the feet and the capsule
    float GetHover() const;
    /// the body, null while inactive
    RigidBody* GetBaseBody() const;
    /// keep the animated character a ragdoll is bound to, releasing the previous one
    void SetCharacter(nCharacter2* character);
    /// the animated character, null when none
    nCharacter2* GetCharacter() const;
    /// set the impulse applied once when the ragdoll starts
    void SetRagdollImpulse(Impulse* impulse);
    /// the ragdoll composite, null when none
    Ragdoll* GetRagdollComposite() const;
    /// replace the body by the ragdoll, placed where the body stands
    void ActivateRagdoll();
    /// put the body back in place of the ragdoll
    void DeactivateRagdoll();
    /// true while the ragdoll replaces the body
    bool IsRagdollActive() const;
    /// true when the last ground ray hit
    bool IsGroundContactValid() const;

protected:
    /// destructor
    virtual ~CharEntity();
    /// set the ragdoll composite (from CreateRagdollComposite)
    void SetRagdollComposite(Ragdoll* ragdoll);

private:
    /// cast the ground rays again unless the feet stayed near the last probe
    void UpdateGroundContact();
    /// the feet's height above the last ground contact, 2r without one
    float GetHeightAboveGround();
    /// the nearest environment contact along a ray, ignoring this entity; null when none
    const ContactPoint* CastGroundRay(const vector3& start, const vector3& vec) const;
    /// the feet position
    vector3 GetFeetPosition() const;
    /// detach the current composite, then set and attach another one
    void SwapComposite(Composite* from, Composite* to);
    /// make a composite the entity's own and put it into the current level's world
    void AttachComposite(Composite* composite);

    vector3 probePosition;
    bool groundContactValid;
    ContactPoint groundContact;
    vector3 desiredVelocity;
    vector3 lookatDirection;
    float movementLimit;
    Ptr<RigidBody> baseBody;
    Ptr<AMotor> aMotor;
    Ptr<Composite> defaultComposite;
    Ptr<Ragdoll> ragdollComposite;
    float radius;
    float height;
    float hover;
    nCharacter2* halCharacter;
    bool ragdollActive;
    bool firstFrame;
    Ptr<Impulse> ragdollImpulse;
    bool stopping;
};

//------------------------------------------------------------------------------
inline const vector3&
CharEntity::GetDesiredVelocity() const
{
    return this->desiredVelocity;
}

inline void
CharEntity::SetLookAtDirection(const vector3& v)
{
    this->lookatDirection = v;
}

inline const vector3&
CharEntity::GetLookAtDirection() const
{
    return this->lookatDirection;
}

inline void
CharEntity::SetRadius(float r)
{
    this->radius = r;
}

inline float
CharEntity::GetRadius() const
{
    return this->radius;
}

inline void
CharEntity::SetHeight(float h)
{
    this->height = h;
}

inline float
CharEntity::GetHeight() const
{
    return this->height;
}

inline void
CharEntity::SetHover(float h)
{
    this->hover = h;
}

inline float
CharEntity::GetHover() const
{
    return this->hover;
}

inline RigidBody*
CharEntity::GetBaseBody() const
{
    return this->baseBody.GetRaw();
}

inline nCharacter2*
CharEntity::GetCharacter() const
{
    return this->halCharacter;
}

inline void
CharEntity::SetRagdollImpulse(Impulse* impulse)
{
    this->ragdollImpulse = impulse;
}

inline Ragdoll*
CharEntity::GetRagdollComposite() const
{
    return this->ragdollComposite.GetRaw();
}

inline void
CharEntity::SetRagdollComposite(Ragdoll* ragdoll)
{
    this->ragdollComposite = ragdoll;
}

inline bool
CharEntity::IsRagdollActive() const
{
    return this->ragdollActive;
}

inline bool
CharEntity::IsGroundContactValid() const
{
    return this->groundContactValid;
}
} // namespace Physics
