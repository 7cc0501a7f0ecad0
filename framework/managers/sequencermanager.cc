//------------------------------------------------------------------------------
//  managers/sequencermanager.cc
//------------------------------------------------------------------------------
#include "managers/sequencermanager.h"
#include "game/entity.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/charentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/key.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "input2/mousebutton.h"
#include "leveleditor/animationpath/animpatheditor.h"
#include "leveleditor/placement/placementutil.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "managers/setupmanager.h"
#include "mathlib/rectangle.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "misc/ncaptureserver.h"
#include "sequencer/camerashaketrackbar.h"
#include "sequencer/cameratrackbar.h"
#include "sequencer/characterbasetrackbar.h"
#include "sequencer/graphicsobjecttrackbar.h"
#include "sequencer/playsoundtrackbar.h"
#include "sequencer/pointlighttrackbar.h"
#include "sequencer/trackeditorlink.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/transformtrackbar.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace Managers
{
// Runs the track sequences and cutscenes of the game and an in-game edit mode that works hand in
// hand with an external track editor. Sequencers are updated at the start of a frame, while the
// edit mode is a small state machine that reads keys and mouse, drives the placement and path
// tools and moves the cutscene camera. Edits are not stored here: they go out as XML commands
// through the track editor link. The trackbar selection is shared by keying, placement, camera and
// overlay. The cutscene camera must exist before edit mode can start, and a caller must claim it
// by key before using it.
FrameworkImplementClass(Managers::SequencerManager, Game::Manager);
ImplementSingleton(Managers::SequencerManager);

namespace
{
// Serves both as the blueprint name and as the template name when OnStart creates the camera.
const char* const CameraBlueprint = "SequencerCamera";
// Compared with GetType() as a whole string before a trackbar is cast to CameraTrackBar, so it has
// to match that type name exactly.
const char* const CameraTrackBarType = "Sequencer::CameraTrackBar";
/// the debug manager's flag of the edit mode
const int EditModeDebugFlag = 0x200;
// Leaves the TrackEditor element open, so a command built on it has to end with the closing tag.
const char* const DocumentHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor>";
// Indexed by the camera mode: 0 gives "Static" and 1 gives "Local". The order is therefore part of
// what the editor is told.
const char* const CameraModeNames[] = { "Static", "Local" };

/// the lengths of a matrix's first three rows
vector3
RowLengths(const matrix44& m)
{
    // For a transform without shear these lengths are its scale: a rotated matrix scaled by 2 on
    // every axis gives (2, 2, 2). The sign of a mirrored axis is lost, because a length is never
    // negative.
    return vector3(m.GetXAxis().Length(), m.GetYAxis().Length(), m.GetZAxis().Length());
}

/// format a document into a buffer and send it
void
SendFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Meant for short commands only, since the text has to fit the local buffer together with its
// terminator.
void
SendFormatted(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    // vsnprintf returns the length the full text would need, so a result of 512 or more means it
    // was cut off, and a negative one means formatting failed. The longest text that passes has
    // 511 characters.
    n_assert((length > 0) && (length < (int)sizeof(text)));
    Sequencer::TrackEditorLink::Send(nString(text));
}
} // namespace

// The default bindings overlap on purpose of the modifiers: Left steps back a frame on its own and
// a key with Control held. The left mouse button both scrubs and orbits, and UpdateActiveEditMode
// keeps the two apart by leaving the camera alone while a scrub key is held. Edit mode starts Off
// with no placement running and no owner for the camera.
SequencerManager::SequencerManager() :
    editMode(Off),
    placementState(PlacementIdle),
    keyAll(false),
    cameraMode(0),
    cameraModeChanged(false),
    cameraFocusMoved(false),
    cameraInUse(false),
    cameraKey(nullptr),
    playKey(Input2::Key::Space),
    playLoopModifier(Input2::Key::Control),
    stopKey(Input2::Key::Back),
    setKeyKey(Input2::Key::S_Key),
    scrubKey1(Input2::Key::K_Key),
    scrubKey2(Input2::Key::D_Key),
    scrubButton(Input2::MouseButton::LeftButton),
    cameraResetKey(Input2::Key::NumPad0),
    cameraPanButton(Input2::MouseButton::MiddleButton),
    cameraZoomButton(Input2::MouseButton::RightButton),
    cameraOrbitButton(Input2::MouseButton::LeftButton),
    selectNextKey(Input2::Key::Tab),
    selectNextModifier(Input2::Key::Control),
    nextFrameKey(Input2::Key::Right),
    previousFrameKey(Input2::Key::Left),
    previousKeyKey(Input2::Key::Left),
    cameraModeKey(Input2::Key::F9),
    focusKey(Input2::Key::F_Key),
    muteKey(Input2::Key::M_Key),
    muteTrackModifier(Input2::Key::Control),
    keyStepModifier(Input2::Key::Control),
    trackBarBeginKey(Input2::Key::Home),
    trackBarEndKey(Input2::Key::End),
    editModeModifier(Input2::Key::Control),
    editModeKey(Input2::Key::E_Key),
    cancelKey(Input2::Key::Escape),
    undoKey(Input2::Key::Z_Key),
    redoKey(Input2::Key::Y_Key),
    captureKey(Input2::Key::NumPad5),
    cutscenePlaying(false)
{
    ConstructSingleton;
    this->editorSequencer = Sequencer::TrackSequencer::Create();
    // The editor's sequence lives in this one sequencer, apart from the active, inactive and
    // cutscene pools, so the pool functions never touch it.
    this->editorSequencer->SetType(Sequencer::TrackSequencer::EDITOR);
    this->mouse = Input2::Mouse::Create();
    this->keyboard = Input2::Keyboard::Create();
    this->debugTextFont = MakeFont("DebugText", 12, "SequencerManager::Sequencermanager(): Failed to load default font!");
    this->guiTextFont = MakeFont("SeqGUIText", 24, "SequencerManager::SequencerManager(): Failed to load default font!");
    this->placementUtil = LevelEditor::PlacementUtil::Create();
    this->animPathEditor = LevelEditor::AnimPathEditor::Create();
    // Both tools read the same devices as the manager. These devices are attached to the input
    // server only in edit mode, so the tools share the manager's input and its capture.
    this->placementUtil->SetKeyboard(this->keyboard);
    this->placementUtil->SetMouse(this->mouse);
    this->animPathEditor->SetKeyboard(this->keyboard);
    this->animPathEditor->SetMouse(this->mouse);
}

// The fonts are counted by hand: Release gives back the reference that MakeFont got from the
// graphics server, and invalidate then clears the member so that it no longer points at a font
// that may be gone.
SequencerManager::~SequencerManager()
{
    this->editorSequencer->Clear();
    this->editorSequencer = nullptr;
    this->guiTextFont->Release();
    this->guiTextFont.invalidate();
    this->debugTextFont->Release();
    this->debugTextFont.invalidate();
    DestructSingleton;
}

// Creates a bold, antialiased Arial font and hands its reference to the caller, who has to release
// it. Font creation and loading are tested together, so both failures end in the same error text.
nFont2*
SequencerManager::MakeFont(const char* name, int height, const char* failureText)
{
    nFontDesc desc;
    desc.SetHeight(height);
    desc.SetWeight(nFontDesc::Bold);
    desc.SetAntiAliased(true);
    desc.SetTypeFace("Arial");
    nFont2* font = nGfxServer2::Instance()->NewFont(name, desc);
    // A font that is already loaded is not loaded again. The null test has to come first, because
    // the other two tests use the pointer.
    if ((0 == font) || (!font->IsLoaded() && !font->Load()))
    {
        n_error("%s", failureText);
    }
    return font;
}

// Each RemoveSequencer call erases one entry from its pool, which is what ends these loops. The
// base class is deactivated last, after the sequences have been cleared.
void
SequencerManager::OnDeactivate()
{
    this->CloseEditorSequence();
    while (!this->inactiveSequencerPool.IsEmpty())
    {
        this->RemoveSequencer(this->inactiveSequencerPool.Front());
    }
    while (!this->activeSequencerPool.IsEmpty())
    {
        this->RemoveSequencer(this->activeSequencerPool.Front());
    }
    Game::Manager::OnDeactivate();
}

void
SequencerManager::OnBeginFrame()
{
    for (IndexT i = 0; i < this->activeSequencerPool.Size(); i++)
    {
        this->activeSequencerPool[i]->Update();
    }
    // Gathered in a local over the whole pool, so one playing cutscene is enough and a stopped one
    // later in the pool cannot reset the result. The play state is read after Update, so a
    // cutscene that ends in this frame no longer counts.
    bool playing = false;
    for (IndexT i = 0; i < this->cutsceneSequencePool.Size(); i++)
    {
        this->cutsceneSequencePool[i]->Update();
        playing |= (Sequencer::TrackSequencer::Playing == this->cutsceneSequencePool[i]->GetPlayState());
    }
    this->cutscenePlaying = playing;
}

void
SequencerManager::OnStart()
{
    this->cutscenePlaying = false;
    // Without the blueprint or a current level no camera is created here. That is a normal case:
    // the functions that lend or move the camera test for it first.
    if (!FactoryManager::Instance()->HasBlueprint(CameraBlueprint) || SetupManager::Instance()->GetCurrentLevelName().IsEmpty())
    {
        return;
    }
    this->cutsceneCamera = FactoryManager::Instance()->CreateEntityByTemplate(CameraBlueprint, CameraBlueprint, Game::Entity::LivePool);
    // OnStart creates the camera itself, so its database row is kept out of the save.
    this->cutsceneCamera->SetExcludeNewRowFromSave(true);
    EntityManager::Instance()->AttachEntity(this->cutsceneCamera.get());
}

void
SequencerManager::OnRenderDebug()
{
    // The tools are updated below as well as the text, so screenshot mode suspends their per-frame
    // work along with the overlay.
    if ((Active != this->editMode) || this->editorSequencer->IsScreenShotMode())
    {
        return;
    }
    this->placementUtil->UpdateFeature();
    this->animPathEditor->OnFrame();
    const OverlayText text = this->GetOverlayText();
    static const vector4 color(1.0f, 0.5f, 0.0f, 1.0f);
    // Positions are fractions of the screen: this text starts 2 percent in from the left and 80
    // percent down.
    static const rectangle statusRect(vector2(0.02f, 0.8f), vector2(1.0f, 1.0f));
    static const rectangle frameRect(vector2(0.02f, 0.15f), vector2(1.0f, 1.0f));
    static const rectangle animationRect(vector2(0.02f, 0.18f), vector2(1.0f, 1.0f));
    nGfxServer2* gfx = nGfxServer2::Instance();
    // hold the font across the swap: the server may hold its only reference
    nFont2* previous = gfx->GetFont();
    if (previous)
    {
        previous->AddRef();
    }
    gfx->SetFont(this->guiTextFont.get());
    gfx->DrawText(text.statusAndKeying, color, statusRect, nFont2::Left, false);
    gfx->DrawText(text.currentFrame, color, frameRect, nFont2::Left, false);
    gfx->DrawText(text.animation, color, animationRect, nFont2::Left, false);
    // The previous font goes back to the server before the reference held on it is dropped, so it
    // stays alive throughout the swap.
    gfx->SetFont(previous);
    if (previous)
    {
        previous->Release();
    }
}

// Collects the texts without drawing them. With keying set to all trackbars and nothing selected,
// the status block reads "No trackbar selected." followed by "Keying All." on the next line.
SequencerManager::OverlayText
SequencerManager::GetOverlayText() const
{
    OverlayText text;
    const int frame = (int)this->editorSequencer->GetPlaybackPosition();
    text.statusAndKeying = this->StatusLine();
    text.statusAndKeying.Append("\nKeying ");
    text.statusAndKeying.Append(this->KeyingLine());
    text.currentFrame = "Current Frame: ";
    text.currentFrame.AppendInt(frame);
    text.animation = this->AnimationLine(frame);
    return text;
}

nString
SequencerManager::StatusLine() const
{
    if (this->trackBarSelectionList.IsEmpty())
    {
        return "No trackbar selected.";
    }
    static const char* const prefixes[] = { "Selected: ", "Translating: ", "Scaling: ", "Rotating: " };
    const int mode = this->placementUtil->GetTransformMode();
    // The transform mode is the index into the prefixes, and a mode outside 0 to 3 gives no
    // prefix. With mode 2 and one selected trackbar called Door the line becomes "Scaling: Door;
    // ".
    nString line = ((mode >= 0) && (mode < 4)) ? prefixes[mode] : "";
    for (const Ptr<Sequencer::TrackBar>& bar : this->editorSequencer->GetTrackBarsByGuids(this->trackBarSelectionList))
    {
        line.Append(bar->GetName());
        line.Append("; ");
    }
    return line;
}

// Gives the position within the character's clip for the first selected trackbar, and an empty
// text when nothing is selected or that trackbar is not a character one. IsA also accepts derived
// classes, unlike the type name comparisons used elsewhere.
nString
SequencerManager::AnimationLine(int frame) const
{
    const Ptr<Sequencer::TrackBar> first = this->FirstSelectedTrackBar();
    if (!first.isvalid() || !first->IsA(Sequencer::CharacterBaseTrackBar::RTTI))
    {
        return nString();
    }
    // clip frames count at a fixed 25 per second
    const int offset = (int)(static_cast<Sequencer::CharacterBaseTrackBar*>(first.get())->GetAnimOffset() * 25.0f);
    // Start frame 100, end frame 150 and an animation offset of 2 seconds give an offset of 50
    // frames. At frame 120 the position is 120 - 100 + 50 = 70, and the limit is 150 - 100 + 50 =
    // 100. Frame 155 gives 105, which is past the limit and shows as "Invalid".
    const int position = frame - first->GetStartFrame() + offset;
    const int limit = first->GetEndFrame() - first->GetStartFrame() + offset;
    nString line = "Animation Position: ";
    if ((position < 0) || (position > limit))
    {
        line.Append("Invalid");
    }
    else
    {
        line.AppendInt(position);
    }
    return line;
}

// Names the trackbars that the set-key command will address, using the same choice between all and
// selected as SendTransformKeys. A selected guid that the sequencer does not know is left out in
// both places.
nString
SequencerManager::KeyingLine() const
{
    if (this->keyAll)
    {
        return "All.";
    }
    nString line = "Trackbars: ";
    for (const nGuid& guid : this->trackBarSelectionList)
    {
        const Ptr<Sequencer::TrackBar> bar = this->editorSequencer->FindTrackBarByGuid(guid);
        if (bar.isvalid())
        {
            line.Append(bar->GetName());
            line.Append("; ");
        }
    }
    return line;
}

//------------------------------------------------------------------------------
//  edit mode
//------------------------------------------------------------------------------
void
SequencerManager::UpdateEditMode()
{
    // One step of the state machine per call. A state set during a call is acted on by the next
    // one, so Entering and Leaving each take a call of their own.
    switch (this->editMode)
    {
        case Off:
        {
            // The manager's own keyboard is attached only on entering edit mode, so the toggle has
            // to be read from the server's default keyboard here.
            Input2::Keyboard* keys = Input2::InputServer::Instance()->GetDefaultKeyboard();
            if (keys->KeyPressed((Input2::Key::Code)this->editModeModifier) && keys->KeyUp((Input2::Key::Code)this->editModeKey))
            {
                this->editMode = Entering;
            }
            break;
        }
        case Entering:
            this->EnterEditMode();
            break;
        case Active:
            this->UpdateActiveEditMode();
            break;
        // Reached in the Leaving state.
        default:
            this->LeaveEditMode();
            break;
    }
}

void
SequencerManager::EnterEditMode()
{
    // the editor camera is the cutscene camera: without one there is nothing to edit with
    if (!this->cutsceneCamera.isvalid())
    {
        this->editMode = Off;
        return;
    }
    Input2::InputServer* input = Input2::InputServer::Instance();
    // Attached here but not yet captured: UpdateActiveEditMode obtains the capture on its first
    // pass.
    input->AttachInputHandler(2, this->mouse.get());
    input->AttachInputHandler(2, this->keyboard.get());
    FocusManager::Instance()->SetInputFocusEntity(this->cutsceneCamera.get());
    FocusManager::Instance()->SetCameraFocusEntity(this->cutsceneCamera.get());
    // Keeps triggers from acting while entities and the camera are moved about in the editor.
    // LeaveEditMode wakes the same ones.
    this->PutTriggersToSleep();
    DebugManager::Instance()->SetDebugFlag(EditModeDebugFlag, true);
    this->editMode = Active;
}

void
SequencerManager::LeaveEditMode()
{
    Input2::InputServer* input = Input2::InputServer::Instance();
    // Capture is given up while the handlers are still attached to the server, and only then are
    // they removed.
    this->mouse->ReleaseCapture();
    this->keyboard->ReleaseCapture();
    input->RemoveInputHandler(this->mouse.get());
    input->RemoveInputHandler(this->keyboard.get());
    this->WakeTriggers();
    // A drag still under way is marked as cancelled, so it sends no keys. The next UpdatePlacement
    // call, which comes only once edit mode is active again, returns the state to idle.
    if (PlacementIdle != this->placementState)
    {
        this->placementState = PlacementCancel;
    }
    DebugManager::Instance()->SetDebugFlag(EditModeDebugFlag, false);
    this->editMode = Off;
}

void
SequencerManager::UpdateActiveEditMode()
{
    // A playing cutscene ends edit mode, since both work with the same camera. The flag comes from
    // OnBeginFrame. The rest of this update still runs, and the mode is left on the next one.
    if (this->cutscenePlaying)
    {
        this->editMode = Leaving;
    }
    if (this->Held(this->editModeModifier) && this->Released(this->editModeKey))
    {
        this->editMode = Leaving;
    }
    // Tested on every update rather than once on entering, so a capture lost in between is taken
    // back.
    if (!this->keyboard->HasCapture())
    {
        this->keyboard->ObtainCapture();
    }
    if (!this->mouse->HasCapture())
    {
        this->mouse->ObtainCapture();
    }
    // The order matters: the path editor takes its input first, and the placement step then sees
    // whether that editor is busy. The keys come before placement too, so a key set during a drag
    // is committed in the same update.
    this->HandleToolInput();
    this->HandleEditorKeys();
    this->UpdatePlacement();
    // The camera stays still while a tool or scrubbing needs the mouse. By default the left button
    // both orbits and scrubs, so without this test a scrub would also turn the camera.
    const bool busy = this->placementUtil->changed || (LevelEditor::AnimPathEditor::Idle != this->animPathEditor->editState) ||
        this->Held(this->scrubKey1) || this->Held(this->scrubKey2) || (PlacementIdle != this->placementState);
    if (!busy)
    {
        this->UpdateEditorCamera();
    }
}

void
SequencerManager::PutTriggersToSleep()
{
    EntityManager* entities = EntityManager::Instance();
    // a copy: converting may touch the manager's array
    const Util::Array<Ptr<Game::Entity>> active = entities->GetEntities();
    for (const Ptr<Game::Entity>& entity : active)
    {
        // Only active triggers in the live pool are put to sleep and remembered, so a trigger that
        // was already asleep is not woken on leaving.
        if (entity->IsActive() && (entity->GetCategory() == "Trigger") && (Game::Entity::LivePool == entity->GetEntityPool()))
        {
            entities->ConvertToSleeping(entity.get());
            this->sleepingTriggers.Append(entity);
        }
    }
}

void
SequencerManager::WakeTriggers()
{
    for (const Ptr<Game::Entity>& entity : this->sleepingTriggers)
    {
        // The pool may have changed since the trigger was put to sleep, so only those still in the
        // sleeping pool are made live. The list is cleared afterwards in any case, which drops its
        // references.
        if (Game::Entity::SleepingPool == entity->GetEntityPool())
        {
            EntityManager::Instance()->ConvertToLive(entity.get());
        }
    }
    this->sleepingTriggers.Clear();
}

// True for as long as the key is down, which suits modifiers and scrubbing. WentDown and Released
// report just the press and the release, so a command tied to them is sent once per keystroke.
bool
SequencerManager::Held(int key) const
{
    return this->keyboard->KeyPressed((Input2::Key::Code)key);
}

bool
SequencerManager::WentDown(int key) const
{
    return this->keyboard->KeyDown((Input2::Key::Code)key);
}

bool
SequencerManager::Released(int key) const
{
    return this->keyboard->KeyUp((Input2::Key::Code)key);
}

bool
SequencerManager::ButtonHeld(int button) const
{
    return this->mouse->ButtonPressed((Input2::MouseButton::Code)button);
}

void
SequencerManager::HandleToolInput()
{
    if (this->Released(this->captureKey))
    {
        nCaptureServer::Instance()->Toggle();
    }
    this->animPathEditor->HandleInput();
}

// Turns keys into commands for the track editor. Playback and editing are not carried out here,
// apart from the set-key command, which first gathers the transforms of the trackbars.
void
SequencerManager::HandleEditorKeys()
{
    if (this->WentDown(this->playKey))
    {
        // With the default keys, Space sends "play" and Control with Space sends "playloop".
        SendPlaybackCommand(this->Held(this->playLoopModifier) ? "playloop" : "play");
    }
    if (this->WentDown(this->stopKey))
    {
        SendPlaybackCommand("stop");
    }
    if (this->WentDown(this->setKeyKey))
    {
        this->SendTransformKeys(this->keyAll, false);
    }
    if ((this->Held(this->scrubKey1) || this->Held(this->scrubKey2)) && this->ButtonHeld(this->scrubButton))
    {
        const vector2& movement = this->mouse->GetMovement();
        SendScrubCommand(movement.x, movement.y);
    }
    // The modifier switches the arrows from frames to keys: Right alone sends "nextframe", and
    // Control with Right sends "nextkey". Exactly one of the two sets is read per update, so Left,
    // which is bound in both, cannot send two commands at once.
    if (!this->Held(this->keyStepModifier))
    {
        if (this->WentDown(this->nextFrameKey))
        {
            SendPlaybackCommand("nextframe");
        }
        if (this->WentDown(this->previousFrameKey))
        {
            SendPlaybackCommand("previousframe");
        }
    }
    else if (this->WentDown(this->nextFrameKey))
    {
        SendPlaybackCommand("nextkey");
    }
    else if (this->WentDown(this->previousKeyKey))
    {
        SendPlaybackCommand("previouskey");
    }
    if (this->WentDown(this->trackBarBeginKey))
    {
        SendPlaybackCommand("trackbarbeginning");
    }
    else if (this->WentDown(this->trackBarEndKey))
    {
        SendPlaybackCommand("trackbarend");
    }
    if (this->Held(this->selectNextModifier) && this->WentDown(this->selectNextKey))
    {
        SendTrackEditCommand("selectnexttrackbar");
    }
    if (this->WentDown(this->muteKey))
    {
        SendTrackEditCommand(this->Held(this->muteTrackModifier) ? "mutetrack" : "mutetrackbar");
    }
    if (this->Released(this->undoKey))
    {
        SendTrackEditCommand("undo");
    }
    if (this->Released(this->redoKey))
    {
        SendTrackEditCommand("redo");
    }
}

// Walks a drag through its states: idle until the tool reports a change, dragging while entities
// follow the tool, then commit, which sends the keys, or cancel, which sends none. Both endings
// return to idle.
void
SequencerManager::UpdatePlacement()
{
    // The two tools share the mouse, so placement gets no input while the path editor is at work.
    if (LevelEditor::AnimPathEditor::Idle != this->animPathEditor->editState)
    {
        return;
    }
    this->placementUtil->HandleInput();
    switch (this->placementState)
    {
        case PlacementIdle:
            if (this->trackBarSelectionList.IsEmpty())
            {
                this->placementUtil->ClearTransforms();
            }
            else if (this->placementUtil->changed)
            {
                this->placementState = PlacementDragging;
            }
            else
            {
                // While idle the tool is loaded afresh on each update with the entities' current
                // transforms, so a drag starts from where they are now and not from an earlier
                // frame.
                Util::Array<matrix44> transforms;
                for (const Ptr<Graphics::Entity>& entity : this->SelectedEntities())
                {
                    transforms.Append(entity->GetTransform());
                }
                this->placementUtil->SetTransforms(transforms);
            }
            break;
        case PlacementDragging:
        {
            if (this->Released(this->cancelKey))
            {
                this->placementState = PlacementCancel;
            }
            if (!this->placementUtil->changed)
            {
                this->placementState = PlacementCommit;
            }
            const Util::Array<Ptr<Graphics::Entity>> entities = this->SelectedEntities();
            const Util::Array<matrix44>& transforms = this->placementUtil->GetTransforms();
            // Entities are shown during the drag even when their trackbar does not cover the
            // current frame. ShowSelectionAtCurrentFrame puts the visibility right once the drag
            // ends.
            for (const Ptr<Graphics::Entity>& entity : entities)
            {
                entity->SetVisible(true);
            }
            // Transforms and entities are matched by index. This works because the tool was loaded
            // from SelectedEntities in the same order. The double bound guards against lists of
            // different length.
            for (IndexT i = 0; (i < transforms.Size()) && (i < entities.Size()); i++)
            {
                entities[i]->SetTransform(transforms[i]);
            }
            break;
        }
        case PlacementCommit:
            // Holds because SetSelectedTrackBars turns any running drag into a cancel, so the
            // selection cannot be emptied between a drag and its commit.
            n_assert(false == this->trackBarSelectionList.IsEmpty());
            this->SendTransformKeys(false, true);
            this->ShowSelectionAtCurrentFrame();
            this->placementState = PlacementIdle;
            break;
        default:
            this->ShowSelectionAtCurrentFrame();
            this->placementState = PlacementIdle;
            break;
    }
}

// Gathers the camera input of one update into a single message and sends it to the cutscene camera
// entity. The camera is valid here because EnterEditMode refuses to start without one.
void
SequencerManager::UpdateEditorCamera()
{
    Ptr<Message::MayaCameraInputState> input = Message::MayaCameraInputState::Create();
    input->SetOrbit(this->ButtonHeld(this->cameraOrbitButton));
    input->SetPan(this->ButtonHeld(this->cameraPanButton));
    input->SetZoom(this->ButtonHeld(this->cameraZoomButton));
    input->SetReset(this->WentDown(this->cameraResetKey));
    if (this->WentDown(this->cameraModeKey))
    {
        // Mode 1 becomes 0 and anything else becomes 1, so the result is a valid index for the
        // mode names.
        const int mode = (1 == this->cameraMode) ? 0 : 1;
        this->SetCameraMode(mode);
        SendCameraModeCommand(mode);
    }
    // The change is passed on once as a toggle and the flag is then cleared. A second toggle would
    // switch the camera back.
    if (this->cameraModeChanged)
    {
        input->SetToggleMode(true);
        this->cameraModeChanged = false;
    }
    // A key is written when a camera button is let go, not while it is held, so one camera move
    // yields one key instead of one per frame.
    const bool buttonReleased = this->mouse->ButtonUp((Input2::MouseButton::Code)this->cameraOrbitButton) ||
        this->mouse->ButtonUp((Input2::MouseButton::Code)this->cameraPanButton) ||
        this->mouse->ButtonUp((Input2::MouseButton::Code)this->cameraZoomButton);
    if ((buttonReleased || this->cameraFocusMoved) && !this->trackBarSelectionList.IsEmpty())
    {
        const Ptr<Sequencer::TrackBar> bar = this->FirstSelectedTrackBar();
        if (!bar.isvalid())
        {
            return;
        }
        if (bar->GetType() == CameraTrackBarType)
        {
            // After the view was moved to an entity, the first camera trackbar to be selected uses
            // up the flag: the mode returns to 0 and no key is written. Otherwise the moved view
            // would overwrite that trackbar's placement.
            if (this->cameraFocusMoved)
            {
                this->SetCameraMode(0);
                SendCameraModeCommand(0);
                this->cameraFocusMoved = false;
            }
            else
            {
                this->WriteCameraKey(bar.get(), true);
            }
        }
    }
    if (this->WentDown(this->focusKey))
    {
        this->MoveCameraToSelection();
    }
    // Mouse movement counts only while a camera button is held, so moving the pointer alone leaves
    // the view as it is.
    if (input->GetOrbit() || input->GetPan() || input->GetZoom())
    {
        const vector2& movement = this->mouse->GetMovement();
        input->SetMouseMovementX(movement.x);
        input->SetMouseMovementY(movement.y);
    }
    this->cutsceneCamera->GetDispatcher()->HandleMessage(input);
}

//------------------------------------------------------------------------------
//  editor link
//------------------------------------------------------------------------------
Ptr<Graphics::Entity>
SequencerManager::GetTrackBarEntity(const Ptr<Sequencer::TrackBar>& trackBar) const
{
    // whole type names: a class derived from one of these is not recognised
    const nString& type = trackBar->GetType();
    Sequencer::TrackBar* bar = trackBar.get();
    // Graphics objects and characters have an entity of their own, while the other types listed
    // here are represented by a dummy entity that the tools can move.
    if (type == "Sequencer::GraphicsObjectTrackBar")
    {
        return static_cast<Sequencer::GraphicsObjectTrackBar*>(bar)->GetGraphicsEntity();
    }
    if (type == "Sequencer::CharacterTrackBar")
    {
        return static_cast<Sequencer::CharacterBaseTrackBar*>(bar)->GetCharacterEntity();
    }
    if (type == "Sequencer::TransformTrackBar")
    {
        return static_cast<Sequencer::TransformTrackBar*>(bar)->GetDummyEntity();
    }
    if (type == "Sequencer::PlaySoundTrackBar")
    {
        return static_cast<Sequencer::PlaySoundTrackBar*>(bar)->GetDummyEntity();
    }
    if (type == "Sequencer::PointLightTrackBar")
    {
        return static_cast<Sequencer::PointLightTrackBar*>(bar)->GetDummyEntity();
    }
    if (type == "Sequencer::CameraShakeTrackBar")
    {
        return static_cast<Sequencer::CameraShakeTrackBar*>(bar)->GetDummyEntity();
    }
    // Camera trackbars end up here too, because they have no entity. Callers have to test the
    // result before using it.
    return nullptr;
}

void
SequencerManager::SetCameraMode(int mode)
{
    // The flag is raised only on a real change, since it is later sent as a toggle: raising it for
    // the mode already set would switch the camera away from it.
    if (mode != this->cameraMode)
    {
        this->cameraMode = mode;
        this->cameraModeChanged = true;
    }
}

float
SequencerManager::KeyFrame() const
{
    return std::floor(this->editorSequencer->GetPlaybackPosition() + 0.5f);
}

// Builds one document with a key per trackbar, so the editor receives them together. Camera
// trackbars take the transform of the current view and the others that of their entity. Trackbars
// without either are skipped.
void
SequencerManager::SendTransformKeys(bool all, bool staticValue)
{
    Util::Array<Ptr<Sequencer::TrackBar>> bars;
    if (all)
    {
        bars = this->editorSequencer->GetAllTrackBars();
    }
    else
    {
        for (const nGuid& guid : this->trackBarSelectionList)
        {
            Ptr<Sequencer::TrackBar> bar = this->editorSequencer->FindTrackBarByGuid(guid);
            if (bar.isvalid())
            {
                bars.Append(bar);
            }
        }
    }
    const float frame = this->KeyFrame();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    nString text(Sequencer::TrackEditorLink::SetKeysHead);
    int numKeys = 0;
    for (const Ptr<Sequencer::TrackBar>& bar : bars)
    {
        matrix44 t;
        if (bar->GetType() == CameraTrackBarType)
        {
            if (0 == camera)
            {
                continue;
            }
            t = camera->GetTransform();
        }
        else
        {
            const Ptr<Graphics::Entity> entity = this->GetTrackBarEntity(bar);
            if (!entity.isvalid())
            {
                continue;
            }
            // The entity's transform is in the world, while the key is relative to the trackbar.
            // With both unrotated, a trackbar at (10, 0, 0) and an entity at (12, 0, 0) give a key
            // at (2, 0, 0). The inverse has to stand on the right, as the trackbar's transform is
            // the outer one.
            matrix44 inverse = bar->GetTransform();
            inverse.Invert();
            t = entity->GetTransform() * inverse;
        }
        Sequencer::TrackEditorLink::AppendTransformKey(text, bar->GetGuid(), t.GetPosition(),
            Sequencer::TrackEditorLink::NegatedEuler(t), RowLengths(t), frame, staticValue);
        numKeys++;
    }
    // With nothing to key, no command is sent, and the placement state stays as it was.
    if (0 == numKeys)
    {
        return;
    }
    text.Append(Sequencer::TrackEditorLink::CommandTail);
    Sequencer::TrackEditorLink::Send(text);
    // Setting a key during a drag finishes the drag. When the call comes from the commit step
    // itself the state does not change, and that step then sets it to idle.
    if ((PlacementDragging == this->placementState) || (PlacementCommit == this->placementState))
    {
        this->placementState = PlacementCommit;
    }
}

// The trackbar must be a CameraTrackBar, as it is cast without a test; the callers compare its
// type first. The key gets a scale of 1 on every axis, because scale has no part in a camera's
// placement.
void
SequencerManager::WriteCameraKey(Sequencer::TrackBar* trackBar, bool staticValue)
{
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    if (0 == camera)
    {
        return;
    }
    const matrix44& t = camera->GetTransform();
    const vector3 angles = Sequencer::TrackEditorLink::NegatedEuler(t);
    nString text(Sequencer::TrackEditorLink::SetKeysHead);
    Sequencer::TrackEditorLink::AppendTransformKey(text, trackBar->GetGuid(), t.GetPosition(), angles,
        vector3(1.0f, 1.0f, 1.0f), this->KeyFrame(), staticValue);
    text.Append(Sequencer::TrackEditorLink::CommandTail);
    Sequencer::TrackEditorLink::Send(text);
    // The local trackbar takes the same position and angles that were just sent, so the sequence
    // here agrees with the editor's.
    static_cast<Sequencer::CameraTrackBar*>(trackBar)->SetConstantPlacement(t.GetPosition(), angles);
}

// Null for an empty selection, and possibly invalid when the sequencer does not know the guid.
// Callers check the result for both cases at once.
Ptr<Sequencer::TrackBar>
SequencerManager::FirstSelectedTrackBar() const
{
    if (this->trackBarSelectionList.IsEmpty())
    {
        return nullptr;
    }
    return this->editorSequencer->FindTrackBarByGuid(this->trackBarSelectionList.Front());
}

// Writes the current view as a key, but only when the first selected trackbar is a camera. In all
// other cases nothing is sent.
void
SequencerManager::AdoptCameraTransform(bool staticValue)
{
    const Ptr<Sequencer::TrackBar> bar = this->FirstSelectedTrackBar();
    if (bar.isvalid() && (bar->GetType() == CameraTrackBarType))
    {
        this->WriteCameraKey(bar.get(), staticValue);
    }
}

void
SequencerManager::MoveCameraToSelection()
{
    const Ptr<Sequencer::TrackBar> bar = this->FirstSelectedTrackBar();
    if (!bar.isvalid() || !this->cutsceneCamera.isvalid())
    {
        return;
    }
    const Ptr<Graphics::Entity> entity = this->GetTrackBarEntity(bar);
    if (!entity.isvalid())
    {
        return;
    }
    Ptr<Message::UpdateCameraTransform> move = Message::UpdateCameraTransform::Create();
    matrix44 m;
    // Only the position is taken over, so the entity's rotation and scale do not reach the camera.
    m.SetPosition(entity->GetTransform().GetPosition());
    move->SetTransform(m);
    this->cutsceneCamera->GetDispatcher()->HandleMessage(move);
    const bbox3& box = entity->GetLocalBox();
    Ptr<Message::SetMayaCameraViewerDistance> distance = Message::SetMayaCameraViewerDistance::Create();
    // The viewing distance is the diagonal of the entity's box, so larger objects are seen from
    // further away: a box of 3 by 4 by 0 gives 5. The box is the local one, so the entity's own
    // scale does not count.
    distance->SetDistance((box.vmax - box.vmin).Length());
    this->cutsceneCamera->GetDispatcher()->HandleMessage(distance);
    this->cameraFocusMoved = true;
}

// Follows the order of the trackbars but skips those without an entity, so the result can be
// shorter than the selection and its indices must not be used on the selection list.
Util::Array<Ptr<Graphics::Entity>>
SequencerManager::SelectedEntities() const
{
    Util::Array<Ptr<Graphics::Entity>> entities;
    for (const Ptr<Sequencer::TrackBar>& bar : this->editorSequencer->GetTrackBarsByGuids(this->trackBarSelectionList))
    {
        Ptr<Graphics::Entity> entity = this->GetTrackBarEntity(bar);
        if (entity.isvalid())
        {
            entities.Append(entity);
        }
    }
    return entities;
}

void
SequencerManager::ShowSelectionAtCurrentFrame() const
{
    for (const Ptr<Sequencer::TrackBar>& bar : this->editorSequencer->GetTrackBarsByGuids(this->trackBarSelectionList))
    {
        const Ptr<Graphics::Entity> entity = this->GetTrackBarEntity(bar);
        if (entity.isvalid())
        {
            entity->SetVisible(bar->IsAtCurrentFrame());
        }
    }
}

// The word goes into the attribute as it stands, so it must not contain quotes or other characters
// that XML reserves. The same holds for the track edit commands.
void
SequencerManager::SendPlaybackCommand(const char* playback)
{
    SendFormatted("%s<Command handlerClassName=\"PlaybackHandler\" playback=\"%s\" /></TrackEditor>", DocumentHead, playback);
}

// Sends the raw mouse movement with six decimals: 0.25 arrives as "0.250000".
void
SequencerManager::SendScrubCommand(float x, float y)
{
    SendFormatted("%s<Command handlerClassName=\"ScrubHandler\" xdistance=\"%f\" ydistance=\"%f\" /></TrackEditor>",
        DocumentHead, x, y);
}

void
SequencerManager::SendTrackEditCommand(const char* edit)
{
    SendFormatted("%s<Command handlerClassName=\"TrackEditHandler\" trackedit=\"%s\" /></TrackEditor>", DocumentHead, edit);
}

// The edit command is inserted without escaping, so it has to be valid as the content of an XML
// attribute already.
void
SequencerManager::SendTrackBarEditCommand(const nGuid& trackBarId, const char* editCommand)
{
    n_assert(editCommand);
    // built whole: the edit command's length is the caller's
    nString text(DocumentHead);
    text += "<Command handlerClassName=\"TrackBarEditHandler\" trackbarid=\"";
    text += trackBarId.AsString();
    text += "\" editcmd=\"";
    text += editCommand;
    text += "\" /></TrackEditor>";
    Sequencer::TrackEditorLink::Send(text);
}

// The mode is used as an index without a test and has to be 0 or 1.
void
SequencerManager::SendCameraModeCommand(int mode)
{
    SendFormatted("%s<Command handlerClassName=\"CorrindelRequestHandler\" request=\"changecameramode\" mode= \"%s\"/></TrackEditor>",
        DocumentHead, CameraModeNames[mode]);
}

// A new sequencer starts out inactive and is not updated until ActivateSequencer moves it. It may
// be in one of the two pools only, and the assertion covers both.
void
SequencerManager::AddSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer)
{
    n_assert(sequencer.isvalid());
    n_assert2(InvalidIndex == this->inactiveSequencerPool.FindIndex(sequencer) && InvalidIndex == this->activeSequencerPool.FindIndex(sequencer),
        "Sequence allready added.");
    this->inactiveSequencerPool.Append(sequencer);
}

