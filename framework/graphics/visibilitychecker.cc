//------------------------------------------------------------------------------
//  graphics/visibilitychecker.cc
//------------------------------------------------------------------------------
#include "graphics/visibilitychecker.h"

namespace Graphics
{
VisibilityChecker::VisibilityChecker() :
    enabled(true),
    boxesDirty(false)
{
}

void
VisibilityChecker::SetEnabled(bool b)
{
    this->enabled = b;
}

void
VisibilityChecker::SetBoundingBox(const bbox3& box)
{
    this->bbox = box;
    this->boxesDirty = true;
}

void
VisibilityChecker::Clear()
{
}

bool
VisibilityChecker::CheckClusterVisibility()
{
    return true;
}

bool
VisibilityChecker::CheckBoxVisibility()
{
    this->boxesDirty = false;
    return true;
}
} // namespace Graphics
