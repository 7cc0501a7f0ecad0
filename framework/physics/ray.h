#pragma once
//------------------------------------------------------------------------------
//  Physics::Ray
//
//  A ray cast into the current level's common space. Each check appends one
//  contact point per hit, geometry by geometry in the order the library
//  visits them; nothing sorts them.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/odecompat.h"
#include "util/array.h"

namespace Physics
{
class Ray : public Foundation::RefCounted
{
    FrameworkDeclareClass(Ray);

public:
    /// constructor: creates the ray geometry
    Ray();

    /// set the start point
    void SetOrigin(const vector3& v);
    /// the start point
    const vector3& GetOrigin() const;
    /// set direction and length; keeps a normalised copy
    void SetVector(const vector3& v);
    /// direction and length
    const vector3& GetVector() const;
    /// the normalised vector
    const vector3& GetNormVector() const;
    /// set the exclusion filter (copied)
    void SetExcludeFilterSet(const FilterSet& f);
    /// the exclusion filter
    const FilterSet& GetExcludeFilterSet() const;

    /// test the ray, placed by a transform, against the current level; returns the number of contacts appended
    virtual int DoRayCheck(const matrix44& m, Util::Array<ContactPoint>& contacts, bool backfaceCull);

protected:
    /// destructor: destroys the ray geometry
    virtual ~Ray();

private:
    /// the library's pair callback of a check
    static void OdeRayCallback(void* data, dGeomID o1, dGeomID o2);

    /// the contact array of the running check, null otherwise
    static Util::Array<ContactPoint>* contactsArray;

    vector3 origin;
    vector3 vec;
    vector3 normVector;
    FilterSet excludeSet;
    dGeomID odeRayId;
    vector3 checkStart;
    vector3 checkDirection;
};

//------------------------------------------------------------------------------
inline void
Ray::SetOrigin(const vector3& v)
{
    this->origin = v;
}

inline const vector3&
Ray::GetOrigin() const
{
    return this->origin;
}

inline const vector3&
Ray::GetVector() const
{
    return this->vec;
}

inline const vector3&
Ray::GetNormVector() const
{
    return this->normVector;
}

inline void
Ray::SetExcludeFilterSet(const FilterSet& f)
{
    this->excludeSet = f;
}

inline const FilterSet&
Ray::GetExcludeFilterSet() const
{
    return this->excludeSet;
}
} // namespace Physics
