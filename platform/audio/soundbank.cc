//------------------------------------------------------------------------------
//  audio/soundbank.cc
//------------------------------------------------------------------------------
#include "audio/soundbank.h"
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/testhooks.h"
#include "audio/wavebank.h"

#include <algorithm>
#include <cstdio>

namespace PlatformAudio
{
// Turns the cues of a parsed bank file into playing instances for an engine. Resolve matches
// category and variable names once; afterwards a cue is known by its index, which means the same
// in entries, cueIndex and the file's cue list. Prepare and Play both go through PrepareLocked,
// which checks the limit, draws a variation, finds its wave and hands the new Cue to the engine.
// The public methods take the engine's lock, because the cue list and the random generator belong
// to the engine; PrepareLocked and its helpers expect it to be held.
SoundBank::SoundBank(Engine* e) :
    engine(e)
{
}

// Entries keep pointers into the file's cue vector, so parsing the file again leaves them dangling
// until this runs again.
void
SoundBank::Resolve()
{
    const std::vector<GlobalSettings::Category>& categories = this->engine->settings.GetCategories();
    const std::vector<GlobalSettings::Variable>& variables = this->engine->settings.GetVariables();
    const std::vector<SoundBankFile::Cue>& cues = this->file.GetCues();
    this->entries.clear();
    this->cueIndex.clear();
    for (size_t c = 0; c < cues.size(); c++)
    {
        // IndexNone stays in place when no category of the engine has the cue's name for it.
        CueEntry entry{&cues[c], IndexNone, {}};
        for (size_t i = 0; i < categories.size(); i++)
        {
            if (categories[i].name == cues[c].category)
            {
                entry.category = (Index)i;
            }
        }
        for (const SoundBankFile::Rpc& rpc : cues[c].rpcs)
        {
            int found = -1;
            for (size_t i = 0; i < variables.size(); i++)
            {
                if (variables[i].name == rpc.variable)
                {
                    found = (int)i;
                }
            }
            // Pushed even when it is -1, so that rpcVariables[i] always belongs to def->rpcs[i].
            entry.rpcVariables.push_back(found);
        }
        this->entries.push_back(entry);
        this->cueIndex.emplace(cues[c].name, (Index)c);
    }
}

Result
SoundBank::GetNumCues(Index* count)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    *count = (Index)this->entries.size();
    return Ok;
}

Index
SoundBank::GetCueIndex(const char* name)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    // The null test comes first, since a std::string key can't be built from a null pointer.
    auto it = name ? this->cueIndex.find(name) : this->cueIndex.end();
    return (it == this->cueIndex.end()) ? IndexNone : it->second;
}

Result
SoundBank::GetCueProperties(Index index, CueProperties* properties)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (Result r = TestHooks::TakeFailure("GetCueProperties"); r < 0)
    {
        return r;
    }
    // IndexNone fails here too, as the parser keeps the number of cues below it.
    if (index >= this->entries.size() || nullptr == properties)
    {
        return XACTENGINE_E_INVALIDCUEINDEX;
    }
    const SoundBankFile::Cue& def = *this->entries[index].def;
    snprintf(properties->friendlyName, sizeof(properties->friendlyName), "%s", def.name.c_str());
    properties->numVariations = (Index)def.variations.size();
    properties->maxInstances = def.maxInstances;
    // Clamped before narrowing: 300 instances report 255, where a bare cast would give 44.
    properties->currentInstances = (uint8_t)std::min<uint32_t>(this->CountInstances(index), 255);
    return Ok;
}

// The engine's list holds cues of other banks and stopped ones not yet removed, hence the tests on
// bank and state.
uint32_t
SoundBank::CountInstances(Index index) const
{
    uint32_t n = 0;
    for (const Cue* cue : this->engine->cues)
    {
        if (cue->bank == this && cue->index == index && StateStopped != cue->voice.state)
        {
            n++;
        }
    }
    return n;
}

// A draw in proportion to weight. With weights 1 and 3 the pick is 0 to 3: 0 takes the first
// variation, while 2 fails against 1, drops to 1 and takes the second. The distribution includes
// both bounds, so the total must be at least 1.
Index
SoundBank::ChooseVariation(const SoundBankFile::Cue& def)
{
    uint32_t total = 0;
    for (const SoundBankFile::Variation& v : def.variations)
    {
        total += v.weight;
    }
    uint32_t pick = std::uniform_int_distribution<uint32_t>(0, total - 1)(this->engine->random);
    for (size_t i = 0; i < def.variations.size(); i++)
    {
        if (pick < def.variations[i].weight)
        {
            return (Index)i;
        }
        pick -= def.variations[i].weight;
    }
    return 0;
}

