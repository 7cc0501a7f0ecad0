//------------------------------------------------------------------------------
//  tests/foundation/mathlib/bbox3test.cc
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"
#include "mathtestutil.h"
#include "support/bbox.h"

#include <gtest/gtest.h>
#include <numbers>

namespace
{
using TestSupport::Box;

// Checks the axis-aligned box: how it is built and measured, how it grows, how it relates to other
// boxes, how it transforms, and how it is classified against a clip volume. Expected boxes are
// written as minimum x, y, z followed by maximum x, y, z. This helper compares the minimum corners
// first and the maximum corners only if those agree, and its failure message says which corner
// differed. Single boxes are tested directly, the relation and clip tests run over tables of
// cases.
testing::AssertionResult
SameBox(const bbox3& a, const bbox3& b, float tolerance = 1e-5f)
{
    testing::AssertionResult r = MathTest::Near(a.vmin, b.vmin, tolerance);
    if (!r) return r << " (minimum)";
    r = MathTest::Near(a.vmax, b.vmax, tolerance);
    if (!r) return r << " (maximum)";
    return r;
}
} // namespace

TEST(Bbox3Test, ConstructionAndMeasures)
{
    EXPECT_TRUE(SameBox(bbox3(), Box(0, 0, 0, 0, 0, 0), 0.0f));
    // The constructor takes the centre and the half sizes, not two corners: x runs from 1 - 0.5 to
    // 1 + 0.5.
    bbox3 b(vector3(1.0f, 2.0f, 3.0f), vector3(0.5f, 1.0f, 1.0f));
    EXPECT_TRUE(SameBox(b, Box(0.5f, 1.0f, 2.0f, 1.5f, 3.0f, 4.0f), 0.0f));
    EXPECT_TRUE(MathTest::Near(b.Center(), vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(MathTest::Near(b.Extents(), vector3(0.5f, 1.0f, 1.0f)));
    EXPECT_TRUE(MathTest::Near(b.Size(), vector3(1.0f, 2.0f, 2.0f)));
    // The diagonal of the size (1, 2, 2) is sqrt(1 + 4 + 4) = 3.
    EXPECT_FLOAT_EQ(b.DiagonalSize(), 3.0f);

    bbox3 c;
    c.Set(vector3(), vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(SameBox(c, Box(-1, -1, -1, 1, 1, 1), 0.0f));
}

TEST(Bbox3Test, ExtendGrowsAndEmptyExtendGivesZeroBox)
{
    // Starts from a box that is not zero, so the zero box below must come from the extend calls
    // and cannot be left over.
    bbox3 b = Box(5, 5, 5, 6, 6, 6);
    b.BeginExtend();
    b.EndExtend();
    EXPECT_TRUE(SameBox(b, Box(0, 0, 0, 0, 0, 0), 0.0f));

    b.BeginExtend();
    b.Extend(vector3(1.0f, -2.0f, 3.0f));
    b.EndExtend();
    // One point gives a box without volume whose minimum and maximum are both that point.
    EXPECT_TRUE(SameBox(b, Box(1, -2, 3, 1, -2, 3), 0.0f));

    b.BeginExtend();
    b.Extend(vector3(1.0f, -2.0f, 3.0f));
    b.Extend(-4.0f, 0.0f, 5.0f);
    // Extending by a box takes in both of its corners. Over the three calls the minimum is (-4,
    // -3, 3): x from the second point, y from this box, z from the first point. The maximum is (2,
    // 0, 5).
    b.Extend(Box(0, -3, 4, 2, -1, 4.5f));
    b.EndExtend();
    EXPECT_TRUE(SameBox(b, Box(-4, -3, 3, 2, 0, 5), 0.0f));
}

// Both flags describe other against the fixed box from 0 to 4. The containment is not symmetric:
// the box from -1 to 5 encloses the fixed one, so it intersects but is not contained.
struct BoxRelationCase { bbox3 other; bool contained; bool intersects; };

class Bbox3RelationTest : public testing::TestWithParam<BoxRelationCase> {};

TEST_P(Bbox3RelationTest, ContainsAndIntersects)
{
    const BoxRelationCase& c = GetParam();
    bbox3 box = Box(0, 0, 0, 4, 4, 4);
    EXPECT_EQ(box.Contains(c.other), c.contained);
    EXPECT_EQ(box.Intersects(c.other), c.intersects);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bbox3RelationTest, testing::Values(
    // an equal box is not contained: the minimum must be strictly greater
    BoxRelationCase{ Box(0, 0, 0, 4, 4, 4), false, true },
    // sharing only the maximum corner is contained
    BoxRelationCase{ Box(1, 1, 1, 4, 4, 4), true, true },
    BoxRelationCase{ Box(1, 1, 1, 2, 2, 2), true, true },
    BoxRelationCase{ Box(1, 0, 1, 2, 2, 2), false, true },
    BoxRelationCase{ Box(1, 1, 0, 2, 2, 2), false, true },
    BoxRelationCase{ Box(1, 1, 1, 2, 4.5f, 2), false, true },
    BoxRelationCase{ Box(-1, -1, -1, 5, 5, 5), false, true },
    // touching faces intersect
    BoxRelationCase{ Box(4, 0, 0, 6, 4, 4), false, true },
    BoxRelationCase{ Box(0, -2, 0, 4, 0, 4), false, true },
    // separated on one axis
    BoxRelationCase{ Box(4.5f, 0, 0, 6, 4, 4), false, false },
    BoxRelationCase{ Box(0, -3, 0, 4, -0.5f, 4), false, false },
    BoxRelationCase{ Box(1, 1, 5, 2, 2, 6), false, false }));

TEST(Bbox3Test, TransformBoundsTheTransformedCorners)
{
    bbox3 b = Box(0, 0, 0, 1, 2, 3);
    matrix44 m;
    m.RotateY(std::numbers::pi_v<float> / 2.0f);
    // Translating after the rotation keeps the shift itself from being turned. The z range 0 to 3
    // becomes x 10 to 13, and the x range 0 to 1 becomes z -1 to 0.
    m.Translate(vector3(10.0f, 0.0f, 0.0f));
    b.Transform(m);
    // RotateY(pi/2) maps (x, y, z) to (z, y, -x)
    EXPECT_TRUE(SameBox(b, Box(10, 0, -1, 13, 2, 0)));

    bbox3 square = Box(-1, 0, -1, 1, 1, 1);
    matrix44 turn;
    // An eighth turn puts the corners (±1, ±1) on the x and z axes at distance sqrt(2). The result
    // is the upright box around the turned square, so it is larger than the square; y stays 0 to
    // 1.
    turn.RotateY(std::numbers::pi_v<float> / 4.0f);
    square.Transform(turn);
    EXPECT_TRUE(SameBox(square, Box(-1.4142135f, 0, -1.4142135f, 1.4142135f, 1, 1.4142135f)));

    // coordinates beyond the extend start values still bound correctly
    bbox3 far = Box(2000000, 2000000, 2000000, 3000000, 3000000, 3000000);
    far.Transform(matrix44::identity);
    // Tolerance 0 is possible because whole numbers of this size are exact in float and the
    // identity adds no rounding.
    EXPECT_TRUE(SameBox(far, Box(2000000, 2000000, 2000000, 3000000, 3000000, 3000000), 0.0f));
}

TEST(Bbox3Test, ToMatrixMapsTheUnitCubeOntoTheBox)
{
    bbox3 b = Box(1, -2, 3, 5, 0, 4);
    // The unit cube is centred on the origin, so the matrix scales by the size (4, 2, 1) and moves
    // to the centre (3, -1, 3.5): for x, -0.5 * 4 + 3 = 1.
    matrix44 m = b.ToMatrix();
    EXPECT_TRUE(MathTest::Near(m.TransformPoint(vector3(-0.5f, -0.5f, -0.5f)), b.vmin));
    EXPECT_TRUE(MathTest::Near(m.TransformPoint(vector3(0.5f, 0.5f, 0.5f)), b.vmax));
    EXPECT_TRUE(MathTest::Near(m.TransformPoint(vector3()), b.Center()));
}

struct ClipCase { bbox3 box; bbox3::ClipStatus expected; };

class Bbox3ClipStatusTest : public testing::TestWithParam<ClipCase> {};

TEST_P(Bbox3ClipStatusTest, ClassifiesAgainstTheClipVolume)
{
    // scaling by 0.5 makes the view volume -2..2 on every axis
    matrix44 viewProjection;
    viewProjection.Scale(vector3(0.5f, 0.5f, 0.5f));
    // A corner at 2 lands on 1, exactly on the limit, and still counts as inside; this holds for z
    // at -2 as well, so z runs from -w to w like x and y. Box(3, -1, -1, 4, 1, 1) lands on x 1.5
    // to 2, with its corners all beyond the same side, and is Outside.
    EXPECT_EQ(GetParam().box.GetClipStatus(viewProjection), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bbox3ClipStatusTest, testing::Values(
    ClipCase{ Box(-1, -1, -1, 1, 1, 1), bbox3::Inside },
    ClipCase{ Box(-2, -2, -2, 2, 2, 2), bbox3::Inside },
    ClipCase{ Box(1, 1, 1, 3, 3, 3), bbox3::Clipped },
    // corners outside on different sides only: no common outcode bit
    ClipCase{ Box(-3, -3, -3, 3, 3, 3), bbox3::Clipped },
    ClipCase{ Box(3, -1, -1, 4, 1, 1), bbox3::Outside },
    ClipCase{ Box(-1, -5, -1, 1, -3, 1), bbox3::Outside },
    ClipCase{ Box(-1, -1, 2.5f, 1, 1, 3), bbox3::Outside }));
