//------------------------------------------------------------------------------
//  tests/engine/util/nkdtreetest.cc
//------------------------------------------------------------------------------
#include "util/nkdtree.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
/// a tree over points, ids in insertion order
nKdTree
MakeTree(const std::vector<vector3>& points)
{
    // Clear, Insert and Build run in this order before the tree is queried; Build arranges the
    // inserted points into the node array that the tests inspect.
    nKdTree tree;
    tree.Clear();
    for (size_t i = 0; i < points.size(); i++)
    {
        // The id is the index into the vector, so a test can get from a result back to its point
        // with points[id].
        tree.Insert(points[i], (int32_t)i);
    }
    tree.Build();
    return tree;
}

/// seeded random points on a coarse lattice, so that equal coordinates occur
std::vector<vector3>
RandomPoints(int count, unsigned seed)
{
    // A fixed seed repeats the same points on each run, so a failure can be reproduced with the
    // same standard library.
    std::mt19937 rng(seed);
    // 81 steps per axis: x and z run from -10 to 10 in steps of 0.25, y only from -2 to 2 in steps
    // of 0.05.
    std::uniform_int_distribution<int> coord(-40, 40);
    std::vector<vector3> points;
    for (int i = 0; i < count; i++)
    {
        points.push_back(vector3(coord(rng) * 0.25f, coord(rng) * 0.05f, coord(rng) * 0.25f));
    }
    return points;
}

/// squared distance
float
Dist2(const vector3& a, const vector3& b)
{
    // Callers compare this with a squared limit, which saves the square root and its rounding.
    return (a - b).LengthSquared();
}
} // namespace

// Every query is answered twice, by the tree and by a plain loop over all points, and the two
// answers must agree for nearest point and range alike.
TEST(KdTreeTest, NearestAndRangeMatchBruteForce)
{
    // The small counts cover a lone root, a root with one child and a bottom level that is full
    // (3, 7) or just begun (2, 4).
    for (int count : { 1, 2, 3, 4, 7, 64, 500 })
    {
        const std::vector<vector3> points = RandomPoints(count, 17u + count);
        const nKdTree tree = MakeTree(points);
        // A seed other than that of the points keeps the queries from simply repeating the stored
        // positions.
        const std::vector<vector3> queries = RandomPoints(200, 99u + count);
        for (const vector3& q : queries)
        {
            for (float limit : { 0.5f, 3.0f, 100.0f })
            {
                // Starting at the squared limit with a strict comparison leaves out a point
                // exactly at the limit, as GetNearest does.
                float best = limit * limit;
                int expected = -1;
                for (size_t i = 0; i < points.size(); i++)
                {
                    if (Dist2(q, points[i]) < best)
                    {
                        best = Dist2(q, points[i]);
                        expected = (int)i;
                    }
                }
                // GetNearest takes the limit in this variable and overwrites it with the distance
                // found, so it gets a copy; limit itself is still needed for the range query.
                float maxDistance = limit;
                vector3 position;
                int32_t id = -1;
                const bool found = tree.GetNearest(q, maxDistance, position, id);
                ASSERT_EQ(found, expected != -1) << "count " << count;
                if (found)
                {
                    // ties may pick another point at the same distance
                    EXPECT_FLOAT_EQ(Dist2(q, points[id]), best);
                    EXPECT_FLOAT_EQ(maxDistance * maxDistance, best);
                    // Tolerance zero: the position handed back must be the inserted one,
                    // unchanged.
                    EXPECT_TRUE(position.IsEqual(points[id], 0.0f));
                }

                Util::Array<vector3> positions;
                Util::Array<int32_t> ids;
                const int numFound = tree.GetInRange(q, limit, positions, ids);
                EXPECT_EQ(numFound, ids.Size());
                std::vector<int32_t> got(ids.Begin(), ids.End());
                std::vector<int32_t> want;
                for (size_t i = 0; i < points.size(); i++)
                {
                    if (Dist2(q, points[i]) < limit * limit)
                    {
                        want.push_back((int32_t)i);
                    }
                }
                // The tree reports points in its own visiting order, while want is already
                // ascending because the loop above counts up.
                std::sort(got.begin(), got.end());
                EXPECT_EQ(got, want) << "count " << count;
            }
        }
    }
}

