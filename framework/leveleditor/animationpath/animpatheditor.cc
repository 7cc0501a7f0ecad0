//------------------------------------------------------------------------------
//  leveleditor/animationpath/animpatheditor.cc
//------------------------------------------------------------------------------
#include "leveleditor/animationpath/animpatheditor.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "input2/key.h"
#include "input2/mousebutton.h"
#include "mathlib/matrix33.h"
#include "sequencer/trackbar.h"
#include "sequencer/trackeditorlink.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/transformtrackbar.h"

#include <cmath>

namespace LevelEditor
{
// Turns mouse and keyboard input into edits of the key records held by one path per track bar, and
// reports them to the track editor as XML text messages. HandleInput drives a small state machine:
// idle picking, a message with the keys before a drag, the drag itself, then a closing message.
// While dragging, the placement tool's matrices go into the key records, and UpdatePaths writes
// those into the track bars. Setup has to run while the editor is enabled before input is handled,
// since it supplies the sequencer and paths that the other steps use.
FrameworkImplementClass(LevelEditor::AnimPathEditor, LevelEditor::LevelEditorInputUtil);

namespace
{
const float Pi = 3.1415927f;
const float TwoPi = 6.2831855f;
// Leaves the TrackEditor and Command elements open, so text started with it has to end with
// CommandTail.
const char* const RemoveKeysHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor><Command handlerClassName=\"RemoteAnimPathHandler\">";
// Key records are edited in position and rotation only, so this fills the scale argument of every
// key sent.
const vector3 UnitScale(1.0f, 1.0f, 1.0f);

/// the whole frame nearest a frame
float
WholeFrame(float frame)
{
    // Halves round up, also below zero: 12.5 gives 13 and -0.5 gives 0.
    return std::floor(frame + 0.5f);
}

/// identity turned by the Euler angles about x, then y, then z
matrix44
Turned(const vector3& r)
{
    matrix44 m;
    m.RotateX(r.x);
    m.RotateY(r.y);
    m.RotateZ(r.z);
    return m;
}
} // namespace

// Starts disabled: until the public enabled flag is set, Setup, SetSelection, OnFrame and
// HandleInput return at once. The button and key codes are kept as plain ints and cast back to
// their enums where they are read.
AnimPathEditor::AnimPathEditor() :
    editState(Idle),
    enabled(false),
    placementUtil(PlacementUtil::Create()),
    insertButton(Input2::MouseButton::RightButton),
    selectButton(Input2::MouseButton::LeftButton),
    multiSelectKey(Input2::Key::Control),
    deleteKey(Input2::Key::Delete),
    alignKey(Input2::Key::A_Key)
{
}

AnimPathEditor::~AnimPathEditor()
{
}

// The tool handles input on its own in HandleInput, so it needs the same device as the editor.
// Setting only the base class would leave the two reading different keyboards.
void
AnimPathEditor::SetKeyboard(const Ptr<Input2::Keyboard>& k)
{
    LevelEditorInputUtil::SetKeyboard(k);
    this->placementUtil->SetKeyboard(k);
}

void
AnimPathEditor::SetMouse(const Ptr<Input2::Mouse>& m)
{
    LevelEditorInputUtil::SetMouse(m);
    this->placementUtil->SetMouse(m);
}

// Expects a within -Pi to Pi, and then returns a plus whole turns, at most half a turn from the
// reference. With a = -3.0 and reference = 3.0, q is 3.0 and d is 6.0, so the result is 3.0 +
// 0.283 = 3.283, which is -3.0 plus one turn. This keeps interpolation between neighbouring keys
// from spinning the long way round.
float
AnimPathEditor::ClosestAngle(float a, float reference)
{
    // Strips the reference's whole turns, keeping its sign: 7.0 gives k = 1 and q = 0.717. The
    // differences found against q are then applied to the full reference, so its turns are kept.
    const float k = std::trunc(reference / TwoPi);
    const float q = reference - 2.0f * k * Pi;
    if (a <= q)
    {
        const float d = q - a;
        return (d < Pi) ? reference - d : reference + (TwoPi - d);
    }
    const float d = a - q;
    return (d < Pi) ? reference + d : reference - (TwoPi - d);
}

vector3
AnimPathEditor::ClosestEulerAngles(vector3 e, const vector3& reference)
{
    // Half a turn on x and z together with a mirrored y is the same rotation, so large x and z can
    // be traded for small ones: (3.0, 0.2, -3.0) becomes about (-0.142, 2.942, 0.142). The
    // reference plays no part in this choice, only in the per-axis step after it.
    if (std::fabs(e.z) > Pi * 0.5f && std::fabs(e.x) > Pi * 0.5f)
    {
        e.x = (e.x > 0.0f) ? e.x - Pi : e.x + Pi;
        e.y = (e.y > 0.0f) ? Pi - e.y : -Pi - e.y;
        e.z = (e.z > 0.0f) ? e.z - Pi : e.z + Pi;
    }
    return vector3(ClosestAngle(e.x, reference.x), ClosestAngle(e.y, reference.y), ClosestAngle(e.z, reference.z));
}

void
AnimPathEditor::RegisterChildTrackBars(const Ptr<Sequencer::TrackBar>& trackBar)
{
    // Guards the unchecked static_cast below; callers have to test the type first.
    n_assert(trackBar->GetType() == "Sequencer::TransformTrackBar");
    const Sequencer::TransformTrackBar* parent = static_cast<const Sequencer::TransformTrackBar*>(trackBar.get());
    for (const nGuid& child : parent->GetChildGuids())
    {
        // A child listed by several transform bars ends up with the parent registered last.
        if (this->parentTrackBars.Contains(child))
        {
            this->parentTrackBars[child] = parent->GetGuid();
        }
        else
        {
            this->parentTrackBars.Add(child, parent->GetGuid());
        }
    }
}

Ptr<Sequencer::TrackBar>
AnimPathEditor::GetParentTrackBar(const nGuid& guid) const
{
    const IndexT index = this->parentTrackBars.FindIndex(guid);
    if (InvalidIndex == index)
    {
        return Ptr<Sequencer::TrackBar>();
    }
    return this->sequencer->FindTrackBarByGuid(this->parentTrackBars.ValueAtIndex(index));
}

void
AnimPathEditor::Setup(const Ptr<Sequencer::TrackSequencer>& s, const Util::Array<nGuid>& selection)
{
    if (!this->enabled)
    {
        return;
    }
    this->sequencer = s;
    const Util::Array<Ptr<Sequencer::TrackBar>> all = s->GetAllTrackBars();
    this->parentTrackBars.Clear();
    // All parents are registered before any path is set up, because a child bar may come earlier
    // in the list than its transform bar.
    for (const Ptr<Sequencer::TrackBar>& bar : all)
    {
        if (bar->GetType() == "Sequencer::TransformTrackBar")
        {
            this->RegisterChildTrackBars(bar);
        }
    }
    Util::Array<nGuid> shown;
    for (const Ptr<Sequencer::TrackBar>& bar : all)
    {
        // Zero alpha is how GetTypeColor marks a type that has no path. Such bars stay out of the
        // shown list, so a path left over for one is erased below.
        if (0.0f == AnimationPath::GetTypeColor(bar->GetType()).w)
        {
            continue;
        }
        shown.Append(bar->GetGuid());
        const Ptr<Sequencer::TrackBar> parent = this->GetParentTrackBar(bar->GetGuid());
        bool found = false;
        // An existing path is sampled again rather than replaced, which lets it keep its selected
        // keys when the sequence is set up anew.
        for (const Ptr<AnimationPath>& path : this->paths)
        {
            if (path->trackBarGuid == bar->GetGuid())
            {
                path->Setup(bar, parent);
                found = true;
            }
        }
        if (!found)
        {
            Ptr<AnimationPath> path = AnimationPath::Create();
            path->Setup(bar, parent);
            this->paths.Append(path);
        }
    }
    // Runs backwards so that erasing an entry does not shift the ones still to be checked.
    for (IndexT i = this->paths.Size() - 1; i >= 0; i--)
    {
        if (InvalidIndex == shown.FindIndex(this->paths[i]->trackBarGuid))
        {
            this->paths.EraseIndex(i);
        }
    }
    // Comes last, so that newly created paths also get their selected flag.
    this->SetSelection(selection);
}

void
AnimPathEditor::SetSelection(const Util::Array<nGuid>& selection)
{
    if (!this->enabled)
    {
        return;
    }
    // The full list is kept, including bars without a path, because SendSelectedKeys looks up its
    // track bars from it.
    this->selectionList = selection;
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        path->isSelected = InvalidIndex != selection.FindIndex(path->trackBarGuid);
    }
}

