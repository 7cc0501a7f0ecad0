//------------------------------------------------------------------------------
//  managers/sequencermanager.cc
//------------------------------------------------------------------------------
#include "managers/sequencermanager.h"
#include "game/entity.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "leveleditor/animationpath/animpatheditor.h"
#include "leveleditor/placement/placementutil.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "managers/setupmanager.h"
#include "sequencer/tracksequencer.h"

namespace Managers
{
FrameworkImplementClass(Managers::SequencerManager, Game::Manager);
ImplementSingleton(Managers::SequencerManager);

namespace
{
const char* const CameraBlueprint = "SequencerCamera";
} // namespace

SequencerManager::SequencerManager() :
    editMode(Off),
    placementState(PlacementIdle),
    cameraInUse(false),
    cameraKey(nullptr),
    cutscenePlaying(false)
{
    ConstructSingleton;
    this->editorSequencer = Sequencer::TrackSequencer::Create();
    this->editorSequencer->SetType(Sequencer::TrackSequencer::EDITOR);
    this->mouse = Input2::Mouse::Create();
    this->keyboard = Input2::Keyboard::Create();
    this->debugTextFont = MakeFont("DebugText", 12, "SequencerManager::Sequencermanager(): Failed to load default font!");
    this->guiTextFont = MakeFont("SeqGUIText", 24, "SequencerManager::SequencerManager(): Failed to load default font!");
    this->placementUtil = LevelEditor::PlacementUtil::Create();
    this->animPathEditor = LevelEditor::AnimPathEditor::Create();
    this->placementUtil->SetKeyboard(this->keyboard);
    this->placementUtil->SetMouse(this->mouse);
    this->animPathEditor->SetKeyboard(this->keyboard);
    this->animPathEditor->SetMouse(this->mouse);
}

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

nFont2*
SequencerManager::MakeFont(const char* name, int height, const char* failureText)
{
    nFontDesc desc;
    desc.SetHeight(height);
    desc.SetWeight(nFontDesc::Bold);
    desc.SetAntiAliased(true);
    desc.SetTypeFace("Arial");
    nFont2* font = nGfxServer2::Instance()->NewFont(name, desc);
    if ((0 == font) || (!font->IsLoaded() && !font->Load()))
    {
        n_error("%s", failureText);
    }
    return font;
}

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
    if (!FactoryManager::Instance()->HasBlueprint(CameraBlueprint) || SetupManager::Instance()->GetCurrentLevelName().IsEmpty())
    {
        return;
    }
    this->cutsceneCamera = FactoryManager::Instance()->CreateEntityByTemplate(CameraBlueprint, CameraBlueprint, Game::Entity::LivePool);
    this->cutsceneCamera->SetExcludeNewRowFromSave(true);
    EntityManager::Instance()->AttachEntity(this->cutsceneCamera.get());
}

void
SequencerManager::OnRenderDebug()
{
}

void
SequencerManager::AddSequencer(const Ptr<Sequencer::TrackSequencer>& sequencer)
{
    n_assert(sequencer.isvalid());
    n_assert2(InvalidIndex == this->inactiveSequencerPool.FindIndex(sequencer) && InvalidIndex == this->activeSequencerPool.FindIndex(sequencer),
        "Sequence allready added.");
    this->inactiveSequencerPool.Append(sequencer);
}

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
    Ptr<Sequencer::TrackSequencer> keep = sequencer;
    this->inactiveSequencerPool.EraseIndex(index);
    this->activeSequencerPool.Append(keep);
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
    if (Sequencer::TrackSequencer::Stopped != keep->GetPlayState())
    {
        keep->Pause();
    }
}

void
SequencerManager::AddCutscene(const Ptr<Sequencer::TrackSequencer>& cutscene)
{
    n_assert(cutscene.isvalid());
    n_assert2(InvalidIndex == this->cutsceneSequencePool.FindIndex(cutscene), "Cutscene allready added.");
    this->cutsceneSequencePool.Append(cutscene);
}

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

void
SequencerManager::UseCutsceneCamera(const void* key)
{
    if (!this->cutsceneCamera.isvalid())
    {
        return;
    }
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

bool
SequencerManager::LoadEditorSequence(nStream& stream)
{
    this->editorSequencer->Clear();
    const bool ok = this->editorSequencer->Parse(stream);
    this->animPathEditor->Setup(this->editorSequencer, this->trackBarSelectionList);
    return ok;
}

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