// Clears the sequence and takes it out of whichever pool holds it. A sequencer in neither pool is
// an error here, whereas activating or deactivating one in the wrong pool is ignored.
void
SequencerManager::RemoveSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer)
{
    n_assert(sequencer.isvalid());
    // the pool may hold the caller's reference
    Ptr<Sequencer::TrackSequencer> keep = sequencer;
    keep->Clear();
    IndexT index = this->activeSequencerPool.FindIndex(keep);
    if (InvalidIndex != index)
    {
        this->activeSequencerPool.EraseIndex(index);
        return;
    }
    index = this->inactiveSequencerPool.FindIndex(keep);
    n_assert(InvalidIndex != index);
    this->inactiveSequencerPool.EraseIndex(index);
}

void
SequencerManager::ActivateSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer)
{
    IndexT index = this->inactiveSequencerPool.FindIndex(sequencer);
    if (InvalidIndex == index)
    {
        return;
    }
    // The argument may refer to the very pool entry that is erased next, so a reference of its own
    // is needed to append the right sequencer afterwards.
    Ptr<Sequencer::TrackSequencer> keep = sequencer;
    this->inactiveSequencerPool.EraseIndex(index);
    this->activeSequencerPool.Append(keep);
    // A sequence paused by DeactivateSequencer carries on, while a stopped one stays stopped until
    // it is started explicitly.
    if (Sequencer::TrackSequencer::Stopped != keep->GetPlayState())
    {
        keep->Play();
    }
}

