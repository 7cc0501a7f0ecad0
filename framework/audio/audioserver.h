#pragma once
//------------------------------------------------------------------------------
//  Audio::AudioServer
//
//  The framework's audio server over the engine sound server: the assign
//  "audio", global settings, wave and sound banks, the audio frame, fire-and-
//  forget sound effects that are forgotten once they end, the attached audio
//  entities, the audio variables every sound receives, and the listener.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "audio/listener.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

class nSound3;

namespace Audio
{
class AudioServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(AudioServer);
    DeclareSingleton(AudioServer);

public:
    /// the most fire-and-forget sounds kept at the end of a frame
    static constexpr int MaxSoundEffects = 200;
    /// loop counts above this are looping cues, refused as fire-and-forget
    static constexpr int MaxEffectLoopCount = 100;
    /// the debug flag of the entities' debug display
    static constexpr int DebugFlag = 0x80;

    /// constructor, creates the default listener
    AudioServer();

    /// whether the engine audio server is inside its frame
    virtual bool InBeginScene() const;

    /// hand the global settings file to the engine sound server; false when the file is missing
    bool LoadGlobalSettings(const nString& fileName);
    /// set the assign "audio" and open the engine sound server; a failure is fatal
    bool Open();
    /// remove the entities from the last, drop the effects and close the engine sound server
    void Close();
    /// true while open
    bool IsOpen() const;
    /// load a wave bank in memory or streaming when the file exists
    void LoadWaveBank(const nString& fileName, bool streaming);
    /// load a sound bank when the file exists
    void LoadSoundBank(const nString& fileName);
    /// unload a loaded wave bank
    bool UnloadWaveBank(const nString& fileName);
    /// unload a loaded sound bank
    bool UnloadSoundBank(const nString& fileName);
    /// unload every bank
    void UnloadAllBanks();
    /// true when a cue (or a wave) of the name is loaded
    bool HasSound(bool isCue, const nString& name) const;
    /// begin of the audio frame at the server's time
    void BeginScene();
    /// end of the audio frame: entity positions, the effect sweep, the listener, the engine frame
    void EndScene();
    /// draw the entities' debug display when the debug flag is set
    void RenderDebug();

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

    /// a new audio entity, not attached
    Ptr<AudioEntity> CreateAudioEntity() const;
    /// hand an entity the audio variables, activate it and keep it attached
    void AttachAudioEntity(AudioEntity* e);
    /// deactivate an attached audio entity and drop it
    void RemoveAudioEntity(AudioEntity* e);
    /// the number of attached audio entities
    int GetNumAudioEntities() const;
    /// an attached audio entity
    AudioEntity* GetAudioEntityAt(int index) const;
    /// the attached audio entities
    const Util::Array<Ptr<AudioEntity>>& GetAudioEntities() const;
    /// a new cue (or wave) sound of a name from the engine sound server
    nSound3* CreateSound(const nString& name, bool cue) const;

    /// play a named cue once at a position
    void PlaySoundEffect(const nString& fxName, const vector3& position, const vector3& velocity, float volume);
    /// play a named cue once without a position
    void PlaySoundEffect2D(const nString& fxName, float volume);
    /// pause the sounds of the effect category
    void PauseSoundEffects();
    /// resume the sounds of the effect category
    void ResumeSoundEffects();
    /// true when a live fire-and-forget sound has the name
    bool HasSoundEffect(const nString& fxName) const;
    /// stop the playing fire-and-forget sounds of a name
    void StopSoundEffect(const nString& fxName);
    /// stop every playing or paused fire-and-forget sound
    void StopAllSoundEffects();
    /// the fire-and-forget sounds that have not been swept yet
    const Util::Array<nSound3*>& GetSoundEffects() const;

    /// store a named variable and hand it to the live sounds and active entities
    void SetAudioVariable(const nString& name, float value);
    /// the stored audio variables
    const Util::Dictionary<nString, float>& GetAudioVariables() const;

    /// set the current listener
    void SetListener(Listener* listener);
    /// the current listener: the default one while open, else null
    Listener* GetListener() const;

protected:
    /// destructor
    virtual ~AudioServer();

private:
    /// true when a file exists
    static bool FileExists(const nString& fileName);
    /// a file's full path for the engine sound server
    static nString EnginePath(const nString& fileName);
    /// start a new effect sound of a name after its settings are made
    void StartSoundEffect(nSound3* sound);
    /// drop the effects the sweep removes: ended ones and looping cues
    void SweepSoundEffects();
    /// stop and drop every effect, naming each
    void FlushSoundEffects();
    /// unload an effect sound, take it out of the object tree and release it
    void RemoveSoundEffect(IndexT index);

    Util::Dictionary<nString, float> audioVariables;
    bool isOpen;
    double time;
    Util::Array<Ptr<AudioEntity>> audioEntities;
    Util::Array<nSound3*> soundEffects;

    Ptr<Listener> defaultListener;
    Ptr<Listener> curListener;
};

//------------------------------------------------------------------------------
inline bool
AudioServer::IsOpen() const
{
    return this->isOpen;
}

inline void
AudioServer::SetTime(double t)
{
    this->time = t;
}

inline double
AudioServer::GetTime() const
{
    return this->time;
}

inline int
AudioServer::GetNumAudioEntities() const
{
    return this->audioEntities.Size();
}

inline AudioEntity*
AudioServer::GetAudioEntityAt(int index) const
{
    return this->audioEntities[index].GetRaw();
}

inline const Util::Array<Ptr<AudioEntity>>&
AudioServer::GetAudioEntities() const
{
    return this->audioEntities;
}

inline const Util::Array<nSound3*>&
AudioServer::GetSoundEffects() const
{
    return this->soundEffects;
}

inline const Util::Dictionary<nString, float>&
AudioServer::GetAudioVariables() const
{
    return this->audioVariables;
}

inline void
AudioServer::SetListener(Listener* listener)
{
    this->curListener = listener;
}

inline Listener*
AudioServer::GetListener() const
{
    return this->curListener.GetRaw();
}
} // namespace Audio
