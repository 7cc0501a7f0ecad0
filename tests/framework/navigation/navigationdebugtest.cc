//------------------------------------------------------------------------------
//  tests/framework/navigation/navigationdebugtest.cc
//
//  Debug drawing of the navigation server, its searches and its blockades on
//  the recording device.
//------------------------------------------------------------------------------
#include "managers/debugmanager.h"
#include "navigation/boxblockade.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "navigation/sphereblockade.h"
#include "navigationfixture.h"
#include "support/recordinggfx.h"

#include <cstdio>
#include <memory>

namespace
{
/// a drawn shape read back from the recording: type, colour and place
struct DrawnShape
{
    int type = -1;
    float color[4] = {};
    vector3 at;
};

// Puts a recording graphics device and a debug manager on top of the open navigation server. A
// test clears the log, calls RenderDebug and reads the result back through Drawn for shapes or
// TextDraws for text; without the Clear, earlier draws would be counted too.
class NavigationDebugTest : public NavigationFixture
{
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        this->recording = std::make_unique<RecordingGfx>(this->kernel);
        ASSERT_TRUE(this->recording->Open());
        // identity view and projection: the uploaded matrix is the model's
        this->recording->Get()->SetTransform(nGfxServer2::View, matrix44());
        this->recording->Get()->SetTransform(nGfxServer2::Projection, matrix44());
        this->debugManager = Managers::DebugManager::Create();
        // The server's RenderDebug draws only while this flag is set; the blockade test clears it
        // to check that.
        this->debugManager->SetDebugFlag(8, true);
    }

    void TearDown() override
    {
        // The server closes while the recording device still exists, and the device goes before
        // the base deletes the kernel it was built with. The base then finds the server closed and
        // skips its own Close.
        this->debugManager = nullptr;
        this->server->Close();
        this->recording.reset();
        NavigationFixture::TearDown();
    }

    /// the shapes drawn since the log was cleared
    std::vector<DrawnShape> Drawn()
    {
        std::vector<DrawnShape> shapes;
        for (const std::string& line : this->recording->DrawnShapes(true))
        {
            DrawnShape s;
            // A line holds the type, four colour parts and three coordinates, hence eight
            // conversions. ASSERT macros need a void function, so a bad line is reported and still
            // appended, which keeps the number of shapes right.
            EXPECT_EQ(8, sscanf(line.c_str(), "%d %g %g %g %g at %g %g %g", &s.type, &s.color[0], &s.color[1], &s.color[2],
                                &s.color[3], &s.at.x, &s.at.y, &s.at.z))
                << line;
            shapes.push_back(s);
        }
        return shapes;
    }

    /// a transform scaled by s and placed at p
    static matrix44 Placed(const vector3& s, const vector3& p)
    {
        matrix44 m;
        // Scale comes before SetPosition so that the position is not scaled: a scale of (4, 1, 4)
        // placed at (1, 2, 3) is read back at (1, 2, 3).
        m.Scale(s);
        m.SetPosition(p);
        return m;
    }

    /// draws of text through the sprite
    int TextDraws() { return this->recording->Log().Count("DrawIndexedPrimitiveUP(*"); }

    std::unique_ptr<RecordingGfx> recording;
    Ptr<Managers::DebugManager> debugManager;
};

void
ExpectAt(const DrawnShape& s, const vector3& at)
{
    EXPECT_FLOAT_EQ(s.at.x, at.x);
    EXPECT_FLOAT_EQ(s.at.y, at.y);
    EXPECT_FLOAT_EQ(s.at.z, at.z);
}

void
ExpectColor(const DrawnShape& s, float r, float g, float b, float a)
{
    EXPECT_NEAR(s.color[0], r, 1e-4f);
    EXPECT_NEAR(s.color[1], g, 1e-4f);
    EXPECT_NEAR(s.color[2], b, 1e-4f);
    EXPECT_NEAR(s.color[3], a, 1e-4f);
}
} // namespace

TEST_F(NavigationDebugTest, BlockadesAreDrawnInTheirShapeRedWhileActiveGreenWhileNot)
{
    Ptr<Navigation::BoxBlockade> box = Navigation::BoxBlockade::Create();
    box->SetTransform(Placed(vector3(4.0f, 1.0f, 4.0f), vector3(1.0f, 2.0f, 3.0f)));
    box->SetActive(true);
    // Gets no SetActive call: a new blockade is inactive, which is why green is expected for it
    // below.
    Ptr<Navigation::SphereBlockade> sphere = Navigation::SphereBlockade::Create();
    sphere->SetTransform(Placed(vector3(2.0f, 2.0f, 2.0f), vector3(-5.0f, 0.0f, 7.0f)));
    this->server->AttachBlockade(box);
    this->server->AttachBlockade(sphere);

    this->recording->Log().Clear();
    this->server->RenderDebug();
    const std::vector<DrawnShape> shapes = this->Drawn();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].type, nGfxServer2::Box);
    ExpectColor(shapes[0], 1.0f, 0.2f, 0.2f, 0.3f);
    ExpectAt(shapes[0], vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(shapes[1].type, nGfxServer2::Sphere);
    ExpectColor(shapes[1], 0.2f, 1.0f, 0.2f, 0.3f);
    ExpectAt(shapes[1], vector3(-5.0f, 0.0f, 7.0f));
    EXPECT_FALSE(this->recording->Get()->InBeginShapes());
    // RenderDebug only queues its text, which reaches the device here, so the flush has to come
    // before the count.
    this->recording->Get()->DrawTextBuffer();
    EXPECT_EQ(this->TextDraws(), 1) << "the statistics text";

    // without debug flag 8 nothing is drawn, neither shapes nor text
    this->debugManager->SetDebugFlag(8, false);
    this->recording->Log().Clear();
    this->server->RenderDebug();
    this->recording->Get()->DrawTextBuffer();
    EXPECT_TRUE(this->Drawn().empty());
    EXPECT_EQ(this->TextDraws(), 0);

    this->server->RemoveBlockade(box);
    this->server->RemoveBlockade(sphere);
}

