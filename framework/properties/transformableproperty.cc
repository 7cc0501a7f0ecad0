//------------------------------------------------------------------------------
//  properties/transformableproperty.cc
//------------------------------------------------------------------------------
#include "properties/transformableproperty.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"

namespace Properties
{
// Gives the entity its transform by message. SetTransform is the request from outside and is
// turned into an UpdateTransform, which goes through the entity's dispatcher; this property then
// receives it like the others and writes the transform to the entity.
FrameworkImplementClass(Properties::TransformableProperty, Game::Property);

TransformableProperty::TransformableProperty()
{
}

TransformableProperty::~TransformableProperty()
{
}

void
TransformableProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::SetTransform::Id);
    Game::Property::SetupAcceptedMessages();
}

void
TransformableProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg != 0);
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        this->GetEntity()->SetTransform(static_cast<Message::UpdateTransform*>(msg)->GetTransform(), false);
    }
    else if (msg->CheckId(Message::SetTransform::Id))
    {
        // The entity is not written here directly, because other properties that accept
        // UpdateTransform, such as those moving graphics, have to learn of the change too. The new
        // message has a different id, so it ends in the branch above and does not loop.
        Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
        update->SetTransform(static_cast<Message::SetTransform*>(msg)->GetTransform());
        this->GetEntity()->GetDispatcher()->HandleMessage(update);
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
TransformableProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::AttrId(nString("Transform")));
}
} // namespace Properties
