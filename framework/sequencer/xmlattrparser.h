#pragma once
//------------------------------------------------------------------------------
//  Sequencer::XmlAttrParser
//
//  Readers of the "Attribute", "Graph" and "BezierSpline" elements of a
//  track-editor document. Every reader checks what it needs before reading
//  it: a missing attribute or child, or a malformed point or vector, prints
//  its reason and returns false, and the caller refuses the document. The
//  readers leave the stream on the element they were given.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "sequencer/animatedparameter.h"
#include "util/nstring.h"

#include <initializer_list>

class nStream;

namespace Sequencer
{
class BezierGraph;

class XmlAttrParser
{
public:
    /// true when the current node has every attribute; else prints the first missing one
    static bool RequireAttrs(const nStream& stream, std::initializer_list<const char*> names);
    /// a point "frame,value"; false unless exactly two finite numbers
    static bool ParsePoint(const nString& text, vector2& point);
    /// a vector "x,y,z"; false unless exactly three finite numbers
    static bool ParseVector3Text(const nString& text, vector3& v);
    /// degrees to radians as the documents need it
    static float DegToRad(float degrees);

    /// an "Attribute" element into a component, its "Graph" child when animated
    static bool ParseAnimatedValue(nStream& stream, AnimatedComponent& component, bool degrees);
    /// the first three "Attribute" children into the components, whatever their names
    static bool ParseAnimatedVector3(nStream& stream, AnimatedParameter<3>& param);
    /// the first four "Attribute" children into the components
    static bool ParseAnimatedVector4(nStream& stream, AnimatedParameter<4>& param);
    /// "Attribute" children "tx".."tz", "rx".."rz" (degrees, held in radians), "sx".."sz"
    static bool ParseAnimatedTransform(nStream& stream, AnimatedParameter<3>& translation, AnimatedParameter<3>& rotation,
        AnimatedParameter<3>& scale);
    /// the same names as plain values from (0,0,0), (0,0,0), (1,1,1), unconverted
    static bool ParseTransform(nStream& stream, vector3& translation, vector3& rotation, vector3& scale);
    /// "Attribute" children "x", "y", "z" into a vector
    static bool ParseVector3(nStream& stream, vector3& v);
    /// a "Graph" element: its infinity modes and "BezierSpline" children
    static bool ParseGraph(nStream& stream, BezierGraph* graph, bool degrees);

private:
    /// the first NUM "Attribute" children into a parameter
    template<int NUM> static bool ParseAnimatedVector(nStream& stream, AnimatedParameter<NUM>& param);
    /// a "BezierSpline" element appended to a graph
    static bool ParseSpline(nStream& stream, BezierGraph* graph, bool degrees);
    /// report a missing child element
    static bool MissingChild(const nStream& stream, const char* child);
};
} // namespace Sequencer
