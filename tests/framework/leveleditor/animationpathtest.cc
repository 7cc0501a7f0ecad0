//------------------------------------------------------------------------------
//  tests/framework/leveleditor/animationpathtest.cc
//
//  Paths of track bars read from documents: sampling by half frames and
//  whole frames, key records with their spline handles, parents' offsets,
//  the selection kept by frame, keys written back into the graphs, the cap
//  on the frame range, and the recorded draws.
//------------------------------------------------------------------------------
#include "../sequencer/barworld.h"
#include "leveleditor/animationpath/animationpath.h"
#include "sequencer/beziercurve.h"
#include "sequencer/beziergraph.h"
#include "support/debugdraws.h"

#include <gtest/gtest.h>
#include <utility>

using LevelEditor::AnimationPath;

namespace
{
/// an animated component with keys at (frame, value) pairs, handles a third of the way along each spline
std::string
Keys(const std::string& name, std::initializer_list<std::pair<int, float>> keys)
{
    // Each pair of neighbouring keys gives one spline, so n keys give n - 1 splines and a single
    // key gives a graph with none.
    std::string splines;
    // Points into the initializer list, whose elements live until the call is over, so the pointer
    // stays good from one round to the next.
    const std::pair<int, float>* previous = nullptr;
    for (const std::pair<int, float>& key : keys)
    {
        if (previous)
        {
            // Handles at one and two thirds make the spline a straight line with the frame rising
            // evenly. For (10, 1) to (12, 3), both differences are 2 and the handles lie at about
            // (10.67, 1.67) and (11.33, 2.33).
            const float df = (float)(key.first - previous->first), dv = key.second - previous->second;
            splines += "<BezierSpline startPoint=\"" + std::to_string(previous->first) + "," +
                       std::to_string(previous->second) + "\" startCP=\"" +
                       std::to_string(previous->first + df / 3) + "," + std::to_string(previous->second + dv / 3) +
                       "\" endCP=\"" + std::to_string(previous->first + 2 * df / 3) + "," +
                       std::to_string(previous->second + 2 * dv / 3) + "\" endPoint=\"" + std::to_string(key.first) +
                       "," + std::to_string(key.second) + "\"/>";
        }
        previous = &key;
    }
    return "<Attribute name=\"" + name +
           "\" value=\"0\" isAnimated=\"True\"><Graph preInfinity=\"Constant\" postInfinity=\"Constant\">" + splines +
           "</Graph></Attribute>";
}

class AnimationPathTest : public SequencerTest::BarWorld
{
protected:
    void SetUp() override
    {
        // The base fixture has to be up before the node is added; the bars name this node as
        // test/obj.
        BarWorld::SetUp();
        this->Node("obj");
    }
    /// the bars of a document, track by track
    Util::Array<Ptr<Sequencer::TrackBar>> Bars(const std::string& tracks)
    {
        return this->Load(SequencerTest::DocOf(tracks))->GetAllTrackBars();
    }
    /// one graphics object bar between two frames with an animated transformation
    Ptr<Sequencer::TrackBar> Bar(int start, int end, const std::string& components)
    {
        using namespace SequencerTest;
        // The document has one track with one bar, so the first entry is the bar asked for.
        return this->Bars(TrackOf(0, BarOf("GraphicsObjectTrackBar", start, end,
                                           AttrOf("graphicsname", "test/obj") + Transform("graphicstrans", components))))[0];
    }
    static Util::Array<float> FrameList(float frame)
    {
        Util::Array<float> frames;
        frames.Append(frame);
        return frames;
    }
    static std::vector<float> Frames(const Util::Array<LevelEditor::PathKey>& records)
    {
        // Reduces the records to their frames, so that a test can compare which frames were taken
        // without spelling out positions and tangents.
        std::vector<float> frames;
        for (const LevelEditor::PathKey& r : records)
        {
            frames.push_back(r.frame);
        }
        return frames;
    }

