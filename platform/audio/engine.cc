//------------------------------------------------------------------------------
//  audio/engine.cc
//------------------------------------------------------------------------------
#include "audio/engine.h"
#include "audio/cue.h"
#include "audio/soundbank.h"
#include "audio/testhooks.h"
#include "audio/wave.h"
#include "audio/wavebank.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PlatformAudio
{
Result
XACT3CreateEngine(uint32_t /*flags*/, Engine** engine)
{
    if (nullptr == engine)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    *engine = nullptr;
    // The caller's pointer is already null here, so a failed creation leaves no stale value in it.
    if (TestHooks::EngineCreationFails())
    {
        return XACTENGINE_E_FAIL;
    }
    *engine = new Engine;
    return Ok;
}

Engine::Engine() :
    initialized(false),
    lookAheadTime(250),
    random(5489u)
{
}

Engine::~Engine()
{
    this->ShutDown();
}

// Ends the engine through its destructor, which shuts it down. The pointer is invalid afterwards.
void
Engine::Release()
{
    delete this;
}

Result
Engine::GetRendererCount(Index* count)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("GetRendererCount"); r < 0)
    {
        return r;
    }
    this->renderers.Refresh();
    *count = (Index)this->renderers.GetEntries().size();
    return Ok;
}

Result
Engine::GetRendererDetails(Index index, RendererDetails* details)
{
    std::lock_guard<std::mutex> guard(this->lock);
    // The list is read anew on this call too, so an index counted earlier is checked against the
    // current entries and may be refused or name another device.
    this->renderers.Refresh();
    const std::vector<RendererList::Entry>& entries = this->renderers.GetEntries();
    if (index >= entries.size() || nullptr == details)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    const RendererList::Entry& e = entries[index];
    // Texts longer than 255 characters are cut to fit, and the result is always terminated.
    snprintf(details->rendererId, sizeof(details->rendererId), "%s", e.id.c_str());
    snprintf(details->displayName, sizeof(details->displayName), "%s",
             e.deviceName.empty() ? e.id.c_str() : e.deviceName.c_str());
    details->defaultDevice = e.defaultDevice;
    return Ok;
}

// Works in three steps: settings and value tables are filled under the lock, the device is opened
// without it, and the lock is taken again to set initialized. Until that last step DoWork refuses
// to run.
Result
Engine::Initialize(const RuntimeParameters* params)
{
    RendererList::Entry entry;
    {
        std::lock_guard<std::mutex> guard(this->lock);
        if (this->initialized)
        {
            return XACTENGINE_E_ALREADYINITIALIZED;
        }
        if (Result r = TestHooks::TakeFailure("Initialize"); r < 0)
        {
            return r;
        }
        this->renderers.Refresh();
        const RendererList::Entry* found = params ? this->renderers.Find(params->rendererId) : nullptr;
        if (nullptr == found)
        {
            return XACTENGINE_E_INVALIDARG;
        }
        // Copied because found points into the renderer list, which another call may refresh once
        // the lock is released.
        entry = *found;
        // Starting from fresh settings keeps nothing from an earlier initialization, also when no
        // settings buffer is given.
        this->settings = GlobalSettings();
        if (params->globalSettingsBuffer &&
            !this->settings.Parse(params->globalSettingsBuffer, params->globalSettingsBufferSize))
        {
            return XACTENGINE_E_INVALIDDATA;
        }
        this->lookAheadTime = params->lookAheadTime;
        // categoryVolumes runs parallel to the settings' categories. SetVolume changes this copy
        // and leaves the parsed settings alone.
        this->categoryVolumes.clear();
        for (const GlobalSettings::Category& c : this->settings.GetCategories())
        {
            this->categoryVolumes.push_back(c.volume);
        }
        // Instance variables get a slot here as well, so one index serves the settings,
        // globalValues and a cue's own values.
        this->globalValues.clear();
        for (const GlobalSettings::Variable& v : this->settings.GetVariables())
        {
            this->globalValues.push_back(v.initialValue);
        }
    }
    // the device callback takes the lock, so the device opens outside it
    Result r = this->renderer.Open(entry, this);
    // A device that fails to open leaves initialized false, so Initialize can be called again.
    if (r < 0)
    {
        return r;
    }
    std::lock_guard<std::mutex> guard(this->lock);
    this->initialized = true;
    return Ok;
}

