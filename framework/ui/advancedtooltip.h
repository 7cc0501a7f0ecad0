#pragma once
//------------------------------------------------------------------------------
//  UI::AdvancedTooltip
//
//  A tooltip that carries further elements with it, each at an offset from
//  the pointer and with its own rule for when it shows. Its records run
//  parallel to its child elements: records 0 and 1 belong to the background
//  and the label. The tooltip itself stays visible so that elements that
//  are always visible can show while no text is shown.
//------------------------------------------------------------------------------
#include "ui/tooltip.h"
#include "util/array.h"

namespace UI
{
class AdvancedTooltip : public Tooltip
{
    FrameworkDeclareClass(AdvancedTooltip);

public:
    /// when an attached element shows
    enum VisibilityMode
    {
        FollowTooltip = 0,
        AlwaysVisible,
        KeepOwn,
        AlwaysHidden,
    };

    /// constructor
    AdvancedTooltip();

    /// build, attach every child and stay visible with label and background hidden
    void OnCreate(Element* parent) override;
    /// forget the records, then destroy
    void OnDestroy() override;
    /// fit, fade and follow the pointer, carrying the attached elements along
    void OnFrame() override;
    /// apply every record's visibility rule, then render the children
    void OnRender() override;
    /// copy the settings; the target starts hidden
    void CopyTo(Element* target) override;
    /// hide text and background, staying visible as an element
    void Hide() override;
    /// fit the background around the label and the visible attached elements
    void FitBackground() override;
    /// advance the fade-in
    void UpdateFade() override;

    /// attach an element, or update an attached one's offset and mode
    void AttachElement(Element* e, const vector2& offset, VisibilityMode mode);
    /// give an attached element back to its home parent, or destroy one born here
    void DetachElement(Element* elm);
    /// detach the first attached element of a name beyond background and label
    void DetachElementByName(const nString& name);
    /// the record index of a name beyond background and label, -1 when none
    int FindAttached(const nString& name) const;
    /// the mode of an attached element by name
    VisibilityMode GetVisibilityMode(const nString& name) const;
    /// the mode of a record
    VisibilityMode GetVisibilityMode(int index) const;
    /// set the mode of an attached element by name, refitting the background
    void SetVisibilityMode(const nString& name, VisibilityMode mode);
    /// set the mode of a record
    void SetVisibilityMode(int index, VisibilityMode mode);
    /// let the label show while the tooltip is shown
    void SetShowText(bool b);
    /// fit the background around the label alone
    void SetFitTextOnly(bool b);
    /// the largest transparency found on attached elements
    float GetMaxTransparency() const;
    /// number of records
    int GetNumAttached() const;

protected:
    /// destructor
    virtual ~AdvancedTooltip();

private:
    struct AttachedElement
    {
        Element* element;
        Element* homeParent;
        vector3 homePosition;
        vector2 offset;
        VisibilityMode mode;
        nString name;
    };

    /// the record index of an element, InvalidIndex when none
    IndexT FindRecord(Element* e) const;
    /// hide label and background while staying visible
    void HideParts();
    /// carry the elements attached from elsewhere to the pointer
    void PlaceForeignElements();

    bool showText;
    bool fitTextOnly;
    float maxTransparency;
    Util::Array<AttachedElement> attachedElements;
};

//------------------------------------------------------------------------------
inline void
AdvancedTooltip::SetShowText(bool b)
{
    this->showText = b;
}

inline float
AdvancedTooltip::GetMaxTransparency() const
{
    return this->maxTransparency;
}

inline int
AdvancedTooltip::GetNumAttached() const
{
    return this->attachedElements.Size();
}
} // namespace UI
