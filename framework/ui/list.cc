//------------------------------------------------------------------------------
//  ui/list.cc
//------------------------------------------------------------------------------
#include "ui/list.h"
#include "ui/slider.h"
#include "util/textutil.h"

#include <cmath>

namespace UI
{
// Arranges child elements along one axis, scrolls them in step with a slider and records which are
// selected. Changes to items or settings mark a dirty position; rendering, or a call that needs
// fresh sizes, runs the layout pass, which recomputes centres, content size and slider. Between
// layouts, frames compare the slider with scrollPosition and shift the stored centres by the
// difference. Item indices count from 0, child positions are higher by firstListItem:
// itemPositions uses the former, selection and layoutDirty the latter. Creation must have found
// the slider and list rectangle before layout or scrolling runs.
FrameworkImplementClass(UI::List, UI::Control);

/// slider moves this small are not followed
static const float ScrollThreshold = 0.001f;

// The first two children are not items, hence a firstListItem of 2. layoutDirty is -1 while the
// layout is up to date and a child position otherwise.
List::List() :
    marginLeft(0.0f),
    marginRight(0.0f),
    marginTop(0.0f),
    marginBottom(0.0f),
    itemSpacing(0.0f),
    sliderStep(1.5f),
    visibleSize(0.0f),
    scrollPosition(0.0f),
    contentSize(0.0f),
    layoutDirty(-1),
    firstListItem(2),
    multiSelect(false),
    alwaysShowSlider(false),
    showSliderButtons(true),
    horizontal(false),
    allowDeselect(false),
    direction(0),
    listAlignment(Util::TextUtil::Center)
{
}

List::~List()
{
}

void
List::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        bool isSlider = part && part->IsA(Slider::RTTI);
        // An HSlider replaces a slider found earlier, a VSlider only fills an empty slot, so the
        // HSlider wins in either order. Of several Label children the first is kept.
        if (isSlider && ((kind == "HSlider") || ((kind == "VSlider") && !this->slider.isvalid())))
        {
            this->slider = static_cast<Slider*>(part);
        }
        else if ((kind == "Label") && !this->listRect.isvalid() && part)
        {
            this->listRect = part;
        }
    }
    n_assert2(this->slider.isvalid(), "Slider of List not found!");
    n_assert2(this->listRect.isvalid(), "ListRect not found!");
    if (this->gfxNode->HasAttr("olGuiHorizontal"))
    {
        this->horizontal = this->gfxNode->GetBoolAttr("olGuiHorizontal");
    }
    if (this->gfxNode->HasAttr("olGuiDirection"))
    {
        // SetDirection uses the slider, so this has to follow the search above. "Down" gives 0 and
        // any other text 1; the alignment is read only when a direction attribute exists.
        this->SetDirection((this->gfxNode->GetStringAttr("olGuiDirection") == "Down") ? 0 : 1);
        nString alignment = this->gfxNode->GetStringAttr("olGuiListAlignment");
        if (alignment == "Center")
        {
            this->listAlignment = Util::TextUtil::Center;
        }
        else if (alignment == "Right/Up")
        {
            this->listAlignment = Util::TextUtil::Right;
        }
        else
        {
            this->listAlignment = Util::TextUtil::Left;
        }
    }
    this->SetLayoutDirty(0);
}

void
List::OnDestroy()
{
    // The list lets go of its own references first, so they do not keep the parts alive beyond the
    // base class's destroy.
    this->slider = nullptr;
    this->listRect = nullptr;
    this->selection.Clear();
    this->itemPositions.Clear();
    Control::OnDestroy();
}

