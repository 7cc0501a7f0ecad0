//------------------------------------------------------------------------------
//  ui/tooltip.cc
//------------------------------------------------------------------------------
#include "ui/tooltip.h"
#include "kernel/ntimeserver.h"
#include "ui/server.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"

#include <algorithm>

namespace UI
{
FrameworkImplementClass(UI::Tooltip, UI::Element);

namespace
{
/// the text of a tooltip without a label
const nString NoText;
} // namespace

Tooltip::Tooltip() :
    shown(false),
    fadeStartPending(true),
    fadingIn(true),
    autoResize(true),
    showBackground(true),
    fitBackground(true),
    backgroundDirty(true),
    fadeStartTime(0.0),
    offset(0.0f, 0.0f),
    labelScale(1.0f, 1.0f, 1.0f)
{
    this->visible = false;
}

Tooltip::~Tooltip()
{
}

void
Tooltip::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nSceneNode* node = static_cast<nSceneNode*>(child);
        if (!child->IsA(this->transformNodeClass) || !node->HasAttr("olGui"))
        {
            continue;
        }
        const nString kind = node->GetStringAttr("olGuiType");
        if ((kind == "TextLabel") && !this->label.isvalid())
        {
            this->label = static_cast<TextLabel*>(this->FindChildElement(child->GetName()));
            this->alphas.Append(this->GetLabelAlpha());
        }
        else if ((kind == "TiledLabel") && !this->background.isvalid())
        {
            this->background = static_cast<TiledLabel*>(this->FindChildElement(child->GetName()));
            this->alphas.Append(this->background->GetColor().w);
            this->background->SetVisible(false);
        }
    }
    this->labelScale = this->label->GetScale();
    this->showBackground = this->gfxNode->GetBoolAttr("olGuiShowBackground");
    Server::Instance()->SetTooltip(this);
}

void
Tooltip::OnDestroy()
{
    Server* server = Server::Instance();
    if (server->GetTooltip() == this)
    {
        server->SetTooltip(nullptr);
    }
    this->label = nullptr;
    this->background = nullptr;
    this->alphas.Clear();
    Element::OnDestroy();
}

void
Tooltip::OnFrame()
{
    if (this->IsVisible())
    {
        if (this->showBackground && this->backgroundDirty && this->fitBackground)
        {
            this->FitBackground();
        }
        if (this->fadingIn && Server::Instance()->GetTooltipFading())
        {
            this->UpdateFade();
        }
        else if (this->GetLabelAlpha() < this->alphas[1])
        {
            this->SetAlphas(this->alphas[1], this->alphas[0]);
        }
        this->UpdatePosition();
    }
    Element::OnFrame();
}

void
Tooltip::OnRender()
{
    const bool isVisible = this->IsVisible();
    this->gfxNode->SetActive(isVisible);
    if (isVisible && this->background.isvalid())
    {
        // the background's own flag, cleared at creation, follows the switch, so it is drawn only when on
        this->background->SetVisible(this->showBackground);
        this->background->OnRender();
    }
}

void
Tooltip::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::Tooltip::RTTI));
    Tooltip* tooltip = static_cast<Tooltip*>(target);
    tooltip->autoResize = this->autoResize;
    tooltip->fitBackground = this->fitBackground;
    tooltip->offset = this->offset;
    tooltip->showBackground = this->showBackground;
    tooltip->labelScale = this->labelScale;
    tooltip->Hide();
}

void
Tooltip::Hide()
{
    if (Server::Instance()->GetTooltipFading())
    {
        this->SetAlphas(0.0f, 0.0f);
    }
    this->shown = false;
    this->SetVisible(false);
    this->fadingIn = true;
    this->fadeStartPending = true;
}

void
Tooltip::FitBackground()
{
    const rectangle& r = this->label->GetScreenRect();
    this->background->SetRect(rectangle(vector2(r.v0.x - 0.005f, r.v0.y - 0.0025f),
                                        vector2(r.v1.x + 0.005f, r.v1.y + 0.0025f)));
    this->backgroundDirty = false;
}

void
Tooltip::UpdatePosition()
{
    const vector2& mouse = Server::Instance()->GetMousePosition();
    vector2 p(mouse.x + this->offset.x, mouse.y + this->offset.y);
    const rectangle& r = this->label->GetScreenRect();
    const float hw = (r.v1.x - r.v0.x) / 2.0f;
    const float hh = (r.v1.y - r.v0.y) / 2.0f;
    if (p.x - hw < 0.0f)
    {
        p.x = mouse.x + hw;
    }
    else if (p.x + hw > 1.0f)
    {
        p.x = mouse.x - hw;
    }
    if (p.y - hh < 0.0f)
    {
        p.y = mouse.y + hh;
    }
    else if (p.y + hh > 1.0f)
    {
        p.y = mouse.y - hh;
    }
    this->SetScreenCenter(p);
}

void
Tooltip::UpdateFade()
{
    Server* server = Server::Instance();
    const double fadeTime = server->GetTooltipFadeTime();
    const double now = nTimeServer::Instance()->GetTime();
    if (this->fadeStartPending && server->GetTooltipFading() && (fadeTime > 0.0))
    {
        this->fadeStartTime = now;
        this->SetAlphas(0.0f, 0.0f);
        this->fadeStartPending = false;
        return;
    }
    if (!this->fadingIn || !(this->GetLabelAlpha() < this->alphas[1]))
    {
        return;
    }
    if ((fadeTime > 0.01) && (this->fadeStartTime + fadeTime > now))
    {
        float f = (float)((now - this->fadeStartTime) / fadeTime);
        f = std::clamp(f, 0.0f, 1.0f);
        this->SetAlphas(this->alphas[1] * f, this->alphas[0] * f);
        return;
    }
    this->fadingIn = false;
    if (this->GetLabelAlpha() < this->alphas[1])
    {
        this->SetAlphas(this->alphas[1], this->alphas[0]);
    }
}

void
Tooltip::SetText(const nString& text)
{
    if (!this->label.isvalid() || (this->label->GetText() == text))
    {
        return;
    }
    this->label->SetText(text);
    if (this->autoResize)
    {
        this->label->SetScale(this->labelScale);
        this->label->ResizeToText(64, 8);
        vector3 s = this->label->GetScale();
        this->label->SetScale(vector3(s.x * 1.01f, s.y * 1.01f, s.z * 1.01f));
        this->backgroundDirty = true;
    }
}

const nString&
Tooltip::GetText() const
{
    return this->label.isvalid() ? this->label->GetText() : NoText;
}

TextLabel*
Tooltip::GetLabel() const
{
    return this->label.GetRaw();
}

TiledLabel*
Tooltip::GetBackground() const
{
    return this->background.GetRaw();
}

float
Tooltip::GetLabelAlpha() const
{
    return this->label->GetTextRenderer().GetColor().w;
}

void
Tooltip::SetAlphas(float labelAlpha, float backgroundAlpha)
{
    vector4 textColor = this->label->GetTextRenderer().GetColor();
    textColor.w = labelAlpha;
    this->label->SetTextColor(textColor);
    vector4 color = this->background->GetColor();
    color.w = backgroundAlpha;
    this->background->SetColor(color);
}
} // namespace UI
