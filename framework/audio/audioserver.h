// Minimal: open, close, time, the default listener, and the journaled settings, banks (files that exist), per-frame steps, attached audio entities and sound effects; the engine sound server is not driven yet.
#pragma once
//------------------------------------------------------------------------------
//  Audio::AudioServer
//
//  The framework's audio server over the engine sound server: global
//  settings, wave and sound banks, and the audio frame.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "audio/listener.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Audio
{
class AudioServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(AudioServer);
    DeclareSingleton(AudioServer);

public:
    /// constructor
    AudioServer();

    /// hand the global settings file to the engine sound server; false when the file is missing
    virtual bool LoadGlobalSettings(const nString& fileName);
    /// open the server and the engine sound server
    virtual void Open();
    /// close both
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// load a wave bank in memory or streaming; false when the file is missing
    virtual bool LoadWaveBank(const nString& fileName, bool streaming);
    /// load a sound bank; false when the file is missing
    virtual bool LoadSoundBank(const nString& fileName);
    /// begin of the audio frame
    virtual void BeginScene();
    /// end of the audio frame
    virtual void EndScene();
    /// draw the sound debug text
    virtual void RenderDebug();

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

    /// a new audio entity, not attached
    Ptr<AudioEntity> CreateAudioEntity() const;
    /// activate an audio entity and keep it in the attached set
    void AttachAudioEntity(AudioEntity* e);
    /// deactivate an attached audio entity and drop it
    void RemoveAudioEntity(AudioEntity* e);
    /// play a named sound once at a position
    void PlaySoundEffect(const nString& fxName, const vector3& position, const vector3& velocity, float volume);
    /// the attached audio entities
    const Util::Array<Ptr<AudioEntity>>& GetAudioEntities() const;

    /// the current listener: the default one while open, else null
    Listener* GetListener() const;

protected:
    /// destructor
    virtual ~AudioServer();

private:
    /// true when a file exists
    static bool FileExists(const nString& fileName);

    bool isOpen;
    double time;
    Util::Array<Ptr<AudioEntity>> audioEntities;

    Ptr<Listener> defaultListener;
    Ptr<Listener> curListener;
};
} // namespace Audio
