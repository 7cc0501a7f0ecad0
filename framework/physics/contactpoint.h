#pragma once
//------------------------------------------------------------------------------
//  Physics::ContactPoint
//
//  One hit of a ray or volume query: where it is, the surface normal there,
//  the penetration depth and what was touched. A plain value.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

namespace Physics
{
class Entity;
class RigidBody;

class ContactPoint
{
public:
    /// constructor: nothing touched, normal up
    ContactPoint();

    /// set the world position
    void SetPosition(const vector3& v);
    /// the world position
    const vector3& GetPosition() const;
    /// set the contact normal
    void SetUpVector(const vector3& v);
    /// the contact normal
    const vector3& GetUpVector() const;
    /// set the penetration depth
    void SetDepth(float d);
    /// the penetration depth (for rays the distance from the ray start)
    float GetDepth() const;
    /// set the unique id of the touched physics entity, 0 for none
    void SetEntityId(int id);
    /// the unique id of the touched physics entity, 0 for none
    int GetEntityId() const;
    /// set the unique id of the touched rigid body, 0 for none
    void SetRigidBodyId(int id);
    /// the unique id of the touched rigid body, 0 for none
    int GetRigidBodyId() const;
    /// set the material type of the touched shape
    void SetMaterial(int m);
    /// the material type of the touched shape, -1 for none
    int GetMaterial() const;
    /// the touched physics entity from the server's registry, null for none
    Entity* GetEntity() const;
    /// the touched rigid body of the touched entity's composite, null for none
    RigidBody* GetRigidBody() const;

private:
    vector3 position;
    vector3 upVector;
    float depth;
    int entityId;
    int rigidBodyId;
    int materialType;
};

//------------------------------------------------------------------------------
inline void
ContactPoint::SetPosition(const vector3& v)
{
    this->position = v;
}

inline const vector3&
ContactPoint::GetPosition() const
{
    return this->position;
}

inline void
ContactPoint::SetUpVector(const vector3& v)
{
    this->upVector = v;
}

inline const vector3&
ContactPoint::GetUpVector() const
{
    return this->upVector;
}

inline void
ContactPoint::SetDepth(float d)
{
    this->depth = d;
}

inline float
ContactPoint::GetDepth() const
{
    return this->depth;
}

inline void
ContactPoint::SetEntityId(int id)
{
    this->entityId = id;
}

inline int
ContactPoint::GetEntityId() const
{
    return this->entityId;
}

inline void
ContactPoint::SetRigidBodyId(int id)
{
    this->rigidBodyId = id;
}

inline int
ContactPoint::GetRigidBodyId() const
{
    return this->rigidBodyId;
}

inline void
ContactPoint::SetMaterial(int m)
{
    this->materialType = m;
}

inline int
ContactPoint::GetMaterial() const
{
    return this->materialType;
}
} // namespace Physics
