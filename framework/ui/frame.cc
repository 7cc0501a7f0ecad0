//------------------------------------------------------------------------------
//  ui/frame.cc
//------------------------------------------------------------------------------
#include "ui/frame.h"

namespace UI
{
// Tests the frame's own rectangles before asking its children, so a child reaching beyond the
// frame or its clip rectangle is not hit out there.
FrameworkImplementClass(UI::Frame, UI::Element);

bool
Frame::Inside(const vector2& mousePos)
{
    if (!this->IsVisible() || !this->IsValid())
    {
        return false;
    }
    if (!this->InsideScreenAndClipRect(mousePos))
    {
        return false;
    }
    if (this->childElements.IsEmpty())
    {
        return true;
    }
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        // The call is virtual, so a nested frame applies the same rule to its own children.
        if (this->childElements[i]->Inside(mousePos))
        {
            return true;
        }
    }
    return false;
}
} // namespace UI
