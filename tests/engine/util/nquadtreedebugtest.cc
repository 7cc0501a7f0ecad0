//------------------------------------------------------------------------------
//  tests/engine/util/nquadtreedebugtest.cc
//
//  The quad tree's debug rendering through the graphics server's shapes,
//  read back from the recording device's log.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "support/bbox.h"
#include "support/recordinggfx.h"
#include "util/nquadtree.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using TestSupport::Box;

/// an element that records the clip status handed to each of its hooks
class HookElement : public nQuadTree::Element
{
public:
    void OnVisit(const matrix44&, bbox3::ClipStatus clipStatus) override { this->visits.push_back(clipStatus); }
    void OnRenderDebug(const matrix44&, bbox3::ClipStatus clipStatus) override
    {
        this->debugVisits.push_back(clipStatus);
    }

    std::vector<bbox3::ClipStatus> visits;
    std::vector<bbox3::ClipStatus> debugVisits;
};

// Maps x 0..4, y 0..2 and z 0..4 of the 8 x 2 x 8 tree onto the clip cube:
// the leaves of the quarter at the origin are inside, the leaves touching
// x = 4 or z = 4 from beyond are clipped, the rest are outside.
const matrix44 ViewProjection(0.5f, 0, 0, 0,
                              0, 1, 0, 0,
                              0, 0, 0.5f, 0,
                              -1, -1, -1, 1);

class QuadTreeDebugTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->recording = std::make_unique<RecordingGfx>(&this->kernel);
        ASSERT_TRUE(this->recording->Open());
        this->gfx = this->recording->Get();
        this->tree.Initialize(3, Box(0, 0, 0, 8, 2, 8));
    }

    nKernelServer kernel;
    std::unique_ptr<RecordingGfx> recording;
    nGfxServer2* gfx = nullptr;
    nQuadTree tree;
};
} // namespace

TEST_F(QuadTreeDebugTest, DrawsVisibleLeavesRedInsideAndYellowClipped)
{
    struct LeafBox { float centerX; float centerZ; bool inside; };
    // depth first, children in the order (col, row), (col + 1, row), (col, row + 1), (col + 1, row + 1)
    const std::vector<LeafBox> expected = {
        { 1, 1, true }, { 3, 1, true }, { 1, 3, true }, { 3, 3, true },
        { 5, 1, false }, { 5, 3, false }, { 1, 5, false }, { 3, 5, false }, { 5, 5, false },
    };
    // with view and projection the identity, the uploaded model-view-projection is the model
    this->gfx->SetTransform(nGfxServer2::View, matrix44());
    this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
    this->recording->Log().Clear();
    this->tree.RenderDebug(ViewProjection);
    EXPECT_FALSE(this->gfx->InBeginShapes());

    // boxes scaled to the 2 × 2 × 2 leaves around their centres
    std::vector<std::string> drawn;
    for (const LeafBox& leaf : expected)
    {
        drawn.push_back(std::string(leaf.inside ? "0 1 0 0 0.2" : "0 1 1 0 0.2") + " at " + std::to_string((int)leaf.centerX) + " 1 " +
                        std::to_string((int)leaf.centerZ));
    }
    EXPECT_EQ(this->recording->DrawnShapes(true), drawn);
    EXPECT_EQ(this->recording->Log().Count("SetUniformMatrices(*, 2 0 0 0 0 2 0 0 0 0 2 0 *"), (int)expected.size());
}

TEST_F(QuadTreeDebugTest, HandsElementsTheirClipStatusThroughTheDebugHook)
{
    struct HookCase { const char* what; bbox3 box; std::vector<bbox3::ClipStatus> debugVisits; };
    const HookCase cases[] = {
        { "in the root", Box(3.5f, 0.5f, 3.5f, 4.5f, 1.5f, 4.5f), { bbox3::Clipped } },
        { "in a leaf inside", Box(2.5f, 0.5f, 2.5f, 3.5f, 1.5f, 3.5f), { bbox3::Inside } },
        { "in a leaf outside", Box(6.5f, 0.5f, 0.5f, 7.5f, 1.5f, 1.5f), {} },
    };
    for (const HookCase& c : cases)
    {
        HookElement elm;
        this->tree.AddElement(&elm, c.box);
        this->tree.RenderDebug(ViewProjection);
        EXPECT_EQ(elm.debugVisits, c.debugVisits) << c.what;
        EXPECT_TRUE(elm.visits.empty()) << c.what;
        this->tree.RemoveElement(&elm);
    }
}

TEST_F(QuadTreeDebugTest, NeedsAGraphicsServerOutsideAShapeBatch)
{
    this->gfx->BeginShapes();
    EXPECT_DEATH(this->tree.RenderDebug(ViewProjection), "!this->inBeginShapes");
    this->gfx->EndShapes();
    this->recording.reset();
    EXPECT_DEATH(this->tree.RenderDebug(ViewProjection), "Singleton");
}
