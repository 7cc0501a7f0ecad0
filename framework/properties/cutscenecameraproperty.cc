//------------------------------------------------------------------------------
//  properties/cutscenecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/cutscenecameraproperty.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"

namespace Properties
{
// Lets an entity's path animation drive the graphics camera. CutsceneControl messages are turned
// into animation messages sent back to the same entity, and playing also makes it the focus
// entity. Each UpdateTransform message then copies the entity's transform to the camera, provided
// the entity has camera focus.
FrameworkImplementClass(Properties::CutsceneCameraProperty, Properties::CameraProperty);

namespace
{
/// the commands of CutsceneControl
enum CutsceneCommand
{
    // These numbers are compared with the command in the message, so senders must use the same
    // values.
    CommandPlay = 0,
    CommandPause = 1,
    CommandRewind = 2,
};

/// send a new message of a class to an entity
template<class MSG>
void
SendNew(Game::Entity* entity)
{
    // The Ptr holds the new message until HandleMessage has returned, then gives up its reference.
    Ptr<MSG> msg = MSG::Create();
    entity->GetDispatcher()->HandleMessage(msg);
}
} // namespace

CutsceneCameraProperty::CutsceneCameraProperty()
{
}

CutsceneCameraProperty::~CutsceneCameraProperty()
{
}

void
CutsceneCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::CutsceneControl::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
CutsceneCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::CutsceneControl::Id))
    {
        switch (static_cast<Message::CutsceneControl*>(msg)->GetCommand())
        {
        case CommandPlay: this->Play(); break;
        case CommandPause: this->Pause(); break;
        case CommandRewind: this->Rewind(); break;
        // Unknown commands are dropped here and do not reach the base class.
        default: break;
        }
    }
    else if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // Reads the transform from the entity, not from the message.
        this->ApplyCameraTransform(this->GetEntity()->GetTransform());
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
CutsceneCameraProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
    CameraProperty::SetupCallbacks();
}

void
CutsceneCameraProperty::OnActivate()
{
    Game::Property::OnActivate();
    SendNew<Message::AnimStop>(this->GetEntity());
}

// Stays empty because the camera is moved on UpdateTransform, not by the frame callback.
void
CutsceneCameraProperty::OnBeginFrame()
{
}

void
CutsceneCameraProperty::Play()
{
    // Rewinding first means Play starts the path from its beginning, even after Pause; it does not
    // resume.
    SendNew<Message::AnimRewind>(this->GetEntity());
    SendNew<Message::AnimPlay>(this->GetEntity());
    Managers::FocusManager::Instance()->SetFocusEntity(this->GetEntity());
}

void
CutsceneCameraProperty::Pause()
{
    // Focus is not given back, so the camera stays with this entity while the path is stopped.
    SendNew<Message::AnimStop>(this->GetEntity());
}

void
CutsceneCameraProperty::Rewind()
{
    // Rewind therefore also starts the animation and takes the focus; it does not wait at the
    // first position.
    this->Play();
}

void
CutsceneCameraProperty::ApplyCameraTransform(const matrix44& transform)
{
    // The graphics camera is shared, so an entity without camera focus must not write to it. The
    // camera needs to exist only past this check.
    if (this->IsCameraFocusEntity())
    {
        Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
        n_assert_text(camera, "0 != camera");
        camera->SetTransform(transform);
    }
}
} // namespace Properties