void
List::OnFrame()
{
    Control::OnFrame();
    if (this->GetNumItems() <= 0)
    {
        return;
    }
    float d = this->slider->GetPosition() - this->scrollPosition;
    // Without the threshold, tiny differences between the two floats would move all items frame
    // after frame.
    if (std::fabs(d) <= ScrollThreshold)
    {
        return;
    }
    float m = this->contentSize - this->visibleSize;
    if (m <= 0.0f)
    {
        // Everything fits, so scrolling returns to the start. d still holds the slider position
        // minus the old scroll position: with the slider at 0 and an old position of 30 it is -30,
        // which takes back the whole offset.
        this->scrollPosition = 0.0f;
    }
    else if ((this->scrollPosition + d) > m)
    {
        // d is cut to the distance really scrolled, so that items and scrollPosition stay in step.
        // With content 300 and visible size 100 the limit is 200: from 190, a slider at 220 gives
        // a d of 10, not 30.
        d = m - this->scrollPosition;
        this->scrollPosition = m;
    }
    else if ((this->scrollPosition + d) < 0.0f)
    {
        d = -this->scrollPosition;
        this->scrollPosition = 0.0f;
    }
    else
    {
        this->scrollPosition += d;
    }
    this->MoveItems((1 == this->direction) ? d : -d);
}

void
List::OnRender()
{
    if (this->IsVisible() && (-1 != this->layoutDirty))
    {
        // A hidden list keeps its dirty mark and is laid out at the first render after it is
        // shown. The pass runs before the base render, so items have their new places by then.
        this->LayoutPass();
    }
    Element::OnRender();
}

bool
List::OnLeftButtonDown(const vector2& mousePos)
{
    if (this->IsVisible() && this->IsEnabled())
    {
        for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
        {
            if (this->childElements[c]->Inside(mousePos))
            {
                this->SelectChild(c);
                // The first hit wins where items overlap, and leaving at once means a selection
                // handler may change the children without this loop running on over them.
                break;
            }
        }
    }
    return Element::OnLeftButtonDown(mousePos);
}

//------------------------------------------------------------------------------
//  Layout
//------------------------------------------------------------------------------
void
List::LayoutPass()
{
    // An empty list is reset separately, because UpdateLayout would subtract a trailing gap that
    // was never added and arrive at a content size of minus itemSpacing.
    if (this->GetNumItems() > 0)
    {
        this->UpdateLayout();
    }
    else
    {
        this->visibleSize = 0.0f;
        this->scrollPosition = 0.0f;
        this->contentSize = 0.0f;
        this->UpdateSlider();
        this->slider->UpdateKnob();
    }
    this->UpdateSliderVisibility();
    // Cleared last, because UpdateLayout asserts on a dirty position.
    this->layoutDirty = -1;
}

void
List::UpdateLayout()
{
    // The layout must be flagged before this is called; a clean one, at -1, fails the assertion.
    // The value does not limit the work: the loop below places every item.
    n_assert(layoutDirty >= this->firstListItem);
    const rectangle a = this->listRect->GetScreenRect();
    float start, end;
    if (this->horizontal)
    {
        start = a.v0.x + this->marginLeft;
        end = a.v1.x - this->marginRight;
        this->visibleSize = a.Width() - (this->marginLeft + this->marginRight);
    }
    else
    {
        start = a.v0.y + this->marginTop;
        end = a.v1.y - this->marginBottom;
        this->visibleSize = a.Height() - (this->marginTop + this->marginBottom);
    }
    // Direction 0 fills a vertical list from the top, direction 1 a horizontal one from the left.
    // In the other cases p begins at the opposite edge and runs backwards with a sign of -1.
    bool fromStart = this->horizontal ? (1 == this->direction) : (0 == this->direction);
    float sign = fromStart ? 1.0f : -1.0f;
    float p = fromStart ? start : end;
    const rectangle area = this->GetItemArea();
    for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
    {
        Element* item = this->childElements[c];
        // Refreshed first, since the half sizes below come from the screen rectangle.
        item->UpdateScreenRect(false);
        const rectangle& r = item->GetScreenRect();
        float w = r.Width() * 0.5f;
        float h = r.Height() * 0.5f;
        IndexT index = c - this->firstListItem;
        vector2 center;
        if (this->horizontal)
        {
            p += sign * w;
            center.x = p - this->scrollPosition;
            // In a row, Right means the top edge and the default the bottom one, in line with the
            // attribute value "Right/Up".
            switch (this->listAlignment)
            {
            case Util::TextUtil::Right: center.y = a.v0.y + this->marginTop + h; break;
            case Util::TextUtil::Center: center.y = a.Midpoint().y; break;
            default: center.y = a.v1.y - this->marginBottom - h; break;
            }
            item->SetScreenCenter(center);
            p += sign * (w + this->itemSpacing);
        }
        else
        {
            // p goes half an item to its centre, then the other half plus the gap to the next
            // item. From a start of 0, items 20 high with a gap of 5 get centres at 10, 35 and 60
            // before scrolling is taken off.
            p += sign * h;
            center.y = p - this->scrollPosition;
            switch (this->listAlignment)
            {
            case Util::TextUtil::Right: center.x = a.v1.x - this->marginRight - w; break;
            case Util::TextUtil::Center: center.x = a.Midpoint().x; break;
            default: center.x = a.v0.x + this->marginLeft + w; break;
            }
            item->SetScreenCenter(center);
            p += sign * (h + this->itemSpacing);
            // Set before the visibility test, which reads the clip rectangle back from the item.
            item->SetClipRect(area);
            item->SetVisible(IsInsideClipRect(item));
        }
        if (index < this->itemPositions.Size())
        {
            // Kept so that MoveItems can scroll by shifting these centres without a new layout.
            this->itemPositions[index] = center;
        }
    }
    // The loop adds a gap after the last item too, which is taken off again: three items of 20
    // with a gap of 5 bring p to 75, so the content is 70 long.
    this->contentSize = (fromStart ? (p - start) : (end - p)) - this->itemSpacing;
    this->slider->SetStep(this->sliderStep);
    this->UpdateSlider();
    this->PutEvent("UI_LUPDATE");
}

