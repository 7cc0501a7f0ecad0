#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Engine
//
//  The cue engine: global settings (categories and variables), wave and
//  sound banks, cue and wave instances, and the renderer its mixer feeds.
//  The renderer's callback, a pumping thread and the main thread share it:
//  every call takes its lock.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/globalsettings.h"
#include "audio/mixer.h"
#include "audio/renderer.h"
#include "audio/rendererlist.h"

#include <mutex>
#include <random>
#include <vector>

namespace PlatformAudio
{
class Cue;
class SoundBank;
class Wave;
class WaveBank;

class Engine
{
public:
    /// number of renderers: the default output, the named outputs, then "null"
    Result GetRendererCount(Index* count);
    /// the details of a renderer
    Result GetRendererDetails(Index index, RendererDetails* details);
    /// load the global settings and open a renderer; may be tried again after a failure
    Result Initialize(const RuntimeParameters* params);
    /// close the renderer and destroy every bank and instance
    Result ShutDown();
    /// the periodic work: refill streams, advance states, free finished fire-and-forget cues
    Result DoWork();
    /// the mix format
    Result GetFinalMixFormat(MixFormat* format);
    /// the index of a category, IndexNone when unknown
    Index GetCategory(const char* name);
    /// set a category's volume
    Result SetVolume(Index category, float volume);
    /// a category's volume
    Result GetVolume(Index category, float* volume);
    /// stop every cue of a category
    Result Stop(Index category, uint32_t flags);
    /// pause or resume every cue of a category
    Result Pause(Index category, bool pause);
    /// the index of a global variable, IndexNone when unknown
    Index GetGlobalVariableIndex(const char* name);
    /// set a global variable; outside its range gives XACTENGINE_E_FAIL
    Result SetGlobalVariable(Index index, float value);
    /// a global variable's value
    Result GetGlobalVariable(Index index, float* value);
    /// a wave bank on a caller's buffer that must outlive it; name is the bank's file path
    Result CreateInMemoryWaveBank(const void* buffer, uint32_t size, uint32_t flags, uint32_t allocAttributes,
                                  const char* name, WaveBank** waveBank);
    /// a wave bank streamed from an open file; name is the bank's file path
    Result CreateStreamingWaveBank(const StreamingParameters* params, const char* name, WaveBank** waveBank);
    /// a sound bank parsed from a caller's buffer
    Result CreateSoundBank(const void* buffer, uint32_t size, uint32_t flags, uint32_t allocAttributes,
                           SoundBank** soundBank);
    /// shut down when needed and delete the engine
    void Release();

    /// mix frames of the null renderer (or a scripted one) into out: interleaved 16-bit stereo
    Result RenderPulled(int16_t* out, uint32_t frames);
    /// seed the choice of variations
    void SetRandomSeed(uint32_t seed);

private:
    friend Result XACT3CreateEngine(uint32_t flags, Engine** engine);
    friend class Cue;
    friend class SoundBank;
    friend class Wave;
    friend class WaveBank;
    friend class Renderer;

    /// constructor
    Engine();
    /// destructor
    ~Engine();

    /// the renderer callback's entry: mix into a device buffer
    void MixFromDevice(int16_t* out, uint32_t frames);
    /// the wave bank of a name (file name without folder and extension), null when none
    WaveBank* FindWaveBank(const std::string& name) const;
    /// the value of variable i for a cue's own values
    float VariableValue(const std::vector<float>& instanceValues, int i) const;
    /// the volume of a category, 1 for IndexNone
    float CategoryVolume(Index category) const;
    /// recompute every cue's gain and pitch
    void UpdateCueGains();
    /// track an instance's voice
    void AddVoice(Voice* voice);
    /// stop tracking a voice
    void RemoveVoice(Voice* voice);
    /// delete an instance and forget it
    void DestroyCue(Cue* cue);
    void DestroyWave(Wave* wave);
    /// destroy everything made by the engine
    void DestroyAll();

    std::mutex lock;
    bool initialized;
    uint32_t lookAheadTime;
    GlobalSettings settings;
    std::vector<float> categoryVolumes;
    std::vector<float> globalValues;
    std::vector<WaveBank*> waveBanks;
    std::vector<SoundBank*> soundBanks;
    std::vector<Cue*> cues;
    std::vector<Wave*> waves;
    std::vector<Voice*> voices;
    RendererList renderers;
    Renderer renderer;
    Mixer mixer;
    std::mt19937 random;
};

/// create an engine; creation flags CreateDebug and CreateAudition change nothing here
Result XACT3CreateEngine(uint32_t flags, Engine** engine);
} // namespace PlatformAudio
