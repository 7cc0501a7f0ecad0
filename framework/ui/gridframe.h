#pragma once
//------------------------------------------------------------------------------
//  UI::GridFrame
//
//  A frame whose icon children are slots, each holding at most one object
//  with a texture and a tooltip text, like an inventory. A slot's content
//  lives in its icon: the user data object (null: free), the integer user
//  value, the texture, the enabled and draggable flags and the tooltip.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "ui/frame.h"
#include "ui/icon.h"

namespace UI
{
class GridFrame : public Frame
{
    FrameworkDeclareClass(GridFrame);

public:
    /// constructor
    GridFrame();
    /// build, then take the icon children as cleared, disabled slots
    void OnCreate(Element* parent) override;

    /// number of slots
    int GetNumSlots() const;
    /// put an object into a free slot (-1: the first free one)
    void FillSlot(Foundation::RefCounted* object, const nString& textureName, const nString& tooltipText,
                  int index = -1);
    /// true when a slot holds an object
    bool IsSlotOccupied(int index) const;
    /// true when the slot of an icon holds an object
    bool IsSlotOccupied(Icon* icon) const;
    /// the object of an occupied slot
    Foundation::RefCounted* GetSlotEntity(int index) const;
    /// the object of an icon's slot, which must be occupied
    Foundation::RefCounted* GetSlotEntity(Icon* icon) const;
    /// empty a slot
    void ClearSlot(int index);
    /// empty the slot of an icon
    void ClearSlot(Icon* icon);
    /// empty every slot holding an object
    void ClearSlotsOf(Foundation::RefCounted* object);
    /// empty every slot
    void ClearAllSlots();
    /// exchange the contents of two slots
    void SwapSlots(int index1, int index2);
    /// exchange the contents of the slots of two icons
    void SwapSlots(Icon* icon1, Icon* icon2);
    /// the first slot containing a position that is not excluded, or null
    Icon* GetSlotAt(const vector2& position, Icon* exclude) const;
    /// the slot icon at an index
    Icon* GetSlot(int index) const;

protected:
    /// destructor
    virtual ~GridFrame();

private:
    /// the index of an icon's slot, asserting that it is one
    int SlotIndexOf(Icon* icon) const;

    nString emptyTexture;
    vector4 emptyColor;
    Util::Array<Ptr<Icon>> slots;
};
FrameworkRegisterClass(GridFrame);

//------------------------------------------------------------------------------
inline int
GridFrame::GetNumSlots() const
{
    return this->slots.Size();
}

inline Icon*
GridFrame::GetSlot(int index) const
{
    return this->slots[index].GetRaw();
}
} // namespace UI
