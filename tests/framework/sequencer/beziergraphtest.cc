//------------------------------------------------------------------------------
//  tests/framework/sequencer/beziergraphtest.cc
//------------------------------------------------------------------------------
#include "sequencer/beziergraph.h"
#include "sequencer/cubicequationsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Sequencer::BezierCurve;
using Sequencer::BezierGraph;

// The coefficients are computed once all four points are in place, so that the polynomial
// evaluated later is the one of these points. The order is start point, start handle, end handle,
// end point.
Ptr<BezierCurve>
Spline(vector2 p0, vector2 p1, vector2 p2, vector2 p3)
{
    Ptr<BezierCurve> curve = BezierCurve::Create();
    curve->SetStartPoint(p0);
    curve->SetStartCP(p1);
    curve->SetEndCP(p2);
    curve->SetEndPoint(p3);
    curve->ComputeCoefficients();
    return curve;
}

// Splines join the graph in the order of the list, and the callers list them by rising frame. The
// rules before the first and after the last spline are given by name.
Ptr<BezierGraph>
Graph(std::initializer_list<Ptr<BezierCurve>> splines, const char* pre, const char* post)
{
    Ptr<BezierGraph> graph = BezierGraph::Create();
    for (const Ptr<BezierCurve>& s : splines)
    {
        graph->AddSpline(s);
    }
    graph->SetPreInfinity(pre);
    graph->SetPostInfinity(post);
    return graph;
}

/// the diagonal spline from (0,0) to (10,10) with control points on the diagonal
Ptr<BezierGraph>
Diagonal(const char* pre, const char* post)
{
    // x(t) and y(t) are the same polynomial here, so between 0 and 10 the value equals the frame.
    // Outside, the expected value of each mode can be worked out in the head.
    return Graph({ Spline({ 0, 0 }, { 2.5f, 2.5f }, { 7.5f, 7.5f }, { 10, 10 }) }, pre, post);
}

/// the values y(t) of the Bernstein form at every t in 0..1 where x(t) crosses the frame, by dense sampling
std::vector<double>
SampledValuesAt(const vector2 p[4], double frame)
{
    // Axis 0 gives x (the frame), any other axis gives y (the value). It works in double and
    // straight from the points, so it shares neither the coefficients nor the root solver of the
    // curve it is compared with.
    auto at = [&](double t, int axis) {
        const double u = 1.0 - t;
        auto c = [&](int i) { return axis ? (double)p[i].y : (double)p[i].x; };
        return u * u * u * c(0) + 3 * u * u * t * c(1) + 3 * u * t * t * c(2) + t * t * t * c(3);
    };
    std::vector<double> values;
    const int steps = 200000;
    for (int i = 0; i < steps; i++)
    {
        const double t0 = (double)i / steps;
        const double t1 = (double)(i + 1) / steps;
        const double x0 = at(t0, 0) - frame;
        const double x1 = at(t1, 0) - frame;
        // A step counts when it starts exactly on the frame or when the sign changes inside it. A
        // hit at the end of a step is left to the next step, which starts there, so it is counted
        // once; just the last step has no successor and must look at its own end.
        if ((x0 == 0.0) || (x0 * x1 < 0.0) || ((x1 == 0.0) && (i == steps - 1)))
        {
            // Linear interpolation inside the step: with x0 = -1 and x1 = 3 the crossing lies a
            // quarter of the way along. Equal x0 and x1 get here just when both are 0, and would
            // otherwise divide by zero.
            const double t = (x0 == x1) ? t1 : t0 + (t1 - t0) * (x0 / (x0 - x1));
            values.push_back(at(t, 1));
        }
    }
    return values;
}

struct InfinityCase
{
    const char* pre;
    const char* post;
    float frame;
    float expected;
};

class BezierGraphInfinityTest : public testing::TestWithParam<InfinityCase> {};

TEST_P(BezierGraphInfinityTest, ContinuesTheDiagonalSplineAsTheModeSays)
{
    const InfinityCase& c = GetParam();
    Ptr<BezierGraph> graph = Diagonal(c.pre, c.post);
    EXPECT_NEAR(graph->Evaluate(c.frame), c.expected, 1e-4) << c.pre << "/" << c.post << " at " << c.frame;
}

