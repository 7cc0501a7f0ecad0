//------------------------------------------------------------------------------
//  properties/towercameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/towercameraproperty.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "game/inputtimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "message/cameramessages.h"
#include "properties/towersettransform.h"

namespace Properties
{
// Glides the graphics camera to a place given by three vectors in the tower's attributes.
// OnObtainFocus restarts two feedback loops at the present camera, one for the position and one
// for the look-at point, and gives them their goals; OnRender then advances both and builds the
// view from their states. Mouse aim arrives as CameraOrbit and a moved tower as TowerSetTransform,
// and both turn the attribute vectors about the y axis.
FrameworkImplementClass(Properties::TowerCameraProperty, Properties::CameraProperty);

namespace
{
/// the step size of both loops, in seconds
const float LoopStepSize = 0.0001f;
/// the distance of the look-at point from the tower and from the camera
const float LookAtDistance = 10.0f;
const vector3 Up(0.0f, 1.0f, 0.0f);
} // namespace

void
TowerCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::TowerSetTransform::Id);
    this->AcceptMessage(Message::CameraOrbit::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
TowerCameraProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::TowerSetTransform::Id))
    {
        this->TurnWithTower(static_cast<Message::TowerSetTransform*>(msg));
    }
    else if (msg->CheckId(Message::CameraOrbit::Id))
    {
        this->Orbit(static_cast<Message::CameraOrbit*>(msg));
    }
    else
    {
        CameraProperty::HandleMessage(msg);
    }
}

void
TowerCameraProperty::SetupCategoryAttrs()
{
    CameraProperty::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attr::TowerCameraLookatDirection);
    categoryManager->AddCategoryAttr(Attr::CameraLinearGain);
    categoryManager->AddCategoryAttr(Attr::CameraAngularGain);
}

void
TowerCameraProperty::OnStart()
{
    Game::Entity* tower = this->GetEntity();
    tower->SetBool(Attr::CameraFocus, false);
    // The look-at vector starts along the tower's z axis with length 10, the distance ResetCamera
    // also uses in front of the camera.
    tower->SetVector3(Attr::TowerCameraLookatDirection, tower->GetTransform().GetZAxis() * LookAtDistance);
    // TurnWithTower measures the first change of heading against this transform, so it must be set
    // before a move arrives.
    this->turnedFor = tower->GetTransform();
    this->SetShakeVector(tower->GetVector3(Attr::TowerCameraShake));
}

void
TowerCameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    const double now = Game::InputTimeSource::Instance()->GetTime();
    this->positionLoop.Update(now);
    this->lookAtLoop.Update(now);
    matrix44 view;
    view.SetPosition(this->positionLoop.GetState());
    view.LookAt(this->lookAtLoop.GetState(), Up);
    Graphics::Server::Instance()->GetCamera()->SetTransform(view);
    CameraProperty::OnRender();
}

void
TowerCameraProperty::OnObtainFocus()
{
    // The loops restart before the base class handles the focus, so the glide begins where the
    // camera is now and not at states left from an earlier focus.
    this->ResetCamera();
    CameraProperty::OnObtainFocus();
}

const VectorFeedbackLoop&
TowerCameraProperty::GetPositionLoop() const
{
    return this->positionLoop;
}

const VectorFeedbackLoop&
TowerCameraProperty::GetLookAtLoop() const
{
    return this->lookAtLoop;
}

void
TowerCameraProperty::ResetCamera()
{
    const Game::Entity* tower = this->GetEntity();
    const matrix44& camera = Graphics::Server::Instance()->GetCamera()->GetTransform();
    const double now = Game::InputTimeSource::Instance()->GetTime();
    this->positionLoop.Reset(now, LoopStepSize, tower->GetFloat(Attr::CameraLinearGain), camera.GetPosition());
    // The camera looks along its negative z axis. At the origin with z = (0, 0, 1) the look-at
    // point therefore starts at (0, 0, -10), and the picture does not jump when the focus changes.
    this->lookAtLoop.Reset(now, LoopStepSize, tower->GetFloat(Attr::CameraAngularGain),
                           camera.GetPosition() - camera.GetZAxis() * LookAtDistance);
    this->UpdateGoals();
}

void
TowerCameraProperty::UpdateGoals()
{
    const Game::Entity* tower = this->GetEntity();
    const vector3 position = tower->GetTransform().GetPosition() + tower->GetVector3(Attr::TowerCameraOffset) +
                             tower->GetVector3(Attr::TowerCameraPosition);
    this->positionLoop.SetGoal(position);
    this->lookAtLoop.SetGoal(position + tower->GetVector3(Attr::TowerCameraLookatDirection));
}

void
TowerCameraProperty::RotateCameraVectors(float angle)
{
    Game::Entity* tower = this->GetEntity();
    // One angle for all three vectors keeps the camera's place and its viewing direction in line
    // with each other.
    for (const Attr::AttributeDefinition<vector3>* id :
         { &Attr::TowerCameraPosition, &Attr::TowerCameraOffset, &Attr::TowerCameraLookatDirection })
    {
        vector3 v = tower->GetVector3(*id);
        v.Rotate(Up, angle);
        tower->SetVector3(*id, v);
    }
}

void
TowerCameraProperty::Orbit(const Message::CameraOrbit* msg)
{
    // The vertical step of the message is not used, so aiming up or down leaves the camera vectors
    // alone.
    this->RotateCameraVectors(msg->GetHorizontal());
    this->UpdateGoals();
}

void
TowerCameraProperty::TurnWithTower(const Message::TowerSetTransform* msg)
{
    const vector3 newX = msg->GetTransform().GetXAxis();
    // The angle between the two x axes gets its sign from the old z axis. With old x = (1, 0, 0),
    // old z = (0, 0, 1) and new x = (0, 0, 1) the dot product is 1, so a quarter turn becomes
    // -1.57.
    float angle = vector3::Angle(newX, this->turnedFor.GetXAxis());
    if (newX.Dot(this->turnedFor.GetZAxis()) > 0.0f)
    {
        angle = -angle;
    }
    this->turnedFor = msg->GetTransform();
    this->RotateCameraVectors(angle);
}
} // namespace Properties
