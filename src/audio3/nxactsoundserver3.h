#pragma once
//------------------------------------------------------------------------------
//  nXACTSoundServer3
//
//  The audio server on the platform's cue engine: creates the engine, picks
//  the renderer, maps the five categories to the project's categories and
//  pushes their volumes, owns the wave and sound banks and a table of every
//  loaded cue, keeps the 3D listener and DSP settings the sounds compute
//  with, pumps the engine once a frame, and owns the asynchronous player
//  that pumps it while the main loop is blocked. Without global settings or
//  3D support it runs silent; without an engine or a device sound is off.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio3/naudioserver3.h"
#include "core/ptr.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/stringatom.h"

#ifndef SUCCEEDED
#define SUCCEEDED(hr) ((hr) >= 0)
#endif

class nXACTAsyncPlayer;
class nXACTSoundBank;
class nXACTWaveBank;

namespace PlatformAudio
{
class Engine;
class SoundBank;
class Wave;
} // namespace PlatformAudio

class nXACTSoundServer3 : public nAudioServer3
{
public:
    /// a cue of a loaded sound bank
    struct CueEntry
    {
        Util::StringAtom cueName;
        int cueIndex;
        Util::StringAtom soundBankName;
    };

    /// constructor, creates the asynchronous player
    nXACTSoundServer3();
    /// destructor
    virtual ~nXACTSoundServer3();
    /// the singleton
    static nXACTSoundServer3* Instance();

    /// the renderer to try first, -1 for none
    void SetRendererOverride(int index);
    /// the renderer to try first, -1 for none
    int GetRendererOverride() const;
    /// read the global settings file; before Open
    bool LoadGlobalSettings(const nString& path);

    /// create and initialise the engine
    virtual bool Open() override;
    /// unload the sounds, destroy the banks and release the engine
    virtual void Close() override;
    /// pump the engine and begin the frame
    virtual bool BeginScene(double time) override;
    /// copy the listener into the 3D listener
    virtual void UpdateListener(const nListener3& listener) override;
    /// start a sound
    virtual void StartSound(nSound3* sound) override;
    /// update a sound
    virtual void UpdateSound(nSound3* sound) override;
    /// stop a sound
    virtual void StopSound(nSound3* sound) override;
    /// pause a sound
    virtual void PauseSound(nSound3* sound) override;
    /// update every sound instance, push changed volumes, end the frame
    virtual void EndScene() override;
    /// play a cue on the asynchronous player
    virtual void PlayCueAsync(const char* soundName) override;
    /// stop the asynchronous player
    virtual void StopCueAsync() override;
    /// true while the asynchronous player runs
    virtual bool IsCueAsyncPlaying() override;
    /// stop the cues of a category
    virtual void StopSoundsOfCategory(int category, bool immediate) override;
    /// pause or resume the cues of a category
    virtual void PauseSoundsOfCategory(int category, bool pause) override;
    /// a new cue sound in the sound instance pool
    virtual nSound3* NewSound() override;
    /// a new wave sound in the sound instance pool
    nSound3* NewWaveSound();

    /// load a wave bank once per path; null when it cannot be opened
    nXACTWaveBank* LoadWaveBank(const nString& path, bool streaming);
    /// unload a loaded wave bank
    bool UnloadWaveBank(const nString& path);
    /// unload a loaded wave bank
    bool UnloadWaveBank(nXACTWaveBank* waveBank);
    /// load a sound bank once per path and register its cues
    nXACTSoundBank* LoadSoundBank(const nString& path);
    /// unload a loaded sound bank; its cues stay registered
    bool UnloadSoundBank(const nString& path);
    /// unload a loaded sound bank
    bool UnloadSoundBank(nXACTSoundBank* soundBank);
    /// destroy every bank and forget every cue
    void UnloadAllBanks();
    /// the sound bank and index of a cue; false (null, 0xFFFF) with a warning when none has it
    bool FindCue(const nString& cueName, nXACTSoundBank*& soundBank, PlatformAudio::Index& cueIndex);
    /// prepare a wave of the first wave bank that has it; false when none has it
    bool PrepareWave(const nString& waveName, bool streaming, PlatformAudio::Wave*& wave);
    /// true when a cue (or a wave) of the name is loaded
    bool HasSound(bool isCue, const nString& name);
    /// the category of an engine category index, Effect when none matches
    int CategoryFromXACTCategory(PlatformAudio::Index xactCategory) const;
    /// set a global variable
    bool SetGlobalVariable(PlatformAudio::Index index, float value);
    /// set a global variable by name
    bool SetGlobalVariable(const nString& name, float value);
    /// a global variable
    float GetGlobalVariable(PlatformAudio::Index index);
    /// a global variable by name
    float GetGlobalVariable(const nString& name);

