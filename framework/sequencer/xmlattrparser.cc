//------------------------------------------------------------------------------
//  sequencer/xmlattrparser.cc
//------------------------------------------------------------------------------
#include "sequencer/xmlattrparser.h"
#include "sequencer/beziercurve.h"
#include "sequencer/beziergraph.h"
#include "util/stringtools.h"
#include "xml/nstream.h"

#include <cmath>
#include <cstdlib>

namespace Sequencer
{
namespace
{
/// the component of a transform attribute name: 0..2 into translation, 3..5 rotation, 6..8 scale; -1 for others
int
TransformSlot(const nString& name)
{
    // The order of this table is a contract: ParseAnimatedTransform divides the index by 3 to pick
    // the vector and takes the remainder as the axis, and the slots array of ParseTransform lists
    // its targets in the same order. "ry" sits at 4, so it gives vector 1 (rotation), axis 1 (y).
    static const char* const names[] = { "tx", "ty", "tz", "rx", "ry", "rz", "sx", "sy", "sz" };
    for (int i = 0; i < 9; i++)
    {
        if (name == names[i])
        {
            return i;
        }
    }
    return -1;
}

/// the "name" of the current "Attribute" element, empty when it has none
nString
AttrName(const nStream& stream)
{
    // An element without a "name" yields an empty name, which matches no known component, so the
    // callers skip it instead of failing.
    return stream.HasAttr("name") ? stream.GetString("name") : nString();
}
} // namespace

// Stops at the first missing name, so one call prints at most one message. Callers run it before
// the stream getters, which then find their attributes present.
bool
XmlAttrParser::RequireAttrs(const nStream& stream, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        if (!stream.HasAttr(name))
        {
            n_printf("Sequencer: attribute '%s' doesn't exist on node '%s'!\n", name, stream.GetCurrentNodeName().Get());
            return false;
        }
    }
    return true;
}

bool
XmlAttrParser::ParsePoint(const nString& text, vector2& point)
{
    Util::Array<nString> tokens = text.Tokenize(",");
    if (tokens.Size() != 2)
    {
        n_printf("Sequencer: point '%s' has not two numbers (tokens.Size() ==2)!\n", text.Get());
        return false;
    }
    const float x = (float)atof(tokens[0].Get());
    const float y = (float)atof(tokens[1].Get());
    // atof accepts texts such as "inf" and "nan", so the numbers are tested before they can reach
    // a curve. The output point is written only after both checks: "10,0.5" gives (10, 0.5), and a
    // refused text leaves it as it was.
    if (!std::isfinite(x) || !std::isfinite(y))
    {
        n_printf("Sequencer: point '%s' is not finite!\n", text.Get());
        return false;
    }
    point.Set(x, y);
    return true;
}

bool
XmlAttrParser::ParseVector3Text(const nString& text, vector3& v)
{
    float values[3];
    const int count = Util::StringTools::ParseFloats(text.Get(), text.Length(), values, 3);
    // The count is tested first, because values is uninitialised and its entries may be read only
    // once all three have been parsed.
    if ((3 != count) || !std::isfinite(values[0]) || !std::isfinite(values[1]) || !std::isfinite(values[2]))
    {
        n_printf("Sequencer: '%s' is not a vector of three numbers!\n", text.Get());
        return false;
    }
    v.Set(values[0], values[1], values[2]);
    return true;
}

float
XmlAttrParser::DegToRad(float degrees)
{
    return degrees / 180.0f * 3.1415927f;
}

// The result is false in every case, so that a reader can report and fail in one return statement.
bool
XmlAttrParser::MissingChild(const nStream& stream, const char* child)
{
    n_printf("Sequencer: node '%s' has no child '%s' (validChild)!\n", stream.GetCurrentNodeName().Get(), child);
    return false;
}

