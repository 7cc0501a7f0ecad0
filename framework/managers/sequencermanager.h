#pragma once
//------------------------------------------------------------------------------
//  Managers::SequencerManager
//
//  Runs every sequence of the system: entity sequences while their entity
//  is active and cutscenes, each advanced once per frame, last of all
//  managers. Lends the single cutscene camera to one borrower at a time,
//  keeps the editor sequence of the track editor and loads the fonts the
//  debug texts and the editor overlay draw with. Its edit mode, stepped by
//  an editing host once per frame, links the program to the track editor:
//  keys and mouse send playback and edit requests, the placement tool
//  moves the selected track bars' entities and writes transform keys, the
//  mouse steers the cutscene camera and an overlay shows the state.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "kernel/nguid.h"
#include "kernel/nref.h"
#include "util/array.h"
#include "util/nstring.h"

class nFont2;
class nStream;
namespace Game
{
class Entity;
}
namespace Graphics
{
class Entity;
}
namespace Input2
{
class Keyboard;
class Mouse;
}
namespace LevelEditor
{
class AnimPathEditor;
class PlacementUtil;
}
namespace Sequencer
{
class TrackBar;
class TrackSequencer;
}

namespace Managers
{
class SequencerManager : public Game::Manager
{
    FrameworkDeclareClass(SequencerManager);
    DeclareSingleton(SequencerManager);

public:
    /// constructor: the editor sequence, input handlers and both fonts (a font that fails to load is fatal)
    SequencerManager();

    /// clear the editor sequence and every entity sequence; cutscenes stay
    void OnDeactivate() override;
    /// advance the active sequences and the cutscenes
    void OnBeginFrame() override;
    /// make the cutscene camera when a level is loaded and its blueprint exists
    void OnStart() override;
    /// the editor overlay while the edit mode is active
    void OnRenderDebug() override;

    /// register an entity sequence, inactive
    void AddSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer);
    /// clear and unregister an entity sequence
    void RemoveSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer);
    /// move an inactive sequence to the active ones, playing it unless stopped
    void ActivateSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer);
    /// move an active sequence to the inactive ones, pausing it unless stopped
    void DeactivateSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer);
    /// register a cutscene
    void AddCutscene(const Ptr<Sequencer::TrackSequencer>& cutscene);
    /// unregister a cutscene without stopping or clearing it
    void RemoveCutscene(const Ptr<Sequencer::TrackSequencer>& cutscene);
    /// true when some cutscene was playing after the last first pass
    bool IsCutscenePlaying() const;

    /// lend the cutscene camera to a key and give it the input and camera focus
    void UseCutsceneCamera(const void* key);
    /// the cutscene camera for its borrower, else null
    Ptr<Game::Entity> GetCutsceneCamera(const void* key) const;
    /// give the cutscene camera back
    void ReleaseCutsceneCamera(const void* key);
    /// true when the key borrows the cutscene camera
    bool IsCutsceneCameraOwner(const void* key) const;
    /// true while the cutscene camera is lent
    bool IsCutsceneCameraInUse() const;

    /// true while the edit mode is active
    bool IsEditModeActive() const;
    /// the sequence the track editor edits
    const Ptr<Sequencer::TrackSequencer>& GetEditorSequencer() const;
    /// read a track-editor document into the editor sequence and show its paths; false when it is refused
    bool LoadEditorSequence(nStream& stream);
    /// clear the editor sequence
    void CloseEditorSequence();
    /// replace the track bars selected in the track editor, cancelling a placement in progress
    void SetSelectedTrackBars(const Util::Array<nGuid>& guids);
    /// true when the track editor selected the track bar of a guid
    bool IsTrackBarSelected(const nGuid& guid) const;
    /// the font of the debug texts
    nFont2* GetDebugTextFont() const;
    /// the font of the editor overlay
    nFont2* GetGuiTextFont() const;
    /// the edit mode's placement tool
    LevelEditor::PlacementUtil* GetPlacementUtil() const;
    /// the edit mode's animation path editor
    LevelEditor::AnimPathEditor* GetAnimPathEditor() const;

    /// the graphics entity that shows a track bar, chosen by its exact type; null for any other type
    virtual Ptr<Graphics::Entity> GetTrackBarEntity(const Ptr<Sequencer::TrackBar>& trackBar) const;
    /// toggle frame capture on its key, then the animation path editor's input step
    virtual void HandleToolInput();
    /// the edit mode's step; an application that edits sequences calls it once per frame
    virtual void UpdateEditMode();

    /// the edit mode: 0 off, 1 entering, 2 active, 3 leaving
    int GetEditMode() const;
    /// the placement state: 0 idle, 1 dragging, 2 commit, 3 cancel
    int GetPlacementState() const;
    /// the editor camera mode, 0 "Static", 1 "Local"; a change is handed to the camera with the next update
    void SetCameraMode(int mode);
    /// the editor camera mode
    int GetCameraMode() const;
    /// key every track bar of the editor sequence instead of the selected ones
    void SetKeyAll(bool b);
    /// true when every track bar is keyed
    bool GetKeyAll() const;
    /// send the transforms of all or the selected track bars as keys to the track editor
    void SendTransformKeys(bool all, bool staticValue);
    /// key the camera's transform into the first selected track bar when it is a camera bar
    void AdoptCameraTransform(bool staticValue);
    /// ask the track editor to apply an edit command to a track bar
    static void SendTrackBarEditCommand(const nGuid& trackBarId, const char* editCommand);
    /// move the editor camera onto the entity of the first selected track bar
    void MoveCameraToSelection();

    /// the three texts of the editor overlay
    struct OverlayText
    {
        nString statusAndKeying;
        nString currentFrame;
        nString animation;
    };
    /// the overlay's texts for the current selection and playback position
    OverlayText GetOverlayText() const;

    /// the entity sequences advanced every frame
    const Util::Array<Ptr<Sequencer::TrackSequencer>>& GetActiveSequencers() const;
    /// the entity sequences of inactive entities
    const Util::Array<Ptr<Sequencer::TrackSequencer>>& GetInactiveSequencers() const;
    /// the cutscenes
    const Util::Array<Ptr<Sequencer::TrackSequencer>>& GetCutscenes() const;

