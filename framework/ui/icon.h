#pragma once
//------------------------------------------------------------------------------
//  UI::Icon
//
//  A label that reacts to the left mouse button and can be dragged with the
//  mouse, optionally along one axis and inside a rectangle. A drag begins
//  once the mouse has moved more than the threshold with the button down;
//  the right button puts the icon back.
//------------------------------------------------------------------------------
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "ui/label.h"

class nSceneNode;

namespace UI
{
class Icon : public Label
{
    FrameworkDeclareClass(Icon);
public:
    /// the axes a drag moves along
    enum DragDirection
    {
        Horizontal = 0,
        Vertical = 1,
        Both = 2,
    };

    /// constructor
    Icon();
    /// end and cancel a running drag, then destroy
    void OnDestroy() override;
    /// begin or continue a drag; never consumes
    bool OnMouseMove(const vector2& mousePos) override;
    /// hold the button down on the icon
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// end a drag, or raise the release of a click
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// raise the double click
    bool OnLeftButtonDoubleClick(const vector2& mousePos) override;
    /// cancel a drag
    bool OnRightButtonDown(const vector2& mousePos) override;
    /// copy the label's settings and the drag settings
    void CopyTo(Element* target) override;
    /// a drag begins at a mouse position
    virtual void OnDragBegin(const vector2& mousePos);
    /// a drag moves to a mouse position
    virtual void OnDragMove(const vector2& mousePos);
    /// a drag ends at a mouse position
    virtual void OnDragEnd(const vector2& mousePos);

    /// end a drag and put the icon back
    void DragCancel();
    /// set whether the icon can be dragged
    void SetDraggable(bool b);
    /// true when the icon can be dragged
    bool IsDraggable() const;
    /// true while dragged
    bool IsDragging() const;
    /// set whether a drag hides the mouse cursor
    void SetHideCursorWhileDragging(bool b);
    /// set whether a drag switches the tooltips off
    void SetSuppressTooltipsWhileDragging(bool b);
    /// set whether a drag stays inside the drag area
    void SetRestrictToDragArea(bool b);
    /// set whether the right button leaves a drag alone
    void SetIgnoreRightButton(bool b);
    /// set the axes a drag moves along
    void SetDragDirection(int d);
    /// keep drags inside a rectangle
    void SetDragArea(const rectangle& r);
    /// the rectangle drags stay in
    const rectangle& GetDragArea() const;

protected:
    /// destructor
    virtual ~Icon();

private:
    /// the quad node whose render priority a drag raises
    nSceneNode* QuadNode() const;
    /// restore what a drag changed on the cursor and the quad node
    void RestoreDragLook();

    bool draggable;
    bool dragging;
    bool hideCursorWhileDragging;
    bool tooltipsSuppressed;
    bool suppressTooltipsWhileDragging;
    bool restrictToDragArea;
    bool ignoreRightButton;
    int savedCursorVisibility;
    vector2 dragStartCenter;
    vector2 buttonDownPixelPos;
    int savedRenderPriority;
    int dragThreshold;
    vector2 grabOffset;
    rectangle dragArea;
    bool leftButtonDown;
    int dragDirection;
};

//------------------------------------------------------------------------------
inline void
Icon::SetDraggable(bool b)
{
    this->draggable = b;
}

inline bool
Icon::IsDraggable() const
{
    return this->draggable;
}

inline bool
Icon::IsDragging() const
{
    return this->dragging;
}

inline void
Icon::SetHideCursorWhileDragging(bool b)
{
    this->hideCursorWhileDragging = b;
}

inline void
Icon::SetSuppressTooltipsWhileDragging(bool b)
{
    this->suppressTooltipsWhileDragging = b;
}

inline void
Icon::SetRestrictToDragArea(bool b)
{
    this->restrictToDragArea = b;
}

inline void
Icon::SetIgnoreRightButton(bool b)
{
    this->ignoreRightButton = b;
}

inline void
Icon::SetDragDirection(int d)
{
    this->dragDirection = d;
}

inline void
Icon::SetDragArea(const rectangle& r)
{
    this->dragArea = r;
    this->restrictToDragArea = true;
}

inline const rectangle&
Icon::GetDragArea() const
{
    return this->dragArea;
}
} // namespace UI