void
SequencerManager::DeactivateSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer)
{
    IndexT index = this->activeSequencerPool.FindIndex(sequencer);
    if (InvalidIndex == index)
    {
        return;
    }
    Ptr<Sequencer::TrackSequencer> keep = sequencer;
    this->activeSequencerPool.EraseIndex(index);
    this->inactiveSequencerPool.Append(keep);
    // Pausing keeps the play state apart from Stopped, and ActivateSequencer relies on that to
    // tell what to resume.
    if (Sequencer::TrackSequencer::Stopped != keep->GetPlayState())
    {
        keep->Pause();
    }
}

// Cutscenes have a pool of their own, updated each frame without an active or inactive state.
// Their play states decide whether edit mode may go on.
void
SequencerManager::AddCutscene(const Ptr<Sequencer::TrackSequencer>& cutscene)
{
    n_assert(cutscene.isvalid());
    n_assert2(InvalidIndex == this->cutsceneSequencePool.FindIndex(cutscene), "Cutscene allready added.");
    this->cutsceneSequencePool.Append(cutscene);
}

// Only takes the cutscene out of the pool. Unlike RemoveSequencer, it does not clear the sequence.
void
SequencerManager::RemoveCutscene(const Ptr<Sequencer::TrackSequencer>& cutscene)
{
    n_assert(cutscene.isvalid());
    IndexT index = this->cutsceneSequencePool.FindIndex(cutscene);
    n_assert2(InvalidIndex != index, "Cutscene not found.");
    this->cutsceneSequencePool.EraseIndex(index);
}