void
List::UpdateSlider()
{
    this->slider->SetContentSize(this->contentSize);
    if (this->slider->GetPosition() != this->scrollPosition)
    {
        this->slider->SetPosition(this->scrollPosition);
    }
    this->slider->SetVisibleSize(this->visibleSize);
}

void
List::UpdateSliderVisibility()
{
    // Content exactly as long as the area does not scroll. With alwaysShowSlider the slider then
    // stays visible, but disabled and without its knob.
    bool scrolls = this->contentSize > this->visibleSize;
    Element* knob = this->slider->GetKnob();
    if (this->alwaysShowSlider || scrolls)
    {
        // Without alwaysShowSlider the buttons are touched only when the slider goes from hidden
        // to shown.
        if (this->alwaysShowSlider || !this->slider->IsVisible())
        {
            this->slider->SetVisible(true);
            for (int i = 0; i < 2; i++)
            {
                if (this->slider->GetButton(i))
                {
                    this->slider->GetButton(i)->SetVisible(this->showSliderButtons);
                }
            }
        }
        this->slider->SetEnabled(scrolls);
        knob->SetVisible(scrolls);
        return;
    }
    if (0.0f != this->slider->GetPosition())
    {
        // scrollPosition is left as it is. The next OnFrame finds the slider at 0, sees the
        // difference and moves the items back to the start.
        this->slider->SetPosition(0.0f);
    }
    this->slider->SetVisible(false);
    this->slider->SetEnabled(false);
    knob->SetEnabled(false);
    knob->SetVisible(false);
}

void
List::MoveItems(float d)
{
    vector2 offset = this->horizontal ? vector2(d, 0.0f) : vector2(0.0f, d);
    for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
    {
        IndexT index = c - this->firstListItem;
        // Children beyond the stored centres have no known place yet, so the walk stops there.
        if (index >= this->itemPositions.Size())
        {
            break;
        }
        vector2& pos = this->itemPositions[index];
        pos = vector2(pos.x + offset.x, pos.y + offset.y);
        Element* item = this->childElements[c];
        item->SetScreenCenter(pos);
        item->SetVisible(IsInsideClipRect(item));
    }
}

bool
List::IsInsideClipRect(Element* item)
{
    const rectangle& r = item->GetScreenRect();
    const rectangle& c = item->GetClipRect();
    // Intersects the two rectangles. A partly covered item counts as inside, one that only touches
    // does not: an item from 100 to 120 against a clip edge at 100 gives top 100 and bottom 100,
    // and the strict comparison fails.
    float left = std::max(r.v0.x, c.v0.x);
    float right = std::min(r.v1.x, c.v1.x);
    float top = std::max(r.v0.y, c.v0.y);
    float bottom = std::min(r.v1.y, c.v1.y);
    return (left < right) && (top < bottom);
}