// One period is the graph's length, 10 frames. Cycle maps -2 to -2 + 10 = 8, and -12 to 8 as well
// after two periods. CycleWithOffset also takes off the rise of 10 for the period, 8 - 10 = -2.
// Oscillate reads frame 12 as 10 - 2 = 8, while 22 lies in the second period, which runs forwards
// again and gives 2. Linear goes on with the slope of 1.
INSTANTIATE_TEST_SUITE_P(Cases, BezierGraphInfinityTest, testing::Values(
    InfinityCase{ "Constant", "Constant", 5.0f, 5.0f },
    InfinityCase{ "Cycle", "Constant", -2.0f, 8.0f },
    InfinityCase{ "CycleWithOffset", "Constant", -2.0f, -2.0f },
    InfinityCase{ "Cycle", "Constant", -12.0f, 8.0f },
    InfinityCase{ "Constant", "Oscillate", 12.0f, 8.0f },   // the period next to the graph is mirrored
    InfinityCase{ "Constant", "Oscillate", 22.0f, 2.0f },
    InfinityCase{ "Constant", "Cycle", 13.0f, 3.0f },
    InfinityCase{ "Constant", "CycleWithOffset", 13.0f, 13.0f },
    InfinityCase{ "Constant", "Linear", 12.0f, 12.0f },
    InfinityCase{ "Linear", "Constant", -3.0f, -3.0f },
    InfinityCase{ "Constant", "Constant", 12.0f, 10.0f },
    InfinityCase{ "Constant", "Constant", -4.0f, 0.0f },
    // exactly at the ends the splines answer, not the rules
    InfinityCase{ "Cycle", "Oscillate", 0.0f, 0.0f },
    InfinityCase{ "Cycle", "Oscillate", 10.0f, 10.0f }));

TEST(BezierGraphTest, InfinityNamesCompareExactly)
{
    EXPECT_EQ(BezierGraph::StringToInfinity("Oscillate"), BezierGraph::Oscillate);
    EXPECT_EQ(BezierGraph::StringToInfinity("CycleWithOffset"), BezierGraph::CycleWithOffset);
    // The comparison is case-sensitive, and a name that matches no mode is not an error: it falls
    // back to Constant, as the empty name does.
    EXPECT_EQ(BezierGraph::StringToInfinity("cycle"), BezierGraph::Constant);
    EXPECT_EQ(BezierGraph::StringToInfinity(""), BezierGraph::Constant);
    EXPECT_STREQ(BezierGraph::InfinityToString(3).Get(), "Linear");
    // Numbers beyond either end of the modes get a name of their own, so a bad number can still be
    // printed.
    EXPECT_STREQ(BezierGraph::InfinityToString(5).Get(), "Unknown");
    EXPECT_STREQ(BezierGraph::InfinityToString(-1).Get(), "Unknown");
}

struct CurveCase
{
    const char* what;
    // In the order Spline takes them: start point, start handle, end handle, end point. The test
    // walks from the x of the first to the x of the last, so the first must be the smaller.
    vector2 points[4];
};

class BezierCurveSamplingTest : public testing::TestWithParam<CurveCase> {};

TEST_P(BezierCurveSamplingTest, ValueLiesOnTheCurveAtTheFrame)
{
    const CurveCase& c = GetParam();
    Ptr<BezierCurve> curve = Spline(c.points[0], c.points[1], c.points[2], c.points[3]);
    // A step of 0.25 is exact in binary, so the sum reaches 10 without drift and both end frames
    // are tested, 41 frames a curve.
    for (float frame = c.points[0].x; frame <= c.points[3].x; frame += 0.25f)
    {
        const float value = curve->Evaluate(frame);
        ASSERT_TRUE(std::isfinite(value)) << c.what << " at " << frame;
        const std::vector<double> expected = SampledValuesAt(c.points, frame);
        ASSERT_FALSE(expected.empty()) << c.what << " at " << frame;
        // Where x turns back, one frame has several values on the curve. The test accepts the
        // nearest of them and leaves open which root the curve picks.
        double best = 1e30;
        for (double e : expected)
        {
            best = std::min(best, std::fabs(e - value));
        }
        EXPECT_LT(best, 2e-3) << c.what << " at " << frame << ": " << value;
    }
}

// In the S-shaped case x is 6.0625 at t = 0.25, 5 at t = 0.5 and 3.9375 at t = 0.75. It turns back
// on itself, so frame 5 is crossed three times.
INSTANTIATE_TEST_SUITE_P(Cases, BezierCurveSamplingTest, testing::Values(
    // x linear in t: the cubic term is rounding only, the lower-order root answers
    CurveCase{ "control points at thirds", { { 0, 0 }, { 10.0f / 3, 7 }, { 20.0f / 3, -3 }, { 10, 5 } } },
    CurveCase{ "ease in and out", { { 0, 1 }, { 6, 1 }, { 4, 9 }, { 10, 9 } } },
    // x runs past both ends: three real roots inside the range
    CurveCase{ "S-shaped x", { { 0, 0 }, { 16, 4 }, { -6, 8 }, { 10, 2 } } },
    CurveCase{ "near-vertical handles", { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 } } }));