void
AnimPathEditor::OnFrame()
{
    if (!this->enabled)
    {
        return;
    }
    const int mode = this->placementUtil->GetTransformMode();
    this->placementUtil->UpdateFeature();
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        path->Render(PlacementUtil::Translate == mode, PlacementUtil::Rotation == mode);
    }
}

// Being static, this reads the input server's default mouse and not the handler given to SetMouse.
// The ray is 5000 units long.
line3
AnimPathEditor::MouseRay()
{
    return nGfxServer2::Instance()->ComputeWorldMouseRay(
        Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition(), 5000.0f);
}

// Works on each selected path separately, so one click can pick a key in several paths. Without
// multi, a click that hits nothing clears the selection of those paths; keys of unselected paths
// keep their flags.
void
AnimPathEditor::SelectKeysAtMouse(bool multi, bool isDouble)
{
    const line3 ray = MouseRay();
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        bool anyHit = false;
        // Walks from the last key to the first, so where several keys lie under the ray a plain
        // click takes the one with the highest index. With multi, every key under the ray is
        // toggled.
        for (IndexT i = path->keys.Size() - 1; i >= 0; i--)
        {
            PathKey& key = path->keys[i];
            const bool hit = ray.Distance(key.position + key.offset) < 0.2f;
            if (multi)
            {
                key.selected = hit ? !key.selected : key.selected;
            }
            else
            {
                key.selected = hit && !anyHit;
            }
            // Has to follow the assignment above, which needs to know whether an earlier key was
            // hit, not this one.
            anyHit = anyHit || hit;
        }
        // A double click on any key selects the whole path, overriding the flags just set, even a
        // toggle.
        if (anyHit && isDouble)
        {
            for (PathKey& key : path->keys)
            {
                key.selected = true;
            }
        }
    }
}

