//------------------------------------------------------------------------------
//  audio/audioserver.cc
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "audio3/nsound3.h"
#include "audio3/nxactsoundserver3.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nfileserver2.h"
#include "locale/localeserver.h"
#include "managers/debugmanager.h"

namespace Audio
{
// Sits between the game and the engine sound server and owns two lists: attached entities, held by
// counted pointers, and fire-and-forget effects, held as raw pointers that RemoveSoundEffect
// releases. Open comes first and Close before destruction; between them each frame runs
// BeginScene, then EndScene, which moves the entities, clears out ended effects and passes on the
// listener. Audio variables are stored here as well as handed out, so that sounds started later
// receive them too.
FrameworkImplementClass(Audio::AudioServer, Foundation::RefCounted);
ImplementSingleton(Audio::AudioServer);

// Only the default listener exists from here on; the current one stays null until Open or
// SetListener sets it.
AudioServer::AudioServer() :
    isOpen(false),
    time(0.0),
    defaultListener(Listener::Create())
{
    ConstructSingleton;
}

AudioServer::~AudioServer()
{
    n_assert(!this->isOpen);
    DestructSingleton;
}

bool
AudioServer::InBeginScene() const
{
    return nAudioServer3::Instance()->InBeginScene();
}

// Takes the path with its assigns, as the file server resolves them itself; EnginePath is needed
// only for what goes to the engine.
bool
AudioServer::FileExists(const nString& fileName)
{
    return nFileServer2::Instance()->FileExists(fileName);
}

nString
AudioServer::EnginePath(const nString& fileName)
{
    // the engine server reads through the IO layer, which knows none of the file server's assigns
    return nFileServer2::Instance()->ManglePath(fileName);
}

// False can mean a missing file or a refusal by the engine; only the second leaves an entry in the
// call log.
bool
AudioServer::LoadGlobalSettings(const nString& fileName)
{
    if (!FileExists(fileName))
    {
        return false;
    }
    Foundation::CallLog::Record("Audio::AudioServer::LoadGlobalSettings", fileName);
    return nXACTSoundServer3::Instance()->LoadGlobalSettings(EnginePath(fileName));
}

bool
AudioServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Audio::AudioServer::Open");
    nFileServer2* fileServer = nFileServer2::Instance();
    // The assign is set before the engine server opens, and it stays set if opening fails.
    fileServer->SetAssign("audio", fileServer->ManglePath("export:audio"));
    if (!nAudioServer3::Instance()->Open())
    {
        n_error("%s", Locale::LocaleServer::Instance()->GetLocaleText("AudioServerOpenError").Get());
        return false;
    }
    // Opening selects the default listener, replacing one passed to SetListener earlier.
    this->curListener = this->defaultListener;
    this->isOpen = true;
    return true;
}

void
AudioServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Audio::AudioServer::Close");
    // RemoveAudioEntity erases from this same array, so the loop runs backwards: taking out the
    // last entry leaves the lower indices as they were.
    for (IndexT i = this->audioEntities.Size() - 1; i >= 0; i--)
    {
        this->RemoveAudioEntity(this->audioEntities[i]);
    }
    // effects still alive would outlive the engine server they belong to
    while (!this->soundEffects.IsEmpty())
    {
        this->RemoveSoundEffect(0);
    }
    this->curListener = nullptr;
    this->isOpen = false;
    // The engine server closes last, because the removals above still stop, unload and release
    // sounds through it.
    nAudioServer3::Instance()->Close();
}

// A missing file is skipped without a message or a result, so a caller who needs to know can ask
// HasSound for a cue or wave of the bank.
void
AudioServer::LoadWaveBank(const nString& fileName, bool streaming)
{
    if (!FileExists(fileName))
    {
        return;
    }
    Foundation::CallLog::Record(streaming ? "Audio::AudioServer::LoadWaveBank streaming" : "Audio::AudioServer::LoadWaveBank",
                                fileName);
    nXACTSoundServer3::Instance()->LoadWaveBank(EnginePath(fileName), streaming);
}

void
AudioServer::LoadSoundBank(const nString& fileName)
{
    if (!FileExists(fileName))
    {
        return;
    }
    Foundation::CallLog::Record("Audio::AudioServer::LoadSoundBank", fileName);
    nXACTSoundServer3::Instance()->LoadSoundBank(EnginePath(fileName));
}

// There is no check for the file here: the bank is named by the same mangled path it was loaded
// with, and the engine's answer is returned.
bool
AudioServer::UnloadWaveBank(const nString& fileName)
{
    return nXACTSoundServer3::Instance()->UnloadWaveBank(EnginePath(fileName));
}

bool
AudioServer::UnloadSoundBank(const nString& fileName)
{
    return nXACTSoundServer3::Instance()->UnloadSoundBank(EnginePath(fileName));
}

void
AudioServer::UnloadAllBanks()
{
    nXACTSoundServer3::Instance()->UnloadAllBanks();
}

