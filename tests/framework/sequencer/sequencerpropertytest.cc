//------------------------------------------------------------------------------
//  tests/framework/sequencer/sequencerpropertytest.cc
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "gfx2/ngfxserver2.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "properties/sequencercameraproperty.h"
#include "properties/sequencerproperty.h"
#include "sequencerworld.h"
#include "attrids/coreattrids.h"

#include <cmath>

namespace
{
using Sequencer::TrackSequencer;

const auto& FileNameAttr = Attr::SequencerFileName;
const auto& IsPlayingAttr = Attr::SequenceIsPlaying;
const auto& StateAttr = Attr::SequenceState;
const auto& FrameAttr = Attr::CurrentSeqFrame;

// Fixture for entities that own a sequence through a property. State goes in through attributes,
// commands and questions go through messages, and the results are read from the sequence or the
// manager.
class SequencerPropertyTest : public SequencerTest::SequencerWorld
{
protected:
    void SetUp() override
    {
        SequencerWorld::SetUp();
        // Both files share this track. They differ in the cutscene flag and in length, 10 frames
        // against 100, although the bar itself runs to 100 in both.
        const char* bar = "<TrackList><Track id=\"0\"><TrackBar type=\"TestTrackBar\" name=\"A\" endFrame=\"100\"/></Track></TrackList>";
        this->WriteSequence("cut", std::string("<TrackEditor><GlobalParameter isCutscene=\"1\" playLength=\"10\"/>") + bar + "</TrackEditor>");
        this->WriteSequence("seq", std::string("<TrackEditor><GlobalParameter playLength=\"100\"/>") + bar + "</TrackEditor>");
    }

    /// an entity with a sequencer property on a file and the state attributes
    Ptr<Game::Entity> MakeSequenceEntity(const char* file, bool playing, int state, float frame)
    {
        // Every call replaces the member, so a test with two entities has to keep the first
        // property itself.
        this->property = Properties::SequencerProperty::Create();
        Ptr<Game::Entity> entity = this->MakeEntity({ this->property },
            { Attr::Attribute(FileNameAttr, nString(file)), Attr::Attribute(IsPlayingAttr, playing), Attr::Attribute(StateAttr, state),
              Attr::Attribute(FrameAttr, frame) });
        // Called by hand once property and attributes are in place, so that the saved state can be
        // restored from them.
        entity->OnStart();
        return entity;
    }

    /// send a message to an entity
    template<class MSG> Ptr<MSG> Send(Game::Entity* entity)
    {
        Ptr<MSG> msg = MSG::Create();
        // Handled before the call returns, so the message given back already carries the answer to
        // a question such as SequencerIsPlaying.
        entity->GetDispatcher()->HandleMessage(msg);
        return msg;
    }

