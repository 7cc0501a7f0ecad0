#pragma once
//------------------------------------------------------------------------------
//  UI::DirectoryLister
//
//  A tree view: rows are directory frames cloned from the hidden "DirectoryFrame"
//  template child, placed one below the other inside the "ListRect" label and
//  scrolled by an "HSlider" and a "VSlider". One row can be selected; the
//  "HighlightLabel" follows it. Rows are laid out again only when they or a row
//  below them changed, or when the list scrolled.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "ui/control.h"
#include "util/fixedarray.h"

namespace UI
{
class DirectoryFrame;
class Label;
class Slider;

class DirectoryLister : public Control
{
    FrameworkDeclareClass(DirectoryLister);

public:
    /// constructor
    DirectoryLister();
    /// build, find the parts, size the sliders to the list rectangle
    void OnCreate(Element* parent) override;
    /// drop the parts, then destroy
    void OnDestroy() override;
    /// scroll, lay the changed rows out, size the sliders, move the highlight
    void OnFrame() override;
    /// select the row under the position; never consumed
    bool OnLeftButtonUp(const vector2& mousePos) override;

    /// a new row from the template, below a row or (null) at the lister's end
    DirectoryFrame* CreateFrame(const nString& name, DirectoryFrame* parent);
    /// a new row of a generated name
    DirectoryFrame* CreateFrame(DirectoryFrame* parent);
    /// destroy every row
    void RemoveAllFrames();
    /// select a row, or nothing; raises "UI_DLITEM_SEL" on a change
    void Select(Element* frame);
    /// the selected row, or null
    Element* GetSelectedFrame() const;
    /// the row under a position, or null
    DirectoryFrame* FindFrameAt(const vector2& pos, bool enabledOnly);
    /// the nearest visible row above an element, null past the rows
    DirectoryFrame* GetVisibleParentFrame(Element* elem) const;
    /// the first visible row of the lister, or null
    DirectoryFrame* GetFirstVisibleFrame() const;
    /// set whether rows with rows below can be selected
    void SetParentsSelectable(bool b);
    /// true when rows with rows below can be selected
    bool GetParentsSelectable() const;
    /// a slider: 0 sideways, 1 up and down
    Slider* GetSlider(int index) const;
    /// the template row
    DirectoryFrame* GetFrameTemplate() const;
    /// the highlight
    Label* GetHighlightLabel() const;
    /// the child index of the first row
    int GetFirstFrameIndex() const;

protected:
    /// destructor
    virtual ~DirectoryLister();
    /// give a slider the view size of the list
    static void SetupSlider(Slider* s, float size);

    int firstFrameIndex;
    Ptr<DirectoryFrame> frameTemplate;
    Ptr<Element> selectedFrame;
    Ptr<Label> highlightLabel;
    Ptr<Label> listRect;
    Util::FixedArray<Ptr<Slider>> slider;
    matrix44 baseTransform;
    vector2 lastScroll;
    rectangle listScreenRect;
    bool parentsSelectable;
};

//------------------------------------------------------------------------------
inline Element*
DirectoryLister::GetSelectedFrame() const
{
    return this->selectedFrame.GetRaw();
}

inline void
DirectoryLister::SetParentsSelectable(bool b)
{
    this->parentsSelectable = b;
}

inline bool
DirectoryLister::GetParentsSelectable() const
{
    return this->parentsSelectable;
}

inline int
DirectoryLister::GetFirstFrameIndex() const
{
    return this->firstFrameIndex;
}
} // namespace UI
