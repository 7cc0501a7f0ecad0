//------------------------------------------------------------------------------
//  ui/textbutton.cc
//------------------------------------------------------------------------------
#include "ui/textbutton.h"
#include "scene/nabstractshadernode.h"
#include "scene/ntransformnode.h"
#include "util/textutil.h"

namespace UI
{
FrameworkImplementClass(UI::TextButton, UI::Button);

namespace
{
/// a state value that matches no state, so that the first state is always applied
const int NoState = 5;
}

TextButton::TextButton() :
    toggle(false),
    showBackground(true),
    backgroundTransparency(NumVisualStates),
    textColors(NumVisualStates),
    stateShapeNodes(NumVisualStates)
{
    this->backgroundTransparency.Fill(0.0f);
    this->textColors.Fill(vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

TextButton::~TextButton()
{
}

void
TextButton::OnCreate(Element* parentElement)
{
    Button::OnCreate(parentElement);
    nTransformNode* attrs = this->gfxNode.get();
    this->showBackground = attrs->GetBoolAttr("olGuiShowBackground");
    const bool alphaPerState = attrs->HasAttr("olGuiAlphaNormal");
    for (int state = 0; state < NumVisualStates; state++)
    {
        nRoot* shape = this->visuals[state]->GetHead();
        n_assert2(!shape || shape->IsA(this->abstractShaderNodeClass),
                  "TextButton: a state's first child is no shader node");
        this->stateShapeNodes[state] = static_cast<nAbstractShaderNode*>(shape);
        const float transparency = this->stateShapeNodes[state]->GetFloat(nShaderState::MatTransparency);
        this->backgroundTransparency[state] = (0.0f == transparency) ? 1.0f : transparency;
        if (!this->showBackground)
        {
            this->ApplyTransparency(state, 0.0f);
        }
        const nString stateName = GetVisualStateName(state);
        this->textColors[state] = attrs->GetVector4Attr("olGuiColor" + stateName);
        const nString alphaName = alphaPerState ? "olGuiAlpha" + stateName : nString("olGuiAlpha");
        this->textColors[state].w = attrs->GetFloatAttr(alphaName);
    }
    this->textRenderer.SetText(attrs->GetStringAttr("olGuiText"));
    this->textRenderer.SetLocalize(attrs->GetBoolAttr("olGuiLocalize"));
    this->textRenderer.SetWordBreak(attrs->GetBoolAttr("olGuiWordBreak"));
    this->textRenderer.SetupFontFromAttrs(attrs);
    this->textRenderer.SetShaderNode(this->stateShapeNodes[Normal].get());
    this->textRenderer.SetDirty(true);
    this->visualState = NoState;
    this->SetVisualState(Normal);
}

void
TextButton::OnDestroy()
{
    this->stateShapeNodes.SetSize(0);
    this->textColors.SetSize(0);
    Button::OnDestroy();
}

int
TextButton::ChooseState() const
{
    int wanted = Normal;
    if (!this->IsEnabled())
    {
        wanted = Disabled;
    }
    else if (this->pressed && (this->toggle || this->mouseOver))
    {
        wanted = Pressed;
    }
    else if (this->mouseOver)
    {
        wanted = MouseOver;
    }
    return this->HasVisual(wanted) ? wanted : this->visualState;
}

void
TextButton::OnFrame()
{
    Label::OnFrame();
    if (!this->IsVisible())
    {
        return;
    }
    const int state = this->ChooseState();
    if ((state >= 0) && (state < NumVisualStates))
    {
        this->SetVisualState(state);
    }
    if (this->textRenderer.IsDirty())
    {
        const int shown = this->visualState;
        const rectangle r = this->GetStateTextRect(shown);
        this->textRenderer.SetColor(this->textColors[shown]);
        this->textRenderer.SetShaderNode(this->stateShapeNodes[shown].get());
        this->textRenderer.SetRect(r.v0.x, r.v0.y, r.v1.x, r.v1.y);
        this->textRenderer.RefreshTextGraphic();
        this->textRenderer.SetDirty(false);
    }
    this->textRenderer.RestoreTextGraphic();
}

void
TextButton::SetVisualState(int state)
{
    if (state != this->visualState)
    {
        this->textRenderer.SetDirty(true);
    }
    Button::SetVisualState(state);
}

rectangle
TextButton::GetStateTextRect(int state)
{
    n_assert(state < NumVisualStates);
    nTransformNode* node = this->visuals[state].get();
    return ScreenRectOfBox(node->GetLocalBox(), this->GetNodeTransform(node));
}

bool
TextButton::OnLeftButtonDown(const vector2& mousePos)
{
    if (!this->toggle)
    {
        return Button::OnLeftButtonDown(mousePos);
    }
    if (this->IsUsable(mousePos))
    {
        this->pressed = !this->pressed;
    }
    return Element::OnLeftButtonDown(mousePos);
}

bool
TextButton::OnLeftButtonUp(const vector2& mousePos)
{
    if (!this->toggle)
    {
        return Button::OnLeftButtonUp(mousePos);
    }
    if (this->IsUsable(mousePos))
    {
        this->PutEvent(this->eventName);
        return true;
    }
    return Element::OnLeftButtonUp(mousePos);
}

void
TextButton::UpdateScreenRect(bool force)
{
    const bool recomputed = force || !this->screenRectStatic;
    Button::UpdateScreenRect(force);
    if (recomputed)
    {
        Util::TextUtil::SnapRectToPixels(this->screenRect);
    }
}

void
TextButton::CopyTo(Element* target)
{
    Button::CopyTo(target);
    n_assert(target->IsA(UI::TextButton::RTTI));
    TextButton* button = static_cast<TextButton*>(target);
    this->textRenderer.CopyTextSettingsTo(button->textRenderer);
    button->SetShowBackground(this->showBackground);
    button->toggle = this->toggle;
    for (int state = 0; state < NumVisualStates; state++)
    {
        button->SetTextColor(this->textColors[state], state);
        button->SetBackgroundTransparency(this->backgroundTransparency[state], state);
    }
}

void
TextButton::ApplyTransparency(int state, float value)
{
    this->stateShapeNodes[state]->SetFloat(nShaderState::MatTransparency, value);
}

void
TextButton::SetShowBackground(bool show)
{
    if (show == this->showBackground)
    {
        return;
    }
    this->showBackground = show;
    for (int state = 0; state < NumVisualStates; state++)
    {
        this->ApplyTransparency(state, show ? this->backgroundTransparency[state] : 0.0f);
    }
}

void
TextButton::SetTextColor(const vector4& color, int state)
{
    n_assert(state <= NumVisualStates);
    this->textRenderer.SetDirty(true);
    if (NumVisualStates == state)
    {
        for (int i = 0; i < NumVisualStates; i++)
        {
            this->textColors[i] = color;
        }
        return;
    }
    const vector4& current = this->textColors[state];
    if ((current.x != color.x) || (current.y != color.y) || (current.z != color.z) || (current.w != color.w))
    {
        this->textColors[state] = color;
        if (!this->showBackground)
        {
            this->SetColor(color);
        }
    }
}

const vector4&
TextButton::GetTextColor(int state) const
{
    n_assert(state < NumVisualStates);
    return this->textColors[state];
}

void
TextButton::SetBackgroundTransparency(float value, int state)
{
    n_assert(state < NumVisualStates);
    if (value == this->backgroundTransparency[state])
    {
        return;
    }
    this->backgroundTransparency[state] = value;
    if (this->showBackground)
    {
        this->ApplyTransparency(state, value);
    }
}

float
TextButton::GetBackgroundTransparency(int state) const
{
    n_assert(state < NumVisualStates);
    return this->backgroundTransparency[state];
}

vector2
TextButton::GetTextExtent(bool wrap, int startPos, int endPos)
{
    n_assert(-1 == endPos || (endPos >= 0 && endPos < this->textRenderer.GetText().Length()));
    const rectangle& r = this->GetScreenRect();
    this->textRenderer.SetRect(r.v0.x, r.v0.y, r.v1.x, r.v1.y);
    return this->textRenderer.GetTextExtent(wrap, startPos, endPos);
}

void
TextButton::ResizeToText(int gridX, int gridY)
{
    const rectangle& r = this->GetScreenRect();
    this->textRenderer.SetRect(r.v0.x, r.v0.y, r.v1.x, r.v1.y);
    this->ScaleToSize(this->textRenderer.GetFittedSize(gridX, gridY));
    this->textRenderer.SetDirty(true);
}
} // namespace UI
