//------------------------------------------------------------------------------
//  tests/engine/util/nquadtreetest.cc
//------------------------------------------------------------------------------
#include "util/nquadtree.h"
#include "support/bbox.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using TestSupport::Box;

/// the tree box of the examples: 8 x 2 x 8 from the origin
bbox3
TreeBox()
{
    // Depth 2 cuts this into four quarters of 4 x 2 x 4, depth 3 into sixteen leaves of 2 x 2 x 2.
    return Box(0, 0, 0, 8, 2, 8);
}

// Compares both corners with a small tolerance and prints the actual box on failure, since the
// bare condition would only report false.
void
ExpectBox(const bbox3& box, const bbox3& expected)
{
    EXPECT_TRUE(box.vmin.IsEqual(expected.vmin, 1e-5f) && box.vmax.IsEqual(expected.vmax, 1e-5f))
        << "(" << box.vmin.x << "," << box.vmin.y << "," << box.vmin.z << ")-("
        << box.vmax.x << "," << box.vmax.y << "," << box.vmax.z << ")";
}

/// an element that records the clip status of every visit
class RecordingElement : public nQuadTree::Element
{
public:
    // An element in a node outside the view is not called at all, so an empty list is the expected
    // result for it, and a second entry would reveal a double visit.
    void OnVisit(const matrix44&, bbox3::ClipStatus clipStatus) override
    {
        this->visits.push_back(clipStatus);
    }

    std::vector<bbox3::ClipStatus> visits;
};
} // namespace

TEST(QuadTreeTest, NodeCountsAndIndicesFollowTheLevels)
{
    struct DepthCase { uchar depth; int numNodes; };
    // Each level has four times the nodes of the one above: 1 + 4 + 16 = 21 for depth 3, and 341
    // for depth 5.
    for (DepthCase c : { DepthCase{ 1, 1 }, DepthCase{ 2, 5 }, DepthCase{ 3, 21 }, DepthCase{ 5, 341 } })
    {
        nQuadTree tree;
        tree.Initialize(c.depth, TreeBox());
        EXPECT_EQ(tree.GetNumNodes(), c.numNodes) << "depth " << (int)c.depth;
        EXPECT_EQ(tree.GetDepth(), c.depth);
    }

    nQuadTree tree;
    tree.Initialize(3, TreeBox());
    // Levels are stored one after the other and row by row: index = first index of the level + row
    // * 2^level + col. Level 2 starts at 5, so column 3, row 1 is 5 + 1 * 4 + 3 = 12.
    EXPECT_EQ(tree.GetNodeIndex(0, 0, 0), 0);
    EXPECT_EQ(tree.GetNodeIndex(1, 1, 1), 4);
    EXPECT_EQ(tree.GetNodeIndex(2, 0, 0), 5);
    EXPECT_EQ(tree.GetNodeIndex(2, 3, 1), 12);
    EXPECT_EQ(tree.GetNodeIndex(2, 3, 3), 20);
    // every node sits at the index computed from its own level, column and row
    for (int i = 0; i < tree.GetNumNodes(); i++)
    {
        const nQuadTree::Node& node = tree.GetNodeByIndex(i);
        EXPECT_EQ(tree.GetNodeIndex(node.Level(), node.Col(), node.Row()), i);
    }
}

TEST(QuadTreeTest, NodeBoxesSplitXAndZAndKeepTheHeight)
{
    nQuadTree tree;
    tree.Initialize(1, TreeBox());
    ExpectBox(tree.GetNodeByIndex(0).Box(), TreeBox());

    // Initialize on a tree already in use builds it anew with the new depth.
    tree.Initialize(3, TreeBox());
    ExpectBox(tree.GetNodeByIndex(0).Box(), TreeBox());
    ExpectBox(tree.GetNodeByIndex(tree.GetNodeIndex(1, 1, 0)).Box(), Box(4, 0, 0, 8, 2, 4));
    // Leaves are 2 wide, so column 1 covers x 2 to 4 and row 3 covers z 6 to 8; y keeps the full 0
    // to 2.
    ExpectBox(tree.GetNodeByIndex(tree.GetNodeIndex(2, 1, 3)).Box(), Box(2, 0, 6, 4, 2, 8));

    // a box away from the origin
    nQuadTree shifted;
    shifted.Initialize(2, Box(-10, 5, 20, 6, 7, 28));
    // x is halved at -2 and z at 24: column 0 is the lower half in x, row 1 the upper half in z.
    ExpectBox(shifted.GetNodeByIndex(shifted.GetNodeIndex(1, 0, 1)).Box(), Box(-10, 5, 24, -2, 7, 28));
}

