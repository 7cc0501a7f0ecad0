//------------------------------------------------------------------------------
//  ui/checkbutton.cc
//------------------------------------------------------------------------------
#include "ui/checkbutton.h"
#include "scene/ntransformnode.h"
#include "ui/checkbuttongroup.h"

namespace UI
{
FrameworkImplementClass(UI::CheckButton, UI::Button);

CheckButton::CheckButton()
{
}

CheckButton::~CheckButton()
{
}

void
CheckButton::OnDestroy()
{
    this->LeaveGroup();
    Button::OnDestroy();
}

void
CheckButton::OnFrame()
{
    Label::OnFrame();
    if (!this->IsVisible())
    {
        return;
    }
    if (!this->IsEnabled())
    {
        if (this->HasVisual(Disabled))
        {
            this->SetVisualState(Disabled);
        }
    }
    else if (this->pressed)
    {
        if (this->HasVisual(Pressed))
        {
            this->SetVisualState(Pressed);
        }
    }
    else if (this->mouseOver && this->HasVisual(MouseOver))
    {
        this->ShowMouseOver();
    }
    else if (this->HasVisual(Normal))
    {
        this->SetVisualState(Normal);
    }
}

bool
CheckButton::OnLeftButtonDown(const vector2& mousePos)
{
    if (this->IsUsable(mousePos))
    {
        this->pressed = !this->pressed;
        if (this->group.isvalid())
        {
            this->group->OnCheckButtonToggled(this);
        }
    }
    return Element::OnLeftButtonDown(mousePos);
}

bool
CheckButton::OnLeftButtonUp(const vector2& mousePos)
{
    if (this->IsUsable(mousePos))
    {
        this->PutEvent(this->eventName);
        return true;
    }
    return Element::OnLeftButtonUp(mousePos);
}

void
CheckButton::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::CheckButton::RTTI));
    CheckButton* copy = static_cast<CheckButton*>(target);
    copy->pressed = this->pressed;
    if (this->group.isvalid())
    {
        this->group->AddCheckButton(copy);
    }
}

void
CheckButton::SetChecked(bool b)
{
    this->pressed = b;
}

bool
CheckButton::IsChecked() const
{
    return this->pressed;
}

void
CheckButton::SetGroup(CheckButtonGroup* g)
{
    if (this->group.isvalid() && (this->group.get() != g))
    {
        this->group->DetachCheckButton(this);
    }
    this->pressed = false;
    this->group = g;
}

CheckButtonGroup*
CheckButton::GetGroup() const
{
    return this->group.GetRaw();
}

bool
CheckButton::HasGroup() const
{
    return this->group.isvalid();
}

void
CheckButton::LeaveGroup()
{
    if (this->group.isvalid())
    {
        this->group->RemoveCheckButton(this);
    }
    this->group = nullptr;
}
} // namespace UI