Result
SoundBank::Prepare(Index index, uint32_t /*flags*/, uint32_t /*timeOffset*/, Cue** cue)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->PrepareLocked(index, cue);
}

// Every check comes before the allocation, so a failure leaves nothing to undo and *cue untouched.
Result
SoundBank::PrepareLocked(Index index, Cue** cue)
{
    if (Result r = TestHooks::TakeFailure("Prepare"); r < 0)
    {
        return r;
    }
    if (index >= this->entries.size() || nullptr == cue)
    {
        return XACTENGINE_E_INVALIDCUEINDEX;
    }
    const SoundBankFile::Cue& def = *this->entries[index].def;
    // The new instance isn't counted yet: with a limit of 4, three live ones let it through and
    // four refuse it.
    if (def.maxInstances && this->CountInstances(index) >= def.maxInstances)
    {
        return XACTENGINE_E_INSTANCELIMITFAILTOPLAY;
    }
    Index variation = this->ChooseVariation(def);
    const SoundBankFile::Variation& v = def.variations[variation];
    WaveBank* waveBank = this->engine->FindWaveBank(v.waveBank);
    if (nullptr == waveBank)
    {
        return XACTENGINE_E_NOWAVEBANK;
    }
    int wave = waveBank->table.FindEntry(v.waveName.c_str());
    if (wave < 0)
    {
        return XACTENGINE_E_INVALIDWAVEINDEX;
    }
    Cue* c = new Cue(this->engine, this, index, variation);
    c->waveBank = waveBank;
    waveBank->SetupVoice(c->voice, waveBank->table.GetEntries()[wave], def.loopCount);
    c->UpdateGain();
    // The cue is registered only after its voice has a source and a gain.
    this->engine->cues.push_back(c);
    this->engine->AddVoice(&c->voice);
    *cue = c;
    return Ok;
}

Result
SoundBank::Play(Index index, uint32_t /*flags*/, uint32_t /*timeOffset*/, Cue** cue)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    Cue* c = nullptr;
    // Calling Prepare here would lock the same non-recursive mutex twice.
    Result r = this->PrepareLocked(index, &c);
    if (r < 0)
    {
        return r;
    }
    c->autoRelease = (nullptr == cue);
    // A voice that is still preparing only notes the request and starts in a later Advance.
    c->voice.Play();
    if (cue)
    {
        *cue = c;
    }
    return Ok;
}

Result
SoundBank::Stop(Index index, uint32_t flags)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (index >= this->entries.size())
    {
        return XACTENGINE_E_INVALIDCUEINDEX;
    }
    for (Cue* c : this->engine->cues)
    {
        if (c->bank == this && c->index == index)
        {
            // Only the voice's state changes; the cue stays in the list, so the loop's iterator
            // remains valid.
            c->voice.Stop(flags);
        }
    }
    return Ok;
}

Result
SoundBank::GetState(uint32_t* state)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (Result r = TestHooks::TakeFailure("SoundBank::GetState"); r < 0)
    {
        return r;
    }
    *state = StatePrepared;
    for (const Cue* c : this->engine->cues)
    {
        if (c->bank == this && StateStopped != c->voice.state)
        {
            *state |= StateInUse;
        }
    }
    return Ok;
}

Result
SoundBank::Destroy()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (Result r = TestHooks::TakeFailure("SoundBank::Destroy"); r < 0)
    {
        return r;
    }
    for (Cue* c : this->engine->cues)
    {
        if (c->bank == this)
        {
            c->voice.Stop(StopImmediate);
            // The cue may outlive the bank, so its pointer is cleared before the delete.
            c->bank = nullptr;
        }
    }
    std::vector<SoundBank*>& banks = this->engine->soundBanks;
    banks.erase(std::remove(banks.begin(), banks.end(), this), banks.end());
    // The guard refers to the engine's mutex, not to a member of the bank, so it can still unlock
    // afterwards. Nothing may touch this object from here on.
    delete this;
    return Ok;
}
} // namespace PlatformAudio
