#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::SoundBank
//
//  A sound bank of an engine: its cues with their categories, variations
//  and gain curves resolved against the engine's global settings.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/soundbankfile.h"

#include <unordered_map>

namespace PlatformAudio
{
class Cue;
class Engine;

class SoundBank
{
public:
    /// number of cues
    Result GetNumCues(Index* count);
    /// the index of a cue, IndexNone when unknown
    Index GetCueIndex(const char* name);
    /// a cue's properties
    Result GetCueProperties(Index index, CueProperties* properties);
    /// a new instance of a cue; XACTENGINE_E_INSTANCELIMITFAILTOPLAY at its limit
    Result Prepare(Index index, uint32_t flags, uint32_t timeOffset, Cue** cue);
    /// prepare and play an instance; without a cue out-value the engine frees it when it ends
    Result Play(Index index, uint32_t flags, uint32_t timeOffset, Cue** cue);
    /// stop every instance of a cue
    Result Stop(Index index, uint32_t flags);
    /// StateInUse while an instance of the bank lives
    Result GetState(uint32_t* state);
    /// stop every instance at once and delete the bank
    Result Destroy();

private:
    friend class Cue;
    friend class Engine;

    /// a cue with its names resolved
    struct CueEntry
    {
        const SoundBankFile::Cue* def;
        Index category;
        std::vector<int> rpcVariables;  // -1 where the engine has no such variable
    };

    /// constructor
    SoundBank(Engine* engine);
    /// resolve categories and variables of the parsed cues
    void Resolve();
    /// the number of live instances of a cue
    uint32_t CountInstances(Index index) const;
    /// a variation by weight
    Index ChooseVariation(const SoundBankFile::Cue& def);
    /// prepare under the engine's lock
    Result PrepareLocked(Index index, Cue** cue);

    Engine* engine;
    SoundBankFile file;
    std::vector<CueEntry> entries;
    std::unordered_map<std::string, Index> cueIndex;
};
} // namespace PlatformAudio