void
List::SetLayoutDirty(int index)
{
    if (index < 0)
    {
        this->layoutDirty = -1;
        return;
    }
    int childPos = this->firstListItem + index;
    int last = this->childElements.Size() - 1;
    if (index > last)
    {
        this->layoutDirty = last;
    }
    else if (-1 == this->layoutDirty)
    {
        this->layoutDirty = childPos;
    }
    else
    {
        // The lowest flagged position is kept: with firstListItem 2 and a mark at 5, index 1
        // becomes child position 3, and 3 wins.
        this->layoutDirty = std::min(this->layoutDirty, childPos);
    }
}

rectangle
List::GetItemArea()
{
    rectangle a = this->listRect->GetScreenRect();
    a.v0.x += this->marginLeft;
    a.v1.x -= this->marginRight;
    a.v0.y += this->marginTop;
    a.v1.y -= this->marginBottom;
    return a;
}

void
List::RefreshLayout(int index)
{
    if (index >= 0)
    {
        this->SetLayoutDirty(index);
    }
    else if (-1 == this->layoutDirty)
    {
        // The pass needs a flagged layout, so a clean one is marked from the first item; an
        // existing mark stays.
        this->SetLayoutDirty(0);
    }
    this->LayoutPass();
}

void
List::SetItemSpacing(float spacing)
{
    this->itemSpacing = spacing;
    this->SetLayoutDirty(0);
}

void
List::SetDirection(int dir)
{
    // The slider is told even when the direction is unchanged, so a first call with the default 0
    // still reaches it.
    this->slider->SetDirection(dir);
    if (dir != this->direction)
    {
        this->direction = dir;
        this->SetLayoutDirty(0);
    }
}

void
List::SetListAlignment(int a)
{
    n_assert(a <= Util::TextUtil::Center);
    if (a != this->listAlignment)
    {
        this->listAlignment = a;
        this->SetLayoutDirty(0);
    }
}

//------------------------------------------------------------------------------
//  Scrolling
//------------------------------------------------------------------------------
void
List::SetScrollPosition(float pos)
{
    // Pending changes are laid out first, because the limit below depends on the content and
    // visible sizes.
    if (-1 != this->layoutDirty)
    {
        this->LayoutPass();
    }
    // The end of the content stops at the end of the area: with content 300 and visible size 100,
    // a request for 250 becomes 200. If everything fits, the call ends without scrolling.
    float x = std::min(pos, this->contentSize - this->visibleSize);
    if (this->contentSize <= this->visibleSize)
    {
        return;
    }
    if (x != this->scrollPosition)
    {
        float d = x - this->scrollPosition;
        this->scrollPosition = x;
        this->MoveItems((1 == this->direction) ? d : -d);
    }
    // The slider gets the new position as well; otherwise the next OnFrame would follow its old
    // one and undo the scroll.
    this->UpdateSlider();
    this->slider->UpdateKnob();
}

float
List::GetScrollPosition() const
{
    // This can run ahead of scrollPosition until the next OnFrame has followed the slider.
    return this->slider->GetPosition();
}

void
List::ScrollToItem(int index)
{
    n_assert(index >= this->firstListItem && index < this->childElements.Size());
    float pos = 0.0f;
    for (IndexT c = this->firstListItem; c < index; c++)
    {
        const rectangle& r = this->childElements[c]->GetScreenRect();
        // Sums the sizes and gaps of the items before the target. For child position 4 with
        // firstListItem 2, two items 20 high and a gap of 5 give 50.
        pos += (this->horizontal ? r.Width() : r.Height()) + this->itemSpacing;
    }
    this->SetScrollPosition(pos);
}

void
List::ScrollToElement(Element* elem)
{
    n_assert(elem != 0);
    // An element that is not an item yields -1 and so a position below firstListItem, which
    // ScrollToItem's assertion rejects.
    this->ScrollToItem(this->firstListItem + this->GetItemIndex(elem));
}

