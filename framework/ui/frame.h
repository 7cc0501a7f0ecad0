#pragma once
//------------------------------------------------------------------------------
//  UI::Frame
//
//  Groups child elements without catching the mouse over its own empty
//  area: a frame is hit only where one of its children is, a childless
//  frame anywhere in its rectangle.
//------------------------------------------------------------------------------
#include "ui/element.h"

namespace UI
{
class Frame : public Element
{
    FrameworkDeclareClass(Frame);

public:
    /// hit where a child is hit; the click-through flag is ignored
    bool Inside(const vector2& mousePos) override;
};
} // namespace UI