TEST(BezierGraphTest, DegenerateGraphsStayFinite)
{
    // zero length under the cycling rules, a vertical handle under Linear, a zero x polynomial
    Ptr<BezierGraph> point = Graph({ Spline({ 5, 1 }, { 5, 2 }, { 5, 3 }, { 5, 4 }) }, "Cycle", "Oscillate");
    Ptr<BezierGraph> offset = Graph({ Spline({ 5, 1 }, { 5, 2 }, { 5, 3 }, { 5, 4 }) }, "CycleWithOffset", "CycleWithOffset");
    // The start handle stands right above the start point, both at x = 0, and the end handle
    // likewise at x = 10. The slope there has a run of 0, so Linear has no finite slope to
    // continue with.
    Ptr<BezierGraph> vertical = Graph({ Spline({ 0, 0 }, { 0, 5 }, { 10, 5 }, { 10, 10 }) }, "Linear", "Linear");
    for (float frame : { -1000.0f, -1.0f, 0.0f, 5.0f, 10.0f, 11.0f, 1e9f })
    {
        EXPECT_TRUE(std::isfinite(point->Evaluate(frame))) << frame;
        EXPECT_TRUE(std::isfinite(offset->Evaluate(frame))) << frame;
        EXPECT_TRUE(std::isfinite(vertical->Evaluate(frame))) << frame;
    }
    // Without a usable slope the value of the nearer end is held, 0 before the graph and 10 after
    // it.
    EXPECT_FLOAT_EQ(vertical->Evaluate(-5.0f), 0.0f);
    EXPECT_FLOAT_EQ(vertical->Evaluate(15.0f), 10.0f);
}

TEST(BezierGraphTest, GapBetweenSplinesIsZero)
{
    Ptr<BezierGraph> graph = Graph({ Spline({ 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }), Spline({ 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 }) },
        "Constant", "Constant");
    EXPECT_FLOAT_EQ(graph->Evaluate(2.0f), 3.0f);
    // Frame 4.5 lies between the end of one spline at 3 and the start of the next at 6. The
    // Constant rules apply just outside the whole graph, so the neighbours' value of 3 is not held
    // across the gap.
    EXPECT_FLOAT_EQ(graph->Evaluate(4.5f), 0.0f);
    EXPECT_FLOAT_EQ(graph->Evaluate(7.0f), 3.0f);
}

TEST(BezierGraphTest, UpdateTangentsSmoothsAroundAKey)
{
    Ptr<BezierCurve> previous = Spline({ 0, 0 }, { 1, 1 }, { 9, 9 }, { 10, 10 });
    Ptr<BezierCurve> next = Spline({ 10, 10 }, { 11, 9 }, { 29, 1 }, { 30, 0 });
    Ptr<BezierGraph> graph = Graph({ previous, next }, "Constant", "Constant");
    // Both handles come out level with the key, like the line from the key before it (0,0) to the
    // key after it (30,0). Each stands a quarter of its own spline's length away: 10 - 10/4 = 7.5
    // and 10 + 20/4 = 15.
    graph->UpdateTangents(10.0f);
    EXPECT_FLOAT_EQ(previous->GetEndCP().x, 7.5f);
    EXPECT_FLOAT_EQ(previous->GetEndCP().y, 10.0f);
    EXPECT_FLOAT_EQ(next->GetStartCP().x, 15.0f);
    EXPECT_FLOAT_EQ(next->GetStartCP().y, 10.0f);
    // the coefficients follow: the flat key is a maximum of the graph
    EXPECT_NEAR(graph->Evaluate(10.0f), 10.0f, 1e-4);
    EXPECT_LT(graph->Evaluate(9.0f), 10.0f);
    EXPECT_LT(graph->Evaluate(11.0f), 10.0f);
}