void
List::ScrollToItemByName(const nString& id)
{
    n_assert(id.IsValid());
    int index = this->FindItemIndexByName(id);
    n_assert(index != InvalidIndex);
    this->ScrollToItem(this->firstListItem + index);
}

//------------------------------------------------------------------------------
//  Items
//------------------------------------------------------------------------------
void
List::AdoptItem(Element* element)
{
    element->SetParent(this, false);
    element->SetCanvasScaled(true);
    // Clips to the whole list for now; the layout of a vertical list narrows this to the item
    // area.
    element->SetClipRect(this->GetScreenRect());
}

void
List::AddItem(Element* element)
{
    n_assert(element != 0);
    // An element that is already an item is ignored, so it cannot appear twice by this route.
    if (-1 != this->GetItemIndex(element))
    {
        return;
    }
    // Holds a reference during the hand-over, until childElements has the element.
    Ptr<Element> keep = element;
    this->AdoptItem(element);
    this->childElements.Append(element);
    this->itemPositions.Append(vector2(0.0f, 0.0f));
    this->SetLayoutDirty(this->GetNumItems() - 1);
}

void
List::InsertItem(Element* element, int index)
{
    n_assert(element != 0);
    // An index equal to the number of items also appends.
    if ((index < 0) || (index >= this->GetNumItems()))
    {
        this->AddItem(element);
        return;
    }
    Ptr<Element> keep = element;
    this->AdoptItem(element);
    this->childElements.Insert(this->firstListItem + index, element);
    // Appending is enough although the element goes in the middle: only the count has to match, as
    // the flagged layout rewrites all centres.
    this->itemPositions.Append(vector2(0.0f, 0.0f));
    this->SetLayoutDirty(index);
}

void
List::RemoveItemAt(int index)
{
    int i = this->firstListItem + index;
    n_assert(i >= this->firstListItem && i < this->childElements.Size());
    // Keeps the item alive through OnDestroy and the erase, which drops the array's reference.
    Ptr<Element> item = this->childElements[i];
    item->OnDestroy();
    this->childElements.EraseIndex(i);
    if (index < this->itemPositions.Size())
    {
        this->itemPositions.EraseIndex(index);
    }
    this->SetLayoutDirty(index);
    this->MarkDirty();
}

void
List::RemoveItem(const nString& name)
{
    int index = this->FindItemIndexByName(name);
    if (-1 != index)
    {
        this->RemoveItemAt(index);
    }
}

void
List::RemoveAllItems()
{
    // Removes from the back, so no remaining child has to shift, and stops before the children
    // that are not items.
    while (this->childElements.Size() > this->firstListItem)
    {
        Ptr<Element> item = this->childElements.Back();
        item->OnDestroy();
        this->childElements.EraseIndex(this->childElements.Size() - 1);
    }
    this->itemPositions.Clear();
    this->selection.Clear();
    this->visibleSize = 0.0f;
    this->scrollPosition = 0.0f;
    this->contentSize = 0.0f;
    // Runs after the three values are zeroed, so the slider takes over the empty state. The
    // selection has been emptied without calls to OnSelectionChanged.
    this->UpdateSlider();
    this->UpdateSliderVisibility();
    this->SetLayoutDirty(0);
}

void
List::SetItems(const Util::Array<Element*>& elements)
{
    n_assert(elements.Size() > 0);
    // The present items are destroyed before the new ones are added, so the elements passed in
    // must not be among them.
    this->RemoveAllItems();
    this->AppendItems(elements);
}

void
List::AppendItems(const Util::Array<Element*>& elements)
{
    n_assert(elements.Size() > 0);
    for (IndexT i = 0; i < elements.Size(); i++)
    {
        this->AddItem(elements[i]);
    }
}

Element*
List::GetItem(int index) const
{
    if ((index < 0) || (index >= this->GetNumItems()))
    {
        return nullptr;
    }
    return this->childElements[this->firstListItem + index];
}

