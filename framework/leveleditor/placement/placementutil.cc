//------------------------------------------------------------------------------
//  leveleditor/placement/placementutil.cc
//------------------------------------------------------------------------------
#include "leveleditor/placement/placementutil.h"
#include "input2/key.h"
#include "input2/mousebutton.h"

namespace LevelEditor
{
// Turns mouse drags and mode keys into new transforms for a selection. An input step clears the
// flags, passes mouse events to the current feature and then looks at the mode keys. During a drag
// the feature's delta is applied to the start transforms, so the delta has to be the total change
// since those were taken. For that reason SetTransforms and SetTransformMode renew the start
// transforms together with the feature's initial matrix. Features are created when their mode is
// first chosen and reused afterwards.
FrameworkImplementClass(LevelEditor::PlacementUtil, LevelEditor::LevelEditorInputUtil);

PlacementUtil::PlacementUtil() :
    transformMode(None),
    dragEvent(NoDrag),
    dragButton(Input2::MouseButton::LeftButton),
    groundDragButton(Input2::MouseButton::MiddleButton),
    translateKey(Input2::Key::W_Key),
    rotateKey(Input2::Key::E_Key),
    scaleKey(Input2::Key::R_Key),
    snapModifier(Input2::Key::Shift),
    planeModifier(Input2::Key::Control)
{
}

PlacementUtil::~PlacementUtil()
{
}

void
PlacementUtil::SetTransforms(const Util::Array<matrix44>& t)
{
    this->transforms = t;
    this->startTransforms = t;
    // Reaches SetInitalMatrix, which asserts that no drag is running, so a new selection must not
    // be set in the middle of one.
    this->UpdateFeatureMatrix();
}

Util::Array<matrix44>&
PlacementUtil::GetTransforms()
{
    // This is the live array: a value written here is not in the start transforms, and the next
    // ApplyFeatureDelta overwrites it.
    return this->transforms;
}

void
PlacementUtil::ClearTransforms()
{
    this->transforms.Clear();
    this->startTransforms.Clear();
}

int
PlacementUtil::GetTransformMode() const
{
    return this->transformMode;
}

int
PlacementUtil::GetDragEvent() const
{
    return this->dragEvent;
}

bool
PlacementUtil::Dragging() const
{
    return this->currentFeature.isvalid() && this->currentFeature->HasValidDrag();
}

void
PlacementUtil::SetTransformMode(int mode)
{
    // A switch now would send the coming EndDrag to the new feature and leave the old one in drag
    // mode.
    if (this->Dragging())
    {
        return;
    }
    // Handled before the range check below, which would reject 0.
    if (None == mode)
    {
        this->transformMode = None;
        this->currentFeature = nullptr;
        return;
    }
    if (mode < Translate || mode > Rotation || mode == this->transformMode)
    {
        return;
    }
    // The new feature starts with an identity delta, so the changes made so far must first move
    // into the start transforms or its first drag would undo them.
    this->SyncStartTransforms();
    this->transformMode = mode;
    if (Translate == mode)
    {
        if (!this->translateFeature.isvalid()) this->translateFeature = TranslateFeature::Create();
        this->currentFeature = this->translateFeature.get();
    }
    else if (Scale == mode)
    {
        if (!this->scaleFeature.isvalid()) this->scaleFeature = ScaleFeature::Create();
        this->currentFeature = this->scaleFeature.get();
    }
    else
    {
        if (!this->rotationFeature.isvalid()) this->rotationFeature = RotationFeature::Create();
        this->currentFeature = this->rotationFeature.get();
    }
    this->UpdateFeatureMatrix();
    this->changed = true;
}

void
PlacementUtil::UpdateFeature()
{
    if (this->transforms.Size() > 0 && this->currentFeature.isvalid())
    {
        // Rendering also refreshes the handles that the rotation feature's next StartDrag picks
        // from.
        this->currentFeature->Render();
    }
}

void
PlacementUtil::UpdateFeatureMatrix()
{
    if (this->transforms.Size() > 0 && this->currentFeature.isvalid())
    {
        this->currentFeature->SetInitalMatrix(this->transforms[0]);
    }
}

// Call UpdateFeatureMatrix along with this; a delta left in the feature would otherwise be applied
// a second time by the next ApplyFeatureDelta.
void
PlacementUtil::SyncStartTransforms()
{
    for (int i = 0; i < this->transforms.Size() && i < this->startTransforms.Size(); i++)
    {
        this->startTransforms[i] = this->transforms[i];
    }
}

void
PlacementUtil::ApplyFeatureDelta()
{
    if (!this->currentFeature.isvalid())
    {
        return;
    }
    // One delta, found at the first object, serves the whole selection.
    const matrix44 d = this->currentFeature->GetDeltaMatrix();
    for (int i = 0; i < this->transforms.Size() && i < this->startTransforms.Size(); i++)
    {
        // Working from the start transform keeps repeated calls from adding up: total moves of 2
        // and then 3 give start + 3, not start + 5.
        const matrix44& s = this->startTransforms[i];
        if (Translate == this->transformMode)
        {
            // The delta comes after the object's own transform, so it moves along world axes.
            this->transforms[i] = s * d;
        }
        else if (Scale == this->transformMode)
        {
            // The delta comes before the object's rotation and position, so it scales along the
            // object's own axes and leaves its position alone.
            this->transforms[i] = d * s;
        }
        else if (Rotation == this->transformMode)
        {
            // Each object turns about its own position. Without the move to the origin and back,
            // an object at (10, 0, 0) would swing around the world origin.
            const vector3 p = s.GetPosition();
            matrix44 m = s;
            m.Translate(-p);
            m = m * d;
            m.Translate(p);
            this->transforms[i] = m;
        }
    }
}

// Uses the keyboard without a check, so callers test that it is valid first.
bool
PlacementUtil::Held(int key) const
{
    return this->keyboard->KeyPressed(static_cast<Input2::Key::Code>(key));
}

void
PlacementUtil::UpdateSnapToGround()
{
    if (this->keyboard.isvalid() && this->translateFeature.isvalid())
    {
        this->translateFeature->SetSnapToGround(this->Held(this->snapModifier));
    }
}

void
PlacementUtil::StartGroundDrag()
{
    this->UpdateSnapToGround();
    if (this->translateFeature.isvalid() && this->translateFeature->IsSnapToGround())
    {
        // Free movement has to be chosen before StartDrag, as no handle needs to be hit for a
        // ground drag.
        this->translateFeature->ForceFreeMove();
        this->currentFeature->StartDrag();
        if (this->currentFeature->HasValidDrag())
        {
            this->changed = true;
            this->dragEvent = GroundDragStarted;
        }
    }
}

void
PlacementUtil::StartHandleDrag()
{
    if (this->keyboard.isvalid())
    {
        // The plane key is read only at the start and holds for the whole drag, while the snap key
        // is read again at later steps.
        const bool planeMode = this->Held(this->planeModifier);
        if (this->translateFeature.isvalid())
        {
            this->translateFeature->SetSnapToGround(this->Held(this->snapModifier));
            this->translateFeature->SetPlaneMode(planeMode);
        }
        if (this->scaleFeature.isvalid())
        {
            this->scaleFeature->SetPlaneMode(planeMode);
        }
    }
    this->currentFeature->StartDrag();
    if (this->currentFeature->HasValidDrag())
    {
        this->changed = true;
    }
}

void
PlacementUtil::StepDrag()
{
    this->currentFeature->Drag();
    // False when the button went down beside the handles; the transforms then stay as they are.
    if (this->currentFeature->HasValidDrag())
    {
        this->ApplyFeatureDelta();
        this->dragEvent = Dragged;
        this->changed = true;
    }
}

void
PlacementUtil::HandleMouse()
{
    using Button = Input2::MouseButton::Code;
    const Button drag = static_cast<Button>(this->dragButton);
    const Button ground = static_cast<Button>(this->groundDragButton);
    // Starts come first, then steps, then the end. Each check may overwrite the drag event, so a
    // release in the same step is reported as DragEnded.
    if (this->mouse->ButtonDown(ground) && !this->Dragging() && Translate == this->transformMode)
    {
        this->StartGroundDrag();
    }
    if (this->mouse->ButtonDown(drag) && !this->Dragging())
    {
        this->StartHandleDrag();
    }
    if (this->mouse->ButtonPressed(ground))
    {
        this->UpdateSnapToGround();
        // With snapping off, a held middle button pauses the ground drag without ending it.
        if (this->translateFeature.isvalid() && this->translateFeature->IsSnapToGround())
        {
            this->StepDrag();
        }
    }
    if (this->mouse->ButtonPressed(drag))
    {
        this->UpdateSnapToGround();
        this->StepDrag();
    }
    if (this->mouse->ButtonUp(drag) || this->mouse->ButtonUp(ground))
    {
        this->currentFeature->EndDrag();
        this->dragEvent = DragEnded;
    }
}

void
PlacementUtil::HandleModeKeys()
{
    // Keys and modes are paired by index. If two go down together the earlier pair wins, so
    // translate beats rotate and rotate beats scale.
    const int keys[3] = { this->translateKey, this->rotateKey, this->scaleKey };
    const int modes[3] = { Translate, Rotation, Scale };
    for (int i = 0; i < 3; i++)
    {
        if (this->keyboard->KeyDown(static_cast<Input2::Key::Code>(keys[i])))
        {
            // The key of the active mode switches it off: W while translating gives None.
            this->SetTransformMode(modes[i] == this->transformMode ? None : modes[i]);
            return;
        }
    }
}

void
PlacementUtil::HandleInput()
{
    // Cleared before the early return, so an empty selection does not keep reporting the previous
    // step's change.
    this->changed = false;
    this->dragEvent = NoDrag;
    if (0 == this->transforms.Size())
    {
        return;
    }
    if (this->mouse.isvalid() && this->currentFeature.isvalid())
    {
        this->HandleMouse();
    }
    // Tested after the mouse, so a mode key already works in the step that ends a drag.
    if (this->keyboard.isvalid() && !this->Dragging())
    {
        this->HandleModeKeys();
    }
}
} // namespace LevelEditor
