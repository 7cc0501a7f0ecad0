//------------------------------------------------------------------------------
//  ui/tooltip.cc
//------------------------------------------------------------------------------
#include "ui/tooltip.h"
#include "ui/server.h"

namespace UI
{
FrameworkImplementClass(UI::Tooltip, UI::Element);

Tooltip::Tooltip() :
    shown(false)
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
    Element::OnDestroy();
}

void
Tooltip::Hide()
{
    this->shown = false;
    this->SetVisible(false);
}

void
Tooltip::SetText(const nString& t)
{
    this->text = t;
}
} // namespace UI
