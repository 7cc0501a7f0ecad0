//------------------------------------------------------------------------------
//  sequencer/cubicequationsolver.cc
//------------------------------------------------------------------------------
#include "sequencer/cubicequationsolver.h"

#include <algorithm>
#include <cmath>

namespace Sequencer
{
// Divides the cubic by a and shifts it by b / (3a) to drop the squared term, then picks a formula
// by the sign of the discriminant h. Solve keeps no state, and a must not be 0 because every
// branch divides by it.
FrameworkImplementClass(Sequencer::CubicEquationSolver, Foundation::RefCounted);

CubicEquationSolver::~CubicEquationSolver()
{
}

CubicEquationSolver::Result
CubicEquationSolver::Solve(double a, double b, double c, double d)
{
    // For roots 1, 2 and 3 (a = 1, b = -6, c = 11, d = -6), f is -1, g is 0 and h is -1/27, so the
    // trigonometric branch runs.
    const double f = ((3.0 * c / a) - ((b * b) / (a * a))) / 3.0;
    const double g = ((2.0 * b * b * b) / (a * a * a) - (9.0 * b * c) / (a * a) + (27.0 * d / a)) / 27.0;
    const double h = (g * g) / 4.0 + (f * f * f) / 27.0;

    Result result = { { 0.0, 0.0, 0.0 }, OneRealRoot };
    // Must be tested before h <= 0, where i would be 0 and the ratio 0/0.
    if ((0.0 == h) && (0.0 == g))
    {
        const double root = -CubeRoot(d / a);
        result.roots[0] = result.roots[1] = result.roots[2] = root;
        result.kind = TripleRoot;
    }
    else if (h <= 0.0)
    {
        const double i = std::sqrt((g * g) / 4.0 - h);
        const double j = CubeRoot(i);
        // rounding can carry the ratio just past the cosine's range
        const double k = std::acos(std::clamp(-(g / (2.0 * i)), -1.0, 1.0));
        const double L = -j;
        const double M = std::cos(k / 3.0);
        const double N = std::sqrt(3.0) * std::sin(k / 3.0);
        const double P = -(b / (3.0 * a));
        // The order is largest, smallest, middle: the example above gives 3, 1, 2.
        result.roots[0] = 2.0 * j * std::cos(k / 3.0) - b / (3.0 * a);
        result.roots[1] = L * (M + N) + P;
        result.roots[2] = L * (M - N) + P;
        result.kind = ThreeRealRoots;
    }
    else
    {
        const double R = -(g / 2.0) + std::sqrt(h);
        const double S = CubeRoot(R);
        const double T = -(g / 2.0) - std::sqrt(h);
        const double U = CubeRoot(T);
        result.roots[0] = (S + U) - b / (3.0 * a);
    }
    return result;
}

double
CubicEquationSolver::CubeRoot(double x)
{
    // std::pow returns NaN for a negative base with a fractional exponent, so the sign is taken
    // out first: -8 gives -2.
    if (x < 0.0)
    {
        return -std::pow(-x, 1.0 / 3.0);
    }
    return std::pow(x, 1.0 / 3.0);
}
} // namespace Sequencer
