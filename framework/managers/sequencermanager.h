// Minimal: the edit mode (key bindings, UpdateEditMode, HandleToolInput, placement of the selection, editor camera, overlay, SendTransformKeys, GetTrackBarEntity and the other track-editor messages) is missing; it stays Off.
#pragma once
//------------------------------------------------------------------------------
//  Managers::SequencerManager
//
//  Runs every sequence of the system: entity sequences while their entity
//  is active and cutscenes, each advanced once per frame, last of all
//  managers. Lends the single cutscene camera to one borrower at a time,
//  keeps the editor sequence of the track editor and loads the fonts the
//  debug texts and the editor overlay draw with.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "kernel/nguid.h"
#include "kernel/nref.h"
#include "util/array.h"

class nFont2;
class nStream;
namespace Game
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
    int placementState;
    Util::Array<nGuid> trackBarSelectionList;
    Ptr<Game::Entity> cutsceneCamera;
    Ptr<Sequencer::TrackSequencer> editorSequencer;
    Util::Array<Ptr<Sequencer::TrackSequencer>> activeSequencerPool;
    Util::Array<Ptr<Sequencer::TrackSequencer>> inactiveSequencerPool;
    Util::Array<Ptr<Sequencer::TrackSequencer>> cutsceneSequencePool;
    bool cameraInUse;
    const void* cameraKey;
    Ptr<Input2::Mouse> mouse;
    Ptr<Input2::Keyboard> keyboard;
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
