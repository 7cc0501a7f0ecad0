//------------------------------------------------------------------------------
//  ui/icon.cc
//------------------------------------------------------------------------------
#include "ui/icon.h"
#include "gfx2/ngfxserver2.h"
#include "scene/nscenenode.h"
#include "ui/server.h"

namespace UI
{
// Runs an icon's clicks and drags as a small state machine. A left press inside the icon records
// where the mouse was; a later move beyond the threshold starts the drag, and further moves place
// the icon from its start centre, the grab offset and the mouse position. A drag ends by releasing
// the left button or is cancelled by the right one, and both ways give back the focus and the
// quad's render priority. OnDragBegin saves the state they restore, so it must have run first.
FrameworkImplementClass(UI::Icon, UI::Label);

namespace
{
/// the render priority of a dragged icon's quad
const int DragRenderPriority = 100;
}

Icon::Icon() :
    draggable(true),
    dragging(false),
    hideCursorWhileDragging(false),
    tooltipsSuppressed(false),
    suppressTooltipsWhileDragging(true),
    restrictToDragArea(false),
    ignoreRightButton(false),
    savedCursorVisibility(0),
    savedRenderPriority(0),
    dragThreshold(3),
    dragArea(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)),
    leftButtonDown(false),
    dragDirection(Both)
{
}

Icon::~Icon()
{
}

void
Icon::OnDestroy()
{
    // Has to come before the base class's OnDestroy, because restoring the look still needs the
    // icon's nodes. Listeners get both UI_DragEnd and UI_DragCancel in this case.
    if (this->dragging)
    {
        this->OnDragEnd(this->dragStartCenter);
        this->DragCancel();
    }
    Label::OnDestroy();
}

bool
Icon::OnMouseMove(const vector2& mousePos)
{
    if (this->dragging)
    {
        if (this->draggable && this->IsEnabled())
        {
            this->OnDragMove(mousePos);
        }
    }
    else if (this->draggable && this->leftButtonDown)
    {
        // Measured in pixels, so the threshold does not depend on the resolution. With a threshold
        // of 3, a move by (2, 2) is about 2.8 long and starts nothing, while (3, 1) is about 3.2
        // and starts the drag.
        const vector2 moved = Server::Instance()->GetMousePixelPosition() - this->buttonDownPixelPos;
        if (moved.Length() > (float)this->dragThreshold)
        {
            this->OnDragBegin(mousePos);
        }
    }
    return false;
}

bool
Icon::OnLeftButtonDown(const vector2& mousePos)
{
    if (!this->IsEnabled() || !this->Inside(mousePos))
    {
        return false;
    }
    // A second press without a release between keeps the first position and raises no further
    // event, but is still consumed.
    if (!this->leftButtonDown)
    {
        this->leftButtonDown = true;
        this->buttonDownPixelPos = Server::Instance()->GetMousePixelPosition();
        this->dragStartCenter = this->GetScreenCenter();
        this->PutEvent("UI_LBUTTONDOWN");
    }
    return true;
}

bool
Icon::OnLeftButtonUp(const vector2& mousePos)
{
    if (!this->IsEnabled())
    {
        return false;
    }
    // A drag ends wherever the mouse is, without an inside test. Without a drag, a release outside
    // the icon only forgets the press: no event, and not consumed.
    if (this->dragging)
    {
        this->OnDragEnd(mousePos);
    }
    else if (!this->leftButtonDown || !this->Inside(mousePos))
    {
        this->leftButtonDown = false;
        return false;
    }
    else
    {
        this->PutEvent("UI_LBUTTONUP");
    }
    this->leftButtonDown = false;
    return true;
}

bool
Icon::OnLeftButtonDoubleClick(const vector2& mousePos)
{
    if (this->IsEnabled() && this->Inside(mousePos))
    {
        this->PutEvent("UI_LBUTTONDBLCLICKED");
        return true;
    }
    return false;
}

bool
Icon::OnRightButtonDown(const vector2& /*mousePos*/)
{
    if (this->IsEnabled() && this->dragging && !this->ignoreRightButton)
    {
        this->DragCancel();
        // DragCancel leaves this flag alone; if it stayed set, the next mouse move would carry the
        // icon on.
        this->dragging = false;
        return true;
    }
    return false;
}

nSceneNode*
Icon::QuadNode() const
{
    nRoot* first = this->gfxNode->GetHead();
    nRoot* quad = first ? first->GetHead() : nullptr;
    n_assert2(quad, "UI::Icon: the icon's node needs a quad node below its first child");
    return static_cast<nSceneNode*>(quad);
}