int
List::GetItemIndex(Element* element) const
{
    int c = this->ChildIndexOf(element, this->firstListItem);
    return (-1 == c) ? -1 : (c - this->firstListItem);
}

int
List::GetItemIndexAt(const vector2& pos) const
{
    int c = this->ChildIndexAt(pos, this->firstListItem);
    return (-1 == c) ? -1 : (c - this->firstListItem);
}

int
List::FindItemIndexByName(const nString& name, int startPos, int endPos) const
{
    if (this->GetNumItems() <= 0)
    {
        return -1;
    }
    if (-1 == startPos)
    {
        startPos = this->firstListItem;
    }
    // startPos is a child position but endPos an item index: with firstListItem 2, a start of 3
    // and an end of 4 search children 3 to 6, which are items 1 to 4. The result is an item index.
    endPos = (-1 == endPos) ? (this->childElements.Size() - 1) : (this->firstListItem + endPos);
    n_assert(endPos < this->childElements.Size() && endPos >= startPos);
    n_assert(startPos >= this->firstListItem);
    for (IndexT c = startPos; c <= endPos; c++)
    {
        if (this->childElements[c]->GetName() == name)
        {
            return c - this->firstListItem;
        }
    }
    return -1;
}

Element*
List::FindItemByName(const nString& name, int startPos, int endPos) const
{
    // A failed search gives -1, which GetItem turns into null.
    return this->GetItem(this->FindItemIndexByName(name, startPos, endPos));
}

//------------------------------------------------------------------------------
//  Selection
//------------------------------------------------------------------------------
void
List::OnSelectionChanged(int, bool)
{
}

void
List::SelectItem(int index)
{
    if ((index >= 0) && (index < this->GetNumItems()))
    {
        this->SelectChild(this->firstListItem + index);
    }
}

void
List::SelectItems(const Util::Array<int>& indices)
{
    if (indices.IsEmpty())
    {
        return;
    }
    if (!this->multiSelect)
    {
        // A single-selection list takes the first index and ignores the rest.
        this->SelectItem(indices[0]);
        return;
    }
    for (IndexT i = 0; i < indices.Size(); i++)
    {
        // Goes through the toggle in SelectChild: with allowDeselect on, an index that is already
        // selected, or listed twice, ends up deselected.
        this->SelectItem(indices[i]);
    }
}

void
List::SelectChild(int c)
{
    int index = c - this->firstListItem;
    IndexT held = this->selection.FindIndex(c);
    if (this->multiSelect)
    {
        if (InvalidIndex == held)
        {
            this->selection.Append(c);
            this->OnSelectionChanged(index, true);
            this->PutEvent("UI_LITEM_SEL");
        }
        else if (this->allowDeselect)
        {
            // The handler runs before the erase, so it still finds the item in the selection; on
            // selecting, the item is added before the handler runs.
            this->OnSelectionChanged(index, false);
            this->selection.EraseIndex(held);
            this->PutEvent("UI_LITEM_DSEL");
        }
        return;
    }
    if (this->selection.IsEmpty())
    {
        this->selection.Append(c);
    }
    else if ((c == this->selection[0]) && this->allowDeselect)
    {
        this->OnSelectionChanged(index, false);
        // The slot stays and holds -1, so the array is not empty afterwards and the next selection
        // overwrites the slot.
        this->selection[0] = -1;
        this->PutEvent("UI_LITEM_DSEL");
        return;
    }
    else
    {
        // The item that loses the selection gets no OnSelectionChanged call. Without
        // allowDeselect, choosing the selected item again lands here and reports it as selected
        // once more.
        this->selection[0] = c;
    }
    this->OnSelectionChanged(index, true);
    this->PutEvent("UI_LITEM_SEL");
}

Util::Array<Element*>
List::GetSelectedItems() const
{
    Util::Array<Element*> items;
    for (IndexT i = 0; i < this->selection.Size(); i++)
    {
        int c = this->selection[i];
        // Skips the -1 left by a deselect in single mode, and positions past the last child.
        if ((c >= this->firstListItem) && (c < this->childElements.Size()))
        {
            items.Append(this->childElements[c]);
        }
    }
    return items;
}
} // namespace UI
