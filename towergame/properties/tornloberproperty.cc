//------------------------------------------------------------------------------
//  properties/tornloberproperty.cc
//------------------------------------------------------------------------------
#include "properties/tornloberproperty.h"
#include "attrids/gameattrids.h"
#include "managers/categorymanager.h"
#include "properties/tornlobermoveto.h"

namespace Properties
{
FrameworkImplementClass(Properties::TornloberProperty, Game::Property);

void
TornloberProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::HasArrived);
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::OccupyingTower);
}

void
TornloberProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::TornloberMoveTo::Id);
    Game::Property::SetupAcceptedMessages();
}

void
TornloberProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::TornloberMoveTo::Id))
    {
        Message::TornloberMoveTo* moveTo = static_cast<Message::TornloberMoveTo*>(msg);
        if (0 != moveTo->GetTarget())
        {
            this->target = moveTo->GetTarget();
        }
        else if (this->target.isvalid() && this->target->IsActive())
        {
            moveTo->SetTarget(this->target);
        }
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
TornloberProperty::OnDeactivate()
{
    this->target = nullptr;
    Game::Property::OnDeactivate();
}
} // namespace Properties
