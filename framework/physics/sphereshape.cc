//------------------------------------------------------------------------------
//  physics/sphereshape.cc
//------------------------------------------------------------------------------
#include "physics/sphereshape.h"
#include "gfx2/ngfxserver2.h"
#include "physics/materialtable.h"

namespace Physics
{
FrameworkImplementClass(Physics::SphereShape, Physics::Shape);

SphereShape::SphereShape() :
    Shape(SphereShapeType),
    radius(1.0f),
    odeSphereId(0)
{
}

SphereShape::~SphereShape()
{
    // Detaching here, while the object is still a SphereShape, reaches the override that also
    // clears odeSphereId.
    if (this->IsValid())
    {
        this->Detach();
    }
}

bool
SphereShape::Attach()
{
    n_assert(0 == this->odeSphereId);
    if (!Shape::Attach())
    {
        return false;
    }
    // Space 0 leaves the sphere outside any space until AttachToSpace is called.
    this->odeSphereId = dCreateSphere(0, this->radius);
    this->AttachGeom(this->odeSphereId);
    // This overwrites the whole mass record, so attaching again starts from a centred sphere and
    // TransformMass does not move an already moved mass.
    dMassSetSphere(&this->mass, MaterialTable::GetDensity(this->GetMaterialType()), this->radius);
    this->TransformMass();
    return true;
}

void
SphereShape::Detach()
{
    Shape::Detach();
    this->odeSphereId = 0;
}

void
SphereShape::UpdateBoundingBox()
{
    this->boundingBox.vmin.Set(-this->radius, -this->radius, -this->radius);
    this->boundingBox.vmax.Set(this->radius, this->radius, this->radius);
}

void
SphereShape::SetRadius(float r)
{
    this->radius = r;
    // Before Attach the radius is only stored and is used when the sphere is created.
    if (this->odeSphereId)
    {
        dGeomSphereSetRadius(this->odeSphereId, r);
    }
    this->boundingBoxDirty = true;
}

void
SphereShape::RenderDebug(const matrix44& parent)
{
    if (IsDebugVisualizationEnabled() && this->IsValid())
    {
        matrix44 model;
        model.Scale(vector3(this->radius, this->radius, this->radius));
        // The factors apply from left to right: scale by the radius, then the shape's own
        // placement, then the parent's.
        nGfxServer2::Instance()->DrawShape(nGfxServer2::Sphere, model * this->GetTransform() * parent,
                                           this->GetDebugVisualizationColor());
    }
}
} // namespace Physics
