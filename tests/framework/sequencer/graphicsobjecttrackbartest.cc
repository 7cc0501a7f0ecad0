//------------------------------------------------------------------------------
//  tests/framework/sequencer/graphicsobjecttrackbartest.cc
//------------------------------------------------------------------------------
#include "barworld.h"
#include "graphics/entity.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "support/matrixnear.h"

#include <cmath>

namespace
{
using namespace SequencerTest;
using TestSupport::ExpectMatrixNear;

/// translation x follows the frame over 0..20 (constant 7), rotation x 90 degrees, scale x 2
const std::string MovingTransform =
    Transform("graphicstrans", Ramp("tx", 7.0f, 0.0f, 20.0f, 20) + Constant("rx", 90.0f) + Constant("sx", 2.0f));

/// scale, rotation about x, then translation
matrix44
Expected(float tx, float rx, float sx)
{
    // Each call appends to what is already there, so the translation is neither scaled nor turned:
    // with tx 7 and sx 2 the matrix ends at x 7, not 14. The angle is in radians, while the
    // documents give degrees.
    matrix44 m;
    m.Scale(vector3(sx, 1.0f, 1.0f));
    m.RotateX(rx);
    m.Translate(vector3(tx, 0.0f, 0.0f));
    return m;
}

// Fixture for one bar on one track. A test loads the bar, sets the frame through Track::Update
// without any clock, and reads the result off the bar's graphics entity.
class GraphicsObjectTrackBarTest : public BarWorld
{
protected:
    void SetUp() override
    {
        BarWorld::SetUp();
        // Comes after the base set-up and before any document is read, because a bar that names an
        // absent graphics resource is refused while parsing.
        this->Node("obj");
    }

    /// a sequence of one graphics object bar over frames 10..20
    Ptr<Sequencer::GraphicsObjectTrackBar> LoadBar(const std::string& attrs, const std::string& globals = "")
    {
        // Globals go into the same document, so a global transform is already known when the bar
        // places its entity for the first time.
        this->sequencer = this->Load(DocOf(TrackOf(0, BarOf("GraphicsObjectTrackBar", 10, 20, attrs)), globals));
        this->track = this->sequencer->GetTracks()[0];
        // Index 0 exists because the document holds exactly one track with one bar. The cast
        // itself is unchecked; the first test asserts the RTTI of a bar made from this type name.
        return static_cast<Sequencer::GraphicsObjectTrackBar*>(this->track->GetTrackBarAt(0).get());
    }

    // Kept beyond LoadBar so that a test can play, clear or move the sequence later. A further
    // LoadBar replaces both members.
    Ptr<Sequencer::TrackSequencer> sequencer;
    Ptr<Sequencer::Track> track;
};

// Looks at the bar straight after parsing, with no Update in between. The entity is already in the
// level and placed, but stays hidden until a frame inside 10..20 is shown.
TEST_F(GraphicsObjectTrackBarTest, ReadingMakesAHiddenEntityPlacedAtFrameZero)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj") + MovingTransform);
    ASSERT_TRUE(bar->IsA(Sequencer::GraphicsObjectTrackBar::RTTI));
    Graphics::Entity* entity = bar->GetGraphicsEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetResourceName(), nString("test/obj"));
    EXPECT_TRUE(entity->IsActive());
    EXPECT_FALSE(entity->GetVisible());
    EXPECT_FALSE(entity->IsGlobal());
    // One shape for one bar: reading must not attach the entity twice.
    EXPECT_EQ(this->NumShapes(), 1);
    // the curve at frame 0, not the constant 7; 90 degrees held as radians
    ExpectMatrixNear(entity->GetTransform(), Expected(0.0f, 3.1415927f / 2.0f, 2.0f));
}

// Differs from the plain bar in the forceVisible attribute, which sets the global flag. With no
// transform attribute the expected matrix is the identity that a new matrix44 holds.
TEST_F(GraphicsObjectTrackBarTest, ForceVisibleMakesTheEntityGlobalAndNoTransformLeavesItAtTheOrigin)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj") + AttrOf("forceVisible", "true"));
    EXPECT_TRUE(bar->GetGraphicsEntity()->IsGlobal());
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), matrix44());
}

