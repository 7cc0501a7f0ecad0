//------------------------------------------------------------------------------
//  ui/dropdownlist.cc
//------------------------------------------------------------------------------
#include "ui/dropdownlist.h"
#include "ui/checkbutton.h"
#include "ui/label.h"
#include "util/textutil.h"

#include <algorithm>

namespace UI
{
FrameworkImplementClass(UI::DropDownList, UI::Control);

DropDownList::DropDownList() :
    itemSpacing(0.0f),
    layoutDirty(2),
    firstListItem(2),
    dropped(false),
    horizontal(false),
    direction(0),
    listAlignment(Util::TextUtil::Center)
{
}

DropDownList::~DropDownList()
{
}

void
DropDownList::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        if (!part)
        {
            continue;
        }
        if (!this->dropButton.isvalid() && (kind == "CheckButton"))
        {
            this->dropButton = static_cast<CheckButton*>(part);
            this->dropButton->SetChecked(false);
            this->dropButton->SetEnabled(false);
        }
        else if (!this->referencePlane.isvalid() && (kind == "Label"))
        {
            this->referencePlane = static_cast<Label*>(part);
        }
    }
    n_assert2(this->dropButton.isvalid(), "Drop Button of DropDownList not found!");
    n_assert2(this->referencePlane.isvalid(), "Reference Plane of DropDownList not found!");

    this->horizontal = this->gfxNode->GetBoolAttr("olGuiHorizontal");
    this->direction = (this->gfxNode->GetStringAttr("olGuiDirection") == "Down") ? 0 : 1;
    const nString alignment = this->gfxNode->GetStringAttr("olGuiListAlignment");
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

    if (this->GetNumItems() > 0)
    {
        this->ShowEntries(false);
        this->SelectItem(0);
    }
    this->SetLayoutDirty(0);
}

void
DropDownList::OnDestroy()
{
    // an open list closes while its parts are still there
    if (this->HasFocus())
    {
        this->ReleaseFocus();
    }
    this->selectedItem = nullptr;
    this->referencePlane = nullptr;
    this->dropButton = nullptr;
    Control::OnDestroy();
}

void
DropDownList::OnFrame()
{
    Control::OnFrame();
}

void
DropDownList::OnRender()
{
    if (this->IsVisible() && this->IsEnabled() && (-1 != this->layoutDirty))
    {
        if (this->GetNumItems() > 0)
        {
            if (this->GetNumItems() >= 2)
            {
                this->referencePlane->SetEnabled(true);
                this->dropButton->SetEnabled(true);
            }
            this->UpdateLayout();
        }
        else
        {
            this->referencePlane->SetEnabled(false);
            this->dropButton->SetEnabled(false);
        }
        this->layoutDirty = -1;
    }
    Element::OnRender();
}

//------------------------------------------------------------------------------
//  Mouse
//------------------------------------------------------------------------------
bool
DropDownList::OnLeftButtonDown(const vector2& mousePos)
{
    if (this->IsVisible() && this->IsEnabled() && (-1 != this->ChildIndexAt(mousePos, this->firstListItem)))
    {
        this->PutEvent("UI_LITEM_LMBD");
    }
    return false;
}

bool
DropDownList::OnRightButtonDown(const vector2& mousePos)
{
    if (this->IsVisible() && this->IsEnabled())
    {
        for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
        {
            if (this->childElements[c]->Inside(mousePos))
            {
                this->PutEvent("UI_LITEM_RMBD");
            }
        }
    }
    return false;
}

bool
DropDownList::OnLeftButtonUp(const vector2& mousePos)
{
    if (!this->IsVisible() || !this->IsEnabled())
    {
        return Control::OnLeftButtonUp(mousePos);
    }
    if (this->dropButton->Inside(mousePos))
    {
        this->Toggle();
        return true;
    }
    int c = this->ChildIndexAt(mousePos, this->firstListItem);
    if (-1 != c)
    {
        this->ClickChild(c);
        return true;
    }
    if (this->referencePlane->Inside(mousePos))
    {
        this->Toggle();
        return true;
    }
    if (this->dropped)
    {
        this->Toggle();
    }
    return false;
}

bool
DropDownList::OnRightButtonUp(const vector2& mousePos)
{
    if (!this->IsVisible() || !this->IsEnabled())
    {
        return Control::OnRightButtonUp(mousePos);
    }
    int c = this->ChildIndexAt(mousePos, this->firstListItem);
    if (!this->dropButton->Inside(mousePos) && (-1 != c))
    {
        this->ClickChild(c);
    }
    else
    {
        this->Toggle();
    }
    return true;
}

