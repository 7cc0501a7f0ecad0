//------------------------------------------------------------------------------
//  ui/button.cc
//------------------------------------------------------------------------------
#include "ui/button.h"
#include "scene/ntransformnode.h"

namespace UI
{
FrameworkImplementClass(UI::Button, UI::Label);

namespace
{
const char* const StateNames[] = { "Normal", "Pressed", "MouseOver", "Disabled" };
const char* const StateNodes[] = { "normal", "pressed", "mouseover", "disabled" };
}

Button::Button() :
    mouseOver(false),
    pressed(false),
    visualState(Normal)
{
}

Button::~Button()
{
}

void
Button::OnCreate(Element* parentElement)
{
    Label::OnCreate(parentElement);
    this->eventName = this->gfxNode->GetStringAttr("olGuiEvent");
    this->visuals.SetSize(NumVisualStates);
    for (int state = 0; state < NumVisualStates; state++)
    {
        nTransformNode* node = static_cast<nTransformNode*>(this->gfxNode->Find(StateNodes[state]));
        if (node)
        {
            this->visuals[state] = node;
        }
    }
}

void
Button::OnDestroy()
{
    this->visuals.SetSize(0);
    Label::OnDestroy();
}

bool
Button::HasVisual(int state) const
{
    return (state < this->visuals.Size()) && this->visuals[state].isvalid();
}

void
Button::OnFrame()
{
    Label::OnFrame();
    if (this->pressed && !this->IsEnabled())
    {
        if (!this->OnLeftButtonUp(vector2(0.0f, 0.0f)))
        {
            this->PutEvent(this->eventName);
        }
    }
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
    else if (this->pressed && this->mouseOver)
    {
        if (this->HasVisual(Pressed))
        {
            this->SetVisualState(Pressed);
        }
    }
    else if (this->mouseOver)
    {
        this->ShowMouseOver();
    }
    else if (this->HasVisual(Normal))
    {
        this->SetVisualState(Normal);
    }
}

void
Button::ShowMouseOver()
{
    if (!this->HasVisual(MouseOver))
    {
        return;
    }
    if (!this->visuals[MouseOver]->IsActive() && this->HasVisual(Normal) && this->visuals[Normal]->IsActive())
    {
        this->PutEvent("BTN_MOUSEOVER");
    }
    this->SetVisualState(MouseOver);
}

void
Button::SetVisualState(int state)
{
    n_assert(state < NumVisualStates);
    for (int i = 0; i < this->visuals.Size(); i++)
    {
        if (this->visuals[i].isvalid())
        {
            this->visuals[i]->SetActive(false);
        }
    }
    this->visuals[state]->SetActive(true);
    if (state != this->visualState)
    {
        this->visualState = state;
        this->MarkDirty();
    }
}

bool
Button::IsUsable(const vector2& mousePos)
{
    return this->IsVisible() && this->IsEnabled() && this->Inside(mousePos);
}

bool
Button::OnMouseMove(const vector2& mousePos)
{
    this->mouseOver = this->IsUsable(mousePos);
    return false;
}

bool
Button::OnLeftButtonDown(const vector2& mousePos)
{
    if (this->IsUsable(mousePos))
    {
        this->ObtainFocus();
        this->pressed = true;
        return true;
    }
    this->pressed = false;
    return false;
}

bool
Button::OnLeftButtonUp(const vector2& mousePos)
{
    bool clicked = false;
    if (this->IsUsable(mousePos) && this->pressed)
    {
        this->PutEvent(this->eventName);
        clicked = true;
    }
    if (this->HasFocus())
    {
        this->ReleaseFocus();
    }
    this->pressed = false;
    return clicked;
}

void
Button::CopyTo(Element* target)
{
    Control::CopyTo(target);
    n_assert(target->IsA(UI::Button::RTTI));
    Button* button = static_cast<Button*>(target);
    button->eventName = this->eventName;
    for (int state = 0; state < NumVisualStates; state++)
    {
        button->SetStateTexture(state, this->GetStateTexture(state));
    }
}

nString
Button::GetStateTexture(int state) const
{
    if (!this->HasVisual(state))
    {
        n_error("GetStateTexture called on invalid visual \"%s\" of Button \"%s\"", GetVisualStateName(state).Get(),
                this->GetName().Get());
    }
    const nString texName = FindTexture(this->visuals[state].get());
    n_assert2(texName.IsValid() && !texName.IsEmpty(), "Texture of Button not found!");
    return texName;
}

void
Button::SetStateTexture(int state, const nString& textureName)
{
    const int first = (NumVisualStates == state) ? 0 : state;
    const int last = (NumVisualStates == state) ? NumVisualStates - 1 : state;
    for (int i = first; i <= last; i++)
    {
        if (this->HasVisual(i))
        {
            ApplyTexture(this->visuals[i].get(), textureName);
        }
        else if (NumVisualStates != state)
        {
            n_error("GetStateTexture called on invalid visual \"%s\" of Button \"%s\"",
                    GetVisualStateName(i).Get(), this->GetName().Get());
        }
    }
}

void
Button::SetEventName(const nString& name)
{
    this->eventName = name;
}

const nString&
Button::GetEventName() const
{
    return this->eventName;
}

void
Button::SetPressed(bool b)
{
    this->pressed = b;
}

bool
Button::IsPressed() const
{
    return this->pressed;
}

bool
Button::IsMouseOver() const
{
    return this->mouseOver;
}

int
Button::GetVisualState() const
{
    return this->visualState;
}

nString
Button::GetVisualStateName(int state)
{
    n_assert(state < NumVisualStates);
    return StateNames[state];
}
} // namespace UI