TEST_F(GraphicsObjectTrackBarTest, ShownOnlyWithinItsFrames)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj"));
    Graphics::Entity* entity = bar->GetGraphicsEntity();
    // Both ends belong to the bar: 10 and 20 are shown, 21 is not. The closing step back from 21
    // to 15 checks that a bar already passed is shown again when the frame returns into its range.
    const float frames[] = { 5.0f, 10.0f, 20.0f, 21.0f, 15.0f };
    const bool visible[] = { false, true, true, false, true };
    for (int i = 0; i < 5; i++)
    {
        this->track->Update(frames[i]);
        EXPECT_EQ(entity->GetVisible(), visible[i]) << "frame " << frames[i];
    }
    // Leaving the range only switches visibility; the entity remains in the level, so coming back
    // needs no new one.
    EXPECT_TRUE(entity->IsActive());
}

// In a stopped sequence the first Update takes the constant of each channel and the next one takes
// the curves, so the same bar gives two kinds of result in a row.
TEST_F(GraphicsObjectTrackBarTest, StandingSequenceShowsConstantsFirstAndCurvesAfterwards)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj") + MovingTransform);
    // A precondition of this case: in a playing sequence the first Update would already use the
    // curve.
    ASSERT_EQ(this->sequencer->GetPlayState(), Sequencer::TrackSequencer::Stopped);
    this->track->Update(14.0f);
    // Frame 14 would give x 14 on the curve, so x 7 can only be the constant. Rotation and scale
    // are constants and look the same in both steps.
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), Expected(7.0f, 3.1415927f / 2.0f, 2.0f));
    this->track->Update(15.0f);
    // The ramp runs from 0 to 20 over 20 frames, so x equals the frame number and frame 15 gives
    // 15.
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), Expected(15.0f, 3.1415927f / 2.0f, 2.0f));
}

TEST_F(GraphicsObjectTrackBarTest, PlayingSequenceFollowsTheCurvesAtOnce)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(
        AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", Ramp("tx", 7.0f, 0.0f, 40.0f, 40)));
    // Play must come before the first Update, since the play state decides between constant and
    // curve. The frame is still passed by hand, so no time has to elapse.
    this->sequencer->Play();
    this->track->Update(12.0f);
    // A ramp of 0..40 over 40 frames gives x 12 at frame 12. Channels without keys fall back to no
    // rotation and a scale of 1.
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), Expected(12.0f, 0.0f, 1.0f));
}

// Checks the product local * parent * global twice: first with no parent set and the global
// position from the document, then with both replaced at run time.
TEST_F(GraphicsObjectTrackBarTest, WorldIsLocalThenParentThenTheGlobalTransformReadAnew)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar =
        this->LoadBar(AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", Constant("tx", 1.0f) + Constant("rz", 90.0f)),
            "<GlobalParameter position=\"0,0,5\"/>");
    matrix44 local;
    local.RotateZ(3.1415927f / 2.0f);
    local.Translate(vector3(1.0f, 0.0f, 0.0f));
    matrix44 global;
    global.Translate(vector3(0.0f, 0.0f, 5.0f));
    // Before SetTransform the parent counts as identity, so only the local matrix and the
    // document's offset of z 5 remain.
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), local * global);

    matrix44 parent;
    parent.RotateY(3.1415927f / 2.0f);
    // Neither setter is expected to move the entity by itself; the result is read only after the
    // following Update.
    bar->SetTransform(parent);
    matrix44 laterGlobal;
    laterGlobal.Translate(vector3(0.0f, 3.0f, 0.0f));
    this->sequencer->SetGlobalTransform(laterGlobal);
    this->track->Update(12.0f);
    // The local offset (1,0,0) is turned by the parent onto the z axis and then lifted to y 3.
    // With the parent applied before the local matrix it would stay at x 1, and a stale global
    // would still show z 5.
    ExpectMatrixNear(bar->GetGraphicsEntity()->GetTransform(), local * parent * laterGlobal);
}

