//------------------------------------------------------------------------------
//  vegetation/grassrenderer.cc
//------------------------------------------------------------------------------
#include "vegetation/grassrenderer.h"
#include "foundation/calllog.h"

namespace Vegetation
{
FrameworkImplementClass(Vegetation::GrassRenderer, Foundation::RefCounted);

GrassRenderer::GrassRenderer() :
    isOpen(false)
{
}

GrassRenderer::~GrassRenderer()
{
}

bool
GrassRenderer::Open()
{
    n_assert(!this->IsOpen());
    Foundation::CallLog::Record("Vegetation::GrassRenderer::Open");
    this->isOpen = true;
    return true;
}

void
GrassRenderer::Close()
{
    n_assert(this->IsOpen());
    Foundation::CallLog::Record("Vegetation::GrassRenderer::Close");
    this->isOpen = false;
}

bool
GrassRenderer::IsOpen() const
{
    return this->isOpen;
}

void
GrassRenderer::Update()
{
    n_assert(this->IsOpen());
    Foundation::CallLog::Record("Vegetation::GrassRenderer::Update");
}
} // namespace Vegetation