    Ptr<Properties::SequencerProperty> property;
};

// Saved attributes and the play state and frame expected after the start.
struct StartCase
{
    const char* what;
    bool playing;
    // The stored number of a play state; in these cases 0 restores Stopped and 2 restores Paused.
    int state;
    float frame;
    TrackSequencer::PlayState expectedState;
    float expectedFrame;
};

class SequencerPropertyStartTest : public SequencerPropertyTest, public testing::WithParamInterface<StartCase> {};

TEST_P(SequencerPropertyStartTest, RestoresTheSavedState)
{
    const StartCase& c = GetParam();
    this->MakeSequenceEntity("seq", c.playing, c.state, c.frame);
    const Ptr<TrackSequencer>& sequencer = this->property->GetSequencer();
    ASSERT_TRUE(sequencer.isvalid());
    EXPECT_EQ(sequencer->GetPlayState(), c.expectedState) << c.what;
    EXPECT_FLOAT_EQ(sequencer->GetPlaybackPosition(), c.expectedFrame) << c.what;
    // The sequence must be registered exactly once, in either list; which of the two is left open.
    EXPECT_EQ(this->sequencerManager->GetInactiveSequencers().Size() + this->sequencerManager->GetActiveSequencers().Size(), 1);
}

// The play flag is stronger than the stored state: true with 2 plays on from 30. Restoring 0
// rewinds to frame 0, whereas the unmatched 7 changes nothing, so the sequence is stopped as when
// new but still at 30.
INSTANTIATE_TEST_SUITE_P(Cases, SequencerPropertyStartTest, testing::Values(
    StartCase{ "the play flag wins over a paused state", true, 2, 30.0f, TrackSequencer::Playing, 30.0f },
    StartCase{ "a stopped state rewinds the restored frame", false, 0, 30.0f, TrackSequencer::Stopped, 0.0f },
    StartCase{ "a paused state keeps the frame", false, 2, 30.0f, TrackSequencer::Paused, 30.0f },
    StartCase{ "an unknown state leaves it", false, 7, 30.0f, TrackSequencer::Stopped, 30.0f }));

// Asking SequencerHasEnded changes the cutscene: the first question after the end answers true and
// rewinds it, so the order of the checks below matters.
TEST_F(SequencerPropertyTest, CutsceneHasEndedOnceThenRewound)
{
    Ptr<Game::Entity> entity = this->MakeSequenceEntity("cut", false, 0, 0.0f);
    const Ptr<TrackSequencer>& cutscene = this->property->GetSequencer();
    ASSERT_EQ(this->sequencerManager->GetCutscenes().Size(), 1);
    this->Send<Message::SequencerPlay>(entity.get());
    EXPECT_TRUE(this->Send<Message::SequencerIsPlaying>(entity.get())->GetIsPlaying());
    EXPECT_FALSE(this->Send<Message::SequencerHasEnded>(entity.get())->GetHasEnded());
    // At 25 frames per second this is 12.5 frames, past the cutscene's length of 10, so the
    // position is held at 10.
    this->Advance(0.5);
    this->sequencerManager->OnBeginFrame();
    EXPECT_FLOAT_EQ(cutscene->GetPlaybackPosition(), 10.0f);
    EXPECT_FALSE(this->Send<Message::SequencerIsPlaying>(entity.get())->GetIsPlaying());
    EXPECT_TRUE(this->Send<Message::SequencerHasEnded>(entity.get())->GetHasEnded());
    // Checked after the question, because it is the question and not reaching the end that returns
    // the position to 0.
    EXPECT_FLOAT_EQ(cutscene->GetPlaybackPosition(), 0.0f);
    EXPECT_FALSE(this->Send<Message::SequencerHasEnded>(entity.get())->GetHasEnded());
}

TEST_F(SequencerPropertyTest, SavesASequenceButNotACutscene)
{
    Ptr<Game::Entity> sequence = this->MakeSequenceEntity("seq", false, 2, 40.0f);
    // Saved before the next MakeSequenceEntity overwrites the member.
    Ptr<Properties::SequencerProperty> sequenceProperty = this->property;
    Ptr<Game::Entity> cutscene = this->MakeSequenceEntity("cut", true, 2, 3.0f);
    this->Send<Message::SequencerStop>(sequence.get());
    // Set after the stop message, because restoring a stopped state rewinds and the reverse order
    // might lose the 12.
    sequenceProperty->GetSequencer()->SetPlaybackPosition(12.0f);
    this->property->GetSequencer()->SetPlaybackPosition(7.0f);
    sequenceProperty->OnSave();
    this->property->OnSave();
    // The sequence writes its present frame 12 and state 0 over the initial 40 and 2.
    EXPECT_FLOAT_EQ(sequence->GetFloat(FrameAttr), 12.0f);
    EXPECT_EQ(sequence->GetInt(StateAttr), 0);
    // The cutscene stood at 7 when OnSave ran, but its attributes keep the initial 3 and 2.
    EXPECT_FLOAT_EQ(cutscene->GetFloat(FrameAttr), 3.0f);
    EXPECT_EQ(cutscene->GetInt(StateAttr), 2);
}

TEST_F(SequencerPropertyTest, DeactivationHandsTheSequenceBack)
{
    Ptr<Game::Entity> entity = this->MakeSequenceEntity("seq", true, 1, 0.0f);
    // A counted copy and not a reference to the property's member, which is emptied by the
    // removal; the sequence can thus be checked afterwards.
    Ptr<TrackSequencer> sequencer = this->property->GetSequencer();
    this->entityManager->RemoveAllEntities();
    // An empty list alone could mean a forgotten sequence, so the next checks also require it to
    // be cleared and stopped.
    EXPECT_TRUE(this->sequencerManager->GetInactiveSequencers().IsEmpty());
    EXPECT_FALSE(sequencer->IsSetup());
    EXPECT_EQ(sequencer->GetPlayState(), TrackSequencer::Stopped);
    EXPECT_FALSE(this->property->GetSequencer().isvalid());
}

// A display size and the angle, in degrees, that a request for 60 must give on it.
struct AngleCase
{
    int width;
    int height;
    float degrees;
};

class SequencerCameraAngleTest : public SequencerPropertyTest, public testing::WithParamInterface<AngleCase> {};

TEST_P(SequencerCameraAngleTest, KeepsTheHorizontalAngleOfFourToThree)
{
    const AngleCase& c = GetParam();
    nDisplayMode2 mode = nGfxServer2::Instance()->GetDisplayMode();
    mode.SetWidth((ushort)c.width);
    mode.SetHeight((ushort)c.height);
    // The mode has to be in force before the message is handled, since the angle depends on the
    // display's proportions.
    nGfxServer2::Instance()->SetDisplayMode(mode);
    Ptr<Game::Entity> entity = this->MakeEntity({ Properties::SequencerCameraProperty::Create() }, {});
    Ptr<Message::SetCameraAngleOfView> msg = Message::SetCameraAngleOfView::Create();
    msg->SetAngleOfView(60.0f);
    entity->GetDispatcher()->HandleMessage(msg);
    // The message takes degrees and the camera holds radians, so the expected value is converted
    // here.
    EXPECT_NEAR(this->camera->GetCamera().GetAngleOfView(), c.degrees * 3.1415927f / 180.0f, 1e-5) << c.width << "x" << c.height;
}

// The angle itself is scaled by the ratio of the proportions: 60 * (4/3) / (16/9) = 45 for
// 1280x720, while 1024x768 is already 4:3 and keeps 60.
INSTANTIATE_TEST_SUITE_P(Displays, SequencerCameraAngleTest, testing::Values(
    AngleCase{ 1280, 720, 45.0f },
    AngleCase{ 1024, 768, 60.0f }));

TEST_F(SequencerPropertyTest, CameraTransformAimsTheControlAndMovesTheEntity)
{
    Ptr<Properties::SequencerCameraProperty> cameraProperty = Properties::SequencerCameraProperty::Create();
    Ptr<Game::Entity> entity = this->MakeEntity({ cameraProperty }, {});
    Ptr<Message::UpdateCameraTransform> msg = Message::UpdateCameraTransform::Create();
    // no rotation: the view runs along -z, theta a quarter turn from +y
    msg->SetPosition(vector3(0.0f, 0.0f, 0.0f));
    // Position and transform are separate fields, filled with different places here; the angles
    // below depend on the transform's unrotated view direction.
    msg->SetTransform(PropsFixture::At(vector3(4.0f, 5.0f, 6.0f)));
    entity->GetDispatcher()->HandleMessage(msg);
    const polar2& angles = cameraProperty->GetCameraControl().angles;
    polar2 direction;
    direction.Set(vector3(0.0f, 0.0f, -1.0f));
    // The direction's theta is a quarter turn, so the expected value comes to 0: a level view has
    // no tilt.
    EXPECT_NEAR(angles.theta, -(direction.theta - 1.5707964f), 1e-5);
    EXPECT_NEAR(angles.rho, direction.rho + 3.1415927f, 1e-5);
    // Receiving a transform sets the angles but does not put the camera control in use.
    EXPECT_FALSE(cameraProperty->IsUsingCameraControl());

    Ptr<Message::SetMayaCameraViewerDistance> distance = Message::SetMayaCameraViewerDistance::Create();
    distance->SetDistance(20.0f);
    entity->GetDispatcher()->HandleMessage(distance);
    // A viewer distance switches the camera control on, and the UpdateTransform message sent next
    // switches it off again.
    EXPECT_TRUE(cameraProperty->IsUsingCameraControl());
    this->Send<Message::UpdateTransform>(entity.get());
    EXPECT_FALSE(cameraProperty->IsUsingCameraControl());
}
} // namespace
