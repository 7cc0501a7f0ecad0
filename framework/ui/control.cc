//------------------------------------------------------------------------------
//  ui/control.cc
//------------------------------------------------------------------------------
#include "ui/control.h"
#include "locale/localeserver.h"
#include "scene/ntransformnode.h"
#include "ui/server.h"
#include "ui/window.h"

namespace UI
{
FrameworkImplementClass(UI::Control, UI::Element);

Control::Control() :
    tooltipDelay(0.1),
    hoverStart(0.0),
    hovering(false)
{
}

Control::~Control()
{
}

void
Control::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    if (this->gfxNode->HasAttr("olGuiEnabled"))
    {
        this->enabled = this->gfxNode->GetBoolAttr("olGuiEnabled");
    }
    if (this->gfxNode->HasAttr("olGuiTooltip"))
    {
        this->tooltip = Locale::LocaleServer::Instance()->GetLocaleText(this->gfxNode->GetStringAttr("olGuiTooltip"));
    }
    this->OnMouseMove(Server::Instance()->GetMousePosition());
}

void
Control::OnDestroy()
{
    this->enabled = false;
    Element::OnDestroy();
}

void
Control::OnFrame()
{
    Element::OnFrame();
    if (!this->IsVisible())
    {
        return;
    }
    Server* server = Server::Instance();
    Window* modal = server->GetModalWindow();
    if (modal && (modal != this->window.GetRaw()))
    {
        return;
    }
    if (this->IsEnabled() && this->tooltip.IsValid() && this->Inside(server->GetMousePosition()))
    {
        if (!this->hovering)
        {
            this->hoverStart = server->GetTime();
            this->hovering = true;
        }
        else if (server->GetTime() > (this->hoverStart + this->tooltipDelay))
        {
            server->ShowTooltip(this->tooltip);
        }
    }
    else
    {
        this->hovering = false;
    }
}

void
Control::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::Control::RTTI));
    Control* control = static_cast<Control*>(target);
    control->enabled = this->enabled;
    control->tooltipDelay = this->tooltipDelay;
    control->tooltip = this->tooltip;
}
} // namespace UI
