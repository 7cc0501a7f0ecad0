//------------------------------------------------------------------------------
//  physics/capsuleshape.cc
//------------------------------------------------------------------------------
#include "physics/capsuleshape.h"
#include "gfx2/ngfxserver2.h"
#include "physics/materialtable.h"

namespace Physics
{
// Turns a radius and a length into an ODE capsule with its mass, a local bounding box, and a debug
// picture made of two spheres and a cylinder.
FrameworkImplementClass(Physics::CapsuleShape, Physics::Shape);

CapsuleShape::CapsuleShape() :
    Shape(CapsuleShapeType),
    radius(1.0f),
    length(1.0f)
{
}

CapsuleShape::~CapsuleShape()
{
}

bool
CapsuleShape::Attach()
{
    if (!Shape::Attach())
    {
        return false;
    }
    // Radius and length are read here, so both have to be set before this call to shape the
    // geometry.
    this->AttachGeom(OdeCompat::CreateCapsule(0, this->radius, this->length));
    OdeCompat::MassSetCapsule(&this->mass, MaterialTable::GetDensity(this->GetMaterialType()), this->radius,
                              this->length);
    this->TransformMass();
    return true;
}

void
CapsuleShape::UpdateBoundingBox()
{
    // The hemispheres add a radius at both ends of z: radius 1 and length 1 give half extents (1,
    // 1, 1.5).
    const vector3 halfExtents(this->radius, this->radius, this->length * 0.5f + this->radius);
    this->boundingBox.vmin = halfExtents * -1.0f;
    this->boundingBox.vmax = halfExtents;
}

void
CapsuleShape::SetRadius(float r)
{
    this->radius = r;
    this->boundingBoxDirty = true;
}

void
CapsuleShape::SetLength(float l)
{
    this->length = l;
    this->boundingBoxDirty = true;
}

void
CapsuleShape::RenderDebug(const matrix44& parent)
{
    if (!(IsDebugVisualizationEnabled() && this->IsAttached()))
    {
        return;
    }
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    const matrix44 placement = this->GetTransform() * parent;
    const vector4 color = this->GetDebugVisualizationColor();
    for (float end : { 0.5f, -0.5f })
    {
        matrix44 cap;
        cap.Scale(vector3(this->radius, this->radius, this->radius));
        // The offset is written after the scaling and so stays unscaled; with length 1 the sphere
        // centres lie at z 0.5 and -0.5.
        cap.m[3][2] += this->length * end;
        gfxServer->DrawShape(nGfxServer2::Sphere, cap * placement, color);
    }
    matrix44 cylinder;
    // The cylinder covers just the stretch between the sphere centres, hence length without the
    // radius.
    cylinder.Scale(vector3(this->radius, this->radius, this->length));
    gfxServer->DrawShape(nGfxServer2::Cylinder, cylinder * placement, color);
}
} // namespace Physics