bool
AudioServer::HasSound(bool isCue, const nString& name) const
{
    return nXACTSoundServer3::Instance()->HasSound(isCue, name);
}

void
AudioServer::BeginScene()
{
    Foundation::CallLog::Record("Audio::AudioServer::BeginScene");
    nAudioServer3::Instance()->BeginScene(this->time);
}

// Entity positions and the listener are brought up to date before the engine ends its frame, so
// both belong to the same moment.
void
AudioServer::EndScene()
{
    Foundation::CallLog::Record("Audio::AudioServer::EndScene");
    for (IndexT i = 0; i < this->audioEntities.Size(); i++)
    {
        this->audioEntities[i]->UpdatePosition();
    }
    this->SweepSoundEffects();
    // Counted after the sweep, so ended effects do not weigh in. 200 remaining effects are kept,
    // while 201 cause all of them to be dropped, not just the surplus.
    if (this->soundEffects.Size() > MaxSoundEffects)
    {
        this->FlushSoundEffects();
    }
    nAudioServer3* engine = nAudioServer3::Instance();
    if (this->curListener.isvalid())
    {
        engine->UpdateListener(this->curListener->GetEngineListener());
    }
    engine->EndScene();
}

void
AudioServer::RenderDebug()
{
    Foundation::CallLog::Record("Audio::AudioServer::RenderDebug");
    // The debug manager is optional; without it, or with its flag unset, nothing is drawn.
    if (!Managers::DebugManager::HasInstance() || !Managers::DebugManager::Instance()->IsDebugFlagSet(DebugFlag))
    {
        return;
    }
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    // The spheres the entities draw must lie between BeginShapes and EndShapes, so the pair
    // encloses the whole loop.
    gfxServer->BeginShapes();
    for (IndexT i = 0; i < this->audioEntities.Size(); i++)
    {
        this->audioEntities[i]->RenderDebug();
    }
    gfxServer->EndShapes();
}

//------------------------------------------------------------------------------
//  Audio entities
//------------------------------------------------------------------------------
Ptr<AudioEntity>
AudioServer::CreateAudioEntity() const
{
    return AudioEntity::Create();
}

// The variables go in before activation, so the entity just stores them until UpdateSound passes
// them on; a server value replaces the entity's own of the same name. Attaching an entity twice
// trips the assert in OnActivate, as it is already active.
void
AudioServer::AttachAudioEntity(AudioEntity* e)
{
    n_assert(e);
    for (IndexT i = 0; i < this->audioVariables.Size(); i++)
    {
        e->SetAudioVariable(this->audioVariables.KeyAtIndex(i), this->audioVariables.ValueAtIndex(i));
    }
    e->OnActivate();
    this->audioEntities.Append(e);
}

void
AudioServer::RemoveAudioEntity(AudioEntity* e)
{
    n_assert(e);
    // Deactivation comes before the erase, because the array may hold the last reference and
    // erasing it could destroy the entity. The entity must be active and attached.
    e->OnDeactivate();
    IndexT index = this->audioEntities.FindIndex(e);
    n_assert2(InvalidIndex != index, "iter");
    this->audioEntities.EraseIndex(index);
}

// The sound returned has its name but is not loaded. The caller must release it, as
// AudioEntity::OnDeactivate does.
nSound3*
AudioServer::CreateSound(const nString& name, bool cue) const
{
    nXACTSoundServer3* engine = nXACTSoundServer3::Instance();
    nSound3* newSound = cue ? engine->NewSound() : engine->NewWaveSound();
    n_assert(newSound != 0);
    newSound->SetFilename(name);
    return newSound;
}

//------------------------------------------------------------------------------
//  Fire-and-forget sound effects
//------------------------------------------------------------------------------
void
AudioServer::PlaySoundEffect(const nString& fxName, const vector3& position, const vector3& velocity, float volume)
{
    n_assert(fxName.IsValid());
    nSound3* sound = nAudioServer3::Instance()->NewSound();
    n_assert(sound);
    // The effect gets a position but no direction, since only the translation of the matrix is
    // set.
    matrix44 m;
    m.SetPosition(position);
    sound->SetTransform(m);
    sound->SetFilename(fxName);
    sound->SetVelocity(velocity);
    sound->SetVolume(volume);
    this->StartSoundEffect(sound);
}

void
AudioServer::PlaySoundEffect2D(const nString& fxName, float volume)
{
    n_assert(fxName.IsValid());
    nSound3* sound = nAudioServer3::Instance()->NewSound();
    n_assert(sound);
    sound->SetFilename(fxName);
    sound->SetVolume(volume);
    // Marks the sound as 2D, which is why neither position nor velocity is set here.
    sound->SetAmbient(true);
    this->StartSoundEffect(sound);
}

