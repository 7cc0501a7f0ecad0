#pragma once
//------------------------------------------------------------------------------
//  LevelEditor::AnimPathEditor
//
//  Edits the movement of sequencer track bars in the running game: shows a
//  path per track bar of the edited sequence, picks, moves, turns, inserts,
//  deletes and aligns keys of the selected bars' paths with its own
//  placement tool, and tells the track editor of every change through the
//  remote control server.
//------------------------------------------------------------------------------
#include "kernel/nguid.h"
#include "leveleditor/animationpath/animationpath.h"
#include "leveleditor/placement/leveleditorinpututil.h"
#include "leveleditor/placement/placementutil.h"
#include "util/dictionary.h"

namespace Sequencer
{
class TrackSequencer;
}

namespace LevelEditor
{
class AnimPathEditor : public LevelEditorInputUtil
{
    FrameworkDeclareClass(AnimPathEditor);

public:
    /// the editing states
    enum EditState
    {
        Idle = 0,
        SendStartKeys = 1,
        Dragging = 2,
        SendEndKeys = 3,
    };

    /// constructor: disabled, with its own placement tool
    AnimPathEditor();

    /// the per-frame input step and state machine, while enabled
    void HandleInput() override;
    /// set the keyboard handler, also the placement tool's
    void SetKeyboard(const Ptr<Input2::Keyboard>& k) override;
    /// set the mouse handler, also the placement tool's
    void SetMouse(const Ptr<Input2::Mouse>& m) override;

    /// rebuild the paths of a sequence's track bars, then select, while enabled
    void Setup(const Ptr<Sequencer::TrackSequencer>& s, const Util::Array<nGuid>& selection);
    /// the track bars selected in the track editor, while enabled
    void SetSelection(const Util::Array<nGuid>& selection);
    /// draw the placement tool's feature and the paths, while enabled
    void OnFrame();

    /// the angle nearest a reference that points the same way as a
    static float ClosestAngle(float a, float reference);
    /// the Euler angles nearest a reference that turn the same way as e
    static vector3 ClosestEulerAngles(vector3 e, const vector3& reference);

    int editState;
    bool enabled;
    Ptr<PlacementUtil> placementUtil;
    Ptr<Sequencer::TrackSequencer> sequencer;
    Util::Array<Ptr<AnimationPath>> paths;
    Util::Array<nGuid> selectionList;
    Util::Dictionary<nGuid, nGuid> parentTrackBars;
    int insertButton;
    int selectButton;
    int multiSelectKey;
    int deleteKey;
    int alignKey;

protected:
    /// releases the paths and the tool
    ~AnimPathEditor() override;

private:
    /// the state machine's idle step
    void HandleIdle();
    /// remember the children of a transform track bar
    void RegisterChildTrackBars(const Ptr<Sequencer::TrackBar>& trackBar);
    /// the parent transform track bar of a bar, null when none
    Ptr<Sequencer::TrackBar> GetParentTrackBar(const nGuid& guid) const;
    /// select keys of the selected paths near the mouse ray
    void SelectKeysAtMouse(bool multi, bool isDouble);
    /// ask for a key at the path point near the mouse ray
    void InsertKeyAtMouse();
    /// ask to remove the selected keys of every selected path
    void RemoveSelectedKeys();
    /// turn every selected key to look along its path
    void AlignSelectedKeys();
    /// the selected keys of the paths of a track bar
    Util::Array<PathKey> GetSelectedKeys(const nGuid& guid) const;
    /// one matrix per selected key of the selected paths
    Util::Array<matrix44> GetSelectedKeyTransforms() const;
    /// the placement tool's matrices back into the selected keys
    void ApplyTransformsToKeys(const Util::Array<matrix44>& matrices);
    /// write the selected paths' keys into their track bars
    void UpdatePaths();
    /// tell the track editor of the selected keys, with the values at the playback position when asked
    void SendSelectedKeys(bool withPlaybackValues);
    /// the rotation reference of a key record: the previous key's, else the next key's, else its own
    static const vector3& ReferenceRotation(const Util::Array<PathKey>& keys, IndexT index);
    /// the mouse ray
    static line3 MouseRay();
};
} // namespace LevelEditor