void
DropDownList::ClickChild(int c)
{
    if ((c == this->firstListItem) || (this->childElements[c] == this->selectedItem))
    {
        this->Toggle();
        return;
    }
    if (!this->dropped)
    {
        this->Toggle();
        return;
    }
    if (this->selectedItem.isvalid())
    {
        this->RemoveItem(0);
        c--;
    }
    this->selectedItem = this->childElements[c];
    this->CloneSelectedIntoFirst();
    this->OnItemSelected(c - this->firstListItem + 1);
    this->PutEvent("UI_DLITEM_SEL");
    this->Toggle();
}

void
DropDownList::Toggle()
{
    if (this->dropped)
    {
        this->ReleaseFocus();
        this->PutEvent("UI_DL_CLOSE");
    }
    else
    {
        this->ObtainFocus();
        this->PutEvent("UI_DL_DROP");
    }
}

void
DropDownList::OnObtainFocus()
{
    n_assert(!this->dropped);
    this->ShowEntries(true);
    this->dropped = true;
    this->dropButton->SetChecked(true);
}

void
DropDownList::OnLoseFocus()
{
    n_assert(this->dropped);
    this->ShowEntries(false);
    this->dropped = false;
    this->dropButton->SetChecked(false);
}

void
DropDownList::ShowEntries(bool all)
{
    for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
    {
        this->childElements[c]->SetVisible(all || (c == this->firstListItem));
    }
}

void
DropDownList::OnItemSelected(int)
{
}

//------------------------------------------------------------------------------
//  Layout
//------------------------------------------------------------------------------
void
DropDownList::UpdateLayout()
{
    n_assert(layoutDirty >= this->firstListItem);
    // re-laying only the flagged entries would start them at the plane's edge again,
    // stacking them over entry 0: every pass lays the whole list out
    const rectangle r = this->referencePlane->GetScreenRect();
    const vector2 mid = r.Midpoint();
    float p;
    float sign;
    if (this->horizontal)
    {
        p = (0 == this->direction) ? r.v1.x : r.v0.x;
        sign = (0 == this->direction) ? -1.0f : 1.0f;
    }
    else
    {
        p = (0 == this->direction) ? r.v0.y : r.v1.y;
        sign = (0 == this->direction) ? 1.0f : -1.0f;
    }
    vector2 center(0.0f, 0.0f);
    for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
    {
        Element* entry = this->childElements[c];
        const rectangle& e = entry->GetScreenRect();
        const float w = e.Width() * 0.5f;
        const float h = e.Height() * 0.5f;
        if (this->horizontal)
        {
            p += sign * w;
            center.x = p;
            switch (this->listAlignment)
            {
            case Util::TextUtil::Left: center.y = r.v1.y - h; break;
            case Util::TextUtil::Right: center.y = r.v0.y + h; break;
            case Util::TextUtil::Center: center.y = mid.y; break;
            default: break;
            }
            p += sign * (w + this->itemSpacing);
        }
        else
        {
            p += sign * h;
            center.y = p;
            switch (this->listAlignment)
            {
            case Util::TextUtil::Left: center.x = r.v0.x + w; break;
            case Util::TextUtil::Right: center.x = r.v1.x - w; break;
            case Util::TextUtil::Center: center.x = mid.x; break;
            default: break;
            }
            p += sign * (h + this->itemSpacing);
        }
        entry->SetScreenCenter(center);
    }
    this->PutEvent("UI_LUPDATE");
}

void
DropDownList::SetLayoutDirty(int index)
{
    if (index < 0)
    {
        this->layoutDirty = -1;
        return;
    }
    index = std::min(index, std::max(0, this->GetNumItems() - 1));
    const int c = index + this->firstListItem;
    this->layoutDirty = (-1 == this->layoutDirty) ? c : std::min(this->layoutDirty, c);
}

void
DropDownList::SetItemSpacing(float spacing)
{
    this->itemSpacing = spacing;
    this->SetLayoutDirty(0);
}

void
DropDownList::SetListAlignment(int a)
{
    n_assert(a <= Util::TextUtil::Center);
    if (a != this->listAlignment)
    {
        this->listAlignment = a;
        this->SetLayoutDirty(0);
    }
}

void
DropDownList::SetDirection(int dir)
{
    if (dir != this->direction)
    {
        this->direction = dir;
        this->SetLayoutDirty(0);
    }
}

//------------------------------------------------------------------------------
//  Entries
//------------------------------------------------------------------------------
bool
DropDownList::IsEntry(int index) const
{
    return (index >= 0) && (index < this->GetNumItems());
}

