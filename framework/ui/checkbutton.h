#pragma once
//------------------------------------------------------------------------------
//  UI::CheckButton
//
//  A button that toggles its checked state on every press, raises its event
//  on every release over it and may belong to a group that keeps one
//  member checked. The pressed flag is the checked state.
//------------------------------------------------------------------------------
#include "ui/button.h"

namespace UI
{
class CheckButtonGroup;

class CheckButton : public Button
{
    FrameworkDeclareClass(CheckButton);
public:
    /// constructor
    CheckButton();
    /// leave the group, then destroy
    void OnDestroy() override;
    /// show the state of the flags; checked shows Pressed
    void OnFrame() override;
    /// toggle the usable button; never consumes
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// raise the event on a release over the usable button
    bool OnLeftButtonUp(const vector2& mousePos) override;
    /// copy the element's settings and the checked flag; the group adds the copy
    void CopyTo(Element* target) override;

    /// set the checked flag; no event, no group
    void SetChecked(bool b);
    /// true while checked
    bool IsChecked() const;
    /// join a group, or none; clears the checked flag
    void SetGroup(CheckButtonGroup* g);
    /// the group, null when none
    CheckButtonGroup* GetGroup() const;
    /// true when in a group
    bool HasGroup() const;
    /// leave the group
    void LeaveGroup();

protected:
    /// destructor
    virtual ~CheckButton();

private:
    Ptr<CheckButtonGroup> group;
};
} // namespace UI
