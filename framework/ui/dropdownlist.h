#pragma once
//------------------------------------------------------------------------------
//  UI::DropDownList
//
//  Shows the chosen entry in a box (its first "Label" child, the reference
//  plane) and, when opened by its first "CheckButton" child or a click, the
//  whole list of entries running from the box's edge. Entry 0 is a copy of
//  the chosen entry, the only one shown while closed. The list is open
//  exactly while it holds the GUI focus. The layout is lazy: changes flag
//  it, the next render of the visible, enabled list recomputes it.
//------------------------------------------------------------------------------
#include "ui/control.h"
#include "util/array.h"

namespace UI
{
class CheckButton;
class Label;

class DropDownList : public Control
{
    FrameworkDeclareClass(DropDownList);

public:
    /// constructor, closed, centred entries
    DropDownList();
    /// build, find the button and the plane, read the layout, choose entry 0
    void OnCreate(Element* parent) override;
    /// drop the parts and the choice, then destroy
    void OnDestroy() override;
    /// the control's frame
    void OnFrame() override;
    /// lay a flagged, visible and enabled list out, then render
    void OnRender() override;
    /// raise "UI_LITEM_LMBD" for the first entry hit; never consumed
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// open, close or choose
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// raise "UI_LITEM_RMBD" for every entry hit; never consumed
    bool OnRightButtonDown(const vector2& mousePos) override;
    /// open, close or choose; always consumed
    bool OnRightButtonUp(const vector2& mousePos) override;
    /// open: show every entry
    void OnObtainFocus() override;
    /// close: show entry 0 alone
    void OnLoseFocus() override;
    /// place the entries from the reference plane's edge
    virtual void UpdateLayout();
    /// called with the chosen entry's index after a click chose it
    virtual void OnItemSelected(int index);

    /// append an entry
    void AddItem(Element* element);
    /// insert an entry before an index (outside the entries: append)
    void InsertItem(Element* element, int index);
    /// exchange two entries
    void SwapItems(int i, int j);
    /// destroy and remove an entry
    void RemoveItem(int index);
    /// destroy and remove the first entry of a name
    void RemoveItemByName(const nString& name);
    /// destroy and remove every entry and forget the choice
    void RemoveAllItems();
    /// replace the entries by elements
    void SetItems(const Util::Array<Element*>& elements);
    /// append elements as entries
    void AddItems(const Util::Array<Element*>& elements);
    /// choose a real entry (the shown copy not counted)
    void SelectItem(int index);
    /// the entry at an index, or null
    Element* GetItem(int index) const;
    /// the index of an entry, or -1
    int GetItemIndex(Element* element) const;
    /// the index of the first entry under a position, or -1
    int GetItemIndexAt(const vector2& pos) const;
    /// entry 0, the shown copy of the choice, or null
    Element* GetShownItem() const;
    /// the number of entries, the copy included
    int GetNumItems() const;
    /// the chosen entry, or null
    Element* GetSelectedItem() const;

    /// set the gap between two entries
    void SetItemSpacing(float spacing);
    /// the gap between two entries
    float GetItemSpacing() const;
    /// set how entries sit across the list (Left, Right, Center)
    void SetListAlignment(int a);
    /// how entries sit across the list
    int GetListAlignment() const;
    /// set the direction (0 down or left, 1 up or right)
    void SetDirection(int dir);
    /// the direction
    int GetDirection() const;
    /// true when the list runs sideways
    bool IsHorizontal() const;
    /// flag the layout from an entry on (negative: clean)
    void SetLayoutDirty(int index);
    /// the child index of the first flagged entry, -1 when clean
    int GetLayoutDirty() const;
    /// true while open
    bool IsDropped() const;
    /// the drop button
    CheckButton* GetDropButton() const;
    /// the reference plane
    Label* GetReferencePlane() const;

protected:
    /// destructor
    virtual ~DropDownList();
    /// true when an index names an entry
    bool IsEntry(int index) const;
    /// copy the chosen entry into entry 0
    void CloneSelectedIntoFirst();
    /// a click on the entry at a child index
    void ClickChild(int childIndex);
    /// open or close through the focus
    void Toggle();
    /// show entry 0 and, when open, every other entry
    void ShowEntries(bool all);

    Ptr<CheckButton> dropButton;
    Ptr<Label> referencePlane;
    Ptr<Element> selectedItem;
    float itemSpacing;
    int layoutDirty;
    int firstListItem;
    bool dropped;
    bool horizontal;
    int direction;
    int listAlignment;
};

//------------------------------------------------------------------------------
inline int
DropDownList::GetNumItems() const
{
    return this->childElements.Size() - this->firstListItem;
}

inline Element*
DropDownList::GetSelectedItem() const
{
    return this->selectedItem.GetRaw();
}

inline float
DropDownList::GetItemSpacing() const
{
    return this->itemSpacing;
}

inline int
DropDownList::GetListAlignment() const
{
    return this->listAlignment;
}

inline int
DropDownList::GetDirection() const
{
    return this->direction;
}

inline bool
DropDownList::IsHorizontal() const
{
    return this->horizontal;
}

inline int
DropDownList::GetLayoutDirty() const
{
    return this->layoutDirty;
}

inline bool
DropDownList::IsDropped() const
{
    return this->dropped;
}
} // namespace UI