TEST(BezierGraphTest, SetKeyValueMovesBothSidesOfTheKey)
{
    Ptr<BezierCurve> previous = Spline({ 0, 0 }, { 1, 1 }, { 9, 9 }, { 10, 10 });
    Ptr<BezierCurve> next = Spline({ 10, 10 }, { 11, 9 }, { 29, 1 }, { 30, 0 });
    Ptr<BezierGraph> graph = Graph({ previous, next }, "Constant", "Constant");
    // The key at frame 10 is stored twice, as the end of one spline and the start of the next.
    // Both copies have to move together, or the graph would jump at the key.
    graph->SetKeyValue(10.0f, 4.0f);
    EXPECT_FLOAT_EQ(previous->GetEndPoint().y, 4.0f);
    EXPECT_FLOAT_EQ(next->GetStartPoint().y, 4.0f);
    EXPECT_NEAR(graph->Evaluate(10.0f), 4.0f, 1e-4);
}

TEST(BezierGraphTest, UpdateTangentsGivesAVerticalSplineASteepHandle)
{
    // only a next spline, running backwards: its handle loses its x
    Ptr<BezierCurve> next = Spline({ 10, 0 }, { 9, 3 }, { 9, 6 }, { 8, 10 });
    Ptr<BezierGraph> graph = Graph({ next }, "Constant", "Constant");
    graph->UpdateTangents(10.0f);
    // The spline runs from x = 10 back to 8, so a quarter of its length would put the handle
    // behind the key. It is set 0.0001 ahead instead, and its height is that run times the steep
    // slope, about 573.
    EXPECT_FLOAT_EQ(next->GetStartCP().x, 10.0001f);
    EXPECT_NEAR(next->GetStartCP().y, 0.0001f * 5729578.0f, 1e-3);
    EXPECT_TRUE(std::isfinite(graph->Evaluate(10.0f)));
}

TEST(BezierGraphTest, KeyQueriesUseAThousandthOfAFrame)
{
    Ptr<BezierCurve> spline = Spline({ 0, 0 }, { 2, 0 }, { 8, 0 }, { 10, 0 });
    Ptr<BezierGraph> graph = Graph({ spline }, "Constant", "Constant");
    // 9.9995 is 0.0005 away from the key at 10 and finds it, 9.998 is 0.002 away and does not. The
    // end of a spline counts as a key even where no other spline starts.
    EXPECT_TRUE(graph->HasKeyAt(9.9995f));
    EXPECT_FALSE(graph->HasKeyAt(9.998f));
    EXPECT_EQ(graph->FindSplineEndingAt(10.0005f), spline.get());
    EXPECT_EQ(graph->FindSplineStartingAt(0.0f), spline.get());
    EXPECT_EQ(graph->FindSplineStartingAt(10.0f), nullptr);
    EXPECT_FALSE(graph->HasFakeCurve());
    // The flag is set after the spline was added, so the graph has to ask its splines at each
    // query and cannot rely on what it saw in AddSpline.
    spline->SetFakeCurve(true);
    EXPECT_TRUE(graph->HasFakeCurve());
}

TEST(CubicEquationSolverTest, RootsSolveTheirCubic)
{
    using Sequencer::CubicEquationSolver;
    // (t - 1)(t - 2)(t - 3), (t + 2)^3, t^3 + t + 1
    CubicEquationSolver::Result three = CubicEquationSolver::Solve(1, -6, 11, -6);
    EXPECT_EQ(three.kind, CubicEquationSolver::ThreeRealRoots);
    std::vector<double> roots(three.roots, three.roots + 3);
    // The test does not rely on the order in which the solver returns the roots.
    std::sort(roots.begin(), roots.end());
    EXPECT_NEAR(roots[0], 1.0, 1e-9);
    EXPECT_NEAR(roots[1], 2.0, 1e-9);
    EXPECT_NEAR(roots[2], 3.0, 1e-9);
    CubicEquationSolver::Result triple = CubicEquationSolver::Solve(1, 6, 12, 8);
    EXPECT_EQ(triple.kind, CubicEquationSolver::TripleRoot);
    EXPECT_NEAR(triple.roots[2], -2.0, 1e-9);
    CubicEquationSolver::Result one = CubicEquationSolver::Solve(1, 0, 1, 1);
    EXPECT_EQ(one.kind, CubicEquationSolver::OneRealRoot);
    const double t = one.roots[0];
    EXPECT_NEAR(t * t * t + t + 1, 0.0, 1e-9);
    // With one real root the unused entries are 0, which looks like a root. A caller has to go by
    // the kind to know how many entries count.
    EXPECT_EQ(one.roots[1], 0.0);
    // Raising a negative number to the power 1/3 with std::pow gives NaN, so the sign needs
    // handling of its own.
    EXPECT_DOUBLE_EQ(CubicEquationSolver::CubeRoot(-27.0), -3.0);
}
} // namespace
