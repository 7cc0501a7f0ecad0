//------------------------------------------------------------------------------
//  graphics/visibilitybox.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitybox.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::VisibilityBox, Foundation::RefCounted);

VisibilityBox::VisibilityBox() :
    isAttachedToServer(false)
{
}

VisibilityBox::~VisibilityBox()
{
}

void
VisibilityBox::SetTransform(const matrix44& m)
{
    this->transform = m;
}

const matrix44&
VisibilityBox::GetTransform() const
{
    return this->transform;
}

void
VisibilityBox::AttachToServer()
{
    n_assert(!this->isAttachedToServer);
    this->isAttachedToServer = true;
}

void
VisibilityBox::DetachFromServer()
{
    n_assert(this->isAttachedToServer);
    this->isAttachedToServer = false;
}

bool
VisibilityBox::IsAttachedToServer() const
{
    return this->isAttachedToServer;
}
} // namespace Graphics
