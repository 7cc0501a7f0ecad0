#pragma once
//------------------------------------------------------------------------------
//  UI::List
//
//  Lays item elements out one after another inside the rectangle of its
//  "Label" child, vertically or horizontally, scrolls them with its slider
//  child and hides those outside the rectangle; the left button selects
//  items. The items are child elements from position firstListItem on,
//  handed over by the caller and owned by the list from then on. The
//  layout is lazy: changes only flag it, the next render of the visible
//  list recomputes it; scrolling moves items by offsets.
//------------------------------------------------------------------------------
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "ui/control.h"
#include "util/array.h"

namespace UI
{
class Slider;

class List : public Control
{
    FrameworkDeclareClass(List);

public:
    /// constructor
    List();
    /// build, then find the slider and the list rectangle and read the direction
    void OnCreate(Element* parent) override;
    /// drop the parts, the selection and the item positions, then destroy
    void OnDestroy() override;
    /// the control frame, then follow the slider's position
    void OnFrame() override;
    /// lay out a visible list whose layout is dirty, then render
    void OnRender() override;
    /// select the item under the position; never consumes the click
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// place every item, measure the content and update the slider
    virtual void UpdateLayout();
    /// called when an item gets selected or deselected
    virtual void OnSelectionChanged(int index, bool selected);

    /// append an element as the last item
    void AddItem(Element* element);
    /// insert an element before the item at an index (outside the items: append)
    void InsertItem(Element* element, int index);
    /// destroy and remove the item at an index
    void RemoveItemAt(int index);
    /// destroy and remove the first item of a name
    void RemoveItem(const nString& name);
    /// destroy and remove every item and empty the selection
    void RemoveAllItems();
    /// replace the items by the elements
    void SetItems(const Util::Array<Element*>& elements);
    /// append the elements as items
    void AppendItems(const Util::Array<Element*>& elements);
    /// the item at an index, or null
    Element* GetItem(int index) const;
    /// the index of an item, or -1
    int GetItemIndex(Element* element) const;
    /// the index of the first item under a position, or -1
    int GetItemIndexAt(const vector2& pos) const;
    /// the number of items
    int GetNumItems() const;
    /// the first item of a name between a child position and an item index, or null
    Element* FindItemByName(const nString& name, int startPos = -1, int endPos = -1) const;
    /// the index of the first item of a name between a child position and an item index, or -1
    int FindItemIndexByName(const nString& name, int startPos = -1, int endPos = -1) const;

    /// set the gap between two items
    void SetItemSpacing(float spacing);
    /// the gap between two items
    float GetItemSpacing() const;
    /// set the direction the list fills in (0 or 1)
    void SetDirection(int dir);
    /// the direction the list fills in
    int GetDirection() const;
    /// set where items sit across the list
    void SetListAlignment(int a);
    /// where items sit across the list
    int GetListAlignment() const;
    /// flag the layout as out of date from an item on (negative: clean)
    void SetLayoutDirty(int index);
    /// the rectangle the items are laid out and clipped in
    rectangle GetItemArea();
    /// flag the layout from an item on and lay out at once
    void RefreshLayout(int index);
    /// scroll to an absolute position
    void SetScrollPosition(float pos);
    /// the slider's position
    float GetScrollPosition() const;
    /// scroll so that an item (child position) starts the shown part
    void ScrollToItem(int index);
    /// scroll to an item element
    void ScrollToElement(Element* elem);
    /// scroll to the first item of a name
    void ScrollToItemByName(const nString& id);

    /// select or toggle the item at an index
    void SelectItem(int index);
    /// select items by index
    void SelectItems(const Util::Array<int>& indices);
    /// the selected items
    Util::Array<Element*> GetSelectedItems() const;

    /// length of all items and gaps along the list
    float GetContentSize() const;
    /// length of the item area along the list
    float GetVisibleSize() const;
    /// the slider
    Slider* GetSlider() const;

protected:
    friend class ListTestAccess;

    /// destructor
    virtual ~List();
    /// the layout pass: lay out or reset, update the slider, clean the layout
    void LayoutPass();
    /// give the sizes and the scroll position to the slider
    void UpdateSlider();
    /// show or hide the slider by whether the content is longer than the area
    void UpdateSliderVisibility();
    /// move every item by an offset along the list and update its visibility
    void MoveItems(float d);
    /// select or toggle the item at a child position
    void SelectChild(int c);
    /// hand an element over to the list and clip it
    void AdoptItem(Element* element);
    /// true when the item meets its clip rectangle
    static bool IsInsideClipRect(Element* item);

    Ptr<Slider> slider;
    Ptr<Element> listRect;
    Util::Array<int> selection;
    float marginLeft;
    float marginRight;
    float marginTop;
    float marginBottom;
    float itemSpacing;
    float sliderStep;
    float visibleSize;
    float scrollPosition;
    float contentSize;
    int layoutDirty;
    int firstListItem;
    bool multiSelect;
    bool alwaysShowSlider;
    bool showSliderButtons;
    bool horizontal;
    bool allowDeselect;
    int direction;
    int listAlignment;
    Util::Array<vector2> itemPositions;
};

//------------------------------------------------------------------------------
inline int
List::GetNumItems() const
{
    return this->childElements.Size() - this->firstListItem;
}

inline float
List::GetItemSpacing() const
{
    return this->itemSpacing;
}

inline int
List::GetDirection() const
{
    return this->direction;
}

inline int
List::GetListAlignment() const
{
    return this->listAlignment;
}

inline float
List::GetContentSize() const
{
    return this->contentSize;
}

inline float
List::GetVisibleSize() const
{
    return this->visibleSize;
}

inline Slider*
List::GetSlider() const
{
    return this->slider.GetRaw();
}
} // namespace UI