Result
Engine::ShutDown()
{
    // The device is closed before the lock is taken, because its callback needs the same lock.
    // Closing it under the lock could wait for a callback that is itself waiting for the lock.
    this->renderer.Close();
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("ShutDown"); r < 0)
    {
        return r;
    }
    this->DestroyAll();
    this->initialized = false;
    return Ok;
}

// Needs the engine's lock. The voices are members of the cues and waves deleted here, so the voice
// list holds dangling pointers until it is cleared at the end, and nothing may mix in between.
void
Engine::DestroyAll()
{
    for (Cue* cue : this->cues)
    {
        delete cue;
    }
    for (Wave* wave : this->waves)
    {
        delete wave;
    }
    for (SoundBank* bank : this->soundBanks)
    {
        delete bank;
    }
    for (WaveBank* bank : this->waveBanks)
    {
        delete bank;
    }
    this->cues.clear();
    this->waves.clear();
    this->soundBanks.clear();
    this->waveBanks.clear();
    this->voices.clear();
}

Result
Engine::DoWork()
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("DoWork"); r < 0)
    {
        return r;
    }
    if (!this->initialized)
    {
        return XACTENGINE_E_NOTINITIALIZED;
    }
    Result result = Ok;
    // One failing voice does not keep the others from advancing. If several fail, the result of
    // the last failing one is returned.
    for (Voice* voice : this->voices)
    {
        Result r = voice->Advance();
        if (r < 0)
        {
            result = r;
        }
    }
    // Runs backwards because DestroyCue erases from this list. Of three cues, destroying number 1
    // moves number 2 into its place, which has been visited already, and the loop goes on with
    // number 0.
    for (size_t i = this->cues.size(); i-- > 0;)
    {
        Cue* cue = this->cues[i];
        // The state must equal StateStopped exactly, so a cue with a further state bit set is
        // kept.
        if (cue->autoRelease && StateStopped == cue->voice.state)
        {
            this->DestroyCue(cue);
        }
    }
    return result;
}

Result
Engine::GetFinalMixFormat(MixFormat* format)
{
    if (nullptr == format)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    if (Result r = TestHooks::TakeFailure("GetFinalMixFormat"); r < 0)
    {
        return r;
    }
    // These are constants, so no lock is needed. The channel mask has one bit for each of the two
    // channels.
    format->channels = MixChannels;
    format->samplesPerSec = MixRate;
    format->bitsPerSample = 16;
    format->channelMask = 0x3;
    return Ok;
}

Index
Engine::GetCategory(const char* name)
{
    std::lock_guard<std::mutex> guard(this->lock);
    const std::vector<GlobalSettings::Category>& categories = this->settings.GetCategories();
    for (size_t i = 0; i < categories.size(); i++)
    {
        if (name && categories[i].name == name)
        {
            return (Index)i;
        }
    }
    return IndexNone;
}

Result
Engine::SetVolume(Index category, float volume)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("SetVolume"); r < 0)
    {
        return r;
    }
    if (category >= this->categoryVolumes.size())
    {
        return XACTENGINE_E_INVALIDCATEGORY;
    }
    // The negated comparison refuses NaN along with negative volumes, and isfinite refuses
    // infinity. Volumes above 1 are accepted.
    if (!(volume >= 0.0f) || !std::isfinite(volume))
    {
        return XACTENGINE_E_INVALIDARG;
    }
    this->categoryVolumes[category] = volume;
    // A voice holds a finished gain, so a new category volume is heard only after the gains are
    // computed again.
    this->UpdateCueGains();
    return Ok;
}

Result
Engine::GetVolume(Index category, float* volume)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (category >= this->categoryVolumes.size() || nullptr == volume)
    {
        return XACTENGINE_E_INVALIDCATEGORY;
    }
    *volume = this->categoryVolumes[category];
    return Ok;
}

Result
Engine::Stop(Index category, uint32_t flags)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (category >= this->categoryVolumes.size())
    {
        return XACTENGINE_E_INVALIDCATEGORY;
    }
    for (Cue* cue : this->cues)
    {
        // The category is stored in the bank's entry, so a cue whose bank is gone is passed over.
        // Waves have no part in this loop and play on.
        if (cue->bank && cue->bank->entries[cue->index].category == category)
        {
            cue->voice.Stop(flags);
        }
    }
    return Ok;
}

