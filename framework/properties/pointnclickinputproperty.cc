//------------------------------------------------------------------------------
//  properties/pointnclickinputproperty.cc
//------------------------------------------------------------------------------
#include "properties/pointnclickinputproperty.h"
#include "game/entity.h"
#include "game/inputtimesource.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "managers/envquerymanager.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"

namespace Properties
{
// Polls the default mouse at the start of each frame and turns its state into messages for the
// entity's own dispatcher, as long as that entity has the input focus. OnBeginFrame picks the
// handlers, which are virtual so that a subclass can change a single button's meaning. The one
// piece of state is moveGotoTime, which SendMoveGoto sets and OnLmbPressed reads to space out
// repeated orders.
FrameworkImplementClass(Properties::PointNClickInputProperty, Properties::InputProperty);

namespace
{
/// the least input time between two move orders of a held button
const double MoveGotoInterval = 0.25;
} // namespace

PointNClickInputProperty::PointNClickInputProperty() :
    moveGotoTime(0.0)
{
}

PointNClickInputProperty::~PointNClickInputProperty()
{
}

void
PointNClickInputProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
}

void
PointNClickInputProperty::OnBeginFrame()
{
    using Input2::MouseButton;
    if (Managers::FocusManager::Instance()->GetInputFocusEntity() == this->GetEntity())
    {
        Input2::InputServer* inputServer = Input2::InputServer::Instance();
        Input2::Mouse* mouse = inputServer->GetDefaultMouse();
        // The press itself is tested before the held state, so the frame of the click sends one
        // order and not two.
        if (mouse->ButtonDown(MouseButton::LeftButton))
        {
            this->OnLmbDown();
        }
        else if (mouse->ButtonPressed(MouseButton::LeftButton))
        {
            this->OnLmbPressed();
        }
        if (mouse->ButtonPressed(MouseButton::MiddleButton))
        {
            this->OnMmbPressed();
        }
        if (mouse->ButtonDown(MouseButton::RightButton))
        {
            // The capture lasts from the press to the release of the right button, so both ends
            // have to be handled here.
            inputServer->ObtainMouseCapture(mouse);
            this->OnRmbDown();
        }
        if (mouse->ButtonUp(MouseButton::RightButton))
        {
            inputServer->ReleaseMouseCapture(mouse);
        }
        if (mouse->WheelForward())
        {
            this->OnMouseWheelForward();
        }
        if (mouse->WheelBackward())
        {
            this->OnMouseWheelBackward();
        }
    }
    // Runs with or without the input focus, so the inherited handling also works for entities that
    // the mouse does not steer.
    InputProperty::OnBeginFrame();
}

void
PointNClickInputProperty::OnLmbDown()
{
    this->SendMoveGoto();
}

void
PointNClickInputProperty::OnLmbPressed()
{
    // The comparison is strict: after an order at 10.0 s, a held button sends nothing at 10.25 s
    // but does at 10.26 s.
    if (Game::InputTimeSource::Instance()->GetTime() - this->moveGotoTime > MoveGotoInterval)
    {
        this->SendMoveGoto();
    }
}

void
PointNClickInputProperty::OnRmbDown()
{
    Ptr<Message::MoveStop> msg = Message::MoveStop::Create();
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}

void
PointNClickInputProperty::OnMmbPressed()
{
    const vector2& movement = Input2::InputServer::Instance()->GetDefaultMouse()->GetMovement();
    Ptr<Message::CameraOrbit> msg = Message::CameraOrbit::Create();
    msg->SetHorizontal(movement.x);
    msg->SetVertical(movement.y);
    // Sent each frame while the button is held, with that frame's movement alone, so the receiver
    // has to add the steps up.
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}

void
PointNClickInputProperty::OnMouseWheelForward()
{
    // Negative brings the camera closer. The step is the same however far the wheel turned in the
    // frame.
    this->SendCameraDistance(-1.0f);
}

void
PointNClickInputProperty::OnMouseWheelBackward()
{
    this->SendCameraDistance(1.0f);
}

void
PointNClickInputProperty::SendMoveGoto()
{
    Managers::EnvQueryManager* envQuery = Managers::EnvQueryManager::Instance();
    const uint32_t filter = Managers::EnvQueryManager::DefaultFilter;
    // The same filter is used for the test and for the position, so both speak of the same hit.
    if (!envQuery->HasMouseIntersection(filter))
    {
        return;
    }
    Ptr<Message::MoveGoto> msg = Message::MoveGoto::Create();
    msg->SetPosition(envQuery->GetMousePos3d(filter));
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
    // Set only after an order was really sent. A click that hits nothing leaves the old time, so a
    // held button can order a move as soon as the mouse finds a point.
    this->moveGotoTime = Game::InputTimeSource::Instance()->GetTime();
}

void
PointNClickInputProperty::SendCameraDistance(float change)
{
    Ptr<Message::CameraDistance> msg = Message::CameraDistance::Create();
    msg->SetDistanceChange(change);
    this->GetEntity()->GetDispatcher()->HandleMessage(msg);
}
} // namespace Properties
