#pragma once
//------------------------------------------------------------------------------
//  Sequencer::BezierCurve
//
//  One cubic Bezier spline in the (frame, value) plane from its start point
//  P0 over the control points P1, P2 to its end point P3, kept also as the
//  polynomial a*t^3 + b*t^2 + c*t + d. Evaluating at a frame solves the x
//  polynomial for t and returns the y polynomial there.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "mathlib/vector2.h"

namespace Sequencer
{
class BezierCurve : public Foundation::RefCounted
{
    FrameworkDeclareClass(BezierCurve);

public:
    /// constructor, all points (0,0)
    BezierCurve();

    const vector2& GetStartPoint() const;
    void SetStartPoint(const vector2& p);
    const vector2& GetStartCP() const;
    void SetStartCP(const vector2& p);
    const vector2& GetEndCP() const;
    void SetEndCP(const vector2& p);
    const vector2& GetEndPoint() const;
    void SetEndPoint(const vector2& p);
    /// true for a spline the editor inserted
    bool IsFakeCurve() const;
    void SetFakeCurve(bool b);

    /// derive the polynomial from the points; run after every change of them
    void ComputeCoefficients();
    /// the value at a frame; always finite for finite points
    float Evaluate(float frame) const;

protected:
    /// destructor
    virtual ~BezierCurve();

private:
    /// the curve parameter of a frame
    double SolveForT(double frame) const;

    enum
    {
        StartPoint = 0,
        StartCP,
        EndCP,
        EndPoint,
        NumPoints
    };

    bool fakeCurve;
    vector2 points[NumPoints];
    vector2 a;
    vector2 b;
    vector2 c;
    vector2 d;
};

//------------------------------------------------------------------------------
inline const vector2&
BezierCurve::GetStartPoint() const
{
    return this->points[StartPoint];
}

inline void
BezierCurve::SetStartPoint(const vector2& p)
{
    this->points[StartPoint] = p;
}

inline const vector2&
BezierCurve::GetStartCP() const
{
    return this->points[StartCP];
}

inline void
BezierCurve::SetStartCP(const vector2& p)
{
    this->points[StartCP] = p;
}

inline const vector2&
BezierCurve::GetEndCP() const
{
    return this->points[EndCP];
}

inline void
BezierCurve::SetEndCP(const vector2& p)
{
    this->points[EndCP] = p;
}

inline const vector2&
BezierCurve::GetEndPoint() const
{
    return this->points[EndPoint];
}

inline void
BezierCurve::SetEndPoint(const vector2& p)
{
    this->points[EndPoint] = p;
}

inline bool
BezierCurve::IsFakeCurve() const
{
    return this->fakeCurve;
}

inline void
BezierCurve::SetFakeCurve(bool b)
{
    this->fakeCurve = b;
}
} // namespace Sequencer
