//------------------------------------------------------------------------------
//  physics/boxshape.cc
//------------------------------------------------------------------------------
#include "physics/boxshape.h"
#include "gfx2/ngfxserver2.h"
#include "physics/materialtable.h"

namespace Physics
{
// Keeps one size in step across the ODE box, its mass and the local bounds, with odeBoxId telling
// whether a geometry exists to be resized.
FrameworkImplementClass(Physics::BoxShape, Physics::Shape);

BoxShape::BoxShape() :
    Shape(BoxShapeType),
    size(1.0f, 1.0f, 1.0f),
    odeBoxId(0)
{
}

BoxShape::~BoxShape()
{
    if (this->IsValid())
    {
        this->Detach();
    }
}

bool
BoxShape::Attach()
{
    if (!Shape::Attach())
    {
        return false;
    }
    this->odeBoxId = dCreateBox(0, this->size.x, this->size.y, this->size.z);
    this->AttachGeom(this->odeBoxId);
    dMassSetBox(&this->mass, MaterialTable::GetDensity(this->GetMaterialType()), this->size.x, this->size.y,
                this->size.z);
    // dMassSetBox yields a mass centred on the origin, so the shape's own placement is applied
    // afterwards.
    this->TransformMass();
    return true;
}

void
BoxShape::Detach()
{
    Shape::Detach();
    // Cleared so that SetSize no longer reaches the geometry.
    this->odeBoxId = 0;
}

void
BoxShape::UpdateBoundingBox()
{
    // A size of (2, 4, 6) gives corners (-1, -2, -3) and (1, 2, 3).
    this->boundingBox.vmin = this->size * -0.5f;
    this->boundingBox.vmax = this->size * 0.5f;
}

void
BoxShape::SetSize(const vector3& s)
{
    this->size = s;
    // Before Attach only the field changes, and Attach then builds the box from it.
    if (this->odeBoxId)
    {
        dGeomBoxSetLengths(this->odeBoxId, s.x, s.y, s.z);
    }
    this->boundingBoxDirty = true;
}

void
BoxShape::RenderDebug(const matrix44& parent)
{
    if (IsDebugVisualizationEnabled() && this->IsAttached())
    {
        matrix44 model;
        model.Scale(this->size);
        nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, model * this->GetTransform() * parent,
                                           this->GetDebugVisualizationColor());
    }
}
} // namespace Physics
