//------------------------------------------------------------------------------
//  physics/meshshape.cc
//------------------------------------------------------------------------------
#include "physics/meshshape.h"
#include "foundation/calllog.h"

namespace Physics
{
FrameworkImplementClass(Physics::MeshShape, Foundation::RefCounted);

MeshShape::MeshShape() :
    materialType(-1),
    meshGroupIndex(0),
    categoryBits(0),
    collideBits(0),
    isValid(false),
    isAttached(false)
{
}

MeshShape::~MeshShape()
{
}

void
MeshShape::DestroyOdeRayGeom()
{
    Foundation::CallLog::Record("Physics::MeshShape::DestroyOdeRayGeom");
}

void
MeshShape::SetTransform(const matrix44& m)
{
    this->transform = m;
}

const matrix44&
MeshShape::GetTransform() const
{
    return this->transform;
}

void
MeshShape::SetMaterialType(int t)
{
    this->materialType = t;
}

int
MeshShape::GetMaterialType() const
{
    return this->materialType;
}

void
MeshShape::SetFileName(const nString& name)
{
    this->fileName = name;
}

const nString&
MeshShape::GetFileName() const
{
    return this->fileName;
}

void
MeshShape::SetMeshGroupIndex(int i)
{
    this->meshGroupIndex = i;
}

int
MeshShape::GetMeshGroupIndex() const
{
    return this->meshGroupIndex;
}

void
MeshShape::SetCategoryBits(uint32_t bits)
{
    this->categoryBits = bits;
}

uint32_t
MeshShape::GetCategoryBits() const
{
    return this->categoryBits;
}

void
MeshShape::SetCollideBits(uint32_t bits)
{
    this->collideBits = bits;
}

uint32_t
MeshShape::GetCollideBits() const
{
    return this->collideBits;
}

bool
MeshShape::Setup()
{
    n_assert(!this->isValid);
    this->isValid = true;
    return true;
}

bool
MeshShape::IsValid() const
{
    return this->isValid;
}

void
MeshShape::OnAttach()
{
    n_assert(!this->isAttached);
    this->isAttached = true;
}

bool
MeshShape::IsAttached() const
{
    return this->isAttached;
}
} // namespace Physics