// A node takes a box whose minimum lies strictly above its own and whose maximum is at most its
// own. A box starting at x = 2 therefore fits neither leaf beside that border and stays in their
// parent. The root takes whatever fits no child, even a box outside the tree.
TEST(QuadTreeTest, ElementsGoToTheSmallestContainingNode)
{
    struct PlacementCase { const char* what; bbox3 box; int level; int col; int row; };
    const PlacementCase cases[] = {
        { "inside one leaf", Box(2.5f, 0.5f, 6.5f, 3.5f, 1.5f, 7.5f), 2, 1, 3 },
        { "filling a leaf up to its maximum", Box(6.1f, 0.1f, 0.1f, 8, 2, 2), 2, 3, 0 },
        { "across two leaves", Box(1.5f, 0.5f, 0.5f, 2.5f, 1.5f, 1.5f), 1, 0, 0 },
        { "across the middle", Box(3.5f, 0.5f, 3.5f, 4.5f, 1.5f, 4.5f), 0, 0, 0 },
        { "touching the tree's minimum x", Box(0, 0.5f, 0.5f, 1, 1.5f, 1.5f), 0, 0, 0 },
        { "touching the tree's minimum y", Box(0.5f, 0, 0.5f, 1, 1.5f, 1.5f), 0, 0, 0 },
        { "starting on a leaf border", Box(2, 0.5f, 0.5f, 3, 1.5f, 1.5f), 1, 0, 0 },
        { "outside the tree", Box(10, 0.5f, 10, 11, 1.5f, 11), 0, 0, 0 },
    };
    nQuadTree tree;
    tree.Initialize(3, TreeBox());
    for (const PlacementCase& c : cases)
    {
        RecordingElement elm;
        tree.AddElement(&elm, c.box);
        // Stops the test here on failure, because the next lines dereference the node.
        ASSERT_NE(elm.GetNode(), nullptr) << c.what;
        EXPECT_EQ(elm.GetNode()->Level(), c.level) << c.what;
        EXPECT_EQ(elm.GetNode()->Col(), c.col) << c.what;
        EXPECT_EQ(elm.GetNode()->Row(), c.row) << c.what;
        // The element dies at the end of this pass, and destroying one that is still linked is
        // fatal. Removal also has to clear its node pointer, as checked below.
        tree.RemoveElement(&elm);
        EXPECT_EQ(elm.GetNode(), nullptr);
        EXPECT_FALSE(elm.IsLinked());
    }
}

TEST(QuadTreeTest, UpdateMovesAnElement)
{
    nQuadTree tree;
    tree.Initialize(3, TreeBox());
    RecordingElement elm;
    tree.AddElement(&elm, Box(0.5f, 0.5f, 0.5f, 1.5f, 1.5f, 1.5f));
    EXPECT_EQ(elm.GetNode()->Level(), 2);
    // The new box straddles the centre at x = 4 and z = 4, so the element climbs from a leaf to
    // the root without being removed first.
    tree.UpdateElement(&elm, Box(3.5f, 0.5f, 3.5f, 4.5f, 1.5f, 4.5f));
    EXPECT_EQ(elm.GetNode()->Level(), 0);
    tree.RemoveElement(&elm);
}