// Reads the constant value first and keeps it even when a graph follows. With degrees set, both
// the constant and the curve values are converted, so a component holds one unit throughout.
bool
XmlAttrParser::ParseAnimatedValue(nStream& stream, AnimatedComponent& component, bool degrees)
{
    if (!RequireAttrs(stream, { "value", "isAnimated" }))
    {
        return false;
    }
    component.value = stream.GetFloat("value");
    if (degrees)
    {
        component.value = DegToRad(component.value);
    }
    // Only the exact text "True" leads to the graph; any other text leaves graph and isAnimated as
    // the caller had them.
    if (stream.GetString("isAnimated") != "True")
    {
        return true;
    }
    if (!stream.SetToFirstChild("Graph"))
    {
        return MissingChild(stream, "Graph");
    }
    // The graph is filled apart from the component and attached only on success, so a failed parse
    // never leaves a half-read graph there.
    Ptr<BezierGraph> graph = BezierGraph::Create();
    const bool ok = ParseGraph(stream, graph.get(), degrees);
    // Leaves the "Graph" element before the result is looked at, so success and failure both end
    // on the "Attribute" element.
    stream.SetToParent();
    if (ok)
    {
        component.graph = graph;
        component.isAnimated = true;
    }
    return ok;
}

// Assigns by position, not by name: element i fills component i, and further "Attribute" children
// are ignored. Fewer than NUM is an error, and components read before a failure keep their new
// values. The values are never treated as degrees.
template<int NUM>
bool
XmlAttrParser::ParseAnimatedVector(nStream& stream, AnimatedParameter<NUM>& param)
{
    if (!stream.SetToFirstChild("Attribute"))
    {
        return MissingChild(stream, "Attribute");
    }
    for (int i = 0; i < NUM; i++)
    {
        // a failed step to the next sibling has already returned to the parent
        if ((i > 0) && !stream.SetToNextChild("Attribute"))
        {
            return MissingChild(stream, "Attribute");
        }
        if (!ParseAnimatedValue(stream, param[i], false))
        {
            stream.SetToParent();
            return false;
        }
    }
    // After NUM successful reads the stream still stands on the last child, so it has to climb
    // once here.
    stream.SetToParent();
    return true;
}

bool
XmlAttrParser::ParseAnimatedVector3(nStream& stream, AnimatedParameter<3>& param)
{
    return ParseAnimatedVector<3>(stream, param);
}

bool
XmlAttrParser::ParseAnimatedVector4(nStream& stream, AnimatedParameter<4>& param)
{
    return ParseAnimatedVector<4>(stream, param);
}

// Matches the children by name, in any order. A component that is not mentioned keeps the caller's
// value, since no defaults are set here, and an element without "Attribute" children is valid.
bool
XmlAttrParser::ParseAnimatedTransform(nStream& stream, AnimatedParameter<3>& translation, AnimatedParameter<3>& rotation,
    AnimatedParameter<3>& scale)
{
    AnimatedParameter<3>* params[] = { &translation, &rotation, &scale };
    if (!stream.SetToFirstChild("Attribute"))
    {
        return true;
    }
    do
    {
        const int slot = TransformSlot(AttrName(stream));
        // Only vector 1, the rotation, is converted from degrees. "sz" has slot 8, which gives
        // vector 2 (scale), component 2, unconverted.
        if ((slot >= 0) && !ParseAnimatedValue(stream, (*params[slot / 3])[slot % 3], 1 == slot / 3))
        {
            stream.SetToParent();
            return false;
        }
    } while (stream.SetToNextChild("Attribute"));
    // The loop ends through a failed step to the next sibling, which has already returned to the
    // parent. Another SetToParent here would climb one level too far.
    return true;
}

