//------------------------------------------------------------------------------
//  audio/wavebank.cc
//------------------------------------------------------------------------------
#include "audio/wavebank.h"
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/wave.h"

#include <algorithm>
#include <cstdio>

namespace PlatformAudio
{
// Answers queries on a bank's wave table and makes playing instances from it. Prepare builds a
// wave, has SetupVoice give its voice a memory or stream source, and registers both with the
// engine. GetState and Destroy later scan the engine's lists for cues and waves that point back to
// this bank. The public calls take the engine's lock themselves, so a caller must not already hold
// it.
WaveBank::WaveBank(Engine* e, const char* path) :
    engine(e)
{
    std::string p(path);
    size_t slash = p.find_last_of("/\\:");
    std::string file = (std::string::npos == slash) ? p : p.substr(slash + 1);
    // Only the part behind the last separator is searched, so a dot in a folder name does no harm:
    // "a.b/Main.v2.bin" gives "Main.v2", and "a.b/fx" gives "fx".
    size_t dot = file.find_last_of('.');
    this->name = (std::string::npos == dot) ? file : file.substr(0, dot);
}

Result
WaveBank::GetNumWaves(Index* count)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    *count = (Index)this->table.GetEntries().size();
    return Ok;
}

Index
WaveBank::GetWaveIndex(const char* waveName)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    int i = waveName ? this->table.FindEntry(waveName) : -1;
    return (i < 0) ? IndexNone : (Index)i;
}

Result
WaveBank::GetWaveProperties(Index index, WaveProperties* properties)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (index >= this->table.GetEntries().size() || nullptr == properties)
    {
        return XACTENGINE_E_INVALIDWAVEINDEX;
    }
    const WaveBankFile::Entry& e = this->table.GetEntries()[index];
    snprintf(properties->friendlyName, sizeof(properties->friendlyName), "%s", e.name.c_str());
    // Packed from the low end: channels less one from bit 2, rate from bit 5, block size from bit
    // 23, and bit 31 set for 16-bit samples. 16-bit stereo at 44100 Hz with 4-byte blocks gives
    // 0x82158884.
    properties->format = ((uint32_t)(e.wave.channels - 1) << 2) | (e.wave.sampleRate << 5) |
                         ((uint32_t)e.wave.blockAlign << 23) | ((16 == e.wave.bitsPerSample) ? 0x80000000u : 0u);
    properties->durationInSamples = e.wave.NumFrames();
    properties->streaming = (this->file >= 0);
    return Ok;
}

void
WaveBank::SetupVoice(Voice& voice, const WaveBankFile::Entry& entry, uint8_t loopCount) const
{
    if (this->file < 0)
    {
        voice.SetMemorySource(this->data, entry.wave, loopCount);
        voice.state = StatePrepared;
        return;
    }
    const RiffWave& w = entry.wave;
    // loopCount counts the extra rounds, so 1000 frames with a count of 2 make 3000; an endless
    // loop is passed as 0.
    uint64_t totalFrames = (LoopInfinite == loopCount) ? 0 : (uint64_t)w.NumFrames() * (loopCount + 1);
    // Milliseconds become whole frames first and bytes last, which keeps the result a multiple of
    // the block size: 500 ms at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes each.
    uint32_t lookAhead = (uint32_t)((uint64_t)w.sampleRate * this->engine->lookAheadTime / 1000) * w.blockAlign;
    std::unique_ptr<StreamBuffer> stream(new StreamBuffer);
    stream->Setup(this->file, w.dataOffset, w.dataSize, w.blockAlign, this->packetBytes, lookAhead, totalFrames);
    voice.SetStreamSource(std::move(stream), w, loopCount);
    voice.state = StatePreparing;
}

Result
WaveBank::Prepare(Index index, uint32_t flags, uint32_t playOffset, uint8_t loopCount, Wave** wave)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (index >= this->table.GetEntries().size() || nullptr == wave)
    {
        return XACTENGINE_E_INVALIDWAVEINDEX;
    }
    const WaveBankFile::Entry& entry = this->table.GetEntries()[index];
    uint64_t start = (flags & UnitsMs) ? (uint64_t)playOffset * entry.wave.sampleRate / 1000 : playOffset;
    // A streamed wave can only start at frame 0. A wave without frames is refused too, as even
    // start 0 is not below its length.
    if (start >= entry.wave.NumFrames() || (start > 0 && this->file >= 0))
    {
        return XACTENGINE_E_INVALIDARG;
    }
    Wave* w = new Wave(this->engine, this, index);
    this->SetupVoice(w->voice, entry, loopCount);
    w->voice.SetPosition(start);
    this->engine->waves.push_back(w);
    this->engine->AddVoice(&w->voice);
    *wave = w;
    return Ok;
}

Result
WaveBank::GetState(uint32_t* state)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    *state = StatePrepared;
    for (Cue* cue : this->engine->cues)
    {
        // Stopped instances stay on the engine's list until they are destroyed, but do not count
        // as use.
        if (cue->waveBank == this && StateStopped != cue->voice.state)
        {
            *state |= StateInUse;
        }
    }
    for (Wave* w : this->engine->waves)
    {
        if (w->bank == this && StateStopped != w->voice.state)
        {
            *state |= StateInUse;
        }
    }
    return Ok;
}

Result
WaveBank::Destroy()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    // Cues and waves outlive the bank, while their voices play from its data or file. Each voice
    // is therefore stopped first and its owner's bank pointer cleared, after which
    // Wave::GetProperties reports that there is no bank.
    for (Cue* cue : this->engine->cues)
    {
        if (cue->waveBank == this)
        {
            cue->voice.Stop(StopImmediate);
            cue->waveBank = nullptr;
        }
    }
    for (Wave* w : this->engine->waves)
    {
        if (w->bank == this)
        {
            w->voice.Stop(StopImmediate);
            w->bank = nullptr;
        }
    }
    std::vector<WaveBank*>& banks = this->engine->waveBanks;
    banks.erase(std::remove(banks.begin(), banks.end(), this), banks.end());
    // The guard refers to the engine's mutex, not to a member of the bank, so it can still unlock
    // after this.
    delete this;
    return Ok;
}
} // namespace PlatformAudio
