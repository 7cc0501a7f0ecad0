#pragma once
//------------------------------------------------------------------------------
//  UI::TabLayout
//
//  A row of tabs of which one is current: its page is shown, its header
//  pressed, the other pages hidden and their headers released. Choosing a
//  tab raises "UI_TAB_SEL".
//------------------------------------------------------------------------------
#include "ui/control.h"
#include "util/array.h"

namespace UI
{
class Tab;

class TabLayout : public Control
{
    FrameworkDeclareClass(TabLayout);

public:
    /// constructor, no current tab
    TabLayout();

    /// build, collect the tabs in node order and choose the first
    void OnCreate(Element* parent) override;
    /// forget the tabs, then destroy
    void OnDestroy() override;
    /// choose the tab whose header is under the position
    bool OnLeftButtonDown(const vector2& mousePos) override;
    /// copy the settings and choose the same tab on the target
    void CopyTo(Element* target) override;

    /// make a tab the current one and raise "UI_TAB_SEL"
    void SelectTab(int i);
    /// the index of the current tab, -1 when there is none
    int GetCurrentTab() const;
    /// number of tabs
    int GetNumTabs() const;
    /// a tab
    Tab* GetTab(int i) const;
    /// add an element to a tab's page
    void AttachToTab(Element* element, int i);
    /// add an element to the current tab's page
    void AttachToCurrentTab(Element* element);
    /// a direct child of a tab by name, or null
    Element* FindInTab(const nString& name, int i) const;
    /// a direct child of the current tab by name, or null
    Element* FindInCurrentTab(const nString& name) const;

protected:
    /// destructor
    virtual ~TabLayout();

private:
    int currentTab;
    Util::Array<Tab*> tabs;
};

//------------------------------------------------------------------------------
inline int
TabLayout::GetCurrentTab() const
{
    return this->currentTab;
}

inline int
TabLayout::GetNumTabs() const
{
    return this->tabs.Size();
}
} // namespace UI
