//------------------------------------------------------------------------------
//  tests/framework/sequencer/cameratrackbartest.cc
//
//  The camera and camera shake track bars played in a sequence, with the
//  sequencer manager's cutscene camera journaling what it is sent.
//------------------------------------------------------------------------------
#include "sequencer/camerashaketrackbar.h"
#include "sequencer/cameratrackbar.h"
#include "support/matrixnear.h"
#include "trackbarworld.h"
#include "vfx/shakeeffect.h"

namespace
{
using namespace SequencerTest;
using Journal = std::vector<std::string>;
using Sequencer::TrackSequencer;

/// a camera bar over frames placed at x
std::string
CameraBar(int start, int end, float x, const std::string& more = "", const char* extra = "")
{
    // What is passed as "more" becomes further child elements after the transform, such as the
    // angle of view. What is passed as "extra" goes into the opening tag, as the guid does.
    return BarOf("CameraTrackBar", start, end, Transform("cameratrans", Constant("tx", x)) + more, extra);
}

class CameraTrackBarTest : public TrackBarWorld
{
protected:
    /// the camera's journal so far, emptied
    Journal TakeJournal()
    {
        // Swapping with an empty list hands over the entries and clears the log in one go, so the
        // next comparison sees just what was sent after this call.
        Journal journal;
        journal.swap(this->cameraLog->journal);
        return journal;
    }

    Managers::SequencerManager* Manager()
    {
        return this->sequencerManager.get();
    }
};

TEST_F(CameraTrackBarTest, OnlyTheFirstActiveCameraBarInTrackOrderSteersAndTheAngleIsSentInDegrees)
{
    // Both bars cover the same frames, and the x they send tells them apart: 1 for the first
    // track, 2 for the second.
    Ptr<TrackSequencer> sequence =
        this->Load(DocOf(TrackOf(0, CameraBar(0, 10, 1.0f, Constant("angleofview", 60.0f))) + TrackOf(1, CameraBar(0, 10, 2.0f)), Rate(25)));
    ASSERT_TRUE(this->cameraLog.isvalid());
    this->Play(sequence);
    EXPECT_TRUE(this->Manager()->IsCutsceneCameraOwner(sequence.get()));
    EXPECT_TRUE(this->TakeJournal().empty()) << "Play's own frame comes while the sequence still stands";
    this->PlayTo(sequence, 4.0f);
    this->PlayTo(sequence, 5.0f);
    // One pair of entries for each of the two frames played. Had the second bar sent anything,
    // there would be four pairs.
    EXPECT_EQ(this->TakeJournal(), (Journal{ "camera", "angle 60", "camera", "angle 60" }));
    EXPECT_FLOAT_EQ(this->cameraLog->transform.GetPosition().x, 1.0f);
    auto* second = static_cast<Sequencer::CameraTrackBar*>(sequence->GetTracks()[1]->GetTrackBarAt(0).get());
    // A bar that does not steer is still active: the list read through the second bar holds both.
    EXPECT_EQ(second->GetActiveCameraTrackBars().Size(), 2);
}

TEST_F(CameraTrackBarTest, TheCameraIsGivenBackBetweenTwoBarsAndTakenAgain)
{
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, CameraBar(0, 5, 1.0f) + CameraBar(8, 12, 2.0f)), Rate(25)));
    this->Play(sequence);
    EXPECT_TRUE(this->Manager()->IsCutsceneCameraInUse());
    // Frame 6 is past the first bar's end at 5 and before the second bar's start at 8, so no bar
    // needs the camera.
    this->PlayTo(sequence, 6.0f);
    EXPECT_FALSE(this->Manager()->IsCutsceneCameraInUse());
    // Drops what the first bar sent, leaving just the second bar's entries for the comparison
    // below.
    this->TakeJournal();
    this->PlayTo(sequence, 9.0f);
    EXPECT_TRUE(this->Manager()->IsCutsceneCameraOwner(sequence.get()));
    // The bar has no "angleofview" element, so 45 is the value a bar starts with.
    EXPECT_EQ(this->TakeJournal(), (Journal{ "camera", "angle 45" }));
    EXPECT_FLOAT_EQ(this->cameraLog->transform.GetPosition().x, 2.0f);
}