protected:
    /// destructor
    virtual ~SequencerManager();

private:
    /// make a bold antialiased Arial font of a height; fatal with the text when it does not load
    static nFont2* MakeFont(const char* name, int height, const char* failureText);
    /// show the camera misuse message
    static void CameraInUse();
    /// the overlay's status: the transform mode and the selected track bars' names
    nString StatusLine() const;
    /// the overlay's animation position of a selected character bar at a frame; empty for any other bar
    nString AnimationLine(int frame) const;
    /// the overlay's keying: all, or the selected track bars' names
    nString KeyingLine() const;
    /// attach the handlers, focus the cutscene camera, put the triggers to sleep
    void EnterEditMode();
    /// release and remove the handlers, wake the triggers, cancel a placement
    void LeaveEditMode();
    /// the Active step
    void UpdateActiveEditMode();
    /// send playback and edit requests for the keys of this frame
    void HandleEditorKeys();
    /// move the selected track bars' entities with the placement tool
    void UpdatePlacement();
    /// drive the cutscene camera with the mouse
    void UpdateEditorCamera();
    /// the entities of the selected track bars that have one, in selection order
    Util::Array<Ptr<Graphics::Entity>> SelectedEntities() const;
    /// each selected entity visible exactly when its track bar covers the playback position
    void ShowSelectionAtCurrentFrame() const;
    /// the first selected track bar, null when none
    Ptr<Sequencer::TrackBar> FirstSelectedTrackBar() const;
    /// key the camera's transform into a camera track bar and make it the bar's constant
    void WriteCameraKey(Sequencer::TrackBar* trackBar, bool staticValue);
    /// the key frame of the editor sequence's playback position
    float KeyFrame() const;
    /// put live triggers to sleep
    void PutTriggersToSleep();
    /// wake the triggers still asleep
    void WakeTriggers();
    /// true when the manager's keyboard holds a key
    bool Held(int key) const;
    /// true when a key went down this frame
    bool WentDown(int key) const;
    /// true when a key was released this frame
    bool Released(int key) const;
    /// true when the manager's mouse holds a button
    bool ButtonHeld(int button) const;
    /// send a playback request
    static void SendPlaybackCommand(const char* playback);
    /// send a mouse scrub
    static void SendScrubCommand(float x, float y);
    /// send a track edit request
    static void SendTrackEditCommand(const char* edit);
    /// send the camera mode's name
    static void SendCameraModeCommand(int mode);

    enum EditMode
    {
        Off = 0,
        Entering,
        Active,
        Leaving,
    };
    enum PlacementState
    {
        PlacementIdle = 0,
        PlacementDragging,
        PlacementCommit,
        PlacementCancel,
    };

    int editMode;
    Util::Array<Ptr<Game::Entity>> sleepingTriggers;
    int placementState;
    Util::Array<nGuid> trackBarSelectionList;
    Ptr<Game::Entity> cutsceneCamera;
    Ptr<Sequencer::TrackSequencer> editorSequencer;
    Util::Array<Ptr<Sequencer::TrackSequencer>> activeSequencerPool;
    Util::Array<Ptr<Sequencer::TrackSequencer>> inactiveSequencerPool;
    Util::Array<Ptr<Sequencer::TrackSequencer>> cutsceneSequencePool;
    bool keyAll;
    int cameraMode;
    bool cameraModeChanged;
    bool cameraFocusMoved;
    bool cameraInUse;
    const void* cameraKey;
    Ptr<Input2::Mouse> mouse;
    Ptr<Input2::Keyboard> keyboard;
    int playKey;
    int playLoopModifier;
    int stopKey;
    int setKeyKey;
    int scrubKey1;
    int scrubKey2;
    int scrubButton;
    int cameraResetKey;
    int cameraPanButton;
    int cameraZoomButton;
    int cameraOrbitButton;
    int selectNextKey;
    int selectNextModifier;
    int nextFrameKey;
    int previousFrameKey;
    int previousKeyKey;
    int cameraModeKey;
    int focusKey;
    int muteKey;
    int muteTrackModifier;
    int keyStepModifier;
    int trackBarBeginKey;
    int trackBarEndKey;
    int editModeModifier;
    int editModeKey;
    int cancelKey;
    int undoKey;
    int redoKey;
    int captureKey;
    nRef<nFont2> debugTextFont;
    nRef<nFont2> guiTextFont;
    Ptr<LevelEditor::PlacementUtil> placementUtil;
    Ptr<LevelEditor::AnimPathEditor> animPathEditor;
    bool cutscenePlaying;
};

