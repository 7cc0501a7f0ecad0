//------------------------------------------------------------------------------
//  tests/framework/sequencer/transformtrackbartest.cc
//------------------------------------------------------------------------------
#include "barworld.h"
#include "graphics/entity.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "sequencer/transformtrackbar.h"
#include "support/matrixnear.h"

namespace
{
using namespace SequencerTest;
using TestSupport::ExpectMatrixNear;

/// a transform bar of a translation
std::string
Parent(int start, int end, const std::string& components, const std::string& more = "")
{
    // The text in more follows the transform inside the bar's body, so it has to be whole
    // elements, such as the showDummy attribute element.
    return BarOf("TransformTrackBar", start, end, Transform("transform", components) + more);
}

/// a graphics object bar at a translation
std::string
Object(int start, int end, const std::string& components, const std::string& extra = "")
{
    // Unlike more in Parent, extra is attribute text for the bar's own tag, such as a guid.
    return BarOf("GraphicsObjectTrackBar", start, end, AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", components), extra);
}

class TransformTrackBarTest : public BarWorld
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first. The node is made before any test loads a
        // document, because the bars written by Object name "test/obj".
        BarWorld::SetUp();
        this->Node("obj");
    }

    /// the bar of a track of the last sequence
    template<class BAR> BAR* BarAt(int track, int index = 0) const
    {
        // The cast is unchecked, so BAR must be the bar's real class or a base of it. The raw
        // pointer is good only as long as the track holds the bar; a Clear of the sequencer ends
        // that.
        return static_cast<BAR*>(this->sequencer->GetTracks()[track]->GetTrackBarAt(index).get());
    }

    /// the world matrix of the graphics object of a track
    const matrix44& ObjectMatrix(int track) const
    {
        // This is the matrix the entity is drawn with, including the bar's own transform. A bar's
        // GetTransform gives only what came down from its parent.
        return this->BarAt<Sequencer::GraphicsObjectTrackBar>(track)->GetGraphicsEntity()->GetTransform();
    }

    // Each test fills this before it calls BarAt or ObjectMatrix, which both read it without a
    // check for null.
    Ptr<Sequencer::TrackSequencer> sequencer;
};

TEST_F(TransformTrackBarTest, ChildIsPlacedByItsOwnTransformFirstThenByTheParent)
{
    // The last argument of TrackOf lists the child tracks, so the bars of track 0 place those of
    // track 1. The rotation is written in degrees. With the parent applied first, the object would
    // end at (1, 0, 5) instead.
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 100, Constant("tz", 5.0f) + Constant("rz", 90.0f)), "1") +
        TrackOf(1, Object(0, 100, Constant("tx", 1.0f)))));
    UpdateTracks(this->sequencer, 10.0f);
    // (1, 0, 0) turned about z to (0, 1, 0), then moved by (0, 0, 5)
    ExpectPositionNear(this->ObjectMatrix(1), vector3(0.0f, 1.0f, 5.0f));
}

TEST_F(TransformTrackBarTest, NestedParentsComposeAndAnInactiveChildFollowsToo)
{
    // Track 0 places track 1, which places track 2. The object bar runs from 50 to 60 only, so at
    // frame 10 it is inactive but still receives (0, 2, 5) from its parents.
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 100, Constant("tz", 5.0f)), "1") +
        TrackOf(1, Parent(0, 100, Constant("ty", 2.0f)), "2") + TrackOf(2, Object(50, 60, Constant("tx", 1.0f)))));
    UpdateTracks(this->sequencer, 10.0f);
    Sequencer::GraphicsObjectTrackBar* child = this->BarAt<Sequencer::GraphicsObjectTrackBar>(2);
    EXPECT_FALSE(child->IsActive());
    ExpectMatrixNear(child->GetTransform(), At(vector3(0.0f, 2.0f, 5.0f)));
    // Once the bar is active, its own tx of 1 is added to the inherited (0, 2, 5) in the entity's
    // matrix.
    UpdateTracks(this->sequencer, 50.0f);
    ExpectMatrixNear(child->GetGraphicsEntity()->GetTransform(), At(vector3(1.0f, 2.0f, 5.0f)));
}

TEST_F(TransformTrackBarTest, AfterTheParentEndsTopLevelChildrenHoldTheGlobalTransformNestedOnesTheIdentity)
{
    // Both parents end at frame 10 while the object runs to 100, so frame 20 shows what the
    // children keep after their parents have stopped.
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 10, Constant("tx", 3.0f)), "1") +
        TrackOf(1, Parent(0, 10, Constant("ty", 2.0f)), "2") + TrackOf(2, Object(0, 100, Constant("tx", 1.0f))),
        "<GlobalParameter position=\"0,0,5\"/>"));
    UpdateTracks(this->sequencer, 5.0f);
    // While the parent runs, its child holds the parent's (3, 0, 0) without the global z of 5.
    ExpectMatrixNear(this->BarAt<Sequencer::TrackBar>(1)->GetTransform(), At(vector3(3.0f, 0.0f, 0.0f)));
    UpdateTracks(this->sequencer, 20.0f);
    ExpectMatrixNear(this->BarAt<Sequencer::TrackBar>(1)->GetTransform(), At(vector3(0.0f, 0.0f, 5.0f)));
    // The nested child holds the identity, yet its entity stands at z 5 below. Its place is its
    // own tx of 1 under the global transformation, so GetTransform alone doesn't tell where the
    // object is.
    ExpectMatrixNear(this->BarAt<Sequencer::TrackBar>(2)->GetTransform(), matrix44());
    ExpectPositionNear(this->ObjectMatrix(2), vector3(1.0f, 0.0f, 5.0f));
}

