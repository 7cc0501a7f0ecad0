#pragma once
//------------------------------------------------------------------------------
//  Physics::ProbeSphere
//
//  A sphere that is never put into a space: it only tests itself against
//  one and keeps the contacts of the last test. Outside a test its collide
//  category and mask are 0; its owner's contacts are ignored.
//------------------------------------------------------------------------------
#include "physics/sphereshape.h"

namespace Physics
{
class ProbeSphere : public SphereShape
{
    FrameworkDeclareClass(ProbeSphere);

public:
    /// constructor: no owner, no contacts
    ProbeSphere();

    /// set the physics entity whose contacts are ignored
    void SetOwnerEntity(Entity* e);
    /// the physics entity whose contacts are ignored
    Entity* GetOwnerEntity() const;
    /// collide against a space as a probe, replacing the contacts
    void CheckContacts(dSpaceID spaceId);
    /// the contacts of the last check
    const Util::Array<ContactPoint>& GetContacts() const;

protected:
    /// destructor
    virtual ~ProbeSphere();

private:
    Util::Array<ContactPoint> contacts;
    Entity* ownerEntity;
};

//------------------------------------------------------------------------------
inline void
ProbeSphere::SetOwnerEntity(Entity* e)
{
    this->ownerEntity = e;
}

inline Entity*
ProbeSphere::GetOwnerEntity() const
{
    return this->ownerEntity;
}

inline const Util::Array<ContactPoint>&
ProbeSphere::GetContacts() const
{
    return this->contacts;
}
} // namespace Physics
