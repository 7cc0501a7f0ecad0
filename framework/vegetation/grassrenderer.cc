//------------------------------------------------------------------------------
//  vegetation/grassrenderer.cc
//------------------------------------------------------------------------------
#include "vegetation/grassrenderer.h"
#include "foundation/calllog.h"
#include "graphics/entity.h"

namespace Vegetation
{
// Keeps an open flag and writes an entry to the call log for opening, closing, updating and
// setting up layers. The asserts fix the order of calls: Open comes first, Update and Close need
// the open state, and a second Open needs a Close before it. SetupLayers checks only its entity,
// not the flag.
FrameworkImplementClass(Vegetation::GrassRenderer, Foundation::RefCounted);
ImplementSingleton(Vegetation::GrassRenderer);

GrassRenderer::GrassRenderer() :
    isOpen(false)
{
    ConstructSingleton;
}

GrassRenderer::~GrassRenderer()
{
    DestructSingleton;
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

void
GrassRenderer::SetupLayers(Graphics::Entity* gfxEntity)
{
    n_assert(0 != gfxEntity);
    // The entity's resource name is part of the entry, so the entity is dereferenced here and must
    // not be null.
    Foundation::CallLog::Record("Vegetation::GrassRenderer::SetupLayers", gfxEntity->GetResourceName());
}
} // namespace Vegetation