TEST_F(CameraTrackBarTest, AStandingSequenceMovesTheCameraAtOnceOnlyForASelectedBar)
{
    const char* guid = "guid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"";
    // The constants (9 and 30) differ from the curves (x equal to the frame, angle 50), so the
    // values sent show which of the two was used.
    const std::string doc = DocOf(TrackOf(0, BarOf("CameraTrackBar", 0, 10,
        Transform("cameratrans", Ramp("tx", 9.0f, 0.0f, 10.0f, 10)) + Ramp("angleofview", 30.0f, 50.0f, 50.0f, 10), guid)), Rate(25));
    Ptr<TrackSequencer> unselected = this->Load(doc);
    unselected->SetType(TrackSequencer::EDITOR);
    // The first move to a frame inside the bar sends nothing when the bar is not selected. The
    // second one does, with x = 4 at frame 4.
    unselected->SetPlaybackPosition(3.0f);
    EXPECT_TRUE(this->TakeJournal().empty());
    unselected->SetPlaybackPosition(4.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "camera", "angle 50" })) << "the curve once the bar has run";
    EXPECT_NEAR(this->cameraLog->transform.GetPosition().x, 4.0f, 1e-5f);
    // Both sequences come from the same document and carry the same guid, so the first is cleared
    // before the second is selected by it.
    unselected->Clear();

    Ptr<TrackSequencer> selected = this->Load(doc);
    Util::Array<nGuid> selection;
    selection.Append(selected->GetAllTrackBars()[0]->GetGuid());
    // The selection is made before the sequence is moved, since the very first move is the one
    // that depends on it.
    this->Manager()->SetSelectedTrackBars(selection);
    selected->SetType(TrackSequencer::EDITOR);
    selected->SetPlaybackPosition(3.0f);
    EXPECT_EQ(this->TakeJournal(), (Journal{ "camera", "angle 30" })) << "the constants";
    EXPECT_FLOAT_EQ(this->cameraLog->transform.GetPosition().x, 9.0f);
    EXPECT_FLOAT_EQ(this->cameraLog->angles.x, 0.0f);
}

TEST_F(CameraTrackBarTest, AGlobalTransformationReadWithTheDocumentIsAppliedTwice)
{
    Ptr<TrackSequencer> readWithIt = this->Load(DocOf(TrackOf(0, CameraBar(0, 10, 1.0f)), "<GlobalParameter position=\"0,0,10\"/>"));
    this->Play(readWithIt);
    this->PlayTo(readWithIt, 1.0f);
    // The bar places the camera at x = 1, and the z of 10 from the document counts twice, 10 + 10
    // = 20. Set through SetGlobalTransform after loading, as below, it counts once and z is 10.
    TestSupport::ExpectMatrixNear(this->cameraLog->transform, At(vector3(1.0f, 0.0f, 20.0f)));
    readWithIt->Clear();

    Ptr<TrackSequencer> setLater = this->Load(DocOf(TrackOf(0, CameraBar(0, 10, 1.0f)), Rate(25)));
    matrix44 g;
    g.Translate(vector3(0.0f, 0.0f, 10.0f));
    setLater->SetGlobalTransform(g);
    this->Play(setLater);
    this->PlayTo(setLater, 1.0f);
    TestSupport::ExpectMatrixNear(this->cameraLog->transform, At(vector3(1.0f, 0.0f, 10.0f)));
}

TEST_F(CameraTrackBarTest, ACameraHeldByAnotherSequenceIsNeitherSteeredNorReleased)
{
    int other = 0;
    // The owner is known by its address alone, so the address of a local variable can stand for
    // another sequence.
    this->Manager()->UseCutsceneCamera(&other);
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, CameraBar(0, 5, 1.0f)), Rate(25)));
    this->Play(sequence);
    this->PlayTo(sequence, 3.0f);
    // Frame 8 is past the bar's end at 5. Leaving the bar must not release a camera that the
    // sequence does not own.
    this->PlayTo(sequence, 8.0f);
    EXPECT_TRUE(this->TakeJournal().empty());
    EXPECT_TRUE(this->Manager()->IsCutsceneCameraOwner(&other));
    EXPECT_FALSE(this->prints->Contains("already in use")) << "the bar never asks for a camera in use";
}

