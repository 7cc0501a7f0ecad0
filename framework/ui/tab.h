#pragma once
//------------------------------------------------------------------------------
//  UI::Tab
//
//  One tab of a tab layout: its first text button child is the header,
//  switched to toggle mode, and its first frame child the page.
//------------------------------------------------------------------------------
#include "ui/control.h"

namespace UI
{
class TextButton;

class Tab : public Control
{
    FrameworkDeclareClass(Tab);

public:
    /// constructor
    Tab();

    /// build, then take the header and the page among the child nodes
    void OnCreate(Element* parent) override;
    /// release header and page, then destroy
    void OnDestroy() override;

    /// the page frame
    Element* GetFrame() const;
    /// the header button
    TextButton* GetButton() const;

protected:
    /// destructor
    virtual ~Tab();

private:
    Ptr<Element> frame;
    Ptr<TextButton> button;
};
} // namespace UI