// Only sends a request; no key record is added here. The hit test uses the drawn place, position
// plus offset, while the message carries the position without the offset.
void
AnimPathEditor::InsertKeyAtMouse()
{
    const line3 ray = MouseRay();
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        for (const PathKey& point : path->points)
        {
            if (ray.Distance(point.position + point.offset) < 0.1f)
            {
                const float frame = WholeFrame(point.frame);
                if (!path->HasKeyAt(frame))
                {
                    nString text(Sequencer::TrackEditorLink::SetKeysHead);
                    Sequencer::TrackEditorLink::AppendTransformKey(text, path->trackBarGuid, point.position, point.rotation,
                                                                  UnitScale, frame, false);
                    text.Append(Sequencer::TrackEditorLink::CommandTail);
                    Sequencer::TrackEditorLink::Send(text);
                }
                // Only the first point under the ray counts, even if its frame already has a key
                // and nothing was sent.
                break;
            }
        }
    }
}

// Sends one command per selected path and leaves the key records as they are.
void
AnimPathEditor::RemoveSelectedKeys()
{
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        nString text(RemoveKeysHead);
        for (const PathKey& key : path->keys)
        {
            if (key.selected)
            {
                nString element;
                element.Format("<RemoveKey trackBarGUID=\"%s\" frame=\"%f\"/> ", path->trackBarGuid.AsString().Get(),
                               key.frame);
                text.Append(element);
            }
        }
        text.Append(Sequencer::TrackEditorLink::CommandTail);
        Sequencer::TrackEditorLink::Send(text);
    }
}

// Callers walk the keys in ascending order, so the previous key already holds its new rotation and
// each turned key continues from the one before. The returned reference points into the array and
// is valid only while that array is not resized.
const vector3&
AnimPathEditor::ReferenceRotation(const Util::Array<PathKey>& keys, IndexT index)
{
    if (index > 0)
    {
        return keys[index - 1].rotation;
    }
    if (index + 1 < keys.Size())
    {
        return keys[index + 1].rotation;
    }
    return keys[index].rotation;
}