TEST_F(CameraTrackBarTest, AnInactiveCameraBarNeitherTakesNorSteersTheCamera)
{
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, CameraBar(0, 5, 1.0f)), Rate(25)));
    // OnFrame is called directly, without the sequence having entered the bar. Frame 3 lies within
    // the bar, so it is the missing entry and not the frame that keeps the camera untouched.
    sequence->GetAllTrackBars()[0]->OnFrame(3.0f);
    EXPECT_FALSE(this->Manager()->IsCutsceneCameraInUse());
    EXPECT_TRUE(this->TakeJournal().empty());
}

/// the sequencer manager without a cutscene camera
class CameraWithoutCutsceneCameraTest : public BarWorld
{
};

TEST_F(CameraWithoutCutsceneCameraTest, PlaysWithoutSendingAnything)
{
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, CameraBar(0, 5, 1.0f)), Rate(25)));
    sequence->Play();
    // At 25 frames a second 0.1 s is frame 2.5, inside the bar. The further 0.2 s below lead to
    // frame 7.5, past its end at 5, so both entering and leaving are run without a camera.
    this->Advance(0.1);
    sequence->Update();
    EXPECT_FALSE(this->sequencerManager->IsCutsceneCameraInUse());
    this->Advance(0.2);
    sequence->Update();
    EXPECT_TRUE(sequence->GetAllTrackBars()[0]->IsDone());
}

TEST_F(CameraTrackBarTest, EachEntryStartsAShakeOfTheBarsLengthThatOutlivesTheSequence)
{
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, BarOf("CameraShakeTrackBar", 0, 50,
        Constant("startdelay", 0.5f) + Constant("range", 3.0f) + Constant("intensity", 2.0f) + Transform("shaketrans", Constant("tx", 4.0f)))),
        Rate(25)));
    EXPECT_TRUE(this->vfxServer->GetActiveEffects().IsEmpty());
    this->Play(sequence);
    ASSERT_EQ(this->vfxServer->GetActiveEffects().Size(), 1);
    // The pointer keeps the effect alive, so it can still be asked once the sequence has stopped.
    Ptr<VFX::ShakeEffect> shake = static_cast<VFX::ShakeEffect*>(this->vfxServer->GetActiveEffects()[0].get());
    // 50 frames at 25 a second are 2 seconds. The start delay is given in seconds already and is
    // not part of the duration.
    EXPECT_DOUBLE_EQ(shake->GetDuration(), 2.0);
    EXPECT_DOUBLE_EQ(shake->GetStartDelay(), 0.5);
    EXPECT_FLOAT_EQ(shake->GetRange(), 3.0f);
    EXPECT_FLOAT_EQ(shake->GetIntensity(), 2.0f);
    TestSupport::ExpectMatrixNear(shake->GetTransform(), At(vector3(4.0f, 0.0f, 0.0f)));

    sequence->Stop();
    EXPECT_FALSE(shake->IsFinished()) << "stopping the sequence leaves the shake running";
    this->Play(sequence);
    EXPECT_EQ(this->vfxServer->GetActiveEffects().Size(), 2) << "re-entering starts a second shake";
}

TEST_F(CameraTrackBarTest, ShakeDurationFollowsTheFrameRate)
{
    Ptr<TrackSequencer> sequence = this->Load(DocOf(TrackOf(0, BarOf("CameraShakeTrackBar", 10, 60, "")), Rate(50)));
    // The length counts, not the end frame: (60 - 10) / 50 = 1 second. It can be asked before the
    // sequence has played.
    EXPECT_DOUBLE_EQ(static_cast<Sequencer::CameraShakeTrackBar*>(sequence->GetAllTrackBars()[0].get())->GetDuration(), 1.0);
}
} // namespace
