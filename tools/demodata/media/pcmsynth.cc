//------------------------------------------------------------------------------
//  pcmsynth.cc
//------------------------------------------------------------------------------
#include "pcmsynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools
{
namespace
{
/// seconds of the fade-out that keeps a cut tone from clicking
const float FadeOut = 0.005f;

/// append a value as little-endian bytes
void
PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++)
    {
        // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
        out.push_back((uint8_t)(value >> (8 * i)));
    }
}

/// append four characters
void
PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; i++)
    {
        // Exactly four characters are read and no terminator is written, hence the trailing space
        // in "fmt ".
        out.push_back((uint8_t)tag[i]);
    }
}
} // namespace

// The length is rounded to whole samples and stays fixed: 0.5 seconds at 22050 Hz give 11025. The
// noise seed must not be zero, since xorshift would then return zero forever.
PcmSynth::PcmSynth(uint32_t sampleRate, float seconds) :
    sampleRate(sampleRate),
    samples((size_t)std::lround(seconds * (float)sampleRate), 0.0f),
    noiseState(0x2545F491u)
{
}

void
PcmSynth::Add(const Tone& tone)
{
    uint32_t first, end;
    this->Span(tone.start, tone.length, first, end);
    const double rate = this->sampleRate;
    // The glide is measured over the full length, so a tone cut at the sound's end stops short of
    // toHz. The minimum of 1 prevents a division by zero.
    const double span = std::max(1.0, (double)tone.length * rate);
    double phase = 0.0;
    for (uint32_t i = first; i < end; i++)
    {
        const double step = (double)(i - first);
        const float t = (float)(step / rate);
        const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * (step / span);
        const float gain = Envelope(t, tone.length, tone.attack, tone.decay, tone.tremoloHz, tone.seamless);
        this->samples[i] += tone.amplitude * gain * Wave(tone.shape, phase);
        // Summing the phase keeps the wave continuous while the frequency glides. Dropping the
        // whole part holds it in the 0..1 that Wave() expects; 440 Hz at 22050 advances it by
        // about 0.02 per sample.
        phase += hz / rate;
        phase -= std::floor(phase);
    }
}

void
PcmSynth::Add(const Noise& noise)
{
    uint32_t first, end;
    this->Span(noise.start, noise.length, first, end);
    float low = 0.0f;
    for (uint32_t i = first; i < end; i++)
    {
        const float t = (float)(i - first) / (float)this->sampleRate;
        // With smoothing 0.75 the value moves a quarter of the way to each new noise sample. Each
        // sample draws from the shared generator, so reordering noise bursts changes the bytes.
        low += (1.0f - noise.smoothing) * (this->NextNoise() - low);
        const float gain = Envelope(t, noise.length, noise.attack, noise.decay, noise.tremoloHz, noise.seamless);
        this->samples[i] += noise.amplitude * gain * low;
    }
}

std::vector<uint8_t>
PcmSynth::ToRiffWave(float peak) const
{
    float loudest = 0.0f;
    for (float s : this->samples)
    {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Quiet sounds are raised as well as loud ones lowered: a loudest sample of 2.0 with peak 0.8
    // gives a scale of 0.4. Pure silence takes 0 to avoid dividing by zero.
    const float scale = (loudest > 0.0f) ? peak / loudest : 0.0f;
    const uint32_t dataSize = (uint32_t)this->samples.size() * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
    // data.
    PutLE(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);                       // PCM
    PutLE(out, 1, 2);                       // mono
    PutLE(out, this->sampleRate, 4);
    PutLE(out, this->sampleRate * 2, 4);    // bytes per second
    PutLE(out, 2, 2);                       // block align
    PutLE(out, 16, 2);                      // bits per sample
    PutTag(out, "data");
    PutLE(out, dataSize, 4);
    for (float s : this->samples)
    {
        // The clamp keeps a peak above 1 from wrapping around in 16 bits. Full scale is symmetric,
        // so -1 becomes -32767.
        const long value = std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f);
        PutLE(out, (uint32_t)(uint16_t)(int16_t)value, 2);
    }
    return out;
}

void
PcmSynth::Span(float start, float length, uint32_t& first, uint32_t& end) const
{
    const size_t size = this->samples.size();
    // A start beyond the sound makes first and end equal, so the callers' loops do nothing. In a
    // one-second sound at 22050 Hz, start 0.9 and length 0.5 give 19845 to 22050.
    first = (uint32_t)std::min(size, (size_t)std::lround(std::max(0.0f, start) * (float)this->sampleRate));
    end = (uint32_t)std::min(size, first + (size_t)std::lround(std::max(0.0f, length) * (float)this->sampleRate));
}

float
PcmSynth::Envelope(float t, float length, float attack, float decay, float tremoloHz, bool seamless)
{
    float gain = (attack > 0.0f) ? std::min(1.0f, t / attack) : 1.0f;
    if (decay > 0.0f)
    {
        gain *= std::exp(-decay * t);
    }
    if (!seamless)
    {
        // The gain falls to zero over the last 5 ms of the given length, even when the span itself
        // was clipped earlier.
        gain *= std::clamp((length - t) / FadeOut, 0.0f, 1.0f);
    }
    if (tremoloHz > 0.0f)
    {
        // The wobble starts silent: at 4 Hz it is 0 at the start, 1 at 0.125 s and 0 again at 0.25
        // s.
        gain *= 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * tremoloHz * t);
    }
    return gain;
}

float
PcmSynth::Wave(Shape shape, double phase)
{
    switch (shape)
    {
    case Square:
        return (phase < 0.5) ? 1.0f : -1.0f;
    case Saw:
        return (float)(2.0 * phase - 1.0);
    case Triangle:
        // Rises from -1 at phase 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
        return (float)((phase < 0.5) ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Sine:
    default:
        return (float)std::sin(2.0 * std::numbers::pi * phase);
    }
}

float
PcmSynth::NextNoise()
{
    // xorshift32
    this->noiseState ^= this->noiseState << 13;
    this->noiseState ^= this->noiseState >> 17;
    this->noiseState ^= this->noiseState << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on zero.
    return (float)this->noiseState / 2147483648.0f - 1.0f;
}
} // namespace Tools