TEST_F(TransformTrackBarTest, DummyStaysHiddenWhileNotEditing)
{
    // The y scale of 3 is there to show that the dummy leaves the bar's scale out. It would turn
    // up as 1.2 in the expected matrix instead of 0.4.
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 100, Constant("tx", 2.0f) + Constant("sy", 3.0f),
        AttrOf("showDummy", "true"))), "<GlobalParameter position=\"0,0,5\"/>"));
    Sequencer::TransformTrackBar* bar = this->BarAt<Sequencer::TransformTrackBar>(0);
    Graphics::Entity* dummy = bar->GetDummyEntity();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetResourceName(), nString("dummies/dummy_point_light"));
    // Active and visible are separate states: the dummy exists and is active, but outside editing
    // it isn't shown.
    EXPECT_TRUE(dummy->IsActive());
    EXPECT_FALSE(dummy->GetVisible());
    // the translation only, at a scale of 0.4, under the global transformation
    matrix44 expected;
    // The scale comes before the translation, so that the position stays at (2, 0, 5) and isn't
    // itself multiplied by 0.4.
    expected.Scale(vector3(0.4f, 0.4f, 0.4f));
    expected.Translate(vector3(2.0f, 0.0f, 5.0f));
    ExpectMatrixNear(dummy->GetTransform(), expected);
    UpdateTracks(this->sequencer, 10.0f);
    EXPECT_FALSE(dummy->GetVisible());
    ExpectPositionNear(dummy->GetTransform(), vector3(2.0f, 0.0f, 5.0f));
}

TEST_F(TransformTrackBarTest, ChildsNamingNoTrackAreSkippedWithAWarning)
{
    // No track has the id 7. The warning names it, and the 1 after it is still followed, so one
    // bad entry doesn't cost the others.
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 100, Constant("tz", 5.0f)), "7;1") +
        TrackOf(1, Object(0, 100, "") + Object(0, 100, "", "guid=\"6ba7b810-9dad-11d1-80b4-00c04fd430c8\""))));
    EXPECT_TRUE(this->prints->Contains("child track '7'"));
    Util::Array<nGuid> guids = this->BarAt<Sequencer::TransformTrackBar>(0)->GetChildGuids();
    // The list holds one guid for each bar of the child track, in track order, so the second entry
    // is that of the bar with the written guid.
    ASSERT_EQ(guids.Size(), 2);
    EXPECT_EQ(guids[1], this->BarAt<Sequencer::TrackBar>(1, 1)->GetGuid());
    UpdateTracks(this->sequencer, 10.0f);
    ExpectMatrixNear(this->BarAt<Sequencer::TrackBar>(1, 0)->GetTransform(), At(vector3(0.0f, 0.0f, 5.0f)));
    ExpectMatrixNear(this->BarAt<Sequencer::TrackBar>(1, 1)->GetTransform(), At(vector3(0.0f, 0.0f, 5.0f)));
}

TEST_F(TransformTrackBarTest, ReloadedParentMovesItsChildrenAtOnceAndKeepsOneDummy)
{
    this->sequencer = this->Load(DocOf(TrackOf(0, Parent(0, 100, Constant("tz", 5.0f)), "1") +
        TrackOf(1, Object(0, 100, Constant("tx", 1.0f)))));
    UpdateTracks(this->sequencer, 0.0f);
    // The two shapes are the object's and the parent's dummy. A count of 3 after the reload would
    // mean that a second dummy was made.
    ASSERT_EQ(this->NumShapes(), 2);
    Sequencer::TransformTrackBar* parent = this->BarAt<Sequencer::TransformTrackBar>(0);
    // The steps keep this order: read the new values, OnReloaded, update the parent's track, then
    // OnAfterReload. The frame stays at 0 throughout.
    ASSERT_TRUE(Reload(parent, Parent(0, 100, Constant("tz", 9.0f))));
    parent->OnReloaded();
    this->sequencer->GetTracks()[0]->Update(0.0f);
    parent->OnAfterReload();
    // Track 1 wasn't updated after the reload, so the move from z 5 to z 9 came through the parent
    // alone.
    ExpectPositionNear(this->ObjectMatrix(1), vector3(1.0f, 0.0f, 9.0f));
    EXPECT_EQ(this->NumShapes(), 2);
    this->sequencer->Clear();
    EXPECT_EQ(this->NumShapes(), 0);
}
} // namespace
