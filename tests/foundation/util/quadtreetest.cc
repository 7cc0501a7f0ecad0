//------------------------------------------------------------------------------
//  tests/foundation/util/quadtreetest.cc
//------------------------------------------------------------------------------
#include "util/quadtree.h"

#include <gtest/gtest.h>

namespace
{
bbox3
Box(const vector3& vmin, const vector3& vmax)
{
    bbox3 box;
    box.vmin = vmin;
    box.vmax = vmax;
    return box;
}

/// the 500 x 10000 x 500 box of depth 2
class QuadTreeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Depth 2 means the root and one level of four children, each 250 wide in x and z and of
        // full height.
        this->tree.Setup(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)), 2);
        for (int i = 0; i < this->tree.GetNumNodes(); i++)
        {
            // Each node stores its own index as its element, so Find() can tell which node was
            // chosen.
            this->tree.GetNodeByIndex(i).SetElement(i);
        }
    }

    /// the element of the node that contains a box, -1 for none
    int Find(const bbox3& box)
    {
        // The search returns null when not even the root contains the box.
        Util::QuadTree<int>::Node* node = this->tree.FindContainmentNode(box);
        return node ? node->GetElement() : -1;
    }

    Util::QuadTree<int> tree;
};

TEST_F(QuadTreeTest, NodesOfAllLevelsLieInOneArrayByLevelRowAndColumn)
{
    ASSERT_EQ(this->tree.GetNumNodes(), 5);
    // Three levels hold 1 + 4 + 16 = 21 nodes.
    EXPECT_EQ(Util::QuadTree<int>::GetNumNodes(3), 21);
    struct Expected
    {
        int index;
        int col;
        int row;
        vector3 vmin;
        vector3 vmax;
    };
    for (const Expected& e : { Expected{ 0, 0, 0, vector3(0, -5000, 0), vector3(500, 5000, 500) },
                               Expected{ 1, 0, 0, vector3(0, -5000, 0), vector3(250, 5000, 250) },
                               Expected{ 2, 1, 0, vector3(250, -5000, 0), vector3(500, 5000, 250) },
                               Expected{ 3, 0, 1, vector3(0, -5000, 250), vector3(250, 5000, 500) },
                               Expected{ 4, 1, 1, vector3(250, -5000, 250), vector3(500, 5000, 500) } })
    {
        const Util::QuadTree<int>::Node& node = this->tree.GetNodeByIndex(e.index);
        EXPECT_EQ(node.Level(), e.index == 0 ? 0 : 1);
        EXPECT_EQ(node.Column(), e.col);
        EXPECT_EQ(node.Row(), e.row);
        EXPECT_TRUE(node.GetBoundingBox().vmin.IsEqual(e.vmin, 0.0f)) << "node " << e.index;
        EXPECT_TRUE(node.GetBoundingBox().vmax.IsEqual(e.vmax, 0.0f)) << "node " << e.index;
        if (e.index > 0)
        {
            // A level's nodes follow those of the levels above, row by row. On level 1, column 1
            // and row 1 give 1 + 1 * 2 + 1 = 4.
            EXPECT_EQ(this->tree.GetNodeIndex(1, (ushort)e.col, (ushort)e.row), e.index);
            // The children of the root come in the same order, so child 0 is node 1 and child 3 is
            // node 4.
            EXPECT_EQ(this->tree.GetNodeByIndex(0).GetChild(e.index - 1), &node);
            // Nodes on the deepest level have null children.
            EXPECT_EQ(node.GetChild(0), nullptr);
        }
    }
}

// A box is inside if its minimum is greater than the node's and its maximum is at most the node's.
// The deepest node that contains it wins, so a box that fits into no child goes to the parent.
TEST_F(QuadTreeTest, ContainmentIsStrictAtTheMinimumAndInclusiveAtTheMaximum)
{
    EXPECT_EQ(this->Find(Box(vector3(10, 0, 10), vector3(20, 5, 20))), 1);
    // across x = 250: the parent
    EXPECT_EQ(this->Find(Box(vector3(240, 0, 10), vector3(260, 5, 20))), 0);
    // starting on the border: the parent
    EXPECT_EQ(this->Find(Box(vector3(250, 0, 10), vector3(260, 5, 20))), 0);
    // ending on the border: the lower child
    EXPECT_EQ(this->Find(Box(vector3(240, 0, 10), vector3(250, 5, 20))), 1);
    // Beyond 250 in both x and z, so column 1 and row 1.
    EXPECT_EQ(this->Find(Box(vector3(300, 0, 300), vector3(310, 5, 310))), 4);
    // on the tree's minimum face or outside it: none
    EXPECT_EQ(this->Find(Box(vector3(0, 0, 10), vector3(20, 5, 20))), -1);
    EXPECT_EQ(this->Find(Box(vector3(600, 0, 10), vector3(620, 5, 20))), -1);
}

TEST(QuadTreeSizeTest, XAndZAreDividedSeparatelyAndTheHeightNever)
{
    Util::QuadTree<int> tree;
    // Depth 3 has 4 x 4 nodes on its deepest level: 1000 / 4 = 250 in x and 200 / 4 = 50 in z,
    // while the height stays 10.
    tree.Setup(Box(vector3(0.0f, 0.0f, 0.0f), vector3(1000.0f, 10.0f, 200.0f)), 3);
    EXPECT_TRUE(tree.GetBaseNodeSize().IsEqual(vector3(250.0f, 10.0f, 50.0f), 0.0f));
    // Column 3 and row 3 are the last on level 2, so the minimum lies at 3 * 250 = 750 and 3 * 50
    // = 150.
    const bbox3& deepest = tree.GetNodeByIndex(tree.GetNodeIndex(2, 3, 3)).GetBoundingBox();
    EXPECT_TRUE(deepest.vmin.IsEqual(vector3(750.0f, 0.0f, 150.0f), 0.0f));
    EXPECT_TRUE(deepest.vmax.IsEqual(vector3(1000.0f, 10.0f, 200.0f), 0.0f));
}

TEST(QuadTreeDeathTest, MisuseFails)
{
    Util::QuadTree<int> tree;
    EXPECT_DEATH(tree.Setup(Box(vector3(0, 0, 0), vector3(1, 1, 1)), 0), "depth > 0");
    tree.Setup(Box(vector3(0, 0, 0), vector3(1, 1, 1)), 2);
    // Level 1 has two columns, 0 and 1. Unchecked, column 2 of row 0 would give 1 + 0 * 2 + 2 = 3,
    // which is the valid but wrong node at column 0 of row 1.
    EXPECT_DEATH(tree.GetNodeIndex(1, 2, 0), "col < \\(1 << level\\)");
    EXPECT_DEATH(tree.GetNodeIndex(1, 0, 2), "row < \\(1 << level\\)");
}
} // namespace
