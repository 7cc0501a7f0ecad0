//------------------------------------------------------------------------------
//  tests/framework/properties/cutscenecamerapropertytest.cc
//
//  The cutscene and remote cameras: the path messages a cutscene sends, the
//  foci it takes, and placing the graphics camera only with camera focus.
//------------------------------------------------------------------------------
#include "propsfixture.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "properties/cutscenecameraproperty.h"
#include "properties/inputproperty.h"
#include "properties/remotecameraproperty.h"
#include "support/matrixnear.h"

#include <string>

namespace PropsTest
{
/// writes the path messages it gets as "Stop", "Rewind" and "Play", separated by spaces
class PathMessageRecorder : public Game::Property
{
    FrameworkDeclareClass(PathMessageRecorder);

public:
    // Grows over the whole test until a test clears it, so each expected string covers everything
    // since the last clear().
    std::string log;

    void SetupAcceptedMessages() override
    {
        // HandleMessage tells just these three ids apart, so an id added here needs its own branch
        // there.
        this->AcceptMessage(Message::AnimStop::Id);
        this->AcceptMessage(Message::AnimRewind::Id);
        this->AcceptMessage(Message::AnimPlay::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        // Whatever is neither AnimStop nor AnimRewind is written as "Play"; there is no check for
        // AnimPlay itself.
        const char* name = msg->CheckId(Message::AnimStop::Id) ? "Stop"
            : msg->CheckId(Message::AnimRewind::Id)            ? "Rewind"
                                                               : "Play";
        // The space goes in front of a name only when the log already holds one: "Stop" followed
        // by a rewind gives "Stop Rewind", and a cleared log starts again without a leading space.
        this->log += this->log.empty() ? name : std::string(" ") + name;
    }
};
FrameworkImplementClass(PropsTest::PathMessageRecorder, Game::Property);
} // namespace PropsTest

namespace
{
// Cutscene builds the entity, Control and Update send it messages through its dispatcher, and the
// tests then read the recorder's log, the focus manager and the graphics camera.
class CutsceneCameraTest : public PropsTest::PropsFixture
{
protected:
    /// a cutscene camera entity at a position with input and a recorder of its path messages
    Ptr<Game::Entity> Cutscene(const vector3& position)
    {
        // The recorder is part of the entity from the start, so it also catches the stop message
        // that goes out while the entity is being made.
        this->recorder = PropsTest::PathMessageRecorder::Create();
        this->cutscene = Properties::CutsceneCameraProperty::Create();
        return this->MakeEntity({ this->recorder, Properties::InputProperty::Create(), this->cutscene }, {},
            At(position));
    }

    /// send CutsceneControl with a command and let the focus manager switch
    void Control(Game::Entity* entity, int command)
    {
        Ptr<Message::CutsceneControl> msg = Message::CutsceneControl::Create();
        // As the tests below expect it, 0 rewinds and plays, 1 stops, 2 rewinds and plays again,
        // and 3 has no effect.
        msg->SetCommand(command);
        entity->GetDispatcher()->HandleMessage(msg);
        this->focusManager->OnFrame();
    }

    /// send UpdateTransform with a matrix
    static void Update(Game::Entity* entity, const matrix44& m)
    {
        Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
        msg->SetTransform(m);
        entity->GetDispatcher()->HandleMessage(msg);
    }

    Ptr<PropsTest::PathMessageRecorder> recorder;
    Ptr<Properties::CutsceneCameraProperty> cutscene;
};

TEST_F(CutsceneCameraTest, ActivationStopsThePathAndPlayRewindsPlaysAndTakesBothFoci)
{
    Ptr<Game::Entity> entity = this->Cutscene(vector3(0, 0, 0));
    // Nothing has been sent yet: making the entity is enough to stop the path. The log is not
    // cleared here, so the next expected string still begins with this "Stop".
    EXPECT_EQ(this->recorder->log, "Stop");
    this->Control(entity, 0);
    EXPECT_EQ(this->recorder->log, "Stop Rewind Play");
    EXPECT_EQ(this->focusManager->GetInputFocusEntity(), entity.get());
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), entity.get());
}

TEST_F(CutsceneCameraTest, PauseStopsRewindPlaysAgainAndOtherCommandsDoNothing)
{
    Ptr<Game::Entity> entity = this->Cutscene(vector3(0, 0, 0));
    // Drops the "Stop" from activation, so that the one checked next can come only from command 1.
    this->recorder->log.clear();
    this->Control(entity, 1);
    EXPECT_EQ(this->recorder->log, "Stop");
    // Pausing a cutscene that was not played takes no camera focus.
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), nullptr);
    this->recorder->log.clear();
    this->Control(entity, 3);
    EXPECT_EQ(this->recorder->log, "");
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), nullptr);
    // The log is still empty from the clear before command 3, so "Rewind Play" belongs to this
    // command alone. It is also the first one in this test to bring the camera focus.
    this->Control(entity, 2);
    EXPECT_EQ(this->recorder->log, "Rewind Play");
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), entity.get());
}

TEST_F(CutsceneCameraTest, UpdateTransformPlacesTheCameraAtTheEntityOnlyWithCameraFocus)
{
    Ptr<Game::Entity> entity = this->Cutscene(vector3(3, 4, 5));
    // A copy, not a reference, so it keeps the old transform even if the camera moves. The entity
    // stands at (3, 4, 5) and the message carries (7, 7, 7), so a camera placed from either would
    // differ from it.
    const matrix44 before = this->camera->GetTransform();
    this->Update(entity, At(vector3(7, 7, 7)));
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), before);

    this->Control(entity, 0);
    // the entity's cached transform, not the message's matrix
    this->Update(entity, At(vector3(7, 7, 7)));
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), At(vector3(3, 4, 5)));
}

TEST_F(CutsceneCameraTest, ARemoteCameraCopiesItsEntityOnlyWithCameraFocus)
{
    Ptr<Properties::RemoteCameraProperty> remote = Properties::RemoteCameraProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity({ remote }, {}, At(vector3(1, 2, 3)));
    const matrix44 before = this->camera->GetTransform();
    // The remote camera does its work in the entity frame; this first one runs without focus and
    // has to leave the graphics camera where it was.
    this->entityManager->OnFrame();
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), before);

    this->focusManager->SetCameraFocusEntity(entity);
    this->focusManager->OnFrame();
    // The entity moves after it has got the focus, so (4, 5, 6) can reach the camera only through
    // the entity frame that follows, and not through a placement at (1, 2, 3) made when the focus
    // changed.
    entity->SetTransform(At(vector3(4, 5, 6)), false);
    this->entityManager->OnFrame();
    TestSupport::ExpectMatrixNear(this->camera->GetTransform(), At(vector3(4, 5, 6)));
}
} // namespace
