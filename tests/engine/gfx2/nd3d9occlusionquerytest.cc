//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9occlusionquerytest.cc
//
//  Occlusion queries on the recording device: the call order of a batch,
//  results that are not ready, devices without occlusion queries, and the
//  next frame's batch.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9occlusionquery.h"
#include "support/printcapture.h"
#include "support/recordinggfx.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class D3D9OcclusionQueryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open());
        this->gfx = this->recording.Get();
        // The scene is begun on the device directly, so the tests can issue queries without the
        // server's own frame and scene calls.
        ASSERT_EQ(this->recording.Device()->BeginScene(), Gfx::Ok);
        this->query.reset(static_cast<nD3D9OcclusionQuery*>(this->gfx->NewOcclusionQuery()));
        // Creating the display and the scene also leaves calls in the log. Clearing it lets a test
        // compare the calls of the query alone.
        this->recording.Log().Clear();
    }

    /// one batch of a query per record
    void Batch(int numRecords)
    {
        // Begin clears the results of the previous batch, and shapes are only accepted until End.
        this->query->Begin();
        for (int i = 0; i < numRecords; i++)
        {
            matrix44 model;
            model.Translate(vector3((float)i, 0, 0));
            // The address of the record is the user data that identifies the shape later. There
            // are four records, so a batch may not ask for more.
            this->query->AddShapeQuery(nGfxServer2::Box, model, &this->records[i]);
        }
        this->query->End();
    }

    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    nD3D9Server* gfx = nullptr;
    // Declared after the recording so that it is destroyed first: its destructor still has to
    // reach the server to unbind the shader.
    std::unique_ptr<nD3D9OcclusionQuery> query;
    int records[4] = {};
};
} // namespace

TEST_F(D3D9OcclusionQueryTest, EachShapeIsDrawnInsideItsQueryWithTheOcclusionShader)
{
    // The capture has to exist before the first batch, since the shader is loaded in the first
    // Begin.
    PrintCapture capture;
    this->Batch(2);
    std::string why;
    // One effect pass spans the whole batch, while each shape gets its own query around its draw.
    // The changed matrix has to be committed before every draw because the pass is already open;
    // otherwise a shape would be drawn with the parameters of an earlier one.
    EXPECT_TRUE(this->recording.Log().Matches({ "EffectBegin(0)", "EffectBeginPass(0)",
                                                "CreateQuery(9) -> query*", "Issue(query*, 0x2)", "EffectCommitChanges()", "DrawIndexedPrimitive(4, *)", "Issue(query*, 0x1)",
                                                "CreateQuery(9) -> query*", "Issue(query*, 0x2)", "EffectCommitChanges()", "DrawIndexedPrimitive(4, *)", "Issue(query*, 0x1)",
                                                "EffectEndPass()", "EffectEnd()" }, &why)) << why << "\n" << this->recording.Log().ToString();
    ASSERT_EQ(this->query->GetNumQueries(), 2);
    EXPECT_EQ(this->query->GetUserData(0), &this->records[0]);
    EXPECT_EQ(this->query->GetUserData(1), &this->records[1]) << "user data keeps the whole pointer";
    EXPECT_TRUE(capture.Contains("Loading shader 'shaders:occlusionquery.fx'"));

    capture.Clear();
    this->Batch(1);
    EXPECT_FALSE(capture.Contains("Loading shader")) << "the first Begin loads the shader, later ones reuse it";
    EXPECT_EQ(this->query->GetNumQueries(), 1) << "the next Begin clears the last batch";
    this->query->Clear();
    EXPECT_EQ(this->query->GetNumQueries(), 0);
}