Result
Engine::Pause(Index category, bool pause)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (category >= this->categoryVolumes.size())
    {
        return XACTENGINE_E_INVALIDCATEGORY;
    }
    for (Cue* cue : this->cues)
    {
        if (cue->bank && cue->bank->entries[cue->index].category == category)
        {
            cue->voice.Pause(pause);
        }
    }
    return Ok;
}

Index
Engine::GetGlobalVariableIndex(const char* name)
{
    std::lock_guard<std::mutex> guard(this->lock);
    const std::vector<GlobalSettings::Variable>& variables = this->settings.GetVariables();
    for (size_t i = 0; i < variables.size(); i++)
    {
        if (name && variables[i].global && variables[i].name == name)
        {
            return (Index)i;
        }
    }
    return IndexNone;
}

Result
Engine::SetGlobalVariable(Index index, float value)
{
    std::lock_guard<std::mutex> guard(this->lock);
    const std::vector<GlobalSettings::Variable>& variables = this->settings.GetVariables();
    if (index >= variables.size() || !variables[index].global)
    {
        return XACTENGINE_E_INVALIDVARIABLEINDEX;
    }
    // Both limits are allowed, and NaN is refused because it fails both comparisons.
    if (!(value >= variables[index].minValue && value <= variables[index].maxValue))
    {
        return XACTENGINE_E_FAIL;
    }
    this->globalValues[index] = value;
    // Any cue may have a curve over this variable, so all gains are recomputed.
    this->UpdateCueGains();
    return Ok;
}

Result
Engine::GetGlobalVariable(Index index, float* value)
{
    std::lock_guard<std::mutex> guard(this->lock);
    const std::vector<GlobalSettings::Variable>& variables = this->settings.GetVariables();
    if (index >= variables.size() || !variables[index].global || nullptr == value)
    {
        return XACTENGINE_E_INVALIDVARIABLEINDEX;
    }
    *value = this->globalValues[index];
    return Ok;
}

Result
Engine::CreateInMemoryWaveBank(const void* buffer, uint32_t size, uint32_t /*flags*/, uint32_t /*allocAttributes*/,
                               const char* name, WaveBank** waveBank)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("CreateInMemoryWaveBank"); r < 0)
    {
        return r;
    }
    if (nullptr == buffer || nullptr == waveBank || nullptr == name)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    const uint8_t* bytes = (const uint8_t*)buffer;
    ReadAt read = [bytes, size](uint64_t offset, void* dst, uint32_t n) {
        // Testing the offset first keeps size - offset from wrapping below zero. With 100 bytes, a
        // read of 20 at offset 90 is refused, as only 10 are left.
        if (offset > size || n > size - offset)
        {
            return false;
        }
        memcpy(dst, bytes + offset, n);
        return true;
    };
    WaveBank* bank = new WaveBank(this, name);
    if (!bank->table.Parse(read, size))
    {
        delete bank;
        return XACTENGINE_E_INVALIDDATA;
    }
    // The bank keeps the caller's pointer and copies nothing here, so the buffer must stay valid
    // and unchanged for as long as the bank uses it.
    bank->data = bytes;
    this->waveBanks.push_back(bank);
    *waveBank = bank;
    return Ok;
}

Result
Engine::CreateStreamingWaveBank(const StreamingParameters* params, const char* name, WaveBank** waveBank)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("CreateStreamingWaveBank"); r < 0)
    {
        return r;
    }
    struct stat info;
    // The pointers are tested before params is read. An offset beyond the file's end is refused,
    // which also keeps the size passed to Parse from wrapping.
    if (nullptr == params || nullptr == waveBank || nullptr == name || 0 == params->packetSize ||
        0 != fstat(params->file, &info) || (uint64_t)info.st_size < params->offset)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    int fd = params->file;
    uint64_t base = params->offset;
    // Offsets count from the bank's start: with a base of 4096, offset 100 reads at 4196. pread
    // leaves the descriptor's file position alone, and a short read counts as a failure.
    ReadAt read = [fd, base](uint64_t offset, void* dst, uint32_t n) {
        return pread(fd, dst, n, (off_t)(base + offset)) == (ssize_t)n;
    };
    WaveBank* bank = new WaveBank(this, name);
    if (!bank->table.Parse(read, (uint64_t)info.st_size - base))
    {
        delete bank;
        return XACTENGINE_E_INVALIDDATA;
    }
    // The descriptor is stored as it is, not duplicated, so it must stay open while the bank
    // streams from it.
    bank->file = fd;
    // A packetSize of 16 gives 32768 bytes. The largest 16-bit value still fits in 32 bits.
    bank->packetBytes = params->packetSize * StreamUnitBytes;
    this->waveBanks.push_back(bank);
    *waveBank = bank;
    return Ok;
}

