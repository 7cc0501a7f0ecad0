//------------------------------------------------------------------------------
//  ui/gridframe.cc
//------------------------------------------------------------------------------
#include "ui/gridframe.h"

namespace UI
{
// Manages the icons directly below a frame as numbered slots, each holding at most one object.
// OnCreate collects the slots, and the other methods work on that list, so they need a created
// grid. A slot counts as occupied exactly when its icon's user data object is set; filling,
// clearing and swapping all go through that pointer, and no separate occupancy flag exists. The
// overloads taking an icon find its index first and then share the index-based rules.
FrameworkImplementClass(UI::GridFrame, UI::Frame);

// These defaults remain the empty look of a grid in which OnCreate finds no icon.
GridFrame::GridFrame() :
    emptyTexture("textures:system/white.dds"),
    emptyColor(1.0f, 1.0f, 1.0f, 1.0f)
{
}

GridFrame::~GridFrame()
{
}

void
GridFrame::OnCreate(Element* parentElement)
{
    // The base call has to come first because it builds the child elements that the loop below
    // sorts through.
    Frame::OnCreate(parentElement);
    for (IndexT i = 0; i < this->childElements.Size(); i++)
    {
        Element* child = this->childElements[i];
        // Other children stay in the frame but get no slot number: with the children label, icon,
        // icon, the icons become slots 0 and 1.
        if (!child->IsA(Icon::RTTI))
        {
            continue;
        }
        Icon* icon = static_cast<Icon*>(child);
        icon->SetUserDataObj(nullptr);
        icon->SetEnabled(false);
        this->slots.Append(icon);
        // Only the first icon defines the empty look: its texture, read before any slot is filled,
        // with a colour of zero alpha. ClearSlot later applies both to whichever slot it empties.
        if (this->slots.Size() == 1)
        {
            this->emptyTexture = icon->GetTexture();
            this->emptyColor = vector4(0.0f, 0.0f, 0.0f, 0.0f);
        }
    }
}

void
GridFrame::FillSlot(Foundation::RefCounted* object, const nString& textureName, const nString& tooltipText, int index)
{
    // An index of -1 asks for the first free slot. With slots 0 and 1 occupied and 2 free, the
    // loop stops at index 2; a full grid ends in the assertion.
    if (-1 == index)
    {
        bool slotFound = false;
        for (index = 0; index < this->slots.Size(); index++)
        {
            if (this->slots[index]->GetUserDataObj() == 0)
            {
                slotFound = true;
                break;
            }
        }
        n_assert(slotFound);
    }
    // a slot index, not a count: one past the last slot is no slot
    n_assert(index >= 0 && index < this->slots.Size());
    // An occupied slot is never overwritten; the caller has to clear it first.
    n_assert(this->slots[index]->GetUserDataObj() == 0);
    Icon* icon = this->slots[index];
    // This marks the slot as occupied, so a null object would leave it counted as free.
    icon->SetUserDataObj(object);
    icon->SetTexture(textureName);
    icon->SetEnabled(true);
    icon->SetDraggable(true);
    if (tooltipText.IsValid())
    {
        icon->SetTooltip(tooltipText);
    }
}

bool
GridFrame::IsSlotOccupied(int index) const
{
    n_assert(index >= 0 && index < this->slots.Size());
    return this->slots[index]->GetUserDataObj() != 0;
}

int
GridFrame::SlotIndexOf(Icon* icon) const
{
    // The icon must be one of this grid's slots; a foreign icon stops at the assertion instead of
    // yielding an invalid index.
    n_assert(icon != 0);
    IndexT index = this->slots.FindIndex(icon);
    n_assert(index != InvalidIndex);
    return index;
}

bool
GridFrame::IsSlotOccupied(Icon* icon) const
{
    return this->IsSlotOccupied(this->SlotIndexOf(icon));
}

Foundation::RefCounted*
GridFrame::GetSlotEntity(int index) const
{
    n_assert(index >= 0 && index < this->slots.Size());
    // An empty slot is an error here, so callers that are unsure ask IsSlotOccupied first.
    n_assert(this->slots[index]->GetUserDataObj() != 0);
    return this->slots[index]->GetUserDataObj();
}

Foundation::RefCounted*
GridFrame::GetSlotEntity(Icon* icon) const
{
    Foundation::RefCounted* entity = this->slots[this->SlotIndexOf(icon)]->GetUserDataObj();
    n_assert(entity != 0);
    return entity;
}

void
GridFrame::ClearSlot(int index)
{
    n_assert(index >= 0 && index < this->slots.Size());
    Icon* icon = this->slots[index];
    icon->SetUserData(0);
    // Dropping the reference frees the slot for FillSlot, and may destroy the object if nothing
    // else holds it.
    icon->SetUserDataObj(nullptr);
    icon->SetTexture(this->emptyTexture);
    icon->SetColor(this->emptyColor);
    icon->SetEnabled(false);
    icon->SetTooltip("");
}

void
GridFrame::ClearSlot(Icon* icon)
{
    // Unlike the other icon overloads, an icon that is not in the grid is ignored.
    for (IndexT i = 0; i < this->slots.Size(); i++)
    {
        if (this->slots[i] == icon)
        {
            this->ClearSlot(i);
        }
    }
}

void
GridFrame::ClearSlotsOf(Foundation::RefCounted* object)
{
    for (IndexT i = 0; i < this->slots.Size(); i++)
    {
        // One object may sit in several slots, so the search goes on after a match. Passing null
        // matches the free slots and merely resets them.
        if (this->slots[i]->GetUserDataObj() == object)
        {
            this->ClearSlot(i);
        }
    }
}

void
GridFrame::ClearAllSlots()
{
    for (IndexT i = 0; i < this->slots.Size(); i++)
    {
        this->ClearSlot(i);
    }
}

void
GridFrame::SwapSlots(int index1, int index2)
{
    n_assert(index1 >= 0 && index2 >= 0 && index1 < this->slots.Size() && index2 < this->slots.Size());
    Icon* a = this->slots[index1];
    Icon* b = this->slots[index2];
    const int userData = a->GetUserData();
    // The Ptr keeps the first slot's object alive after that slot lets go of it and before the
    // second takes it over.
    const Ptr<Foundation::RefCounted> object = a->GetUserDataObj();
    const nString texture = a->GetTexture();
    const nString tooltip = a->GetTooltip();
    const bool enabled = a->IsEnabled();
    a->SetUserData(b->GetUserData());
    a->SetUserDataObj(b->GetUserDataObj());
    a->SetTexture(b->GetTexture());
    a->SetTooltip(b->GetTooltip());
    a->SetEnabled(b->IsEnabled());
    b->SetUserData(userData);
    b->SetUserDataObj(object);
    b->SetTexture(texture);
    b->SetTooltip(tooltip);
    b->SetEnabled(enabled);
}

void
GridFrame::SwapSlots(Icon* icon1, Icon* icon2)
{
    n_assert(icon1 != 0 && icon2 != 0);
    IndexT index1 = this->slots.FindIndex(icon1);
    IndexT index2 = this->slots.FindIndex(icon2);
    n_assert(index1 != InvalidIndex && index2 != InvalidIndex);
    this->SwapSlots(index1, index2);
}

Icon*
GridFrame::GetSlotAt(const vector2& position, Icon* exclude) const
{
    for (IndexT i = 0; i < this->slots.Size(); i++)
    {
        Icon* icon = this->slots[i];
        // Where slots overlap, the lowest index wins. A null exclude leaves every slot in the
        // test.
        if ((icon != exclude) && icon->Inside(position))
        {
            return icon;
        }
    }
    return nullptr;
}
} // namespace UI
