//------------------------------------------------------------------------------
//  properties/sequencercameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/sequencercameraproperty.h"
#include "audio/audioserver.h"
#include "audio/listener.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "scene/nodetransform.h"

namespace Properties
{
// Switches the graphics camera between two sources: the entity's own transform, as a sequence
// moves it, and a hand-steered camera control laid on top of it. useCameraControl holds the
// choice: mouse input or a new viewer distance sets it, and an UpdateTransform message clears it.
// HandleMessage only updates this state, apart from the angle of view, which goes to the graphics
// camera at once. OnRender then builds the final transform and passes it on to the audio listener.
FrameworkImplementClass(Properties::SequencerCameraProperty, Properties::CameraProperty);

namespace
{
/// the rotation of Euler angles as the scene graph builds it
matrix44
EulerRotation(const vector3& euler)
{
    NodeTransform transform;
    transform.SetEuler(euler);
    return transform.GetMatrix();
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

SequencerCameraProperty::SequencerCameraProperty() :
    sequencerStatus(0),
    cameraAngles(0.0f, 0.0f, 0.0f),
    useCameraControl(false)
{
}

SequencerCameraProperty::~SequencerCameraProperty()
{
}

void
SequencerCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::SequencerStatus::Id);
    this->AcceptMessage(Message::MayaCameraInputState::Id);
    this->AcceptMessage(Message::UpdateCameraTransform::Id);
    this->AcceptMessage(Message::SetMayaCameraViewerDistance::Id);
    this->AcceptMessage(Message::SetCameraAngleOfView::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
SequencerCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // A new transform for the entity ends hand steering, so the next render shows the entity's
        // own view. The message stops here and does not reach CameraProperty.
        this->useCameraControl = false;
    }
    else if (msg->CheckId(Message::SequencerStatus::Id))
    {
        this->sequencerStatus = static_cast<Message::SequencerStatus*>(msg)->GetStatus();
    }
    else if (msg->CheckId(Message::MayaCameraInputState::Id))
    {
        this->HandleInputState(static_cast<Message::MayaCameraInputState*>(msg));
    }
    else if (msg->CheckId(Message::UpdateCameraTransform::Id))
    {
        this->HandleCameraTransform(static_cast<Message::UpdateCameraTransform*>(msg));
    }
    else if (msg->CheckId(Message::SetMayaCameraViewerDistance::Id))
    {
        this->cameraControl.pendingViewerDistance = static_cast<Message::SetMayaCameraViewerDistance*>(msg)->GetDistance();
        // The distance is only pending until Update takes it over, so the assignment has to come
        // first.
        this->cameraControl.Update();
        this->useCameraControl = true;
    }
    else if (msg->CheckId(Message::SetCameraAngleOfView::Id))
    {
        SetAngleOfView(static_cast<Message::SetCameraAngleOfView*>(msg)->GetAngleOfView());
    }
    else
    {
        CameraProperty::HandleMessage(msg);
    }
}

void
SequencerCameraProperty::OnActivate()
{
    CameraProperty::OnActivate();
    this->OnLoseFocus();
    // Set before Reset, so that the control starts from the entity's position and not from an
    // older eye position.
    this->cameraControl.defaultEyePos = this->GetEntity()->GetTransform().GetPosition();
    this->cameraControl.Reset();
    this->useCameraControl = false;
    this->SetViewAngles(this->cameraAngles);
}

// Turns Euler angles into the control's polar angles by rotating the forward axis, -z, and
// measuring where it points. Theta is changed from an angle against the vertical to one against
// the horizon: 1.5707964 gives 0, and 1.2 gives about 0.37. Rho is shifted by half a turn.
void
SequencerCameraProperty::SetViewAngles(const vector3& euler)
{
    polar2 direction;
    direction.Set(EulerRotation(euler).TransformCoord(vector3(0.0f, 0.0f, -1.0f)));
    this->cameraControl.angles = polar2(-(direction.theta - 1.5707964f), direction.rho + 3.1415927f);
}

void
SequencerCameraProperty::HandleInputState(const Message::MayaCameraInputState* msg)
{
    this->cameraControl.orbitButton = msg->GetOrbit();
    this->cameraControl.panButton = msg->GetPan();
    this->cameraControl.zoomButton = msg->GetZoom();
    this->cameraControl.zoomInButton = msg->GetZoomIn();
    this->cameraControl.zoomOutButton = msg->GetZoomOut();
    this->cameraControl.toggleFlyButton = msg->GetToggleMode();
    this->cameraControl.mouseMovement.Set(msg->GetMouseMovementX(), msg->GetMouseMovementY());
    // Button states are stored with each message, but only mouse movement or the mode toggle runs
    // the control and takes over the view. A message with neither leaves the current source in
    // charge.
    if ((0.0f != msg->GetMouseMovementX()) || (0.0f != msg->GetMouseMovementY()) || msg->GetToggleMode())
    {
        this->cameraControl.Update();
        this->useCameraControl = true;
    }
    if (msg->GetReset())
    {
        this->cameraControl.ResetRequested();
    }
}

void
SequencerCameraProperty::HandleCameraTransform(const Message::UpdateCameraTransform* msg)
{
    this->cameraControl.ResetRequested();
    // The message's position field is read as Euler angles here. They are kept because OnRender
    // needs them to take the same rotation out again.
    this->cameraAngles = msg->GetPosition();
    this->SetViewAngles(this->cameraAngles);
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetTransform(msg->GetTransform());
    update->SetFlag(false);
    // Goes through the entity's dispatcher, so this property receives it as well and switches hand
    // steering off in HandleMessage.
    this->GetEntity()->GetDispatcher()->HandleMessage(update);
}

void
SequencerCameraProperty::SetAngleOfView(float degrees)
{
    Graphics::CameraEntity* camera = GraphicsCamera();
    // This is a copy, so the new angle takes effect only with SetCamera at the end.
    nCamera2 description = camera->GetCamera();
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    n_assert_text(mode.GetWidth() > 0, "this->width > 0");
    n_assert_text(mode.GetHeight() > 0, "this->height > 0");
    // Both sizes are converted before the division; whole numbers would turn 1920 / 1080 into 1.
    const float aspect = (float)mode.GetWidth() / (float)mode.GetHeight();
    float angle = degrees;
    if (aspect > 1.5f)
    {
        // Narrows the angle on wide displays, measured against a 4:3 picture. At 1920 x 1080 the
        // aspect is about 1.78, so 60 degrees become 45; at 1280 x 1024 it is 1.25 and the angle
        // stays as given.
        angle = angle * 1.3333334f / aspect;
    }
    description.SetAngleOfView(angle * 3.1415927f / 180.0f);
    camera->SetCamera(description);
}

void
SequencerCameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        // Without the camera focus, the inherited rendering and the audio listener are skipped
        // too, so another camera's listener position is not overwritten.
        return;
    }
    Graphics::CameraEntity* camera = GraphicsCamera();
    const matrix44& entityTransform = this->GetEntity()->GetTransform();
    if (this->useCameraControl)
    {
        matrix44 unrotate = EulerRotation(this->cameraAngles);
        unrotate.Invert();
        // The control's matrix already contains the viewing rotation. Taking cameraAngles out of
        // the entity's transform first keeps that rotation from being applied twice; if the entity
        // is turned by just these angles, only its position remains.
        camera->SetTransform(this->cameraControl.viewMatrix * (unrotate * entityTransform));
    }
    else
    {
        camera->SetTransform(entityTransform);
    }
    CameraProperty::OnRender();
    Audio::Listener* listener = Audio::AudioServer::Instance()->GetListener();
    n_assert(listener);
    // Read back from the camera after the inherited rendering, so that sound is heard from where
    // the picture is finally seen.
    listener->SetTransform(camera->GetTransform());
}
} // namespace Properties
