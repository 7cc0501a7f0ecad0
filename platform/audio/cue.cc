//------------------------------------------------------------------------------
//  audio/cue.cc
//------------------------------------------------------------------------------
#include "audio/cue.h"
#include "audio/engine.h"
#include "audio/soundbank.h"
#include "audio/testhooks.h"
#include "audio/wavebank.h"

namespace PlatformAudio
{
Cue::Cue(Engine* e, SoundBank* b, Index i, Index v) :
    engine(e),
    bank(b),
    waveBank(nullptr),
    index(i),
    variation(v),
    autoRelease(false)
{
    // Each variable gets a slot, global ones too, so that an index into the settings is also the
    // index into values. If variable 0 is global and variable 1 is not, the cue uses slot 1 and
    // slot 0 stays unused.
    for (const GlobalSettings::Variable& var : e->settings.GetVariables())
    {
        this->values.push_back(var.initialValue);
    }
}

Result
Cue::Play()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (Result r = TestHooks::TakeFailure("Cue::Play"); r < 0)
    {
        return r;
    }
    return this->voice.Play();
}

Result
Cue::Stop(uint32_t flags)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.Stop(flags);
}

Result
Cue::GetState(uint32_t* state)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (Result r = TestHooks::TakeFailure("Cue::GetState"); r < 0)
    {
        return r;
    }
    *state = this->voice.state;
    return Ok;
}

Result
Cue::Pause(bool pause)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.Pause(pause);
}

Result
Cue::SetMatrixCoefficients(uint32_t src, uint32_t dst, const float* coefficients)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.SetMatrix(src, dst, coefficients) ? Ok : XACTENGINE_E_INVALIDARG;
}

Index
Cue::GetVariableIndex(const char* name)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->FindVariable(name);
}

// Takes no lock itself: UpdateGain calls it with the engine's lock already held, and a std::mutex
// must not be locked twice by one thread. A null name or the name of a global variable gives
// IndexNone.
Index
Cue::FindVariable(const char* name) const
{
    const std::vector<GlobalSettings::Variable>& variables = this->engine->settings.GetVariables();
    for (size_t i = 0; i < variables.size(); i++)
    {
        if (name && !variables[i].global && variables[i].name == name)
        {
            return (Index)i;
        }
    }
    return IndexNone;
}

Result
Cue::SetVariable(Index i, float value)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    const std::vector<GlobalSettings::Variable>& variables = this->engine->settings.GetVariables();
    if (i >= variables.size() || variables[i].global)
    {
        return XACTENGINE_E_INVALIDVARIABLEINDEX;
    }
    // The negated range test also refuses NaN, which fails both comparisons. With a range of 0 to
    // 100, 100 is accepted and 100.5 is not.
    if (!(value >= variables[i].minValue && value <= variables[i].maxValue))
    {
        return XACTENGINE_E_FAIL;
    }
    this->values[i] = value;
    this->UpdateGain();
    return Ok;
}

Result
Cue::GetVariable(Index i, float* value)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    const std::vector<GlobalSettings::Variable>& variables = this->engine->settings.GetVariables();
    if (i >= variables.size() || variables[i].global || nullptr == value)
    {
        return XACTENGINE_E_INVALIDVARIABLEINDEX;
    }
    *value = this->values[i];
    return Ok;
}

Result
Cue::GetProperties(CueInstanceProperties* properties)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    if (nullptr == this->bank || nullptr == properties)
    {
        return XACTENGINE_E_INVALIDUSAGE;
    }
    const SoundBank::CueEntry& entry = this->bank->entries[this->index];
    properties->variationIndex = this->variation;
    properties->category = entry.category;
    uint32_t rate = this->voice.GetSampleRate();
    // The product is taken in 64 bits because it passes 32 bits from 4294968 frames on. 72000
    // frames at 48000 Hz give 1500 ms, and a rate of 0 gives 0 instead of a division by zero.
    properties->durationMs = rate ? (uint32_t)((uint64_t)this->voice.GetNumFrames() * 1000 / rate) : 0;
    properties->loopCount = entry.def->loopCount;
    return Ok;
}

Result
Cue::Destroy()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    // This deletes the cue, so no member may be touched afterwards. The guard can still unlock,
    // since it refers to the engine's mutex.
    this->engine->DestroyCue(this);
    return Ok;
}

void
Cue::UpdateGain()
{
    // The volumes and curves are reached through the bank, so without it the voice keeps its last
    // gain and pitch.
    if (nullptr == this->bank)
    {
        return;
    }
    const SoundBank::CueEntry& entry = this->bank->entries[this->index];
    float gain = entry.def->variations[this->variation].volume * this->engine->CategoryVolume(entry.category);
    for (size_t i = 0; i < entry.rpcVariables.size(); i++)
    {
        // rpcVariables runs parallel to def->rpcs, and a negative entry leaves its curve out. A
        // variation volume of 0.5, a category volume of 0.8 and a curve value of 0.5 give a gain
        // of 0.2.
        int var = entry.rpcVariables[i];
        if (var >= 0)
        {
            gain *= entry.def->rpcs[i].curve.Evaluate(this->engine->VariableValue(this->values, var));
        }
    }
    this->voice.SetGain(gain);
    Index pitchVariable = this->FindVariable("DopplerPitchScalar");
    this->voice.SetPitch((IndexNone == pitchVariable) ? 1.0f : this->values[pitchVariable]);
}
} // namespace PlatformAudio
