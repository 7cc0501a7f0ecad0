//------------------------------------------------------------------------------
//  tests/framework/properties/videocamerapropertytest.cc
//
//  The video camera on the scripted mouse: orbiting only with input focus,
//  mouse capture, and leaving the camera to a path animation.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "managers/focusmanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "properties/inputproperty.h"
#include "properties/videocameraproperty.h"
#include "support/matrixnear.h"
#include "attrids/frameworkattrids.h"

namespace
{
// Drives a video camera property with scripted mouse events and checks where the graphics level's
// camera ends up. Viewer builds the entity and hands it the focus; Drag and Release then each play
// one input frame, putting their events after the input server begins the frame and running the
// entities before it ends. Since the tests compare the camera's own transform, they show whether
// the property turned it, left it alone or took a transform from a message.
const auto& CenterAttr = Attr::VideoCameraCenterOfInterest;
const auto& UpAttr = Attr::VideoCameraDefaultUpVec;

class VideoCameraTest : public PropsTest::PropsFixture
{
protected:
    /// a video camera at (0, 0, 10) looking at the origin, with input; camera focus taken, input focus when asked
    Ptr<Game::Entity> Viewer(bool inputFocus, const char* animPath = "")
    {
        this->video = Properties::VideoCameraProperty::Create();
        Ptr<Game::Entity> entity = this->MakeEntity({ Properties::InputProperty::Create(), this->video },
            { Attr::Attribute(CenterAttr, vector3(0, 0, 0)), Attr::Attribute(UpAttr, vector3(0, 1, 0)),
              Attr::Attribute(Attr::AnimPath, nString(animPath)) },
            At(vector3(0, 0, 10)));
        this->focusManager->SetCameraFocusEntity(entity);
        if (inputFocus)
        {
            this->focusManager->SetInputFocusEntity(entity);
        }
        // Lets the focus manager act on the focus set above before the test runs its first frame.
        this->focusManager->OnFrame();
        return entity;
    }

    /// one frame in which the left button goes down (or is held) and the mouse moves
    void Drag(const vector2& movement, bool press)
    {
        this->inputServer->BeginFrame();
        if (press)
        {
            // The press goes in ahead of the movement, so the button is already down when the
            // motion arrives.
            this->Put(Input2::InputEvent::ButtonDown, vector2(0, 0));
        }
        this->Put(Input2::InputEvent::MouseMotion, movement);
        this->entityManager->OnFrame();
        this->inputServer->EndFrame();
    }

    /// one frame in which the left button goes up
    void Release()
    {
        this->inputServer->BeginFrame();
        this->Put(Input2::InputEvent::ButtonUp, vector2(0, 0));
        this->entityManager->OnFrame();
        this->inputServer->EndFrame();
    }

    /// deliver a left-button or mouse event carrying a position (the movement of a MouseMotion)
    void Put(Input2::InputEvent::Type type, const vector2& pos)
    {
        Input2::InputEvent event;
        event.SetType(type);
        event.SetButton(Input2::MouseButton::LeftButton);
        event.SetAbsMousePos(pos);
        this->inputServer->PutEvent(event);
    }

    Ptr<Properties::VideoCameraProperty> video;
};

TEST_F(VideoCameraTest, ActivationResetsTheControlFromTheEntityAndTheAttributes)
{
    this->Viewer(true);
    this->entityManager->OnFrame();
    // The distance is measured from the entity at (0, 0, 10) to the centre of interest at the
    // origin, which gives 10.
    EXPECT_NEAR(this->video->GetCameraControl().viewerDistance, 10.0f, 1e-4f);
    EXPECT_TRUE(this->camera->GetTransform().GetPosition().IsEqual(vector3(0, 0, 10), 1e-4f));
}

TEST_F(VideoCameraTest, DraggingOrbitsAndCapturesTheMouseOnlyWithInputFocus)
{
    this->Viewer(false);
    this->entityManager->OnFrame();
    // Taken after a frame, so the camera is already in place and a later difference would come
    // from the drag.
    const matrix44 still = this->camera->GetTransform();
    this->Drag(vector2(0.2f, 0.0f), true);
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), still);
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), nullptr);
    this->Release();

    // This makes a second entity and gives it the focus; video now refers to its property, while
    // the first entity stays attached.
    this->Viewer(true);
    this->Drag(vector2(0.2f, 0.0f), true);
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), this->inputServer->GetDefaultMouse());
    const vector3 moved = this->camera->GetTransform().GetPosition();
    EXPECT_GT(vector3::Distance(moved, vector3(0, 0, 10)), 0.1f);
    // Orbiting turns the camera about the origin without changing its distance: it must move by
    // more than 0.1 and still lie 10 away.
    EXPECT_NEAR(moved.Length(), 10.0f, 1e-3f);
    this->Release();
    EXPECT_EQ(this->inputServer->GetMouseCaptureHandler(), nullptr);
}

TEST_F(VideoCameraTest, AnEntityWithAPathLeavesTheCameraToUpdateTransform)
{
    Ptr<Game::Entity> entity = this->Viewer(true, "anims:path.nax2");
    const matrix44 before = this->camera->GetTransform();
    // This entity has input focus, so it is the animation path, not a lack of focus, that keeps
    // the drag from turning the camera.
    this->Drag(vector2(0.2f, 0.0f), true);
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), before);

    Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
    // With a path set, the camera takes the message's transform as it is, here a plain translation
    // to (5, 6, 7).
    msg->SetTransform(At(vector3(5, 6, 7)));
    entity->GetDispatcher()->HandleMessage(msg);
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), At(vector3(5, 6, 7)));
}
} // namespace
