//------------------------------------------------------------------------------
//  tests/framework/forest2/treeinstancetest.cc
//------------------------------------------------------------------------------
#include "forest2/treeinstance.h"
#include "forest2/treeserver.h"
#include "forestfixture.h"
#include "gfx2/nshaderstate.h"

#include <limits>
#include <vector>

namespace
{
/// the tree stands here; the camera moves along +x
const vector3 TreePos(250.0f, 0.0f, 250.0f);

class TreeInstanceTest : public ForestTest
{
protected:
    void SetUp() override
    {
        ForestTest::SetUp();
        // levels [0, 50), [50, 200) and the billboard [200, 2000)
        this->LodTree("oak", { 50.0f, 200.0f });
        this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)));
        this->instance = this->treeServer->CreateTreeInstance("trees/oak", "oak1", Placed(TreePos), "");
    }

    void TearDown() override
    {
        this->instance = nullptr;
        ForestTest::TearDown();
    }

    /// a tree frame at a tree time with the camera at a distance along +x
    void Frame(double time, float distance)
    {
        this->treeServer->SetTime(time);
        this->RenderInstance(this->instance, TreePos + vector3(distance, 0.0f, 0.0f));
    }

    /// a tree frame in which the instance is not rendered
    void SkipFrame()
    {
        this->treeServer->BeginRender();
        this->treeServer->EndRender();
    }

    Ptr<Forest2::TreeInstance> instance;
};

TEST_F(TreeInstanceTest, TheFirstRenderSwitchesAtOnceAndAttachesTheLevelsNode)
{
    this->Frame(0.0, 10.0f);
    EXPECT_EQ(this->instance->GetCurLodIndex(), 0);
    EXPECT_EQ(this->instance->GetCurLodAlpha(), 1.0f);
    EXPECT_FALSE(this->instance->IsTransitionActive());

    std::vector<nRenderContext*> attached = AttachedContexts();
    ASSERT_EQ(attached.size(), 1u);
    nRenderContext* context = attached[0];
    EXPECT_EQ(context, &this->instance->GetCurRenderContext());
    EXPECT_EQ(context->GetRootNode(), this->instance->GetTree()->GetLODs()[0]->GetNode());
    EXPECT_TRUE(context->GetTransform().GetPosition().IsEqual(TreePos, 0.0f));
    EXPECT_FALSE(context->GetFlag(nRenderContext::DoOcclusionQuery));
    EXPECT_EQ(context->GetShaderOverrides().GetArg(nShaderState::Intensity1).GetFloat(), 1.0f);
    // the point of interest (the origin) in model space
    const nFloat4& poi = context->GetShaderOverrides().GetArg(nShaderState::PointOfInterest).GetFloat4();
    EXPECT_EQ(std::vector<float>({ poi.x, poi.y, poi.z, poi.w }), std::vector<float>({ -250.0f, 0.0f, -250.0f, 1.0f }));
}

TEST_F(TreeInstanceTest, ADistanceOnAThresholdBelongsToTheFartherLevel)
{
    for (const auto& [distance, lod] : std::vector<std::pair<float, int>>{ { 49.5f, 0 }, { 50.0f, 1 }, { 200.0f, 2 } })
    {
        this->SkipFrame();
        this->Frame(0.0, distance);
        EXPECT_EQ(this->instance->GetCurLodIndex(), lod) << "distance " << distance;
        EXPECT_FALSE(this->instance->IsTransitionActive());
    }
}

TEST_F(TreeInstanceTest, ALevelChangeCrossFadesOverOneSecond)
{
    this->Frame(10.0, 10.0f);
    this->Frame(10.0, 100.0f);
    ASSERT_TRUE(this->instance->IsTransitionActive());
    EXPECT_EQ(this->instance->GetCurLodIndex(), 0);
    EXPECT_EQ(this->instance->GetDstLodIndex(), 1);
    EXPECT_EQ(this->instance->GetDstLodAlpha(), 0.0f);

    struct Step
    {
        double t;
        float curAlpha;
        float dstAlpha;
    };
    // the new level fades in until 0.6667 s, the old one out from 0.3334 s
    for (const Step& step : { Step{ 0.2, 1.0f, 0.2f / 0.6667f }, Step{ 0.5, 1.0f - (0.5f - 0.3334f) / 0.6667f, 0.5f / 0.6667f },
                              Step{ 0.9, 1.0f - (0.9f - 0.3334f) / 0.6667f, 1.0f } })
    {
        this->Frame(10.0 + step.t, 100.0f);
        ASSERT_TRUE(this->instance->IsTransitionActive()) << step.t;
        EXPECT_NEAR(this->instance->GetCurLodAlpha(), step.curAlpha, 1e-5f) << step.t;
        EXPECT_NEAR(this->instance->GetDstLodAlpha(), step.dstAlpha, 1e-5f) << step.t;
        // both levels are drawn while fading, each with its alpha
        std::vector<nRenderContext*> attached = AttachedContexts();
        ASSERT_EQ(attached.size(), 2u);
        EXPECT_NEAR(attached[1]->GetShaderOverrides().GetArg(nShaderState::Intensity1).GetFloat(), step.dstAlpha, 1e-5f);
    }
    this->Frame(11.1, 100.0f);
    EXPECT_FALSE(this->instance->IsTransitionActive());
    EXPECT_EQ(this->instance->GetCurLodIndex(), 1);
    EXPECT_EQ(this->instance->GetCurLodAlpha(), 1.0f);
    EXPECT_EQ(AttachedContexts().size(), 1u);
}

