// Minimal: the description of a mesh shape (file, material, group, collide bits) and its attachment flags; no geometry yet. The shared ray geometry's release is journaled.
#pragma once
//------------------------------------------------------------------------------
//  Physics::MeshShape
//
//  A collide shape made of a triangle mesh. Ray tests against mesh shapes
//  share one ray geometry, released once at exit.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
class MeshShape : public Foundation::RefCounted
{
    FrameworkDeclareClass(MeshShape);

public:
    /// constructor
    MeshShape();

    /// destroy the shared ray geometry when it exists
    static void DestroyOdeRayGeom();

    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the material type
    void SetMaterialType(int t);
    /// the material type
    int GetMaterialType() const;
    /// set the mesh file name
    void SetFileName(const nString& name);
    /// the mesh file name
    const nString& GetFileName() const;
    /// set the mesh group index
    void SetMeshGroupIndex(int i);
    /// the mesh group index
    int GetMeshGroupIndex() const;
    /// set the category bits
    void SetCategoryBits(uint32_t bits);
    /// the category bits
    uint32_t GetCategoryBits() const;
    /// set the collide bits
    void SetCollideBits(uint32_t bits);
    /// the collide bits
    uint32_t GetCollideBits() const;

    /// create the shape's geometry
    virtual bool Setup();
    /// true after Setup
    bool IsValid() const;
    /// called by the level that takes the shape
    void OnAttach();
    /// true while a level holds the shape
    bool IsAttached() const;

protected:
    /// destructor
    virtual ~MeshShape();

private:
    matrix44 transform;
    int materialType;
    nString fileName;
    int meshGroupIndex;
    uint32_t categoryBits;
    uint32_t collideBits;
    bool isValid;
    bool isAttached;
};
} // namespace Physics
