//------------------------------------------------------------------------------
//  gfx2/ngfxserver2.cc
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "core/debug.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nGfxServer2, "nroot");

nGfxServer2* nGfxServer2::Singleton = nullptr;

nGfxServer2::nGfxServer2() :
    inBeginShapes(false)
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