// A missing graphicsname is not an error. Update and Abort therefore have to work with a null
// entity and still move the bar through its active and done states.
TEST_F(GraphicsObjectTrackBarTest, WithoutANameThereIsNoEntityAndTheBarStillPlays)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(MovingTransform);
    EXPECT_EQ(bar->GetGraphicsEntity(), nullptr);
    EXPECT_EQ(this->NumShapes(), 0);
    this->track->Update(12.0f);
    EXPECT_TRUE(bar->IsActive());
    bar->Abort();
    EXPECT_TRUE(bar->IsDone());
}

TEST_F(GraphicsObjectTrackBarTest, ReloadReplacesTheEntityAndClearDropsIt)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj"));
    // This reference keeps the first entity alive after the bar lets go of it, so its state can
    // still be checked after the reload.
    Ptr<Graphics::Entity> first = bar->GetGraphicsEntity();
    // Shows the first entity before the reload, which makes the hidden state of its replacement a
    // real result and not a leftover.
    this->track->Update(12.0f);
    ASSERT_TRUE(Reload(bar.get(),
        BarOf("GraphicsObjectTrackBar", 10, 20, AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", Constant("ty", 2.0f)))));
    EXPECT_FALSE(first->IsActive());
    ASSERT_NE(bar->GetGraphicsEntity(), first.get());
    EXPECT_FALSE(bar->GetGraphicsEntity()->GetVisible());
    EXPECT_EQ(bar->GetGraphicsEntity()->GetTransform().GetPosition().y, 2.0f);
    // Still one shape: the old entity left the level when the new one entered.
    EXPECT_EQ(this->NumShapes(), 1);
    this->sequencer->Clear();
    EXPECT_EQ(this->NumShapes(), 0);
    // The test's own Ptr keeps the bar alive past Clear, so the bar itself must have dropped its
    // entity.
    EXPECT_EQ(bar->GetGraphicsEntity(), nullptr);
}

TEST_F(GraphicsObjectTrackBarTest, AbortHidesTheEntity)
{
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj"));
    this->track->Update(12.0f);
    // Frame 12 lies inside 10..20. Without this check the hidden state after Abort would prove
    // nothing.
    ASSERT_TRUE(bar->GetGraphicsEntity()->GetVisible());
    bar->Abort();
    EXPECT_FALSE(bar->GetGraphicsEntity()->GetVisible());
    EXPECT_TRUE(bar->IsDone());
}

// An Attribute element lacking its name fails the whole document, unlike a bar that simply has no
// graphicsname. The element is written out by hand to leave the name off.
TEST_F(GraphicsObjectTrackBarTest, AnAttributeWithoutANameRefusesTheDocument)
{
    this->Load(DocOf(TrackOf(0, BarOf("GraphicsObjectTrackBar", 0, 5, "<Attribute value=\"test/obj\"/>"))), false);
    EXPECT_TRUE(this->prints->Contains("attribute 'name' doesn't exist"));
    EXPECT_EQ(this->NumShapes(), 0);
}

TEST_F(GraphicsObjectTrackBarTest, WithoutALevelTheEntityStaysOutsideAndTheBarStillPlays)
{
    // Has to precede LoadBar, because the entity is put into the level while the bar is read.
    this->graphicsServer->SetLevel(nullptr);
    Ptr<Sequencer::GraphicsObjectTrackBar> bar = this->LoadBar(AttrOf("graphicsname", "test/obj"));
    Graphics::Entity* entity = bar->GetGraphicsEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->IsActive());
    this->track->Update(12.0f);
    // Visibility follows the frame even though the entity is in no level, so the two states are
    // independent.
    EXPECT_TRUE(entity->GetVisible());
    // Cleared while there is still no level, so dropping an entity that was not attached is
    // covered too.
    this->sequencer->Clear();
    EXPECT_EQ(bar->GetGraphicsEntity(), nullptr);
    // Puts the fixture's level back, so the shared server ends the test in the state it had at the
    // start.
    this->graphicsServer->SetLevel(this->graphicsLevel);
}
} // namespace
