#pragma once
//------------------------------------------------------------------------------
//  Sequencer::CubicEquationSolver
//
//  The real roots of a*t^3 + b*t^2 + c*t + d = 0 (a != 0) by Cardano's
//  method in double precision.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Sequencer
{
class CubicEquationSolver : public Foundation::RefCounted
{
    FrameworkDeclareClass(CubicEquationSolver);

public:
    /// what the roots are
    enum Kind
    {
        OneRealRoot = 0,
        ThreeRealRoots = 1,
        TripleRoot = 2,
    };
    /// the roots; with one real root the other slots hold 0, a triple root fills all three
    struct Result
    {
        double roots[3];
        int kind;
    };

    /// the roots of the cubic
    static Result Solve(double a, double b, double c, double d);
    /// the real cube root, also of negative numbers
    static double CubeRoot(double x);

protected:
    /// destructor
    virtual ~CubicEquationSolver();
};
} // namespace Sequencer
