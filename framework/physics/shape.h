#pragma once
//------------------------------------------------------------------------------
//  Physics::Shape
//
//  Base of the collision shapes: one ODE geometry with its placement, its
//  material, its collide category and mask, and the mass its material's
//  density gives it. A static shape stands in world space; a shape of a
//  rigid body is bound to the body's ODE body at its transform's offset.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "physics/contactpoint.h"
#include "physics/odecompat.h"
#include "util/array.h"

#include <cstdint>

namespace Physics
{
class Entity;
class FilterSet;
class RigidBody;

class Shape : public Foundation::RefCounted
{
    FrameworkDeclareClass(Shape);

public:
    /// the kind codes
    enum Type
    {
        InvalidShapeType = 0,
        BoxShapeType = 1,
        SphereShapeType = 2,
        MeshShapeType = 4,
        CapsuleShapeType = 5,
    };

    /// constructor: a plain shape
    Shape();

    /// debug drawing relative to a parent transform
    virtual void RenderDebug(const matrix44& parent);
    /// build the ODE geometry; false when the kind could not
    virtual bool Attach();
    /// destroy the ODE geometry
    virtual void Detach();
    /// compute the local bounding box
    virtual void UpdateBoundingBox();

    /// the kind code
    int GetType() const;
    /// set the transform (rows 0 to 2 are normalised); moves a static shape's geometry
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the material type
    void SetMaterialType(int t);
    /// the material type
    int GetMaterialType() const;
    /// set the owning rigid body (before Attach)
    void SetRigidBody(RigidBody* body);
    /// the owning rigid body, null for a static shape
    RigidBody* GetRigidBody() const;
    /// set the physics entity reported in contacts
    void SetEntity(Entity* e);
    /// the physics entity reported in contacts, null for none
    Entity* GetEntity() const;
    /// set the tag its creator gives the shape
    void SetShapeTag(int tag);
    /// the tag its creator gave the shape
    int GetShapeTag() const;
    /// set the category bits, on the geometry too (after the collision pass while one runs)
    void SetCategoryBits(uint32_t bits);
    /// the category bits
    uint32_t GetCategoryBits() const;
    /// set the collide bits, on the geometry too (after the collision pass while one runs)
    void SetCollideBits(uint32_t bits);
    /// the collide bits
    uint32_t GetCollideBits() const;
    /// the mass in the body's frame
    const dMass& GetMass() const;
    /// the ODE geometry, null while none
    dGeomID GetGeomId() const;
    /// the ODE space holding the geometry, null while none
    dSpaceID GetSpaceId() const;
    /// true while the shape has its ODE geometry
    bool IsValid() const;
    /// true while the geometry is in a space
    bool IsAttached() const;

    /// put the geometry into a space
    void AttachToSpace(dSpaceID spaceId);
    /// take the geometry out of its space
    void RemoveFromSpace();
    /// the local bounding box, computed when dirty
    const bbox3& GetBoundingBox();
    /// collide against a space, appending at most one contact per unfiltered geometry
    void Collide(const FilterSet& filterSet, dSpaceID spaceId, Util::Array<ContactPoint>& contacts);
    /// the debug colour by body state
    vector4 GetDebugVisualizationColor() const;

    /// mark the start of a step's collision pass: geometries and spaces are locked
    static void BeginCollisionPass();
    /// mark its end and hand the bits written during the pass to their geometries
    static void EndCollisionPass();
    /// true during a step's collision pass
    static bool InCollisionPass();

protected:
    /// constructor for a kind
    explicit Shape(int type);
    /// destructor
    virtual ~Shape();

    /// place a kind's new geometry, bind it to the body, set bits and data
    void AttachGeom(dGeomID geomId);
    /// move the kind's mass from its own frame to the shape transform
    void TransformMass();
    /// true when the debug manager asks for physics shapes
    static bool IsDebugVisualizationEnabled();

    dMass mass;
    bool boundingBoxDirty;
    bbox3 boundingBox;

private:
    /// hand the bits to the geometry, or queue them while the collision pass runs
    void ApplyBits();
    /// the collision callback of Collide
    static void CollideCallback(void* data, dGeomID o1, dGeomID o2);

    int shapeTag;
    int type;
    matrix44 transform;
    int materialType;
    RigidBody* rigidBody;
    Entity* entity;
    uint32_t categoryBits;
    uint32_t collideBits;
    dGeomID odeGeomId;
    dSpaceID odeSpaceId;
};

//------------------------------------------------------------------------------
inline int
Shape::GetType() const
{
    return this->type;
}

inline const matrix44&
Shape::GetTransform() const
{
    return this->transform;
}

inline int
Shape::GetMaterialType() const
{
    return this->materialType;
}

inline RigidBody*
Shape::GetRigidBody() const
{
    return this->rigidBody;
}

inline void
Shape::SetEntity(Entity* e)
{
    this->entity = e;
}

inline Entity*
Shape::GetEntity() const
{
    return this->entity;
}

inline void
Shape::SetShapeTag(int tag)
{
    this->shapeTag = tag;
}

inline int
Shape::GetShapeTag() const
{
    return this->shapeTag;
}

inline uint32_t
Shape::GetCategoryBits() const
{
    return this->categoryBits;
}

inline uint32_t
Shape::GetCollideBits() const
{
    return this->collideBits;
}

inline const dMass&
Shape::GetMass() const
{
    return this->mass;
}

inline dGeomID
Shape::GetGeomId() const
{
    return this->odeGeomId;
}

inline dSpaceID
Shape::GetSpaceId() const
{
    return this->odeSpaceId;
}

inline bool
Shape::IsValid() const
{
    return 0 != this->odeGeomId;
}

inline bool
Shape::IsAttached() const
{
    return 0 != this->odeSpaceId;
}
} // namespace Physics