TEST_F(NavigationDebugTest, OpenListIsDrawnWhileTheSearchHoldsABuffer)
{
    Ptr<Navigation::Map> map = GridMap(10, 10);
    Ptr<Navigation::PathFinder> finder = Navigation::PathFinder::Create();
    // The finder is driven by hand and never enters the server's queue. Setup leaves it pending;
    // the first Run takes the buffer.
    finder->Setup(map, vector3(0.0f, 0.0f, 0.0f), vector3(9.0f, 0.0f, 9.0f));

    // pending: no buffer, nothing drawn
    this->recording->Log().Clear();
    finder->RenderDebug();
    EXPECT_TRUE(this->Drawn().empty());

    // one step expands the corner: its three neighbours are open, ordered by total cost
    ASSERT_EQ(finder->Run(1), 1);
    this->recording->Log().Clear();
    finder->RenderDebug();
    const std::vector<DrawnShape> shapes = this->Drawn();
    // Total cost is the way so far plus the heuristic: 1 + 12.40 = 13.40 for the two side nodes,
    // 1.41 + 11.31 = 12.73 for the diagonal one, so the diagonal sorts last.
    ASSERT_EQ(shapes.size(), 3u);
    // heuristics: start 9 * 1.4142136; (1, 0) and (0, 1) 8 * 1.4142136 + 1 + 0.09 (off the line); (1, 1) 8 * 1.4142136
    const float start = 9.0f * 1.4142136f;
    // The share of the start heuristic that is left sets the colour. Side nodes: 12.4037 / 12.7279
    // = 0.9745, so red 0.0255 and blue 0.9745. Diagonal: 11.3137 / 12.7279 = 0.8889, so red 0.1111
    // and blue 0.8889.
    const float side = (8.0f * 1.4142136f + 1.0f + 0.09f) / start;
    const float diagonal = (8.0f * 1.4142136f) / start;
    for (const DrawnShape& s : shapes)
    {
        EXPECT_EQ(s.type, nGfxServer2::Box);
        EXPECT_FLOAT_EQ(s.at.y, 0.1f);
        const bool isDiagonal = (1.0f == s.at.x) && (1.0f == s.at.z);
        const float c = isDiagonal ? diagonal : side;
        ExpectColor(s, 1.0f - c, 0.0f, c, 1.0f);
    }
    // the entry with the smallest total cost, the diagonal, sits at the end of the open list
    ExpectAt(shapes[2], vector3(1.0f, 0.1f, 1.0f));

    // completed: the buffer went back, nothing drawn
    while (finder->GetState() != Navigation::PathFinder::Completed)
    {
        finder->Run(100);
    }
    this->recording->Log().Clear();
    finder->RenderDebug();
    EXPECT_TRUE(this->Drawn().empty());
}

TEST_F(NavigationDebugTest, StatisticsTextShowsTheMaximaAfterTheFrameReset)
{
    Ptr<Navigation::Map> map = GridMap(10, 10);
    this->server->SetMap(map);
    Ptr<Navigation::Path3D> path = this->server->MakePath(vector3(0.0f, 0.0f, 0.0f), vector3(9.0f, 0.0f, 9.0f));
    this->server->Trigger();
    // Read before the reset, which sets the frame's counters to 0 and keeps the maxima. Only one
    // frame has run, so this count is also the maximum.
    const int steps = this->server->GetStepsDone();
    ASSERT_GT(steps, 0);
    this->server->ResetFrameStatistics();

    nString memory;
    memory.Format("%.2f", (double)this->server->GetMemorySize() / 1048576.0);
    // The text is compared character by character, so a change to the labels in GetDebugText has
    // to be made here too. The queue maximum is 1 for the single path requested above.
    const std::string expected = "Tasks in queue: 0 / max: 1\nTasks triggered: 0 / max: 1\nSteps done: 0 / " + std::to_string(steps) +
                                 "\nTotal Rquests:1\nMemory Usage: " + memory.Get() + "MB";
    EXPECT_EQ(std::string(this->server->GetDebugText().Get()), expected);
    this->server->RemovePath(path);
}
