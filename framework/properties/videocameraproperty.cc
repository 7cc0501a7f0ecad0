//------------------------------------------------------------------------------
//  properties/videocameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/videocameraproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "managers/categorymanager.h"
#include "managers/focusmanager.h"
#include "message/entitymessages.h"

namespace Properties
{
// Couples an orbit control to the graphics camera. OnActivate gives the control its start values
// from the entity. OnRender then feeds it input while the entity has input focus, and copies its
// view matrix to the graphics camera while the entity has camera focus and no AnimPath.
// UpdateTransform messages go past the control straight to the graphics camera. The control keeps
// its state between frames, so OnActivate must run before the first OnRender for that state to
// start from this entity.
FrameworkImplementClass(Properties::VideoCameraProperty, Properties::CameraProperty);

namespace
{
/// the attributes the video camera reads
struct VideoCameraAttrs
{
    Attr::Vector3AttrId centerOfInterest{nString("VideoCameraCenterOfInterest")};
    Attr::Vector3AttrId upVector{nString("VideoCameraDefaultUpVec")};
    Attr::StringAttrId animPath{nString("AnimPath")};
};

const VideoCameraAttrs&
Attrs()
{
    // Built on the first call rather than during static initialisation, then shared by all video
    // cameras for the rest of the run.
    static const VideoCameraAttrs attrs;
    return attrs;
}

/// the entity's value of a vector attribute, or the attribute's default when the entity has no column for it
vector3
AttrOr(const Game::Entity* entity, const Attr::Vector3AttrId& id, const vector3& defaultValue)
{
    return entity->HasAttr(id) ? entity->GetVector3(id) : defaultValue;
}

/// the graphics camera, which must exist
Graphics::CameraEntity*
GraphicsCamera()
{
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert_text(camera, "camera != 0");
    return camera;
}
} // namespace

VideoCameraProperty::VideoCameraProperty()
{
}

VideoCameraProperty::~VideoCameraProperty()
{
}

void
VideoCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
VideoCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // The control is left as it was, so the next OnRender that finds camera focus and no
        // AnimPath writes its own view matrix over this transform.
        GraphicsCamera()->SetTransform(static_cast<Message::UpdateTransform*>(msg)->GetTransform());
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
VideoCameraProperty::SetupCategoryAttrs()
{
    CameraProperty::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().centerOfInterest);
    categoryManager->AddCategoryAttr(Attrs().upVector);
}

void
VideoCameraProperty::OnActivate()
{
    Game::Property::OnActivate();
    Game::Entity* entity = this->GetEntity();
    // An entity at (0, 5, 10) without the two attributes starts with its eye there, its centre of
    // interest at the origin and Y up. Reset comes after all three assignments because it works
    // from these defaults.
    this->cameraControl.defaultEyePos = entity->GetTransform().GetPosition();
    this->cameraControl.defaultUpVec = AttrOr(entity, Attrs().upVector, vector3(0, 1, 0));
    this->cameraControl.defaultCenterOfInterest = AttrOr(entity, Attrs().centerOfInterest, vector3(0, 0, 0));
    this->cameraControl.Reset();
}

void
VideoCameraProperty::OnRender()
{
    // Input focus and camera focus are tested apart: an entity with only the first still moves its
    // control but not the graphics camera. Input is fed first so that the matrix copied below
    // already holds this frame's movement.
    if (Managers::FocusManager::Instance()->GetInputFocusEntity() == this->GetEntity())
    {
        this->FeedInput();
    }
    if (this->IsCameraFocusEntity() && !this->HasAnimPath())
    {
        GraphicsCamera()->SetTransform(this->cameraControl.viewMatrix);
    }
    CameraProperty::OnRender();
}

const nMayaCameraControl&
VideoCameraProperty::GetCameraControl() const
{
    return this->cameraControl;
}

void
VideoCameraProperty::FeedInput()
{
    using Input2::MouseButton;
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    Input2::Mouse* mouse = inputServer->GetDefaultMouse();
    Input2::Keyboard* keyboard = inputServer->GetDefaultKeyboard();
    nMayaCameraControl& control = this->cameraControl;
    control.resetButton = keyboard->KeyDown(Input2::Key::Space);
    control.orbitButton = mouse->ButtonPressed(MouseButton::LeftButton);
    control.panButton = mouse->ButtonPressed(MouseButton::MiddleButton);
    control.zoomButton = mouse->ButtonPressed(MouseButton::RightButton);
    control.mouseMovement = mouse->GetMovement();
    control.zoomInButton = mouse->WheelForward();
    control.zoomOutButton = mouse->WheelBackward();
    const MouseButton::Code buttons[] = { MouseButton::LeftButton, MouseButton::MiddleButton, MouseButton::RightButton };
    bool anyDown = false;
    bool anyUp = false;
    for (MouseButton::Code button : buttons)
    {
        anyDown = anyDown || mouse->ButtonDown(button);
        anyUp = anyUp || mouse->ButtonUp(button);
    }
    if (anyDown)
    {
        inputServer->ObtainMouseCapture(mouse);
    }
    // Tested after the presses, so a frame in which one button goes down and another comes up ends
    // with the capture released.
    if (anyUp)
    {
        inputServer->ReleaseMouseCapture(mouse);
    }
    // Must come last, since it works on the buttons and movement stored above.
    control.Update();
}

bool
VideoCameraProperty::HasAnimPath() const
{
    // HasAttr guards the read: an entity without the column counts as having no path.
    return this->GetEntity()->HasAttr(Attrs().animPath) && this->GetEntity()->GetString(Attrs().animPath).IsValid();
}
} // namespace Properties
