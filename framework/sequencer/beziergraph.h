#pragma once
//------------------------------------------------------------------------------
//  Sequencer::BezierGraph
//
//  An animated scalar: a chain of Bezier splines in frame order, each
//  starting where the previous one ends, with a rule for the frames before
//  the first spline and after the last one. Keys are the splines' end
//  points; their tangents can be smoothed around a key.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "sequencer/beziercurve.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Sequencer
{
class BezierGraph : public Foundation::RefCounted
{
    FrameworkDeclareClass(BezierGraph);

public:
    /// how the graph goes on outside its splines
    enum Infinity
    {
        Cycle = 0,
        CycleWithOffset,
        Oscillate,
        Linear,
        Constant,
    };

    /// constructor, no splines, Constant on both sides
    BezierGraph();

    /// the mode of an exact name, Constant for any other text
    static Infinity StringToInfinity(const nString& str);
    /// the name of a mode, "Unknown" for a number outside the modes
    static nString InfinityToString(int mode);

    /// append a spline
    void AddSpline(const Ptr<BezierCurve>& curve);
    /// number of splines
    int GetNumSplines() const;
    /// spline at an index
    const Ptr<BezierCurve>& GetSplineAt(int index) const;
    /// set the rule before the first spline from its name
    void SetPreInfinity(const nString& mode);
    /// set the rule after the last spline from its name
    void SetPostInfinity(const nString& mode);
    /// the rule before the first spline
    Infinity GetPreInfinity() const;
    /// the rule after the last spline
    Infinity GetPostInfinity() const;

    /// the value at a frame; the graph must have a spline
    float Evaluate(float frame) const;
    /// true when a spline starts or ends within 0.001 of the frame
    bool HasKeyAt(float frame) const;
    /// the first spline starting within 0.001 of the frame, or null
    BezierCurve* FindSplineStartingAt(float frame) const;
    /// the first spline ending within 0.001 of the frame, or null
    BezierCurve* FindSplineEndingAt(float frame) const;
    /// move the key at a frame to a value and smooth its tangents
    void SetKeyValue(float frame, float value);
    /// set the control points around the key at a frame so the graph passes through it smoothly
    void UpdateTangents(float frame);
    /// true when a spline was inserted by the editor
    bool HasFakeCurve() const;

protected:
    /// destructor
    virtual ~BezierGraph();

private:
    /// the value of the first spline covering a frame within the graph's range, 0 in a gap
    float EvaluateInside(float frame) const;
    /// the value before the first spline
    float EvaluatePre(float frame, float start, float end) const;
    /// the value after the last spline
    float EvaluatePost(float frame, float start, float end) const;
    /// the value of the first spline at its start
    float FirstValue() const;
    /// the value of the last spline at its end
    float LastValue() const;

    Util::Array<Ptr<BezierCurve>> splines;
    Infinity postInfinity;
    Infinity preInfinity;
};

//------------------------------------------------------------------------------
inline int
BezierGraph::GetNumSplines() const
{
    return this->splines.Size();
}

inline const Ptr<BezierCurve>&
BezierGraph::GetSplineAt(int index) const
{
    return this->splines[index];
}

inline BezierGraph::Infinity
BezierGraph::GetPreInfinity() const
{
    return this->preInfinity;
}

inline BezierGraph::Infinity
BezierGraph::GetPostInfinity() const
{
    return this->postInfinity;
}
} // namespace Sequencer
