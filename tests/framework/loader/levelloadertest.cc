//------------------------------------------------------------------------------
//  tests/framework/loader/levelloadertest.cc
//
//  The cell tree of a level.
//------------------------------------------------------------------------------
#include "loader/levelloader.h"

#include <gtest/gtest.h>

namespace
{
/// count the cells below and including a cell, checking that each child lies in its quarter of the parent
int CheckCell(Graphics::Cell* cell, int level)
{
    const bbox3& box = cell->GetBox();
    EXPECT_TRUE(cell->GetTransform().GetPosition().IsEqual(box.Center(), 0.0001f));
    if (level == 4)
    {
        EXPECT_EQ(cell->GetNumChildCells(), 0);
        return 1;
    }
    EXPECT_EQ(cell->GetNumChildCells(), 4);
    int count = 1;
    vector3 center = box.Center();
    for (int i = 0; i < cell->GetNumChildCells(); i++)
    {
        Graphics::Cell* child = cell->GetChildCellAt(i);
        EXPECT_EQ(child->GetParentCell(), cell);
        const bbox3& childBox = child->GetBox();
        // child i: column bit 0 (x), row bit 1 (z), the full height kept
        EXPECT_FLOAT_EQ((i & 1) ? childBox.vmin.x : childBox.vmax.x, center.x);
        EXPECT_FLOAT_EQ((i & 2) ? childBox.vmin.z : childBox.vmax.z, center.z);
        EXPECT_FLOAT_EQ(childBox.vmin.y, box.vmin.y);
        EXPECT_FLOAT_EQ(childBox.vmax.y, box.vmax.y);
        count += CheckCell(child, level + 1);
    }
    return count;
}
} // namespace

TEST(LevelLoaderTest, TheCellTreeIsACompleteQuadTreeOfDepthFive)
{
    bbox3 box(vector3(10.0f, 0.0f, -20.0f), vector3(160.0f, 5000.0f, 320.0f));
    int numCells = 0;
    Ptr<Graphics::Cell> root = Loader::LevelLoader::CreateQuadTreeCells(5, box, numCells);
    EXPECT_EQ(numCells, 341);
    EXPECT_EQ(root->GetParentCell(), nullptr);
    EXPECT_TRUE(root->GetBox().vmin.IsEqual(box.vmin, 0.0f));
    EXPECT_TRUE(root->GetBox().vmax.IsEqual(box.vmax, 0.0f));
    EXPECT_EQ(CheckCell(root, 0), 341);

    // the leaves form a 16 x 16 grid: the last leaf of the last path is the far corner
    Graphics::Cell* leaf = root;
    while (leaf->GetNumChildCells() > 0)
    {
        leaf = leaf->GetChildCellAt(3);
    }
    EXPECT_FLOAT_EQ(leaf->GetBox().vmin.x, 170.0f - 320.0f / 16.0f);
    EXPECT_FLOAT_EQ(leaf->GetBox().vmin.z, 300.0f - 640.0f / 16.0f);
}