    // The test framework builds a new fixture object for each test, so every test starts with a
    // path that has not been set up.
    Ptr<AnimationPath> path = AnimationPath::Create();
};

TEST_F(AnimationPathTest, HalfFramesMakeTheLineAndWholeFramesThePointsAndKeys)
{
    // Frames 10 to 12 are sampled at 10, 10.5, 11, 11.5 and 12, which makes the five vertices; the
    // three whole frames become points. Vertex 2 is frame 11, halfway between the values 1 and 3,
    // hence x = 2.
    Ptr<Sequencer::TrackBar> bar = this->Bar(10, 12, Keys("tx", { { 10, 1.0f }, { 12, 3.0f } }));
    this->path->Setup(bar, nullptr);
    EXPECT_EQ(this->path->trackBarGuid, bar->GetGuid());
    EXPECT_EQ(this->path->vertices.Size(), 5);
    EXPECT_EQ(Frames(this->path->points), (std::vector<float>{ 10, 11, 12 }));
    EXPECT_EQ(Frames(this->path->keys), (std::vector<float>{ 10, 12 }));
    EXPECT_NEAR(this->path->vertices[2].x, 2.0f, 1e-4f);
    // Frames are matched with a small tolerance, so 12.0005 finds the key at 12. Frame 11 is a
    // point on the path but has no key.
    EXPECT_TRUE(this->path->HasKeyAt(12.0005f));
    EXPECT_FALSE(this->path->HasKeyAt(11.0f));

    // A bar that starts and ends on one frame leaves one vertex, and a line needs two, so Render
    // must draw nothing, even though the graph itself goes on to frame 12.
    Ptr<AnimationPath> single = AnimationPath::Create();
    single->Setup(this->Bar(10, 10, Keys("tx", { { 10, 1.0f }, { 12, 3.0f } })), nullptr);
    EXPECT_EQ(single->vertices.Size(), 1);
    EXPECT_EQ(single->points.Size(), 1);
    EXPECT_TRUE(RecordedDebugDraws(nGfxServer2::Instance(), this->engine->Recording().GetLog(),
                                   [&] { single->Render(true, true); })
                    .empty());
}

TEST_F(AnimationPathTest, AKeyOnOneAxisTakesOnlyThatAxisFromTheSplineHandles)
{
    using namespace SequencerTest;
    // The splines around frame 15 run from 0 to 3 and from 3 to 6, so the handle before the key
    // lies at 0 + 2 * 3 / 3 = 2 and the one after it at 3 + 3 / 3 = 4. The tangents are therefore
    // positions in space and not offsets from the key.
    Ptr<Sequencer::TrackBar> bar =
        this->Bar(0, 30, Keys("tx", { { 0, 0.0f }, { 15, 3.0f }, { 30, 6.0f } }) + Constant("ty", 2.0f) + Constant("tz", 5.0f));
    this->path->Setup(bar, nullptr);
    ASSERT_EQ(Frames(this->path->keys), (std::vector<float>{ 0, 15, 30 }));
    const LevelEditor::PathKey& middle = this->path->keys[1];
    EXPECT_NEAR(middle.inTangent.x, 2.0f, 1e-4f);
    EXPECT_NEAR(middle.outTangent.x, 4.0f, 1e-4f);
    // An axis without a curve has no handles to offer, so its tangent falls back to the key's own
    // position.
    EXPECT_EQ(middle.inTangent.y, middle.position.y);
    EXPECT_EQ(middle.outTangent.z, middle.position.z);
    EXPECT_EQ(middle.position.z, 5.0f);
}

TEST_F(AnimationPathTest, AChildIsDrawnAtItsOwnPlusItsParentsTranslation)
{
    using namespace SequencerTest;
    Util::Array<Ptr<Sequencer::TrackBar>> bars = this->Bars(
        TrackOf(1, BarOf("TransformTrackBar", 0, 10, Transform("transform", Keys("ty", { { 0, 0.0f }, { 10, 10.0f } }))), "2") +
        TrackOf(2, BarOf("GraphicsObjectTrackBar", 0, 10,
                         AttrOf("graphicsname", "test/obj") +
                             Transform("graphicstrans", Keys("tx", { { 0, 1.0f }, { 10, 1.0f } })))));
    ASSERT_EQ(bars.Size(), 2);
    // The bars come track by track, so bars[0] is the parent and bars[1] the child; Setup takes
    // the child first.
    this->path->Setup(bars[1], bars[0]);
    ASSERT_EQ(this->path->points.Size(), 11);
    // Vertices advance by half frames and points by whole ones, so vertex 10 and point 5 are both
    // frame 5. The parent has risen to y = 5 there and the child adds x = 1; the offset holds the
    // parent's share alone.
    EXPECT_TRUE(this->path->vertices[10].IsEqual(vector3(1.0f, 5.0f, 0.0f), 1e-4f));
    EXPECT_TRUE(this->path->points[5].offset.IsEqual(vector3(0.0f, 5.0f, 0.0f), 1e-4f));
}

TEST_F(AnimationPathTest, SelectionSurvivesSetupByFrameAndWrittenKeysReachTheGraph)
{
    Ptr<Sequencer::TrackBar> bar = this->Bar(0, 30, Keys("tx", { { 0, 0.0f }, { 15, 3.0f }, { 30, 6.0f } }));
    this->path->Setup(bar, nullptr);
    this->path->SelectKeysAtFrames(FrameList(15.0f));
    // This changes only the path's record. The graph keeps its old value of 3 until WriteKeys is
    // called.
    this->path->keys[1].position.x = 9.0f;
    this->path->WriteKeys(bar, nullptr);
    EXPECT_NEAR(bar->GetTranslationParameter()->GetValue(15.0f).x, 9.0f, 1e-4f);
    // The records must agree with the graph after writing, and the selection must still be on
    // frame 15 and must not have spread to its neighbour.
    EXPECT_NEAR(this->path->keys[1].position.x, 9.0f, 1e-4f);
    EXPECT_TRUE(this->path->keys[1].selected);
    EXPECT_FALSE(this->path->keys[0].selected);
}

TEST_F(AnimationPathTest, FakeCurvesAndHugeRangesLeaveThePathEmpty)
{
    Ptr<Sequencer::TrackBar> bar = this->Bar(0, 30, Keys("tx", { { 0, 0.0f }, { 30, 6.0f } }));
    (*bar->GetTranslationParameter())[0].graph->GetSplineAt(0)->SetFakeCurve(true);
    // One spline marked as a fake curve is enough to leave out the whole path, keys included.
    this->path->Setup(bar, nullptr);
    EXPECT_TRUE(this->path->vertices.IsEmpty());
    EXPECT_TRUE(this->path->keys.IsEmpty());

    // Two thousand million frames would need about four thousand million half frame samples, more
    // than a signed 32-bit count can hold, so the range has to be refused before anything is
    // sampled.
    Ptr<AnimationPath> huge = AnimationPath::Create();
    huge->Setup(this->Bar(0, 2000000000, Keys("tx", { { 0, 0.0f }, { 30, 6.0f } })), nullptr);
    EXPECT_TRUE(huge->vertices.IsEmpty());
    Ptr<AnimationPath> capped = AnimationPath::Create();
    // A range of 100000 frames is still accepted in full. Both ends count, hence 100001 points.
    capped->Setup(this->Bar(0, 100000, Keys("tx", { { 0, 0.0f }, { 30, 6.0f } })), nullptr);
    EXPECT_EQ(capped->points.Size(), 100001);
}

TEST_F(AnimationPathTest, ASelectedPathDrawsItsPointsAndKeysWithTheSelectedKeyYellow)
{
    Ptr<Sequencer::TrackBar> bar = this->Bar(0, 2, Keys("tx", { { 0, 0.0f }, { 2, 2.0f } }));
    this->path->Setup(bar, nullptr);
    this->path->SelectKeysAtFrames(FrameList(2.0f));
    // The path's colour as it appears in the log: 103, 108 and 168 out of 255, with full alpha.
    const std::string colour = "0.403922 0.423529 0.658824 1";
    const std::string strip = "3 ";
    auto draw = [&](bool tangents) {
        return RecordedDebugDraws(nGfxServer2::Instance(), this->engine->Recording().GetLog(),
                                  [&] { this->path->Render(tangents, false); });
    };
    // Five vertices make a strip of four lines. A path that is not selected draws nothing else,
    // even when tangents are asked for or a key is selected.
    EXPECT_EQ(draw(false), (std::vector<std::string>{ strip + "4 " + colour }));
    this->path->isSelected = true;
    // After the line come four meshes in the path's colour, for the three points and the key at
    // frame 0, then that key's white tangent strip. The selected key at frame 2 follows in yellow
    // with a strip of its own. The order matters, as the whole log is compared.
    EXPECT_EQ(draw(true), (std::vector<std::string>{ strip + "4 " + colour, "mesh " + colour, "mesh " + colour,
                                                      "mesh " + colour, "mesh " + colour, strip + "2 1 1 1 1",
                                                      "mesh 1 1 0 1", strip + "2 1 1 1 1" }));
}
} // namespace