// The variables are set before the start so that the cue begins with them. From the append on, the
// list owns the sound, and the sweep, a flush or Close releases it.
void
AudioServer::StartSoundEffect(nSound3* sound)
{
    for (IndexT i = 0; i < this->audioVariables.Size(); i++)
    {
        sound->SetAudioVariable(this->audioVariables.KeyAtIndex(i), this->audioVariables.ValueAtIndex(i));
    }
    nAudioServer3::Instance()->StartSound(sound);
    this->soundEffects.Append(sound);
}

// Works by category and not by the effect list, so an entity's sound placed in the Effect category
// is addressed as well.
void
AudioServer::PauseSoundEffects()
{
    nAudioServer3::Instance()->PauseSoundsOfCategory(nAudioServer3::Effect, true);
}

void
AudioServer::ResumeSoundEffects()
{
    nAudioServer3::Instance()->PauseSoundsOfCategory(nAudioServer3::Effect, false);
}

bool
AudioServer::HasSoundEffect(const nString& fxName) const
{
    for (IndexT i = 0; i < this->soundEffects.Size(); i++)
    {
        nSound3* sound = this->soundEffects[i];
        // The state is tested first, so an unloaded effect still waiting for the sweep does not
        // count. A match need not be playing.
        if (nResource::Valid == sound->GetState() && sound->GetFilename() == fxName)
        {
            return true;
        }
    }
    return false;
}

// Stops every playing effect of the name, not just the first. The sounds stay in the list;
// removing them is left to the sweep.
void
AudioServer::StopSoundEffect(const nString& fxName)
{
    for (IndexT i = 0; i < this->soundEffects.Size(); i++)
    {
        nSound3* sound = this->soundEffects[i];
        if (nResource::Valid == sound->GetState() && sound->IsPlaying() && sound->GetFilename() == fxName)
        {
            sound->Stop();
        }
    }
}

void
AudioServer::StopAllSoundEffects()
{
    for (IndexT i = 0; i < this->soundEffects.Size(); i++)
    {
        nSound3* sound = this->soundEffects[i];
        // Paused effects are included here, so that none of them can be resumed later.
        if (nResource::Valid == sound->GetState() && (sound->IsPlaying() || sound->IsPaused()))
        {
            sound->Stop();
        }
    }
}

void
AudioServer::SweepSoundEffects()
{
    IndexT i = 0;
    // The index moves on only when an effect is kept, since a removal shifts the next one into its
    // place: if B goes from A, B, C, then C sits at index 1 and is looked at next.
    while (i < this->soundEffects.Size())
    {
        nSound3* sound = this->soundEffects[i];
        if (nResource::Unloaded == sound->GetState())
        {
            this->RemoveSoundEffect(i);
        }
        else if (sound->IsPlaying() && sound->GetLoopCount() > MaxEffectLoopCount)
        {
            sound->Stop();
            n_printf("WARNING: Audio::AudioServer::EndScene() cannot play loop sound as fire and forget (%s)\n",
                     sound->GetName());
            this->RemoveSoundEffect(i);
        }
        else
        {
            i++;
        }
    }
}

void
AudioServer::FlushSoundEffects()
{
    n_printf("Audio::AudioServer::EndScene() TOO MANY SOUNDS PLAYING! \n");
    // Each removal shifts the list down, so index 0 is always the next effect. Its name is printed
    // before the removal, after which the pointer may be dangling.
    while (!this->soundEffects.IsEmpty())
    {
        nSound3* sound = this->soundEffects[0];
        n_printf("Audio::Remove Sound: %s\n", sound->GetFilename().Get());
        if (nResource::Unloaded != sound->GetState())
        {
            sound->Stop();
        }
        this->RemoveSoundEffect(0);
    }
}

void
AudioServer::RemoveSoundEffect(IndexT index)
{
    // The pointer is copied out before the erase, as the list entry is gone when the sound is
    // unloaded and released.
    nSound3* sound = this->soundEffects[index];
    this->soundEffects.EraseIndex(index);
    sound->Unload();
    sound->Remove();
    sound->Release();
}

//------------------------------------------------------------------------------
//  Audio variables
//------------------------------------------------------------------------------
void
AudioServer::SetAudioVariable(const nString& name, float value)
{
    IndexT index = this->audioVariables.FindIndex(name);
    if (InvalidIndex == index)
    {
        this->audioVariables.Add(name, value);
    }
    else
    {
        this->audioVariables.ValueAtIndex(index) = value;
    }
    // Effects that are not valid are passed over; they keep no need for new values once ended.
    for (IndexT i = 0; i < this->soundEffects.Size(); i++)
    {
        if (nResource::Valid == this->soundEffects[i]->GetState())
        {
            this->soundEffects[i]->SetAudioVariable(name, value);
        }
    }
    for (IndexT i = 0; i < this->audioEntities.Size(); i++)
    {
        // An entity that was deactivated without being removed is still listed but gets no update.
        // Active ones store the value themselves and pass it to their sound.
        if (this->audioEntities[i]->IsActive())
        {
            this->audioEntities[i]->SetAudioVariable(name, value);
        }
    }
}
} // namespace Audio