//------------------------------------------------------------------------------
inline bool
SequencerManager::IsCutscenePlaying() const
{
    return this->cutscenePlaying;
}

inline bool
SequencerManager::IsCutsceneCameraInUse() const
{
    return this->cameraInUse;
}

inline bool
SequencerManager::IsEditModeActive() const
{
    return Active == this->editMode;
}

inline int
SequencerManager::GetEditMode() const
{
    return this->editMode;
}

inline int
SequencerManager::GetPlacementState() const
{
    return this->placementState;
}

inline int
SequencerManager::GetCameraMode() const
{
    return this->cameraMode;
}

inline void
SequencerManager::SetKeyAll(bool b)
{
    this->keyAll = b;
}

inline bool
SequencerManager::GetKeyAll() const
{
    return this->keyAll;
}

inline const Ptr<Sequencer::TrackSequencer>&
SequencerManager::GetEditorSequencer() const
{
    return this->editorSequencer;
}

inline const Util::Array<Ptr<Sequencer::TrackSequencer>>&
SequencerManager::GetActiveSequencers() const
{
    return this->activeSequencerPool;
}

inline const Util::Array<Ptr<Sequencer::TrackSequencer>>&
SequencerManager::GetInactiveSequencers() const
{
    return this->inactiveSequencerPool;
}

inline const Util::Array<Ptr<Sequencer::TrackSequencer>>&
SequencerManager::GetCutscenes() const
{
    return this->cutsceneSequencePool;
}
} // namespace Managers
