//------------------------------------------------------------------------------
//  audio/wave.cc
//------------------------------------------------------------------------------
#include "audio/wave.h"
#include "audio/engine.h"
#include "audio/testhooks.h"
#include "audio/wavebank.h"

#include <cmath>

namespace PlatformAudio
{
// Controls one playing instance by passing each call on to its voice while holding the engine's
// lock. The voice holds the playing state, and the bank serves only for the property query. That
// bank pointer becomes null when the bank is destroyed, so it is read under the same lock.
Wave::Wave(Engine* e, WaveBank* b, Index i) :
    engine(e),
    bank(b),
    index(i)
{
}

Result
Wave::Play()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    // A failure taken from the test hooks returns before the voice is touched, so its state does
    // not change.
    if (Result r = TestHooks::TakeFailure("Wave::Play"); r < 0)
    {
        return r;
    }
    return this->voice.Play();
}

Result
Wave::Stop(uint32_t flags)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.Stop(flags);
}

Result
Wave::Pause(bool pause)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.Pause(pause);
}

Result
Wave::GetState(uint32_t* state)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    *state = this->voice.state;
    return Ok;
}

Result
Wave::SetVolume(float volume)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    // The negated comparison also refuses NaN, which compares false with everything; infinity is
    // left for isfinite.
    if (!(volume >= 0.0f) || !std::isfinite(volume))
    {
        return XACTENGINE_E_INVALIDARG;
    }
    this->voice.SetGain(volume);
    return Ok;
}

Result
Wave::SetMatrixCoefficients(uint32_t src, uint32_t dst, const float* coefficients)
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    return this->voice.SetMatrix(src, dst, coefficients) ? Ok : XACTENGINE_E_INVALIDARG;
}

Result
Wave::GetProperties(WaveProperties* properties)
{
    WaveBank* b;
    {
        // The lock must end with this block: GetWaveProperties takes the same non-recursive mutex
        // and would deadlock.
        std::lock_guard<std::mutex> guard(this->engine->lock);
        b = this->bank;
    }
    if (nullptr == b)
    {
        return XACTENGINE_E_NOWAVEBANK;
    }
    return b->GetWaveProperties(this->index, properties);
}

Result
Wave::Destroy()
{
    std::lock_guard<std::mutex> guard(this->engine->lock);
    this->engine->DestroyWave(this);
    return Ok;
}
} // namespace PlatformAudio
