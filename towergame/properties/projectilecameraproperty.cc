//------------------------------------------------------------------------------
//  properties/projectilecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/projectilecameraproperty.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "message/gfxmessages.h"

namespace Properties
{
FrameworkImplementClass(Properties::ProjectileCameraProperty, Properties::CameraProperty);

namespace
{
/// the angle of view the camera gets back, 60 degrees in radians
const float DefaultAngleOfView = 1.0471976f;
const vector3 Up(0.0f, 1.0f, 0.0f);
} // namespace

void
ProjectileCameraProperty::OnDeactivate()
{
    this->ReturnFocus();
    CameraProperty::OnDeactivate();
}

void
ProjectileCameraProperty::OnStart()
{
    this->GetEntity()->SetBool(Attr::CameraFocus, false);
    CameraProperty::OnStart();
}

void
ProjectileCameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    CameraProperty::OnRender();
    if (!Input2::InputServer::Instance()->GetDefaultKeyboard()->KeyPressed(Input2::Key::Control))
    {
        this->ReturnFocus();
        return;
    }
    Game::Entity* shot = this->GetEntity();
    matrix44 view = shot->GetTransform();
    view.LookAt(view.GetPosition() + shot->GetVector3(Attr::VelocityVector), Up);
    Graphics::Server::Instance()->GetCamera()->SetTransform(view);
}

void
ProjectileCameraProperty::OnObtainFocus()
{
    CameraProperty::OnObtainFocus();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    const nCamera2 description = camera->GetCamera();
    camera->SetCamera(description);
    this->ShowShot(false);
}

void
ProjectileCameraProperty::OnLoseFocus()
{
    CameraProperty::OnLoseFocus();
    this->ShowShot(true);
    // whoever has the camera next, the tower or a state that dropped the focus, starts from the tower's view and
    // not from the shot's last spot, inside a rubble heap or under the ground where it burst
    this->PlaceCameraAtTower();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    nCamera2 description = camera->GetCamera();
    description.SetAngleOfView(DefaultAngleOfView);
    camera->SetCamera(description);
}

void
ProjectileCameraProperty::ShowShot(bool visible)
{
    // the camera sits at the centre of the shell's model, which always points along +z: on a flight towards -z it
    // looks back along the model into the faces of the parts behind the centre; the rider sees the world instead
    Ptr<Message::GfxSetVisible> msg = Message::GfxSetVisible::Create();
    msg->SetVisible(visible);
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}

Game::Entity*
ProjectileCameraProperty::Tower() const
{
    const int towerId = this->GetEntity()->GetInt(Attr::IdOfEntityToFocusWhenDone);
    if (0 == towerId)
    {
        return 0;
    }
    return Managers::EntityManager::Instance()->GetEntityByUniqueId((uint32_t)towerId);
}

void
ProjectileCameraProperty::PlaceCameraAtTower()
{
    // the tower may have been destroyed while its shot was ridden
    const Game::Entity* tower = this->Tower();
    if (0 == tower)
    {
        return;
    }
    const vector3 eye = tower->GetTransform().GetPosition() + tower->GetVector3(Attr::TowerCameraOffset) +
                        tower->GetVector3(Attr::TowerCameraPosition);
    matrix44 view;
    view.SetPosition(eye);
    view.LookAt(eye + tower->GetVector3(Attr::TowerCameraLookatDirection), Up);
    Graphics::Server::Instance()->GetCamera()->SetTransform(view);
}

void
ProjectileCameraProperty::ReturnFocus()
{
    Game::Entity* tower = this->Tower();
    if ((0 == tower) || !this->HasFocus())
    {
        return;
    }
    // losing the focus places the camera at the tower before the tower's camera takes it
    Managers::FocusManager::Instance()->SetFocusEntity(tower);
}
} // namespace Properties
