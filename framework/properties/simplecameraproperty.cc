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
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    if (msg->CheckId(Message::CameraOrbit::Id))
    {
        Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
        this->controls.AddOrbit(orbit->GetHorizontal(), orbit->GetVertical());
    }
    else if (msg->CheckId(Message::MoveDirection::Id))
    {
        this->controls.AddMoveDirection(static_cast<Message::MoveDirection*>(msg)->GetDirection());
    }
    else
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
    matrix44 m = camera->GetTransform();
    this->controls.Orient(m);
    const vector3 move = this->controls.NormalizedMove();
    const float speed = this->controls.GetMoveSpeed();
    m.Translate(m.GetZAxis() * (move.z * speed));
    m.Translate(m.GetXAxis() * (move.x * speed));
    this->controls.Clear();
    camera->SetTransform(m);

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