void
Icon::OnDragBegin(const vector2& mousePos)
{
    Server* server = Server::Instance();
    // The flag notes that this drag switched the tooltips off. If they were off already it stays
    // false, and the end of the drag does not switch them on.
    if (server->GetTooltipsEnabled() && this->suppressTooltipsWhileDragging)
    {
        this->tooltipsSuppressed = true;
        server->HideTooltip();
        server->SetTooltipsEnabled(false);
    }
    this->dragging = true;
    this->dragStartCenter = this->GetScreenCenter();
    // Keeps the grabbed point under the mouse, so the icon does not jump to centre itself on it.
    this->grabOffset = mousePos - this->dragStartCenter;
    const rectangle& r = this->GetScreenRect();
    const float halfWidth = (r.v1.x - r.v0.x) * 0.5f;
    const float halfHeight = (r.v1.y - r.v0.y) * 0.5f;
    const float length = this->grabOffset.Length();
    // The mouse may have left the icon before the threshold was passed. An offset longer than
    // either half size keeps its direction but gets the length of the larger half: with halves 0.1
    // and 0.05, (0.3, 0) becomes (0.1, 0). The length test avoids dividing by zero.
    if ((length > halfWidth) || (length > halfHeight))
    {
        if (length > 1e-7f)
        {
            this->grabOffset *= 1.0f / length;
        }
        this->grabOffset *= (halfWidth > halfHeight) ? halfWidth : halfHeight;
    }
    nSceneNode* quad = this->QuadNode();
    this->savedRenderPriority = quad->GetRenderPri();
    quad->SetRenderPri(DragRenderPriority);
    if (this->hideCursorWhileDragging)
    {
        this->savedCursorVisibility = nGfxServer2::Instance()->GetCursorVisibility();
        nGfxServer2::Instance()->SetCursorVisibility(nGfxServer2::None);
    }
    this->ObtainFocus();
    this->PutEvent("UI_DragBegin");
}

void
Icon::OnDragMove(const vector2& mousePos)
{
    // Taken from the start centre on each move, not from the last position, so no error adds up
    // and a locked axis stays exactly at its start value.
    vector2 delta = mousePos - this->grabOffset - this->dragStartCenter;
    if (Horizontal == this->dragDirection)
    {
        delta.y = 0.0f;
    }
    else if (Vertical == this->dragDirection)
    {
        delta.x = 0.0f;
    }
    vector2 center = this->dragStartCenter + delta;
    if (this->restrictToDragArea)
    {
        const rectangle& r = this->GetScreenRect();
        const float halfWidth = (r.v1.x - r.v0.x) * 0.5f;
        const float halfHeight = (r.v1.y - r.v0.y) * 0.5f;
        const rectangle& area = this->dragArea;
        // Clamps the icon's edges, not its centre: with a half width of 0.1 and an area starting
        // at 0, a centre at 0.05 is moved to 0.1. An axis the drag does not move along is left as
        // it is, even outside the area.
        if (Vertical != this->dragDirection)
        {
            if (center.x - halfWidth < area.v0.x)
            {
                center.x = area.v0.x + halfWidth;
            }
            else if (center.x + halfWidth > area.v1.x)
            {
                center.x = area.v1.x - halfWidth;
            }
        }
        if (Horizontal != this->dragDirection)
        {
            if (center.y - halfHeight < area.v0.y)
            {
                center.y = area.v0.y + halfHeight;
            }
            else if (center.y + halfHeight > area.v1.y)
            {
                center.y = area.v1.y - halfHeight;
            }
        }
    }
    this->SetScreenCenter(center);
}

void
Icon::OnDragEnd(const vector2& mousePos)
{
    // A free icon follows to the release position; a restricted one stays where its last move put
    // it.
    if (!this->restrictToDragArea)
    {
        this->OnDragMove(mousePos);
    }
    if (this->tooltipsSuppressed)
    {
        this->tooltipsSuppressed = false;
        Server::Instance()->SetTooltipsEnabled(true);
    }
    // Cleared before the event is put, so IsDragging is already false at that point.
    this->dragging = false;
    this->RestoreDragLook();
    this->ReleaseFocus();
    this->PutEvent("UI_DragEnd");
}

void
Icon::RestoreDragLook()
{
    // The setting must be the same as when the drag began, since the visibility is saved only if
    // it was set then.
    if (this->hideCursorWhileDragging)
    {
        nGfxServer2::Instance()->SetCursorVisibility((nGfxServer2::CursorVisibility)this->savedCursorVisibility);
    }
    this->QuadNode()->SetRenderPri(this->savedRenderPriority);
}

void
Icon::DragCancel()
{
    if (this->tooltipsSuppressed && this->suppressTooltipsWhileDragging)
    {
        this->tooltipsSuppressed = false;
        Server::Instance()->SetTooltipsEnabled(true);
    }
    // Forgets the press, so that moving on with the left button still held does not start a new
    // drag, and its later release raises no click.
    this->leftButtonDown = false;
    this->RestoreDragLook();
    this->SetScreenCenter(this->dragStartCenter);
    this->ReleaseFocus();
    this->PutEvent("UI_DragCancel");
}

void
Icon::CopyTo(Element* target)
{
    Label::CopyTo(target);
    n_assert(target->IsA(UI::Icon::RTTI));
    Icon* icon = static_cast<Icon*>(target);
    icon->draggable = this->draggable;
    icon->hideCursorWhileDragging = this->hideCursorWhileDragging;
    icon->suppressTooltipsWhileDragging = this->suppressTooltipsWhileDragging;
    icon->restrictToDragArea = this->restrictToDragArea;
    icon->SetDragArea(this->dragArea);
    icon->ignoreRightButton = this->ignoreRightButton;
}
} // namespace UI