    /// the engine, null when closed
    PlatformAudio::Engine* GetXACTEngine() const;
    /// compute the 3D output of an emitter into the DSP settings; false on failure
    bool Calculate3D(const PlatformAudio::Emitter& emitter);
    /// the DSP settings of the 3D calculation
    PlatformAudio::DspSettings& GetDspSettings();
    /// the 3D listener
    const PlatformAudio::Listener& GetListener() const;
    /// the 3D instance
    const PlatformAudio::Instance3D& GetX3DInstance() const;
    /// true from UpdateListener to EndScene
    bool IsListenerChanged() const;
    /// the listener's position
    vector3 GetListenerPosition() const;
    /// the engine index of a category table entry (0-4 the categories, 5 "Default", 6 "Music")
    PlatformAudio::Index GetXACTCategoryIndex(int entry) const;
    /// true when no engine or no device could be had
    bool IsSoundDisabled() const;
    /// the registered cues in loading order
    const Util::Array<CueEntry>& GetCueEntries() const;

    /// check an engine result: print a failure and, when fatal, end the program
    static void CheckResult(const char* label, PlatformAudio::Result hr, bool fatal = true);
    /// the text of an engine result
    static const char* ResultToString(PlatformAudio::Result hr);
    /// read a whole file into a resource-heap block; false when it cannot be opened
    static bool ReadWholeFile(const nString& path, void*& data, int& size);

    bool no3DSupport;

private:
    static constexpr int NumCategoryIndices = 7;

    /// pick a renderer and initialise the engine
    bool InitializeXACTEngine();
    /// initialise the engine with a renderer
    bool InitializeWithRenderer(PlatformAudio::Index index, bool defaultOnly);
    /// look up the category table
    void LookupCategories();
    /// set up the DSP settings, the listener and the 3D instance
    void Setup3D();
    /// push the flagged category volumes
    void PushCategoryVolumes();
    /// register the cues of a new sound bank
    void RegisterCues(nXACTSoundBank* soundBank, const nString& path);

    static nXACTSoundServer3* Singleton;

    int rendererOverrideIndex;
    PlatformAudio::Engine* xactEngine;
    void* globalSettingsBuffer;
    int globalSettingsBufferSize;
    PlatformAudio::DspSettings dspSettings;
    PlatformAudio::Listener listener;
    PlatformAudio::Instance3D x3dInstance;
    bool listenerChanged;
    bool soundDisabled;
    bool debugEngine;
    bool auditionMode;
    PlatformAudio::Index categoryIndices[NumCategoryIndices];
    Util::Dictionary<Util::StringAtom, nXACTWaveBank*> waveBanks;
    Util::Dictionary<Util::StringAtom, nXACTSoundBank*> soundBanks;
    Util::Array<CueEntry> cueEntries;
    Util::Dictionary<Util::StringAtom, int> cueNameIndex;
    Ptr<nXACTAsyncPlayer> asyncPlayer;
};

inline void
nXACTSoundServer3::SetRendererOverride(int index)
{
    this->rendererOverrideIndex = index;
}

inline int
nXACTSoundServer3::GetRendererOverride() const
{
    return this->rendererOverrideIndex;
}

inline PlatformAudio::Engine*
nXACTSoundServer3::GetXACTEngine() const
{
    return this->xactEngine;
}

inline PlatformAudio::DspSettings&
nXACTSoundServer3::GetDspSettings()
{
    return this->dspSettings;
}

inline const PlatformAudio::Listener&
nXACTSoundServer3::GetListener() const
{
    return this->listener;
}

inline const PlatformAudio::Instance3D&
nXACTSoundServer3::GetX3DInstance() const
{
    return this->x3dInstance;
}

inline bool
nXACTSoundServer3::IsListenerChanged() const
{
    return this->listenerChanged;
}

inline bool
nXACTSoundServer3::IsSoundDisabled() const
{
    return this->soundDisabled;
}

inline const Util::Array<nXACTSoundServer3::CueEntry>&
nXACTSoundServer3::GetCueEntries() const
{
    return this->cueEntries;
}