TEST_F(D3D9OcclusionQueryTest, OnlyAReadyResultWithoutPixelsCountsAsOccluded)
{
    Gfx::RecordingDevice::Script& script = this->recording.Device()->GetScript();
    // Each query answers its first poll as not ready and gives its result from the second poll on.
    script.queryBusyPolls = 1;
    this->query->Begin();
    // The pixel count is scripted before each shape, so the first query sees 0 pixels and the
    // second 7.
    script.occlusionPixels = 0;
    this->query->AddShapeQuery(nGfxServer2::Box, matrix44(), nullptr);
    script.occlusionPixels = 7;
    this->query->AddShapeQuery(nGfxServer2::Box, matrix44(), nullptr);
    this->query->End();
    this->recording.Log().Clear();
    // Reading the status does not wait. Treating an unfinished query as visible may cost a
    // needless draw, but never hides an object that can be seen.
    EXPECT_FALSE(this->query->GetOcclusionStatus(0)) << "not ready yet: visible";
    EXPECT_TRUE(this->query->GetOcclusionStatus(0)) << "ready with no pixels: occluded";
    // This is the first poll of the second query, so it is visible for want of a result; only the
    // next line tests the pixel count.
    EXPECT_FALSE(this->query->GetOcclusionStatus(1));
    EXPECT_FALSE(this->query->GetOcclusionStatus(1)) << "ready with pixels: visible";
    EXPECT_EQ(this->recording.Log().Count("GetData(query*, 4, 0x0)"), 4) << "results are asked for without a flush";
}

TEST_F(D3D9OcclusionQueryTest, WithoutDeviceQueriesEveryShapeStaysVisible)
{
    // The script is changed after the display was opened, so it is creating the query object that
    // fails.
    this->recording.Device()->GetScript().occlusionNotAvailable = true;
    this->Batch(3);
    // The entries are kept even without device queries, so indices and user data still match the
    // shapes that were added.
    ASSERT_EQ(this->query->GetNumQueries(), 3);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_FALSE(this->query->GetOcclusionStatus(i)) << i;
        EXPECT_EQ(this->query->GetUserData(i), &this->records[i]);
    }
    EXPECT_EQ(this->recording.Log().Count("DrawIndexedPrimitive(*"), 0) << "no query, no draw";
    EXPECT_EQ(this->recording.Log().Count("GetData(*"), 0);
}

TEST_F(D3D9OcclusionQueryTest, DestroyingTheQueryUnbindsItsShaderFromTheServer)
{
    // else the server would hold the shader's last reference while the display unloads it
    this->Batch(1);
    // The shader stays set in the server after End; it is the destructor that removes it.
    EXPECT_NE(this->gfx->GetShader(), nullptr);
    this->query.reset();
    EXPECT_EQ(this->gfx->GetShader(), nullptr);
    // Closing the display here, with the query already gone, exercises the order that the binding
    // would otherwise disturb.
    this->gfx->CloseDisplay();
}

TEST_F(D3D9OcclusionQueryTest, CallsInTheWrongStateFail)
{
    EXPECT_DEATH(this->query->End(), "this->inBegin");
    EXPECT_DEATH(this->query->AddShapeQuery(nGfxServer2::Box, matrix44(), nullptr), "this->inBegin");
    this->query->Begin();
    EXPECT_DEATH(this->query->Begin(), "!this->inBegin");
    // Results cannot be read while a batch is open, not even their number.
    EXPECT_DEATH(this->query->GetNumQueries(), "!this->inBegin");
    this->query->End();
    // A batch without shapes is valid and leaves no queries.
    EXPECT_EQ(this->query->GetNumQueries(), 0);
}

TEST(OcclusionQueryTest, TheBaseReportsNothingOccluded)
{
    nOcclusionQuery query;
    query.Begin();
    int record = 0;
    query.AddShapeQuery(nGfxServer2::Sphere, matrix44(), &record);
    query.End();
    // The base class accepts the same calls but stores nothing, so even the shape just added is
    // not counted. Index 0 then gives a null pointer and no occlusion, where callers can go on as
    // if all were visible.
    EXPECT_EQ(query.GetNumQueries(), 0);
    EXPECT_EQ(query.GetUserData(0), nullptr);
    EXPECT_FALSE(query.GetOcclusionStatus(0));
}
