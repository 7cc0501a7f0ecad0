#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::WaveBank
//
//  A wave bank of an engine: in memory on the caller's buffer, or streamed
//  from an open file. Named by its file name without folder and extension,
//  the name the sound banks' variations use.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/wavebankfile.h"

#include <string>

namespace PlatformAudio
{
class Engine;
class Voice;
class Wave;

class WaveBank
{
public:
    /// number of waves
    Result GetNumWaves(Index* count);
    /// the index of a wave, IndexNone when unknown
    Index GetWaveIndex(const char* name);
    /// a wave's properties
    Result GetWaveProperties(Index index, WaveProperties* properties);
    /// a new wave instance starting at playOffset (milliseconds with UnitsMs, else frames), loopCount extra rounds
    Result Prepare(Index index, uint32_t flags, uint32_t playOffset, uint8_t loopCount, Wave** wave);
    /// StateInUse while an instance of the bank lives
    Result GetState(uint32_t* state);
    /// stop every instance of the bank at once and delete the bank
    Result Destroy();

private:
    friend class Engine;
    friend class Cue;
    friend class SoundBank;
    friend class Wave;

    /// constructor
    WaveBank(Engine* engine, const char* path);
    /// make the voice of a new instance of an entry; the voice starts prepared or preparing
    void SetupVoice(Voice& voice, const WaveBankFile::Entry& entry, uint8_t loopCount) const;

    Engine* engine;
    std::string name;
    WaveBankFile table;
    const uint8_t* data = nullptr;  // in memory
    int file = -1;                  // streaming
    uint32_t packetBytes = 0;
};
} // namespace PlatformAudio