void
DropDownList::CloneSelectedIntoFirst()
{
    nTransformNode* node = this->selectedItem->GetGfxNode();
    node->SetIgnoreParent(false);
    Ptr<Element> copy = this->selectedItem->Clone(nString(), nullptr);
    copy->GetGfxNode()->SetIgnoreParent(true);
    node->SetIgnoreParent(true);
    this->DetachChild(copy);
    this->InsertItem(copy, 0);
}

void
DropDownList::SelectItem(int index)
{
    const int numReal = this->GetNumItems() - (this->selectedItem.isvalid() ? 1 : 0);
    if ((index >= 0) && (index < numReal))
    {
        if (this->selectedItem.isvalid())
        {
            this->RemoveItem(0);
            this->selectedItem = nullptr;
        }
        this->selectedItem = this->childElements[this->firstListItem + index];
        this->CloneSelectedIntoFirst();
        if (!this->dropped)
        {
            this->selectedItem->SetVisible(false);
        }
    }
    this->SetLayoutDirty(0);
}

void
DropDownList::AddItem(Element* element)
{
    n_assert(element != 0);
    if (-1 != this->GetItemIndex(element))
    {
        return;
    }
    Ptr<Element> keep = element;
    element->SetParent(this, false);
    element->SetCanvasScaled(true);
    this->childElements.Append(element);
    element->SetVisible(this->dropped);
    if (1 == this->GetNumItems())
    {
        this->SelectItem(0);
    }
    this->SetLayoutDirty(this->GetItemIndex(element));
}

void
DropDownList::InsertItem(Element* element, int index)
{
    n_assert(element != 0);
    if (!this->IsEntry(index))
    {
        this->AddItem(element);
        return;
    }
    Ptr<Element> keep = element;
    element->SetParent(this, false);
    this->childElements.Insert(this->firstListItem + index, element);
    element->SetVisible(this->dropped || (0 == index));
    this->SetLayoutDirty(index);
}

void
DropDownList::SwapItems(int i, int j)
{
    if (!this->IsEntry(i) || !this->IsEntry(j))
    {
        return;
    }
    Ptr<Element> first = this->childElements[this->firstListItem + i];
    this->childElements[this->firstListItem + i] = this->childElements[this->firstListItem + j];
    this->childElements[this->firstListItem + j] = first;
    this->SetLayoutDirty(std::min(i, j));
}

void
DropDownList::RemoveItem(int index)
{
    if (!this->IsEntry(index))
    {
        return;
    }
    Ptr<Element> entry = this->childElements[this->firstListItem + index];
    entry->OnDestroy();
    this->childElements.EraseIndex(this->firstListItem + index);
    this->SetLayoutDirty(index);
    this->MarkDirty();
}

void
DropDownList::RemoveItemByName(const nString& name)
{
    for (IndexT c = this->firstListItem; c < this->childElements.Size(); c++)
    {
        if (this->childElements[c]->GetName() == name)
        {
            this->RemoveItem(c - this->firstListItem);
            return;
        }
    }
}

void
DropDownList::RemoveAllItems()
{
    while (this->GetNumItems() > 0)
    {
        Ptr<Element> entry = this->childElements.Back();
        entry->OnDestroy();
        this->childElements.EraseIndex(this->childElements.Size() - 1);
    }
    this->selectedItem = nullptr;
    this->SetLayoutDirty(0);
    this->MarkDirty();
}

void
DropDownList::SetItems(const Util::Array<Element*>& elements)
{
    n_assert(elements.Size() > 0);
    this->RemoveAllItems();
    this->AddItems(elements);
}

void
DropDownList::AddItems(const Util::Array<Element*>& elements)
{
    n_assert(elements.Size() > 0);
    for (IndexT i = 0; i < elements.Size(); i++)
    {
        this->AddItem(elements[i]);
    }
}

Element*
DropDownList::GetItem(int index) const
{
    return this->IsEntry(index) ? this->childElements[this->firstListItem + index].GetRaw() : nullptr;
}

int
DropDownList::GetItemIndex(Element* element) const
{
    const int c = this->ChildIndexOf(element, this->firstListItem);
    return (-1 == c) ? -1 : (c - this->firstListItem);
}

int
DropDownList::GetItemIndexAt(const vector2& pos) const
{
    const int c = this->ChildIndexAt(pos, this->firstListItem);
    return (-1 == c) ? -1 : (c - this->firstListItem);
}

Element*
DropDownList::GetShownItem() const
{
    return this->GetItem(0);
}

CheckButton*
DropDownList::GetDropButton() const
{
    return this->dropButton.GetRaw();
}

Label*
DropDownList::GetReferencePlane() const
{
    return this->referencePlane.GetRaw();
}
} // namespace UI