// The view-projection maps x 0..4, y 0..2 and z 0..4 onto the clip cube
// -1..1: the quarter (level 1, 0, 0) is inside, the leaves beyond x or z 6
// are outside, the nodes between are clipped.
TEST(QuadTreeTest, VisitHandsElementsTheirNodesClipStatus)
{
    // Points are row vectors with the translation in the last row: x = 4 gives 4 * 0.5 - 1 = 1,
    // the edge of the cube, and x = 6 gives 2, beyond it.
    const matrix44 viewProjection(0.5f, 0, 0, 0,
                                  0, 1, 0, 0,
                                  0, 0, 0.5f, 0,
                                  -1, -1, -1, 1);
    struct VisitCase { const char* what; bbox3 box; std::vector<bbox3::ClipStatus> visits; };
    // The status belongs to the node, not to the element's box. The box at x 4.5 to 5.5 lies
    // beyond the view, but its leaf begins at x = 4 and touches the edge, so the element is still
    // visited as Clipped.
    const VisitCase cases[] = {
        { "in the root", Box(3.5f, 0.5f, 3.5f, 4.5f, 1.5f, 4.5f), { bbox3::Clipped } },
        { "in the inside quarter", Box(0.5f, 0.5f, 0.5f, 3.5f, 1.5f, 3.5f), { bbox3::Inside } },
        { "in a leaf of the inside quarter", Box(2.5f, 0.5f, 2.5f, 3.5f, 1.5f, 3.5f), { bbox3::Inside } },
        { "in a leaf touching the view's edge", Box(4.5f, 0.5f, 0.5f, 5.5f, 1.5f, 1.5f), { bbox3::Clipped } },
        { "in a leaf outside", Box(6.5f, 0.5f, 0.5f, 7.5f, 1.5f, 1.5f), {} },
        { "in a quarter touching the view's corner", Box(4.5f, 0.5f, 4.5f, 7.5f, 1.5f, 7.5f), { bbox3::Clipped } },
    };
    nQuadTree tree;
    tree.Initialize(3, TreeBox());
    for (const VisitCase& c : cases)
    {
        // A new element per case starts with an empty list, so only this visit is compared.
        RecordingElement elm;
        tree.AddElement(&elm, c.box);
        tree.Visit(viewProjection);
        EXPECT_EQ(elm.visits, c.visits) << c.what;
        tree.RemoveElement(&elm);
    }
}

TEST(QuadTreeTest, VisitCallsElementsOfANodeInListOrder)
{
    struct OrderElement : public nQuadTree::Element
    {
        OrderElement(std::vector<int>& o, int i) : order(o), id(i) {}
        void OnVisit(const matrix44&, bbox3::ClipStatus) override { this->order.push_back(this->id); }
        // A reference, so both elements append to one vector and their relative order can be seen;
        // the vector has to outlive them.
        std::vector<int>& order;
        int id;
    };
    std::vector<int> order;
    OrderElement a(order, 1);
    OrderElement b(order, 2);
    nQuadTree tree;
    tree.Initialize(2, TreeBox());
    // Strictly inside the first quarter, so both elements land in the same node.
    const bbox3 box = Box(1, 0.5f, 1, 2, 1.5f, 2);
    tree.AddElement(&a, box);
    tree.AddElement(&b, box);
    // Maps the whole tree to -0.5 to 0.3 in x and z and -0.5 to -0.3 in y, well inside the clip
    // cube, so nothing is culled.
    tree.Visit(matrix44(0.1f, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, 0.1f, 0, -0.5f, -0.5f, -0.5f, 1));
    EXPECT_EQ(order, (std::vector<int>{ 1, 2 }));
    tree.RemoveElement(&a);
    tree.RemoveElement(&b);
}

// Death test patterns are regular expressions matched against the failure output, so the
// parentheses of the asserted conditions are escaped.
TEST(QuadTreeDeathTest, PreconditionsStop)
{
    nQuadTree tree;
    EXPECT_DEATH(tree.Initialize(0, TreeBox()), "depth > 0");
    tree.Initialize(3, TreeBox());
    // Level 2 has the columns 0 to 3 and level 1 the rows 0 and 1, so 4 and 2 are the first values
    // out of range.
    EXPECT_DEATH(tree.GetNodeIndex(2, 4, 0), "\\(col >= 0\\) && \\(col < \\(1 << level\\)\\)");
    EXPECT_DEATH(tree.GetNodeIndex(2, -1, 0), "\\(col >= 0\\) && \\(col < \\(1 << level\\)\\)");
    EXPECT_DEATH(tree.GetNodeIndex(1, 0, 2), "\\(row >= 0\\) && \\(row < \\(1 << level\\)\\)");

    RecordingElement elm;
    EXPECT_DEATH(tree.RemoveElement(&elm), "elm && elm->IsLinked\\(\\)");
    EXPECT_DEATH(tree.AddElement(nullptr, TreeBox()), "elm && \\(!elm->IsLinked\\(\\)\\)");
    // Really links the element in this process; the statements inside EXPECT_DEATH run in a child
    // and leave nothing behind here.
    tree.AddElement(&elm, TreeBox());
    EXPECT_DEATH(tree.AddElement(&elm, TreeBox()), "elm && \\(!elm->IsLinked\\(\\)\\)");
    tree.RemoveElement(&elm);
    // The inner braces end the element's life while it is still in the tree, so its destructor is
    // what stops the child process.
    EXPECT_DEATH({ RecordingElement linked; tree.AddElement(&linked, TreeBox()); }, "!this->succ");
}