void
SequencerManager::CameraInUse()
{
    n_confirm("Error Sequencer: Trying to use cutscene camera which is already in use.");
}

// Claims the camera for the key and gives it both the input and the camera focus. The key is only
// compared, never dereferenced, so any address unique to the caller will do.
void
SequencerManager::UseCutsceneCamera(const void* key)
{
    if (!this->cutsceneCamera.isvalid())
    {
        return;
    }
    // Any current owner blocks the claim, even one with the same key, so each use needs its
    // release before the next.
    if (nullptr != this->cameraKey)
    {
        CameraInUse();
        return;
    }
    this->cameraInUse = true;
    FocusManager::Instance()->SetInputFocusEntity(this->cutsceneCamera.get());
    FocusManager::Instance()->SetCameraFocusEntity(this->cutsceneCamera.get());
    this->cameraKey = key;
}

// Hands out the camera only to the key that claimed it. Null means either that there is no camera,
// which passes silently, or that the key is wrong, which is reported.
Ptr<Game::Entity>
SequencerManager::GetCutsceneCamera(const void* key) const
{
    if (!this->cutsceneCamera.isvalid())
    {
        return nullptr;
    }
    if (key != this->cameraKey)
    {
        CameraInUse();
        return nullptr;
    }
    return this->cutsceneCamera;
}

