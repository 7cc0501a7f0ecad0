//------------------------------------------------------------------------------
//  sequencer/beziergraph.cc
//------------------------------------------------------------------------------
#include "sequencer/beziergraph.h"

#include <algorithm>
#include <cmath>

namespace Sequencer
{
// Evaluates an animated scalar from a chain of splines and reshapes the tangents around its keys.
// Inside the range Evaluate uses the first covering spline; outside it extends a handle, holds the
// end value or folds the frame back into the range. SetKeyValue edits the splines that meet at a
// key, then has UpdateTangents refresh their polynomials. Splines must be added in frame order,
// since the range is read from the first and last one alone.
FrameworkImplementClass(Sequencer::BezierGraph, Foundation::RefCounted);

namespace
{
// Indexed by the Infinity enum, so order and count must follow it; StringToInfinity casts the
// index straight back to a mode.
const char* const InfinityNames[] = { "Cycle", "CycleWithOffset", "Oscillate", "Linear", "Constant" };
const int NumInfinityNames = 5;
/// frames closer than this to a key are at the key
const float KeyTolerance = 0.001f;
/// the slope of a vertical tangent: the cotangent of 0.00001 degrees
const float VerticalSlope = 5729578.0f;
/// the smallest handle length along x
const float MinHandleX = 0.0001f;

/// a handle quartered, with no backward x and a steep stand-in for a vertical one
vector2
ShapeHandle(vector2 handle)
{
    // A handle pointing backwards would let the curve run back in frames, so its x is cut to 0. In
    // all, (8, 4) becomes (2, 1), (0, 3) becomes (0.0001, 572.9578) and (0, 0) stays as it is.
    if (handle.x < 0.0f)
    {
        handle.x = 0.0f;
    }
    handle *= 0.25f;
    if ((0.0f == handle.x) && (0.0f != handle.y))
    {
        handle.Set(MinHandleX, MinHandleX * VerticalSlope * ((handle.y < 0.0f) ? -1.0f : 1.0f));
    }
    return handle;
}
} // namespace

BezierGraph::BezierGraph() :
    splines(0, 8),
    postInfinity(Constant),
    preInfinity(Constant)
{
}

BezierGraph::~BezierGraph()
{
}

BezierGraph::Infinity
BezierGraph::StringToInfinity(const nString& str)
{
    for (int i = 0; i < NumInfinityNames; i++)
    {
        if (str == InfinityNames[i])
        {
            return (Infinity)i;
        }
    }
    return Constant;
}

nString
BezierGraph::InfinityToString(int mode)
{
    if ((mode < 0) || (mode >= NumInfinityNames))
    {
        return "Unknown";
    }
    return InfinityNames[mode];
}

void
BezierGraph::AddSpline(const Ptr<BezierCurve>& curve)
{
    // Neither order nor joints are checked, and the polynomial is not derived here: the caller
    // runs ComputeCoefficients on the curve before the graph is evaluated.
    this->splines.Append(curve);
}

void
BezierGraph::SetPreInfinity(const nString& mode)
{
    this->preInfinity = StringToInfinity(mode);
}

void
BezierGraph::SetPostInfinity(const nString& mode)
{
    this->postInfinity = StringToInfinity(mode);
}

float
BezierGraph::Evaluate(float frame) const
{
    n_assert(this->splines.Size() > 0);
    const float start = this->splines.Front()->GetStartPoint().x;
    const float end = this->splines.Back()->GetEndPoint().x;
    if (frame < start)
    {
        return this->EvaluatePre(frame, start, end);
    }
    if (frame > end)
    {
        return this->EvaluatePost(frame, start, end);
    }
    return this->EvaluateInside(frame);
}

float
BezierGraph::EvaluateInside(float frame) const
{
    for (const Ptr<BezierCurve>& curve : this->splines)
    {
        // Both bounds are inclusive; on a key shared by two splines the earlier one answers.
        if ((curve->GetStartPoint().x <= frame) && (frame <= curve->GetEndPoint().x))
        {
            return curve->Evaluate(frame);
        }
    }
    return 0.0f;
}

float
BezierGraph::FirstValue() const
{
    const BezierCurve* first = this->splines.Front().get();
    return first->Evaluate(first->GetStartPoint().x);
}

float
BezierGraph::LastValue() const
{
    const BezierCurve* last = this->splines.Back().get();
    return last->Evaluate(last->GetEndPoint().x);
}

float
BezierGraph::EvaluatePre(float frame, float start, float end) const
{
    const float length = end - start;
    const BezierCurve* first = this->splines.Front().get();
    // Linear comes before the length test because it needs only the first handle, not the width of
    // the range. With P0 (0, 10) and P1 (5, 20), frame -5 gives 10 - 5 * 10 / 5 = 0.
    if (Linear == this->preInfinity)
    {
        const vector2& p0 = first->GetStartPoint();
        const vector2& p1 = first->GetStartCP();
        // A handle without x extent would divide by zero below.
        if (p1.x == p0.x)
        {
            return this->FirstValue();
        }
        return p0.y + (frame - p0.x) * (p1.y - p0.y) / (p1.x - p0.x);
    }
    if ((length <= 0.0f) || (Constant == this->preInfinity))
    {
        return this->FirstValue();
    }
    // Counts the lengths that bring the frame back into range. For 0..10, frame -3 gives
    // trunc(0.3) + 1 = 1 and wraps to 7; frame -13 gives 2 and also 7. The clamp absorbs float
    // rounding, since EvaluateInside returns 0 for a frame just outside the splines.
    const float periods = std::trunc((start - frame) / length) + 1.0f;
    const float wrapped = std::clamp(frame + periods * length, start, end);
    switch (this->preInfinity)
    {
        case Cycle:
            return this->EvaluateInside(wrapped);
        case CycleWithOffset:
            // Each period back lowers the curve by its total rise: if it climbs from 2 to 5, one
            // period subtracts 3.
            return this->EvaluateInside(wrapped) - periods * (this->splines.Back()->GetEndPoint().y - first->GetStartPoint().y);
        default:
            // Oscillate; periods is n + 1, an even n mirrors
            return this->EvaluateInside((0.0f == std::fmod(periods, 2.0f)) ? wrapped : (start + end - wrapped));
    }
}

float
BezierGraph::EvaluatePost(float frame, float start, float end) const
{
    const float length = end - start;
    const BezierCurve* last = this->splines.Back().get();
    if (Linear == this->postInfinity)
    {
        const vector2& p3 = last->GetEndPoint();
        const vector2& p2 = last->GetEndCP();
        if (p3.x == p2.x)
        {
            return this->LastValue();
        }
        return p3.y + (frame - p3.x) * (p3.y - p2.y) / (p3.x - p2.x);
    }
    if ((length <= 0.0f) || (Constant == this->postInfinity))
    {
        return this->LastValue();
    }
    const float periods = std::trunc((frame - end) / length) + 1.0f;
    const float wrapped = std::clamp(frame - periods * length, start, end);
    switch (this->postInfinity)
    {
        case Cycle:
            return this->EvaluateInside(wrapped);
        case CycleWithOffset:
            return this->EvaluateInside(wrapped) + periods * (last->GetEndPoint().y - this->splines.Front()->GetStartPoint().y);
        default:
            // An odd period count mirrors: over 0..10, frame 13 wraps to 3 and reads 7, while
            // frame 23 has two periods and reads 3.
            return this->EvaluateInside((0.0f == std::fmod(periods, 2.0f)) ? wrapped : (start + end - wrapped));
    }
}

bool
BezierGraph::HasKeyAt(float frame) const
{
    return (0 != this->FindSplineStartingAt(frame)) || (0 != this->FindSplineEndingAt(frame));
}

BezierCurve*
BezierGraph::FindSplineStartingAt(float frame) const
{
    for (const Ptr<BezierCurve>& curve : this->splines)
    {
        if (std::fabs(curve->GetStartPoint().x - frame) < KeyTolerance)
        {
            return curve.get();
        }
    }
    return nullptr;
}

BezierCurve*
BezierGraph::FindSplineEndingAt(float frame) const
{
    for (const Ptr<BezierCurve>& curve : this->splines)
    {
        if (std::fabs(curve->GetEndPoint().x - frame) < KeyTolerance)
        {
            return curve.get();
        }
    }
    return nullptr;
}

void
BezierGraph::SetKeyValue(float frame, float value)
{
    BezierCurve* previous = this->FindSplineEndingAt(frame);
    BezierCurve* next = this->FindSplineStartingAt(frame);
    if (previous)
    {
        // The key keeps its frame, and both neighbours get the same value so the chain stays
        // joined. Their polynomials are stale until UpdateTangents runs.
        previous->SetEndPoint(vector2(previous->GetEndPoint().x, value));
    }
    if (next)
    {
        next->SetStartPoint(vector2(next->GetStartPoint().x, value));
    }
    this->UpdateTangents(frame);
}

void
BezierGraph::UpdateTangents(float frame)
{
    BezierCurve* previous = this->FindSplineEndingAt(frame);
    BezierCurve* next = this->FindSplineStartingAt(frame);
    vector2 prevHandle(1.0f, 0.0f);
    vector2 nextHandle(1.0f, 0.0f);
    if (previous && next)
    {
        const float span = next->GetEndPoint().x - previous->GetStartPoint().x;
        // The slope runs from the previous start to the next end. From (0, 0) to (30, 6) it is
        // 0.2; a key at frame 10 gets handles (10, 2) and (20, 4), quartered below to (2.5, 0.5)
        // and (5, 1), so both sides share one direction.
        const float slope = (span < 0.0001f) ? VerticalSlope : (next->GetEndPoint().y - previous->GetStartPoint().y) / span;
        const float pdx = previous->GetEndPoint().x - previous->GetStartPoint().x;
        const float ndx = next->GetEndPoint().x - next->GetStartPoint().x;
        prevHandle.Set(pdx, slope * pdx);
        nextHandle.Set(ndx, slope * ndx);
    }
    else if (previous || next)
    {
        const BezierCurve* only = previous ? previous : next;
        // With a spline on one side only, the handle follows its chord from start to end.
        prevHandle = only->GetEndPoint() - only->GetStartPoint();
        nextHandle = prevHandle;
    }
    prevHandle = ShapeHandle(prevHandle);
    nextHandle = ShapeHandle(nextHandle);
    if (next)
    {
        next->SetStartCP(next->GetStartPoint() + nextHandle);
        // Evaluation reads the polynomial, not the points, so it must be derived again once a
        // control point has moved.
        next->ComputeCoefficients();
    }
    if (previous)
    {
        previous->SetEndCP(previous->GetEndPoint() - prevHandle);
        previous->ComputeCoefficients();
    }
}

bool
BezierGraph::HasFakeCurve() const
{
    // One inserted spline is enough; an empty graph gives false.
    for (const Ptr<BezierCurve>& curve : this->splines)
    {
        if (curve->IsFakeCurve())
        {
            return true;
        }
    }
    return false;
}
} // namespace Sequencer
