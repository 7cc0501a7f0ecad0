//------------------------------------------------------------------------------
//  leveleditor/animationpath/animationpath.cc
//------------------------------------------------------------------------------
#include "leveleditor/animationpath/animationpath.h"
#include "gfx2/ngfxserver2.h"
#include "mathlib/vector3component.h"
#include "sequencer/beziercurve.h"
#include "sequencer/beziergraph.h"
#include "sequencer/trackbar.h"

#include <cmath>
#include <cstdint>

namespace LevelEditor
{
// Turns the position curves of a track bar into a path that can be drawn and edited in the level
// editor. Setup samples the bar into three lists: vertices every half frame for the line, points
// at whole frames, and keys at those whole frames that carry a position key. Render draws from
// these lists alone, so a change to the curves shows only after another Setup. WriteKeys goes the
// other way, storing the keys' values in the curves and then calling Setup again.
FrameworkImplementClass(LevelEditor::AnimationPath, Foundation::RefCounted);

namespace
{
// Serves two purposes: the type names are the list CheckType accepts, and the bytes are the colors
// GetTypeColor returns. A new kind of bar needs an entry here to pass the check, and its name in
// the assertion text.
struct TypeColor
{
    const char* type;
    unsigned char r, g, b;
};

// "Sequencer::HijackingTrackBar" is a known type without a class: it never matches a bar
const TypeColor TypeColors[] = {
    { "Sequencer::CharacterTrackBar", 7, 174, 177 },      { "Sequencer::HijackingTrackBar", 1, 156, 254 },
    { "Sequencer::TransformTrackBar", 11, 152, 3 },       { "Sequencer::PlaySoundTrackBar", 151, 151, 104 },
    { "Sequencer::PointLightTrackBar", 233, 194, 0 },     { "Sequencer::CameraTrackBar", 0, 0, 255 },
    { "Sequencer::GraphicsObjectTrackBar", 103, 108, 168 },
};

/// asserts that the bar is of a type a path can show
void
CheckType(const Sequencer::TrackBar* trackBar)
{
    // The bar is dereferenced at once, so it must not be null; only the parent of a path may be.
    const nString& type = trackBar->GetType();
    bool known = false;
    for (const TypeColor& entry : TypeColors)
    {
        known = known || (type == entry.type);
    }
    n_assert2(known, "type is one of Sequencer::CharacterTrackBar, Sequencer::HijackingTrackBar, "
                     "Sequencer::PlaySoundTrackBar, Sequencer::PointLightTrackBar, Sequencer::TransformTrackBar, "
                     "Sequencer::CameraTrackBar, Sequencer::GraphicsObjectTrackBar");
}

/// the graph of a component, null when the component is not animated
Sequencer::BezierGraph*
GraphOf(const Sequencer::AnimatedParameter<3>& parameter, int axis)
{
    const Sequencer::AnimatedComponent& component = parameter[axis];
    // The returned pointer is borrowed and stays usable only as long as something else keeps the
    // graph alive. Callers hold their parameter in a local variable while they use it.
    return component.isAnimated ? component.graph.GetRaw() : nullptr;
}

/// true when t lies strictly within 0.001 of a whole number
bool
NearWholeFrame(float t)
{
    const float fraction = t - std::trunc(t);
    // The first test accepts values just above a whole number, such as 12.0004. The second accepts
    // those just below, such as 11.9996, whose fraction of 0.9996 is close to 1 and not to 0.
    return (fraction > -0.001f && fraction < 0.001f) || std::fabs(fraction - 1.0f) < 0.001f;
}

/// a matrix scaled and placed at a point
matrix44
Placed(matrix44 m, float scale, const vector3& at)
{
    // The scale is applied before the translation so that it shrinks the shape around its own
    // origin and leaves the target point where it is.
    m.Scale(vector3(scale, scale, scale));
    m.Translate(at);
    return m;
}

/// the most half frames a path samples: the frame range may come from the remote editor
const int64_t MaxHalfFrames = 200000;

const vector4 Yellow(1.0f, 1.0f, 0.0f, 1.0f);
const vector4 White(1.0f, 1.0f, 1.0f, 1.0f);
} // namespace

AnimationPath::AnimationPath() :
    isSelected(false)
{
}

vector4
AnimationPath::GetTypeColor(const nString& type)
{
    for (const TypeColor& entry : TypeColors)
    {
        if (type == entry.type)
        {
            // The division is done in float, since whole numbers would give 0 for everything below
            // 255. The entry 233, 194, 0 becomes about 0.914, 0.761, 0 with full alpha.
            return vector4(entry.r / 255.0f, entry.g / 255.0f, entry.b / 255.0f, 1.0f);
        }
    }
    // An unknown type gets alpha 0, which none of the listed types has.
    return vector4(0.0f, 0.0f, 0.0f, 0.0f);
}

Sequencer::AnimatedParameter<3>
AnimationPath::GetPositionParameter(const Ptr<Sequencer::TrackBar>& trackBar)
{
    // A missing bar and a bar without this parameter are treated alike: both give a default
    // parameter, so callers need no null checks. This is how a path without a parent works.
    const Sequencer::AnimatedParameter<3>* p = trackBar.isvalid() ? trackBar->GetTranslationParameter() : nullptr;
    return p ? *p : Sequencer::AnimatedParameter<3>();
}

Sequencer::AnimatedParameter<3>
AnimationPath::GetRotationParameter(const Ptr<Sequencer::TrackBar>& trackBar)
{
    const Sequencer::AnimatedParameter<3>* p = trackBar.isvalid() ? trackBar->GetRotationParameter() : nullptr;
    return p ? *p : Sequencer::AnimatedParameter<3>();
}

bool
AnimationPath::Sample(float frame, const Sequencer::AnimatedParameter<3>& pos,
                      const Sequencer::AnimatedParameter<3>& rot, const Sequencer::AnimatedParameter<3>& parentPos,
                      PathKey& record)
{
    record.frame = frame;
    record.selected = false;
    record.position = pos.GetValue(frame);
    record.rotation = rot.GetValue(frame);
    // Both tangents start at the key's own position. An axis without a curve on one side then
    // keeps a handle of length zero on that axis instead of an undefined value.
    record.inTangent = record.position;
    record.outTangent = record.position;
    // The parent's position is kept apart from the key's own, which stays in the track bar's
    // space. WriteKeys can therefore store the position without first subtracting the parent.
    record.offset = parentPos.GetValue(frame);
    bool isKey = false;
    for (int axis = 0; axis < 3; axis++)
    {
        Sequencer::BezierGraph* graph = GraphOf(pos, axis);
        // Axes are examined one by one, and a key on any of them makes the frame a key. With a key
        // on x only, the x components of the tangents come from the control points while y and z
        // stay at the position.
        if (!graph || !graph->HasKeyAt(frame))
        {
            continue;
        }
        isKey = true;
        if (Sequencer::BezierCurve* ending = graph->FindSplineEndingAt(frame))
        {
            Math::Component(record.inTangent, axis) = ending->GetEndCP().y;
        }
        if (Sequencer::BezierCurve* starting = graph->FindSplineStartingAt(frame))
        {
            Math::Component(record.outTangent, axis) = starting->GetStartCP().y;
        }
    }
    // The record is complete in either case; the result only tells whether it also belongs in the
    // list of keys. Rotation does not count, so a frame with just a rotation key gives false.
    return isKey;
}

Util::Array<float>
AnimationPath::SelectedFrames() const
{
    Util::Array<float> frames;
    for (const PathKey& key : this->keys)
    {
        if (key.selected)
        {
            frames.Append(key.frame);
        }
    }
    return frames;
}

void
AnimationPath::Setup(const Ptr<Sequencer::TrackBar>& trackBar, const Ptr<Sequencer::TrackBar>& parent)
{
    CheckType(trackBar);
    // Read before the lists are cleared, because the selection lives in the keys themselves and
    // would be lost in the rebuild.
    const Util::Array<float> selectedFrames = this->SelectedFrames();
    // The guid and color are taken only while the path has no vertices, so rebuilding a path that
    // is already drawn keeps them.
    if (this->vertices.IsEmpty())
    {
        this->trackBarGuid = trackBar->GetGuid();
        this->color = GetTypeColor(trackBar->GetType());
    }
    this->vertices.Clear();
    this->points.Clear();
    this->keys.Clear();

    const Sequencer::AnimatedParameter<3> pos = GetPositionParameter(trackBar);
    const Sequencer::AnimatedParameter<3> rot = GetRotationParameter(trackBar);
    const Sequencer::AnimatedParameter<3> parentPos = GetPositionParameter(parent);
    bool sampled = false;
    for (int axis = 0; axis < 3; axis++)
    {
        const Sequencer::BezierGraph* graph = GraphOf(pos, axis);
        // One animated axis whose graph has no fake curve is enough to sample all three. Otherwise
        // the lists stay empty and nothing is drawn.
        sampled = sampled || (graph && !graph->HasFakeCurve());
    }
    // Widened before the subtraction: a range from -2000000000 to 2000000000 makes 8000000000 half
    // frames, which does not fit in 32 bits. An end before the start gives a negative number,
    // passes the limit and leaves the lists empty.
    const int64_t halfFrames = 2 * ((int64_t)trackBar->GetEndFrame() - (int64_t)trackBar->GetStartFrame());
    if (sampled && halfFrames > MaxHalfFrames)
    {
        n_printf("AnimationPath: track bar '%s' spans too many frames to draw its path!\n", trackBar->GetName().Get());
        sampled = false;
    }
    if (sampled)
    {
        const float end = (float)trackBar->GetEndFrame();
        // The small tolerance keeps the end frame in the path. Frames 10 to 12 give the vertices
        // 10, 10.5, 11, 11.5 and 12, and points at 10, 11 and 12.
        for (float t = (float)trackBar->GetStartFrame(); t - end < 0.001f; t += 0.5f)
        {
            if (NearWholeFrame(t))
            {
                // Snaps the loop variable itself, so the steps do not drift and the stored frames
                // are exact whole numbers. SelectKeysAtFrames compares frames for equality and
                // depends on this.
                t = std::floor(t + 0.5f);
                PathKey record;
                if (Sample(t, pos, rot, parentPos, record))
                {
                    this->keys.Append(record);
                }
                // Key frames are added here as well, so a key has a point at the same place.
                this->points.Append(record);
            }
            this->vertices.Append(parentPos.GetValue(t) + pos.GetValue(t));
        }
    }
    // A frame that no longer has a key is simply dropped from the selection.
    this->SelectKeysAtFrames(selectedFrames);
}

void
AnimationPath::WriteKeys(const Ptr<Sequencer::TrackBar>& trackBar, const Ptr<Sequencer::TrackBar>& parent)
{
    CheckType(trackBar);
    const Sequencer::AnimatedParameter<3> pos = GetPositionParameter(trackBar);
    const Sequencer::AnimatedParameter<3> rot = GetRotationParameter(trackBar);
    for (const PathKey& key : this->keys)
    {
        for (int axis = 0; axis < 3; axis++)
        {
            // The values are written through these graph pointers and the local parameters are not
            // stored back, so this relies on them sharing their graphs with the track bar.
            Sequencer::BezierGraph* graphs[2] = { GraphOf(pos, axis), GraphOf(rot, axis) };
            const float values[2] = { Math::Component(key.position, axis), Math::Component(key.rotation, axis) };
            for (int i = 0; i < 2; i++)
            {
                // Only existing keys are changed and none are inserted. If frame 12 has a key on x
                // alone, a new x is stored, while changes to y or z are lost when Setup samples
                // the curves again. Tangents are not written at all.
                if (graphs[i] && graphs[i]->HasKeyAt(key.frame))
                {
                    graphs[i]->SetKeyValue(key.frame, values[i]);
                }
            }
        }
    }
    // Must wait until the loop is done, since it clears the list being walked. It also brings
    // points, tangents and line in step with the new values and keeps the selection.
    this->Setup(trackBar, parent);
}

bool
AnimationPath::HasKeyAt(float frame) const
{
    for (const PathKey& key : this->keys)
    {
        // The tolerance lets callers pass a computed frame: 11.9995 finds the key at 12.
        if (std::fabs(key.frame - frame) < 0.001f)
        {
            return true;
        }
    }
    return false;
}

void
AnimationPath::SelectKeysAtFrames(const Util::Array<float>& frames)
{
    for (PathKey& key : this->keys)
    {
        // Replaces the whole selection: keys whose frame is not in the list are deselected, so an
        // empty list clears it. The match is exact, without the tolerance of HasKeyAt.
        key.selected = InvalidIndex != frames.FindIndex(key.frame);
    }
}

void
AnimationPath::Render(bool showTangents, bool showOrientation) const
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // A line strip of n vertices has n - 1 segments, so five vertices make four. With fewer than
    // two there is no line to draw, and with none the address of the first vertex would be
    // invalid.
    if (this->vertices.Size() >= 2)
    {
        gfx->DrawShapePrimitives(nGfxServer2::LineStrip, this->vertices.Size() - 1, &this->vertices[0], 3, matrix44(),
                                 this->color);
    }
    // An unselected path is only its line; markers, axes and tangents appear once it is selected.
    if (!this->isSelected)
    {
        return;
    }
    static const vector3 forward[2] = { vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 0.0f, -1.0f) };
    static const vector3 up[2] = { vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f) };
    for (const PathKey& point : this->points)
    {
        const vector3 at = point.position + point.offset;
        gfx->DrawShape(nGfxServer2::Sphere, Placed(matrix44(), 0.075f, at), this->color);
        if (showOrientation)
        {
            // The turn is built around the origin, in the order x, y, z, and only then placed at
            // the point. The two unit lines below come out half a unit long, blue for forward
            // (negative z) and green for up.
            matrix44 turn;
            turn.RotateX(point.rotation.x);
            turn.RotateY(point.rotation.y);
            turn.RotateZ(point.rotation.z);
            const matrix44 m = Placed(turn, 0.5f, at);
            gfx->DrawShapePrimitives(nGfxServer2::LineStrip, 1, forward, 3, m, vector4(0.0f, 0.0f, 1.0f, 1.0f));
            gfx->DrawShapePrimitives(nGfxServer2::LineStrip, 1, up, 3, m, vector4(0.0f, 1.0f, 0.0f, 1.0f));
        }
    }
    for (const PathKey& key : this->keys)
    {
        // Drawn at twice the scale of the point marker at the same place, so a key stands out; a
        // selected one is yellow instead of the path's color.
        gfx->DrawShape(nGfxServer2::Sphere, Placed(matrix44(), 0.15f, key.position + key.offset),
                       key.selected ? Yellow : this->color);
        if (showTangents)
        {
            // The tangents are stored in the track bar's space like the position, so each needs
            // the parent's offset too. The strip runs from the incoming handle through the key to
            // the outgoing one.
            const vector3 handles[3] = { key.inTangent + key.offset, key.position + key.offset,
                                         key.outTangent + key.offset };
            gfx->DrawShapePrimitives(nGfxServer2::LineStrip, 2, handles, 3, matrix44(), White);
        }
    }
}
} // namespace LevelEditor
