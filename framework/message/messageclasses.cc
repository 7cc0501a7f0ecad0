//------------------------------------------------------------------------------
//  message/messageclasses.cc
//
//  Type records and ids of the framework's message classes, and their
//  accessors that are not inline. The classes are not offered to the
//  factory: messages are made with Create only.
//------------------------------------------------------------------------------
#include "message/messageclasses.h"
#include "game/entity.h"

#define MESSAGE_IMPLEMENT(type) \
    FrameworkImplementClass(Message::type, Message::Msg); \
    MessageImplementId(Message::type);

namespace Message
{
MESSAGE_CLASSES(MESSAGE_IMPLEMENT)

void
Collide::SetCollidedEntity(Game::Entity* v)
{
    this->collidedEntity = v;
}

Game::Entity*
Collide::GetCollidedEntity() const
{
    return this->collidedEntity;
}

void
GfxGetAttachmentEntities::SetEntities(const Util::Array<Ptr<Graphics::Entity>>& v)
{
    this->entities = v;
}

Util::Array<Ptr<Graphics::Entity>>
GfxGetAttachmentEntities::GetEntities() const
{
    return this->entities;
}

void
SequencerStatus::SetStatus(int32_t v)
{
    this->status = v;
}

int32_t
SequencerStatus::GetStatus() const
{
    return this->status;
}

void
MoveTurn::UpdateDirection()
{
    if (this->targetEntity.isvalid() && this->sourceEntity.isvalid())
    {
        this->cameraRelative = false;
        this->direction =
            this->targetEntity->GetTransform().GetPosition() - this->sourceEntity->GetTransform().GetPosition();
        this->direction.Normalize();
    }
}
} // namespace Message
