//------------------------------------------------------------------------------
//  properties/simplecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/simplecameraproperty.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"

namespace Properties
{
// Collects input messages between frames and applies them to the graphics camera once per render.
// HandleMessage feeds the controls, and OnRender turns them into a new camera transform, empties
// them and moves the listener. Both do nothing unless the entity has the camera focus.
FrameworkImplementClass(Properties::SimpleCameraProperty, Properties::CameraProperty);

SimpleCameraProperty::SimpleCameraProperty()
{
}

SimpleCameraProperty::~SimpleCameraProperty()
{
}

void
SimpleCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::CameraOrbit::Id);
    this->AcceptMessage(Message::MoveDirection::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
SimpleCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    // Without the focus the message is dropped entirely, so no input piles up for a later focus.
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    if (!this->controls.Accumulate(msg, false))
    {
        Game::Property::HandleMessage(msg);
    }
}

void
SimpleCameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera != 0);
    // Steering starts from the camera's present transform, so each frame's input adds to the last
    // result. The controls are cleared afterwards, or the same input would be applied again next
    // frame.
    camera->SetTransform(this->controls.Steer(camera->GetTransform(), 1.0f));
    this->controls.Clear();

    Audio::Listener* listener = Audio::AudioServer::Instance()->GetListener();
    n_assert(listener);
    listener->SetTransform(camera->GetTransform());
}

const Util::FreeCameraControls&
SimpleCameraProperty::GetControls() const
{
    return this->controls;
}
} // namespace Properties
