#pragma once
//------------------------------------------------------------------------------
//  UI::DirectoryFrame
//
//  One row of a directory lister: its own parts (an "OpenClose" check button,
//  its text label as child 1), then the rows below it, which it shows or
//  hides with the button. Rows below a row are its scene children, so they
//  are placed relative to it: one indent to the side and one row height
//  down per visible row between them.
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "ui/control.h"

namespace UI
{
class CheckButton;
class TextLabel;

class DirectoryFrame : public Control
{
    FrameworkDeclareClass(DirectoryFrame);

public:
    /// constructor, dirty, toggled by its label
    DirectoryFrame();
    /// flag the tree, then store the flag
    void SetVisible(bool b) override;
    /// build, find the open/close button and measure the row
    void OnCreate(Element* parent) override;
    /// destroy
    void OnDestroy() override;
    /// open or close by the button (or the label)
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// copy the settings, the row data and the icon
    void CopyTo(Element* target) override;

    /// take a row below this one
    void AddChildFrame(DirectoryFrame* row);
    /// destroy and remove a row below this one
    void RemoveChildFrame(Element* row);
    /// destroy and remove every row below this one
    void RemoveAllChildFrames();
    /// the rows directly below this one
    Util::Array<Ptr<DirectoryFrame>> GetChildFrames() const;
    /// true when rows lie below this one
    bool HasChildFrames() const;
    /// open or close, showing or hiding the rows below
    void SetExpanded(bool open);
    /// the text label, child 1
    TextLabel* GetTextLabel() const;
    /// show a texture on the row's icon
    void SetIconTexture(const nString& name);
    /// the icon's texture
    const nString& GetIconTexture() const;
    /// flag this row and its ancestor rows for layout
    void SetTreeDirty();
    /// this row or a row below it under a position, or null
    DirectoryFrame* FindFrameAt(const vector2& pos, bool enabledOnly);
    /// the first row, or row below it, under a position among elements from an index on
    static DirectoryFrame* FindFrameAmong(const Util::Array<Ptr<Element>>& elements, int from, const vector2& pos,
                                          bool enabledOnly);
    /// place this row and the visible rows below it; true when anything moved
    bool Layout(const matrix44& base, const rectangle& clip, int& maxDepth, int& row, bool forced);
    /// the size of a screen rectangle in GUI view space
    static vector2 ViewSize(const rectangle& screenRect);

    /// set the depth
    void SetDepth(int d);
    /// the depth, 0 for a row directly in the lister
    int GetDepth() const;
    /// set the line number
    void SetRowIndex(int i);
    /// the line number at the last layout
    int GetRowIndex() const;
    /// true when the row or a row below it changed
    bool IsDirty() const;
    /// set whether a release on the label opens and closes too
    void SetToggleOnLabel(bool b);
    /// true when the row has an open/close button
    bool HasOpenClose() const;
    /// true when open
    bool IsOpen() const;
    /// the open/close button
    CheckButton* GetOpenClose() const;
    /// set the sideways offset of the rows below
    void SetIndent(float i);
    /// the sideways offset of the rows below
    float GetIndent() const;
    /// the row's width in view space
    float GetWidth() const;
    /// the row's height in view space
    float GetRowHeight() const;

protected:
    /// destructor
    virtual ~DirectoryFrame();
    /// show the button with rows below, else hide and release it
    void UpdateOpenClose();
    /// true when the open/close button's box holds a position
    bool InsideOpenClose(const vector2& pos);

    int depth;
    int rowIndex;
    bool dirty;
    Ptr<CheckButton> openClose;
    int firstChildFrame;
    float indent;
    nString iconTexture;
    float width;
    float rowHeight;
    bool toggleOnLabel;
};

//------------------------------------------------------------------------------
inline const nString&
DirectoryFrame::GetIconTexture() const
{
    return this->iconTexture;
}

inline void
DirectoryFrame::SetDepth(int d)
{
    this->depth = d;
}

inline int
DirectoryFrame::GetDepth() const
{
    return this->depth;
}

inline void
DirectoryFrame::SetRowIndex(int i)
{
    this->rowIndex = i;
}

inline int
DirectoryFrame::GetRowIndex() const
{
    return this->rowIndex;
}

inline bool
DirectoryFrame::IsDirty() const
{
    return this->dirty;
}

inline void
DirectoryFrame::SetToggleOnLabel(bool b)
{
    this->toggleOnLabel = b;
}

inline bool
DirectoryFrame::HasOpenClose() const
{
    return this->openClose.isvalid();
}

inline void
DirectoryFrame::SetIndent(float i)
{
    this->indent = i;
}

inline float
DirectoryFrame::GetIndent() const
{
    return this->indent;
}

inline float
DirectoryFrame::GetWidth() const
{
    return this->width;
}

inline float
DirectoryFrame::GetRowHeight() const
{
    return this->rowHeight;
}
} // namespace UI