TEST_F(TreeInstanceTest, ACameraJumpDuringAFadeWaitsForItsEnd)
{
    this->Frame(0.0, 10.0f);
    this->Frame(0.0, 100.0f);
    // back near: the running fade to level 1 goes on
    this->Frame(0.5, 10.0f);
    EXPECT_EQ(this->instance->GetDstLodIndex(), 1);
    this->Frame(1.1, 10.0f);
    EXPECT_EQ(this->instance->GetCurLodIndex(), 1);
    EXPECT_FALSE(this->instance->IsTransitionActive());
    // the next frame sees the distance and fades back
    this->Frame(1.2, 10.0f);
    EXPECT_EQ(this->instance->GetDstLodIndex(), 0);
}

TEST_F(TreeInstanceTest, AnInstanceNotRenderedInThePreviousFrameSwitchesAtOnce)
{
    this->Frame(0.0, 10.0f);
    this->SkipFrame();
    this->Frame(0.0, 300.0f);
    EXPECT_FALSE(this->instance->IsTransitionActive());
    EXPECT_EQ(this->instance->GetCurLodIndex(), 2);
}

TEST_F(TreeInstanceTest, BeyondTheLastRangeTheBillboardStaysWithoutFading)
{
    // the fault mended here: beyond 2000 every frame without a fade started one from the billboard to itself
    this->Frame(0.0, 2500.0f);
    EXPECT_EQ(this->instance->GetCurLodIndex(), 2);
    for (double t : { 0.1, 0.6, 1.2, 2.5 })
    {
        this->Frame(t, 2500.0f);
        EXPECT_FALSE(this->instance->IsTransitionActive()) << t;
        int lodIndex;
        float alpha, scale;
        this->instance->GetBillboardInfo(lodIndex, alpha, scale);
        EXPECT_EQ(lodIndex, 2);
        EXPECT_EQ(alpha, 1.0f);
        EXPECT_EQ(scale, 1.0f);
        // handed to the billboard renderer once
        EXPECT_EQ(Forest2::TreeBillboardRenderer::Instance()->GetEntries().Size(), 1);
    }
    // from the billboard toward a nearer level a fade starts as usual
    this->Frame(3.0, 100.0f);
    EXPECT_EQ(this->instance->GetDstLodIndex(), 1);
}

/// a transform at the tree's place whose y and z rows have the given lengths
matrix44
RowScaled(float y, float z)
{
    matrix44 m;
    m.m[1][1] = y;
    m.m[2][2] = z;
    m.Translate(TreePos);
    return m;
}

TEST_F(TreeInstanceTest, AScaleWithinFiveHundredthsTakesTheFirstRowsLength)
{
    for (const auto& [y, z] : std::vector<std::pair<float, float>>{ { 0.951f, 1.0f }, { 1.0f, 1.049f }, { 1.03f, 0.97f } })
    {
        this->instance->SetTransform(RowScaled(y, z));
        EXPECT_EQ(this->instance->GetScale(), 1.0f) << y << " " << z;
    }
}

/// RowScaled with one element replaced
matrix44
WithElement(int row, int col, float value)
{
    matrix44 m = RowScaled(1.0f, 1.0f);
    m.m[row][col] = value;
    return m;
}

TEST_F(TreeInstanceTest, ATransformThatCannotPlaceATreeIsRefusedAndChangesNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        matrix44 transform;
        const char* problem;
    } cases[] = {
        { "y shorter", RowScaled(0.94f, 1.0f), "non-uniform scale" },
        { "z longer", RowScaled(1.0f, 1.06f), "non-uniform scale" },
        { "x not a number", WithElement(0, 0, nan), "a transform that is not a number" },
        // the axes alone would pass: a position that is not a number
        { "position not a number", WithElement(3, 1, nan), "a transform that is not a number" },
        { "position infinite", WithElement(3, 0, std::numeric_limits<float>::infinity()),
          "a transform that is not a number" },
    };
    const bbox3 box = this->instance->GetGlobalBox();
    for (const auto& c : cases)
    {
        ASSERT_NE(Forest2::TreeInstance::CheckTransform(c.transform), nullptr) << c.name;
        EXPECT_STREQ(Forest2::TreeInstance::CheckTransform(c.transform), c.problem) << c.name;
        EXPECT_FALSE(this->instance->SetTransform(c.transform)) << c.name;
        EXPECT_TRUE(this->instance->GetTransform().GetPosition().IsEqual(TreePos, 0.0f)) << c.name;
        EXPECT_TRUE(this->instance->GetGlobalBox().vmin.IsEqual(box.vmin, 0.0f)) << c.name;
        EXPECT_EQ(this->instance->GetScale(), 1.0f) << c.name;

        // the tree server places no tree with it
        EXPECT_FALSE(this->treeServer->CreateTreeInstance("trees/oak", "oak2", c.transform, "").isvalid()) << c.name;
        EXPECT_FALSE(this->treeServer->HasTreeInstance("oak2")) << c.name;
    }
    EXPECT_EQ(Forest2::TreeInstance::CheckTransform(RowScaled(1.0f, 1.0f)), nullptr);
}
} // namespace