// Gives up ownership only. The focus stays on the camera until something else takes it. A wrong
// key is reported and leaves the current owner in place.
void
SequencerManager::ReleaseCutsceneCamera(const void* key)
{
    if (!this->cutsceneCamera.isvalid())
    {
        return;
    }
    if (key != this->cameraKey)
    {
        CameraInUse();
        return;
    }
    this->cameraKey = nullptr;
    this->cameraInUse = false;
}

bool
SequencerManager::IsCutsceneCameraOwner(const void* key) const
{
    return key == this->cameraKey;
}

void
SequencerManager::CloseEditorSequence()
{
    this->editorSequencer->Clear();
}

// A drag in progress belongs to the old selection, so it is cancelled before the new one is
// stored. The path editor gets the same guids, which keeps both tools on one selection.
void
SequencerManager::SetSelectedTrackBars(const Util::Array<nGuid>& guids)
{
    if (PlacementIdle != this->placementState)
    {
        this->placementState = PlacementCancel;
    }
    this->trackBarSelectionList = guids;
    this->animPathEditor->SetSelection(guids);
}

// The old sequence is cleared before parsing, so it is gone even if the new one fails to load. The
// path editor is set up again in either case, and the return value tells whether parsing
// succeeded.
bool
SequencerManager::LoadEditorSequence(nStream& stream)
{
    this->editorSequencer->Clear();
    const bool ok = this->editorSequencer->Parse(stream);
    this->animPathEditor->Setup(this->editorSequencer, this->trackBarSelectionList);
    return ok;
}

// The manager keeps its own reference, so the caller must not release the returned pointer.
LevelEditor::PlacementUtil*
SequencerManager::GetPlacementUtil() const
{
    return this->placementUtil.GetRaw();
}

LevelEditor::AnimPathEditor*
SequencerManager::GetAnimPathEditor() const
{
    return this->animPathEditor.GetRaw();
}

bool
SequencerManager::IsTrackBarSelected(const nGuid& guid) const
{
    return InvalidIndex != this->trackBarSelectionList.FindIndex(guid);
}

nFont2*
SequencerManager::GetDebugTextFont() const
{
    return this->debugTextFont.get();
}

nFont2*
SequencerManager::GetGuiTextFont() const
{
    return this->guiTextFont.get();
}
} // namespace Managers