bool
XmlAttrParser::ParseTransform(nStream& stream, vector3& translation, vector3& rotation, vector3& scale)
{
    // The neutral transform is set before anything is read, so absent components mean no move, no
    // turn and a scale of 1. A later failure leaves the defaults mixed with the values read so
    // far.
    translation.Set(0.0f, 0.0f, 0.0f);
    rotation.Set(0.0f, 0.0f, 0.0f);
    scale.Set(1.0f, 1.0f, 1.0f);
    float* slots[] = { &translation.x, &translation.y, &translation.z, &rotation.x, &rotation.y, &rotation.z, &scale.x, &scale.y,
        &scale.z };
    if (!stream.SetToFirstChild("Attribute"))
    {
        return true;
    }
    do
    {
        const int slot = TransformSlot(AttrName(stream));
        if (slot < 0)
        {
            // In a do-while loop, continue jumps to the condition, so the stream still advances to
            // the next sibling.
            continue;
        }
        if (!RequireAttrs(stream, { "value" }))
        {
            stream.SetToParent();
            return false;
        }
        *slots[slot] = stream.GetFloat("value");
    } while (stream.SetToNextChild("Attribute"));
    return true;
}

// Components without a matching child keep the caller's value, so the vector should hold its
// defaults before the call.
bool
XmlAttrParser::ParseVector3(nStream& stream, vector3& v)
{
    if (!stream.SetToFirstChild("Attribute"))
    {
        return true;
    }
    do
    {
        const nString name = AttrName(stream);
        float* slot = (name == "x") ? &v.x : ((name == "y") ? &v.y : ((name == "z") ? &v.z : nullptr));
        if (nullptr == slot)
        {
            continue;
        }
        if (!RequireAttrs(stream, { "value" }))
        {
            stream.SetToParent();
            return false;
        }
        *slot = stream.GetFloat("value");
    } while (stream.SetToNextChild("Attribute"));
    return true;
}

// Sets the infinity modes, then appends the splines in document order. A graph without splines is
// accepted. On failure the splines added so far stay in the graph, which is why ParseAnimatedValue
// drops the whole graph then.
bool
XmlAttrParser::ParseGraph(nStream& stream, BezierGraph* graph, bool degrees)
{
    n_assert(graph);
    if (!RequireAttrs(stream, { "preInfinity", "postInfinity" }))
    {
        return false;
    }
    graph->SetPreInfinity(stream.GetString("preInfinity"));
    graph->SetPostInfinity(stream.GetString("postInfinity"));
    if (!stream.SetToFirstChild("BezierSpline"))
    {
        return true;
    }
    do
    {
        if (!ParseSpline(stream, graph, degrees))
        {
            stream.SetToParent();
            return false;
        }
    } while (stream.SetToNextChild("BezierSpline"));
    return true;
}

bool
XmlAttrParser::ParseSpline(nStream& stream, BezierGraph* graph, bool degrees)
{
    // The order matches the indices used for the curve's setters below: 0 start point, 1 its
    // control point, 2 the end's control point, 3 the end point.
    static const char* const names[] = { "startPoint", "startCP", "endCP", "endPoint" };
    if (!RequireAttrs(stream, { "startPoint", "startCP", "endCP", "endPoint" }))
    {
        return false;
    }
    vector2 points[4];
    for (int i = 0; i < 4; i++)
    {
        if (!ParsePoint(stream.GetString(names[i]), points[i]))
        {
            return false;
        }
        if (degrees)
        {
            // Only y holds the angle; x is the frame and stays as it is. "10,90" becomes about
            // (10, 1.5708).
            points[i].y = DegToRad(points[i].y);
        }
    }
    Ptr<BezierCurve> curve = BezierCurve::Create();
    // The flag is optional; without it the curve keeps the setting it was created with.
    if (stream.HasAttr("fakeCurve"))
    {
        curve->SetFakeCurve(stream.GetBool("fakeCurve"));
    }
    curve->SetStartPoint(points[0]);
    curve->SetStartCP(points[1]);
    curve->SetEndCP(points[2]);
    curve->SetEndPoint(points[3]);
    // Comes after the four points are set, since the coefficients are derived from them, and
    // before the curve joins the graph.
    curve->ComputeCoefficients();
    graph->AddSpline(curve);
    return true;
}
} // namespace Sequencer