Result
Engine::CreateSoundBank(const void* buffer, uint32_t size, uint32_t /*flags*/, uint32_t /*allocAttributes*/,
                        SoundBank** soundBank)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (Result r = TestHooks::TakeFailure("CreateSoundBank"); r < 0)
    {
        return r;
    }
    if (nullptr == buffer || nullptr == soundBank)
    {
        return XACTENGINE_E_INVALIDARG;
    }
    SoundBank* bank = new SoundBank(this);
    if (!bank->file.Parse(buffer, size))
    {
        delete bank;
        return XACTENGINE_E_INVALIDDATA;
    }
    // Resolve needs the parsed file, and it runs before the bank is listed or handed to the
    // caller.
    bank->Resolve();
    this->soundBanks.push_back(bank);
    *soundBank = bank;
    return Ok;
}

// Mixes on the caller's thread, and only when the renderer is a pulled one. Otherwise the device
// asks for its frames through MixFromDevice.
Result
Engine::RenderPulled(int16_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(this->lock);
    if (!this->renderer.IsPulled() || nullptr == out)
    {
        return XACTENGINE_E_INVALIDUSAGE;
    }
    this->mixer.Mix(this->voices, out, frames);
    return Ok;
}

void
Engine::SetRandomSeed(uint32_t seed)
{
    std::lock_guard<std::mutex> guard(this->lock);
    this->random.seed(seed);
}

// Runs for the device callback and waits for the engine's lock, so a long operation under that
// lock delays the sound.
void
Engine::MixFromDevice(int16_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(this->lock);
    this->mixer.Mix(this->voices, out, frames);
}

// Takes no lock itself. Creating a bank does not refuse a name already in use, and of two equal
// names the bank created first is found.
WaveBank*
Engine::FindWaveBank(const std::string& name) const
{
    for (WaveBank* bank : this->waveBanks)
    {
        if (bank->name == name)
        {
            return bank;
        }
    }
    return nullptr;
}

// The index is not checked, so it must be a valid one from the settings. UpdateGain filters out
// negative indices before calling.
float
Engine::VariableValue(const std::vector<float>& instanceValues, int i) const
{
    return this->settings.GetVariables()[i].global ? this->globalValues[i] : instanceValues[i];
}

float
Engine::CategoryVolume(Index category) const
{
    // An index outside the table, such as IndexNone for a cue without a known category, gives 1
    // and so leaves the gain unchanged.
    return (category < this->categoryVolumes.size()) ? this->categoryVolumes[category] : 1.0f;
}

void
Engine::UpdateCueGains()
{
    for (Cue* cue : this->cues)
    {
        cue->UpdateGain();
    }
}

// The list does not own its voices. Each must be removed before the cue or wave that contains it
// is deleted.
void
Engine::AddVoice(Voice* voice)
{
    this->voices.push_back(voice);
}

void
Engine::RemoveVoice(Voice* voice)
{
    // Removing a voice that was never added changes nothing, so cues and waves can be destroyed
    // without asking whether theirs is listed.
    this->voices.erase(std::remove(this->voices.begin(), this->voices.end(), voice), this->voices.end());
}

// The caller holds the engine's lock. The voice leaves the mixing list before the delete, since it
// is part of the cue and the mixer would otherwise read freed memory.
void
Engine::DestroyCue(Cue* cue)
{
    this->RemoveVoice(&cue->voice);
    this->cues.erase(std::remove(this->cues.begin(), this->cues.end(), cue), this->cues.end());
    delete cue;
}

// Follows the same order as DestroyCue, and also expects the lock to be held.
void
Engine::DestroyWave(Wave* wave)
{
    this->RemoveVoice(&wave->voice);
    this->waves.erase(std::remove(this->waves.begin(), this->waves.end(), wave), this->waves.end());
    delete wave;
}
} // namespace PlatformAudio
