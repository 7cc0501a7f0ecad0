//------------------------------------------------------------------------------
//  gfx2/ngfxserver2.cc
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "core/debug.h"
#include "kernel/nclassmodule.h"

// Keeps a list of debug shapes and the view and projection matrices with their inverses, and turns
// a mouse position into a world ray. Shapes are recorded between BeginShapes and EndShapes, and
// the list stays filled until the next BeginShapes. ComputeWorldMouseRay works from the inverses
// that SetTransform stores, so View and Projection must be set first.
nImplementEngineClass(nGfxServer2, "nroot");

nGfxServer2* nGfxServer2::Singleton = nullptr;

nGfxServer2::nGfxServer2() :
    inBeginShapes(false),
    nearPlane(0.1f)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nGfxServer2::~nGfxServer2()
{
    n_assert(0 != Singleton);
    Singleton = nullptr;
}

nGfxServer2*
nGfxServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

void
nGfxServer2::BeginShapes()
{
    n_assert(!this->inBeginShapes);
    this->inBeginShapes = true;
    this->drawnShapes.Reset();
}

void
nGfxServer2::DrawShape(ShapeType type, const matrix44& model, const vector4& color)
{
    n_assert(this->inBeginShapes);
    this->drawnShapes.Append({ type, model, color });
}

void
nGfxServer2::EndShapes()
{
    n_assert(this->inBeginShapes);
    this->inBeginShapes = false;
}

void
nGfxServer2::SetTransform(TransformType type, const matrix44& m)
{
    // Inverses are accepted from nobody: they are written below, together with their source
    // matrix, so that each pair stays in step.
    n_assert((View == type) || (Projection == type));
    this->transforms[type] = m;
    matrix44 inv = m;
    inv.Invert();
    this->transforms[(View == type) ? InvView : InvProjection] = inv;
}

void
nGfxServer2::SetNearPlane(float d)
{
    this->nearPlane = d;
}

line3
nGfxServer2::ComputeWorldMouseRay(const vector2& mousePos, float length) const
{
    // Maps 0..1 to -1..1: (0.75, 0.25) becomes (0.5, -0.5).
    vector3 screenPos((mousePos.x - 0.5f) * 2.0f, (mousePos.y - 0.5f) * 2.0f, 1.0f);
    vector3 viewPos = this->transforms[InvProjection].TransformPoint(screenPos);
    viewPos *= this->nearPlane * 1.1f;
    // Mouse y grows downwards and view y upwards, hence the flip.
    viewPos.y = -viewPos.y;
    const matrix44& invView = this->transforms[InvView];
    vector3 start = invView.TransformPoint(viewPos);
    // The direction runs from the eye through the start point, and the length is measured from the
    // start, not from the eye.
    vector3 dir = start - invView.GetPosition();
    dir.Normalize();
    dir *= length;
    return line3(start, start + dir);
}
