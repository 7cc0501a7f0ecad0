#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::PlacementUtil
//
//  Moves, scales and turns a selection with the mouse. Holds one transform
//  per selected object, shows the handles of the current transform feature
//  at the first object, turns drags into new transforms and switches the
//  feature by key. Its owner hands it the selection and applies what it
//  reads back.
//------------------------------------------------------------------------------
#include "leveleditor/placement/leveleditorinpututil.h"
#include "leveleditor/placement/rotationfeature.h"
#include "leveleditor/placement/scalefeature.h"
#include "leveleditor/placement/translatefeature.h"
#include "mathlib/matrix44.h"
#include "util/array.h"

namespace LevelEditor
{
class PlacementUtil : public LevelEditorInputUtil
{
    FrameworkDeclareClass(PlacementUtil);

public:
    /// the transform modes
    enum Mode
    {
        None = 0,
        Translate = 1,
        Scale = 2,
        Rotation = 3,
    };
    /// the mouse events of an input step
    enum DragEvent
    {
        NoDrag = 0,
        GroundDragStarted = 1,
        Dragged = 2,
        DragEnded = 3,
    };

    /// constructor: no mode, default buttons and keys
    PlacementUtil();

    /// the per-frame input step: drags, then the mode keys
    void HandleInput() override;

    /// the selection's transforms, also as start transforms; the feature moves to the first
    void SetTransforms(const Util::Array<matrix44>& t);
    /// the current transforms
    Util::Array<matrix44>& GetTransforms();
    /// forget the selection
    void ClearTransforms();
    /// the transform mode
    int GetTransformMode() const;
    /// switch the mode; nothing during a drag
    void SetTransformMode(int mode);
    /// draw the current feature's handles when there is a selection
    void UpdateFeature();
    /// the last mouse event of the current input step
    int GetDragEvent() const;
    /// hand the first transform to the current feature
    void UpdateFeatureMatrix();
    /// the transforms from the start transforms and the current feature's delta
    void ApplyFeatureDelta();
    /// the current transforms become the start transforms
    void SyncStartTransforms();

protected:
    /// releases the features
    ~PlacementUtil() override;

private:
    /// true when the current feature has a drag in progress
    bool Dragging() const;
    /// true when a key is held on the keyboard set
    bool Held(int key) const;
    /// refresh the translate feature's snapping from the snap key
    void UpdateSnapToGround();
    /// the five mouse checks of an input step
    void HandleMouse();
    /// the first mode key that went down switches the mode
    void HandleModeKeys();
    /// begin a drag on the middle button
    void StartGroundDrag();
    /// begin a drag on the handle button
    void StartHandleDrag();
    /// let the feature follow the mouse; a drag in progress changes the transforms
    void StepDrag();

    int transformMode;
    int dragEvent;
    Util::Array<matrix44> transforms;
    Util::Array<matrix44> startTransforms;
    int dragButton;
    int groundDragButton;
    int translateKey;
    int rotateKey;
    int scaleKey;
    int snapModifier;
    int planeModifier;
    Ptr<TranslateFeature> translateFeature;
    Ptr<ScaleFeature> scaleFeature;
    Ptr<RotationFeature> rotationFeature;
    Ptr<TransformFeature> currentFeature;
};
} // namespace LevelEditor