void
AnimPathEditor::AlignSelectedKeys()
{
    const vector3 up(0.0f, 1.0f, 0.0f);
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        for (IndexT i = 0; i < path->keys.Size(); i++)
        {
            PathKey& key = path->keys[i];
            if (!key.selected)
            {
                continue;
            }
            // Builds a frame whose z axis points against the movement and whose y axis is as near
            // to world up as possible. For a path along +x, d is (1,0,0) and u is (0,1,0), giving
            // z = (-1,0,0), x = (0,0,1) and y = (0,1,0).
            const vector3 d = Normalized(key.outTangent - key.inTangent);
            const vector3 u = Normalized(vector3::Cross(vector3::Cross(d, up), d));
            const vector3 z = Normalized(key.inTangent - key.outTangent);
            const vector3 x = Normalized(vector3::Cross(u, z));
            const vector3 y = vector3::Cross(z, x);
            const vector3 e = -matrix33(x, y, z).ToEuler();
            key.rotation = ClosestEulerAngles(e, ReferenceRotation(path->keys, i));
        }
    }
}

Util::Array<PathKey>
AnimPathEditor::GetSelectedKeys(const nGuid& guid) const
{
    Util::Array<PathKey> selected;
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (path->trackBarGuid != guid)
        {
            continue;
        }
        for (const PathKey& key : path->keys)
        {
            if (key.selected)
            {
                selected.Append(key);
            }
        }
    }
    return selected;
}

// The order, by path and then by key, is a contract with ApplyTransformsToKeys, which hands the
// matrices back by position alone.
Util::Array<matrix44>
AnimPathEditor::GetSelectedKeyTransforms() const
{
    Util::Array<matrix44> transforms;
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        for (const PathKey& key : path->keys)
        {
            if (key.selected)
            {
                matrix44 m = Turned(key.rotation);
                // The tool works at the drawn place, so the offset is added here and taken off
                // again on the way back: position 2 with offset 10 is shown at 12, and a drag to
                // 13 stores 3.
                m.SetPosition(key.position + key.offset);
                transforms.Append(m);
            }
        }
    }
    return transforms;
}

// Pairs the matrices with the selected keys by count, so the selection has to be the one the
// matrices were made from. Surplus keys stay unchanged if the matrices run out.
void
AnimPathEditor::ApplyTransformsToKeys(const Util::Array<matrix44>& matrices)
{
    IndexT next = 0;
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        for (IndexT i = 0; i < path->keys.Size() && next < matrices.Size(); i++)
        {
            PathKey& key = path->keys[i];
            if (!key.selected)
            {
                continue;
            }
            const matrix44& m = matrices[next++];
            key.position = m.GetPosition() - key.offset;
            key.rotation = ClosestEulerAngles(Sequencer::TrackEditorLink::NegatedEuler(m), ReferenceRotation(path->keys, i));
        }
    }
}

void
AnimPathEditor::UpdatePaths()
{
    for (const Ptr<AnimationPath>& path : this->paths)
    {
        if (!path->isSelected)
        {
            continue;
        }
        Ptr<Sequencer::TrackBar> bar = this->sequencer->FindTrackBarByGuid(path->trackBarGuid);
        // The bar may no longer be found in the sequence; its path is then skipped.
        if (!bar.isvalid())
        {
            continue;
        }
        path->WriteKeys(bar, this->GetParentTrackBar(path->trackBarGuid));
        if (bar->GetType() == "Sequencer::CameraTrackBar")
        {
            // Evaluates the camera again at the current position, so that it takes on the keys
            // just written without waiting for playback to move.
            bar->OnFrame(this->sequencer->GetPlaybackPosition());
        }
    }
}

