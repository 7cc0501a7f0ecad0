//------------------------------------------------------------------------------
//  sequencer/beziercurve.cc
//------------------------------------------------------------------------------
#include "sequencer/beziercurve.h"
#include "sequencer/cubicequationsolver.h"

#include <cmath>

namespace Sequencer
{
FrameworkImplementClass(Sequencer::BezierCurve, Foundation::RefCounted);

namespace
{
/// a cubic term this small against the others is rounding left over from control points at thirds
const double NegligibleCubic = 1.0e-5;
/// likewise for the quadratic term of the remaining quadratic
const double NegligibleQuadratic = 1.0e-9;

/// the first root in 0..1 of the three, else the end nearest to any of them (earlier distances win ties)
double
ChooseOfThree(const double roots[3])
{
    for (int i = 0; i < 3; i++)
    {
        if ((roots[i] >= 0.0) && (roots[i] <= 1.0))
        {
            return roots[i];
        }
    }
    double best = 0.0;
    double bestDist = std::fabs(roots[0]);
    for (int i = 0; i < 3; i++)
    {
        const double toZero = std::fabs(roots[i]);
        const double toOne = std::fabs(roots[i] - 1.0);
        if (toZero < bestDist)
        {
            bestDist = toZero;
            best = 0.0;
        }
        if (toOne < bestDist)
        {
            bestDist = toOne;
            best = 1.0;
        }
    }
    return best;
}

/// distance of t from the range 0..1
double
OutsideUnit(double t)
{
    return (t < 0.0) ? -t : ((t > 1.0) ? (t - 1.0) : 0.0);
}

/// the root of b*t^2 + c*t + d nearest to 0..1 (a root inside wins)
double
SolveLowerOrder(double b, double c, double d)
{
    if (std::fabs(b) <= NegligibleQuadratic * std::fabs(c))
    {
        return (0.0 != c) ? (-d / c) : 0.0;
    }
    const double disc = std::max(0.0, c * c - 4.0 * b * d);
    const double q = -0.5 * (c + std::copysign(std::sqrt(disc), c));
    const double r1 = q / b;
    const double r2 = (0.0 != q) ? (d / q) : r1;
    return (OutsideUnit(r2) < OutsideUnit(r1)) ? r2 : r1;
}
} // namespace

BezierCurve::BezierCurve() :
    fakeCurve(false)
{
}

BezierCurve::~BezierCurve()
{
}

void
BezierCurve::ComputeCoefficients()
{
    const vector2& p0 = this->points[StartPoint];
    const vector2& p1 = this->points[StartCP];
    const vector2& p2 = this->points[EndCP];
    const vector2& p3 = this->points[EndPoint];
    this->a.Set(-p0.x + 3.0f * p1.x - 3.0f * p2.x + p3.x, -p0.y + 3.0f * p1.y - 3.0f * p2.y + p3.y);
    this->b.Set(3.0f * p0.x - 6.0f * p1.x + 3.0f * p2.x, 3.0f * p0.y - 6.0f * p1.y + 3.0f * p2.y);
    this->c.Set(3.0f * p1.x - 3.0f * p0.x, 3.0f * p1.y - 3.0f * p0.y);
    this->d = p0;
}

double
BezierCurve::SolveForT(double frame) const
{
    const double ax = this->a.x;
    const double bx = this->b.x;
    const double cx = this->c.x;
    const double dx = (double)this->d.x - frame;
    if (std::fabs(ax) <= NegligibleCubic * (std::fabs(bx) + std::fabs(cx)))
    {
        return SolveLowerOrder(bx, cx, dx);
    }
    CubicEquationSolver::Result result = CubicEquationSolver::Solve(ax, bx, cx, dx);
    if (CubicEquationSolver::ThreeRealRoots == result.kind)
    {
        return ChooseOfThree(result.roots);
    }
    return result.roots[0];
}

float
BezierCurve::Evaluate(float frame) const
{
    double t = this->SolveForT(frame);
    if (!std::isfinite(t))
    {
        t = 0.0;
    }
    const double value = (double)this->a.y * t * t * t + (double)this->b.y * t * t + (double)this->c.y * t + (double)this->d.y;
    const float result = (float)value;
    return std::isfinite(result) ? result : this->d.y;
}
} // namespace Sequencer