TEST(KdTreeTest, TreeIsLeftBalancedAndOrderedBySplit)
{
    const std::vector<vector3> points = RandomPoints(300, 5u);
    const nKdTree tree = MakeTree(points);
    const Util::FixedArray<nKdTree::Point>& nodes = tree.GetNodes();
    // Node 1 is the root and slot 0 holds no point, hence 301 entries for 300 points.
    ASSERT_EQ(nodes.Size(), 301);
    std::vector<int32_t> ids;
    for (int i = 1; i < nodes.Size(); i++)
    {
        ids.push_back(nodes[i].id);
        // The children of node i are 2i and 2i + 1, so a node whose 2i lies beyond the array is a
        // leaf and has axis -1. Here nodes 1 to 150 split and 151 to 300 are leaves.
        EXPECT_EQ(nodes[i].axis == -1, 2 * i >= nodes.Size()) << "node " << i;
    }
    // Sorted, the ids must read 0 to 299, which proves that no point was lost or stored twice.
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 300; i++)
    {
        ASSERT_EQ(ids[i], i);
    }

    // n = 4: two points left of the root, one right
    const nKdTree four = MakeTree({ vector3(0, 0, 0), vector3(1, 0, 0), vector3(2, 0, 0), vector3(3, 0, 0) });
    // Sorted by x the ids are 0, 1, 2, 3. Id 2 becomes the root with 0 and 1 on its left and 3 on
    // its right; on the left, 1 is the parent and 0 its left child in node 4.
    ASSERT_EQ(four.GetNodes().Size(), 5);
    EXPECT_EQ(four.GetNodes()[1].id, 2);
    EXPECT_EQ(four.GetNodes()[1].axis, 0);
    EXPECT_EQ(four.GetNodes()[2].id, 1);
    EXPECT_EQ(four.GetNodes()[3].id, 3);
    EXPECT_EQ(four.GetNodes()[4].id, 0);
}

TEST(KdTreeTest, SplitAxisComesFromTheCornerWalk)
{
    // the bounding box is widest in x, but (5, -1) replaces neither corner: low (0, 0), high (1, 2) -> y
    const nKdTree tree = MakeTree({ vector3(0, 0, 0), vector3(5, -1, 0), vector3(1, 2, 0) });
    EXPECT_EQ(tree.GetNodes()[1].axis, 1);
    // Along y the order is id 1 at -1, id 0 at 0 and id 2 at 2, so the middle point, id 0, is the
    // root.
    EXPECT_EQ(tree.GetNodes()[1].id, 0);
    // equal extents: the lower axis wins
    EXPECT_EQ(MakeTree({ vector3(0, 0, 0), vector3(1, 1, 0) }).GetNodes()[1].axis, 0);
    // x has no extent here and y ties with z, so y is taken.
    EXPECT_EQ(MakeTree({ vector3(0, 0, 0), vector3(0, 1, 1) }).GetNodes()[1].axis, 1);
}

TEST(KdTreeTest, LimitsAreStrictAndEdgeCasesHold)
{
    const nKdTree one = MakeTree({ vector3(1, 0, 0) });
    vector3 position;
    int32_t id = -1;
    float limit = 3.0f;
    // The distance is exactly 3, which is not below the limit.
    EXPECT_FALSE(one.GetNearest(vector3(4, 0, 0), limit, position, id));
    // Set again before each query because GetNearest may write to it.
    limit = 3.0f;
    EXPECT_TRUE(one.GetNearest(vector3(3.999f, 0, 0), limit, position, id));
    EXPECT_EQ(id, 0);
    EXPECT_NEAR(limit, 2.999f, 1e-5f);

    // equal distances: the first point visited (the root) wins over the one inserted first
    const nKdTree two = MakeTree({ vector3(-1, 0, 0), vector3(1, 0, 0) });
    limit = 3.0f;
    EXPECT_TRUE(two.GetNearest(vector3(0, 0, 0), limit, position, id));
    // With two points the root has only a left child, so id 1 at x = 1 is the root. Both points
    // are 1 away, and an equal distance does not replace the first hit.
    EXPECT_EQ(id, 1);

    // a point exactly at the radius is not in range
    Util::Array<vector3> positions;
    Util::Array<int32_t> ids;
    EXPECT_EQ(one.GetInRange(vector3(1, 0, 2), 2.0f, positions, ids), 0);

    // identical positions each get a slot and are all in range
    const nKdTree same = MakeTree({ vector3(1, 1, 1), vector3(1, 1, 1), vector3(1, 1, 1) });
    EXPECT_EQ(same.GetInRange(vector3(1, 1, 1), 0.1f, positions, ids), 3);

    // an empty tree finds nothing instead of reading node 1
    const nKdTree empty = MakeTree({});
    limit = 100.0f;
    EXPECT_FALSE(empty.GetNearest(vector3(0, 0, 0), limit, position, id));
    positions.Clear();
    EXPECT_EQ(empty.GetInRange(vector3(0, 0, 0), 100.0f, positions, ids), 0);
}