// Puts the selected keys of all selected bars into one message. The selection list must not be
// empty. The playback values are read from the bar's graphs, so edited keys have to go through
// UpdatePaths first.
void
AnimPathEditor::SendSelectedKeys(bool withPlaybackValues)
{
    n_assert(false == this->selectionList.IsEmpty());
    const float now = this->sequencer->GetPlaybackPosition();
    nString text(Sequencer::TrackEditorLink::SetKeysHead);
    for (const Ptr<Sequencer::TrackBar>& bar : this->sequencer->GetTrackBarsByGuids(this->selectionList))
    {
        const Sequencer::AnimatedParameter<3> pos = AnimationPath::GetPositionParameter(bar);
        const Sequencer::AnimatedParameter<3> rot = AnimationPath::GetRotationParameter(bar);
        for (const PathKey& key : this->GetSelectedKeys(bar->GetGuid()))
        {
            Sequencer::TrackEditorLink::AppendTransformKey(text, bar->GetGuid(), key.position, key.rotation, UnitScale,
                                                          WholeFrame(key.frame), false);
            // Sits inside the key loop, so a bar without selected keys adds no playback values.
            if (withPlaybackValues)
            {
                Sequencer::TrackEditorLink::AppendTransformKey(text, bar->GetGuid(), pos.GetValue(now), rot.GetValue(now),
                                                              UnitScale, now, true);
            }
        }
    }
    text.Append(Sequencer::TrackEditorLink::CommandTail);
    Sequencer::TrackEditorLink::Send(text);
}

void
AnimPathEditor::HandleIdle()
{
    // While the tool reports a change, the mouse belongs to it; picking then could alter the
    // selection that the drag is about to move.
    if (!this->placementUtil->changed)
    {
        const Input2::MouseButton::Code select = static_cast<Input2::MouseButton::Code>(this->selectButton);
        if (this->mouse->ButtonDown(select))
        {
            this->SelectKeysAtMouse(this->keyboard->KeyPressed(static_cast<Input2::Key::Code>(this->multiSelectKey)),
                                    this->mouse->ButtonDoubleClicked(select));
        }
        if (this->mouse->ButtonDown(static_cast<Input2::MouseButton::Code>(this->insertButton)))
        {
            this->InsertKeyAtMouse();
        }
        if (this->keyboard->KeyPressed(static_cast<Input2::Key::Code>(this->deleteKey)))
        {
            this->RemoveSelectedKeys();
        }
        if (this->keyboard->KeyPressed(static_cast<Input2::Key::Code>(this->alignKey)))
        {
            this->AlignSelectedKeys();
            this->UpdatePaths();
            // Aligning finishes within this step, so it skips the start message and the drag and
            // goes straight to the closing message.
            this->editState = SendEndKeys;
        }
    }
    // Gathered after the picking above, so the tool follows a selection made or keys aligned in
    // this same step.
    const Util::Array<matrix44> transforms = this->GetSelectedKeyTransforms();
    if (transforms.IsEmpty())
    {
        this->placementUtil->ClearTransforms();
    }
    else if (this->placementUtil->changed)
    {
        // The tool's matrices are left alone here; setting them from the keys would undo the
        // movement just begun.
        this->editState = SendStartKeys;
    }
    else
    {
        this->placementUtil->SetTransforms(transforms);
    }
}

void
AnimPathEditor::HandleInput()
{
    if (!this->enabled)
    {
        return;
    }
    // Runs before the state machine in every state, so the states below see the tool after this
    // frame's input.
    this->placementUtil->HandleInput();
    switch (this->editState)
    {
        case Idle:
            this->HandleIdle();
            break;
        case SendStartKeys:
            // The key records are still untouched at this point, as matrices are applied only in
            // the Dragging state, so this message holds the values from before the drag.
            this->SendSelectedKeys(false);
            this->editState = Dragging;
            break;
        case Dragging:
            if (!this->placementUtil->changed)
            {
                // Only the next state is chosen here; the final matrices are still applied and
                // written below, and the closing message goes out on the next call.
                this->editState = SendEndKeys;
            }
            this->ApplyTransformsToKeys(this->placementUtil->GetTransforms());
            this->UpdatePaths();
            break;
        case SendEndKeys:
            this->SendSelectedKeys(true);
            this->editState = Idle;
            break;
        default:
            break;
    }
}
} // namespace LevelEditor
