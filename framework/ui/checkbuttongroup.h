#pragma once
//------------------------------------------------------------------------------
//  UI::CheckButtonGroup
//
//  A frame that keeps exactly one of its check buttons checked; clicks on
//  the checked member keep it checked.
//------------------------------------------------------------------------------
#include "ui/checkbutton.h"
#include "ui/frame.h"
#include "util/array.h"

namespace UI
{
class CheckButtonGroup : public Frame
{
    FrameworkDeclareClass(CheckButtonGroup);
public:
    /// constructor
    CheckButtonGroup();
    /// build, add the check buttons among the child nodes and check the first
    void OnCreate(Element* parent) override;
    /// destroy
    void OnDestroy() override;
    /// copy the element's settings; members add themselves
    void CopyTo(Element* target) override;

    /// add a check button, moving it under the group
    void AddCheckButton(CheckButton* cb);
    /// remove a member from the array
    void RemoveCheckButton(CheckButton* cb);
    /// a member leaves the group and is removed from the child elements
    void DetachCheckButton(CheckButton* cb);
    /// the first member of a name leaves the group
    void LeaveGroupByName(const nString& name);
    /// check the member at an index
    void CheckAt(int index);
    /// check a member
    void Check(CheckButton* cb);
    /// the index of the first checked member
    int GetCheckedIndex() const;
    /// the first checked member
    CheckButton* GetCheckedButton() const;
    /// true when the button is a member
    bool IsPartOfGroup(CheckButton* cb) const;
    /// keep one member checked after a member toggled
    void OnCheckButtonToggled(CheckButton* cb);
    /// the members in the order they were added
    const Util::Array<Ptr<CheckButton>>& GetCheckButtons() const;

protected:
    /// destructor
    virtual ~CheckButtonGroup();

private:
    Util::Array<Ptr<CheckButton>> checkButtons;
};
} // namespace UI
