//------------------------------------------------------------------------------
//  tests/engine/util/nquadtreedebugtest.cc
//
//  The quad tree's debug rendering through the graphics server's shapes.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"
#include "support/bbox.h"
#include "util/nquadtree.h"

#include <gtest/gtest.h>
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
        this->gfx = static_cast<nGfxServer2*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->tree.Initialize(3, Box(0, 0, 0, 8, 2, 8));
    }

    nKernelServer kernel;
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
    this->tree.RenderDebug(ViewProjection);
    EXPECT_FALSE(this->gfx->InBeginShapes());

    ASSERT_EQ(this->gfx->GetNumDrawnShapes(), (int)expected.size());
    for (int i = 0; i < (int)expected.size(); i++)
    {
        const nGfxServer2::DrawnShape& shape = this->gfx->GetDrawnShape(i);
        const LeafBox& leaf = expected[i];
        EXPECT_EQ(shape.type, nGfxServer2::Box);
        const matrix44 model(2, 0, 0, 0,
                             0, 2, 0, 0,
                             0, 0, 2, 0,
                             leaf.centerX, 1, leaf.centerZ, 1);
        EXPECT_EQ(shape.model, model) << "shape " << i;
        EXPECT_EQ(shape.color.x, 1.0f);
        EXPECT_EQ(shape.color.y, leaf.inside ? 0.0f : 1.0f) << "shape " << i;
        EXPECT_EQ(shape.color.z, 0.0f);
        EXPECT_EQ(shape.color.w, 0.2f);
    }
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
    this->gfx->Release();
    EXPECT_DEATH(this->tree.RenderDebug(ViewProjection), "Singleton");
}
