//------------------------------------------------------------------------------
//  ui/tablayout.cc
//------------------------------------------------------------------------------
#include "ui/tablayout.h"
#include "ui/tab.h"
#include "ui/textbutton.h"

namespace UI
{
FrameworkImplementClass(UI::TabLayout, UI::Control);

TabLayout::TabLayout() :
    currentTab(-1),
    tabs(0, 8)
{
}

TabLayout::~TabLayout()
{
}

void
TabLayout::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(this->transformNodeClass))
        {
            continue;
        }
        nTransformNode* node = static_cast<nTransformNode*>(child);
        if (node->HasAttr("olGui") && (node->GetStringAttr("olGuiType") == "Tab"))
        {
            Element* element = this->FindChildElement(node->GetName());
            n_assert(element && element->IsA(UI::Tab::RTTI));
            this->tabs.Append(static_cast<Tab*>(element));
        }
    }
    if (!this->tabs.IsEmpty())
    {
        this->SelectTab(0);
    }
}

void
TabLayout::OnDestroy()
{
    this->tabs.Reset();
    Control::OnDestroy();
}

bool
TabLayout::OnLeftButtonDown(const vector2& mousePos)
{
    for (IndexT i = 0; i < this->tabs.Size(); i++)
    {
        if (this->tabs[i]->GetButton()->Inside(mousePos))
        {
            this->SelectTab(i);
            return true;
        }
    }
    return false;
}

void
TabLayout::CopyTo(Element* target)
{
    Control::CopyTo(target);
    n_assert(target->IsA(UI::TabLayout::RTTI));
    // a layout without a current tab has nothing to pass on
    if (this->currentTab != -1)
    {
        static_cast<TabLayout*>(target)->SelectTab(this->currentTab);
    }
}

void
TabLayout::SelectTab(int i)
{
    n_assert(i >= 0 && i < this->tabs.Size());
    this->currentTab = i;
    for (IndexT j = 0; j < this->tabs.Size(); j++)
    {
        Element* page = this->tabs[j]->GetFrame();
        TextButton* header = this->tabs[j]->GetButton();
        page->SetVisible(j == i);
        header->SetPressed(j == i);
    }
    this->PutEvent("UI_TAB_SEL");
}

Tab*
TabLayout::GetTab(int i) const
{
    n_assert(i >= 0 && i < this->tabs.Size());
    return this->tabs[i];
}

void
TabLayout::AttachToTab(Element* element, int i)
{
    n_assert(i >= 0 && i < this->tabs.Size());
    this->tabs[i]->GetFrame()->AddChild(element);
}

void
TabLayout::AttachToCurrentTab(Element* element)
{
    this->AttachToTab(element, this->currentTab);
}

Element*
TabLayout::FindInTab(const nString& name, int i) const
{
    n_assert(!name.IsEmpty() && i >= 0 && i < this->tabs.Size());
    return this->tabs[i]->FindChildElement(name);
}

Element*
TabLayout::FindInCurrentTab(const nString& name) const
{
    n_assert(!name.IsEmpty());
    return this->FindInTab(name, this->currentTab);
}
} // namespace UI
