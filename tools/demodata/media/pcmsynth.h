#pragma once
//------------------------------------------------------------------------------
//  Tools::PcmSynth
//
//  A mono sound of a fixed length built by adding tones and noise bursts,
//  then written as a 16-bit PCM RIFF/WAVE file. The noise comes from a
//  seeded generator, so the same calls always give the same bytes.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Tools
{
class PcmSynth
{
public:
    enum Shape
    {
        Sine,
        Square,
        Saw,
        Triangle,
    };

    /// an oscillator gliding linearly from one frequency to another
    struct Tone
    {
        float start = 0.0f;         // seconds
        float length = 0.0f;        // seconds
        float fromHz = 440.0f;
        float toHz = 440.0f;
        float amplitude = 0.5f;
        Shape shape = Sine;
        float attack = 0.005f;      // seconds of fade-in
        float decay = 0.0f;         // exponential fall per second, 0 holds
        float tremoloHz = 0.0f;     // full-depth amplitude wobble, 0 none
        bool seamless = false;      // no fade-out at its end, for loops
    };

    /// white noise through a one-pole low-pass
    struct Noise
    {
        float start = 0.0f;
        float length = 0.0f;
        float amplitude = 0.5f;
        float smoothing = 0.0f;     // 0 leaves the noise white, towards 1 darker
        float attack = 0.002f;
        float decay = 0.0f;
        float tremoloHz = 0.0f;
        bool seamless = false;
    };

    /// silence of a length in seconds at a sample rate
    PcmSynth(uint32_t sampleRate, float seconds);

    /// mix a tone in, cut at the sound's end
    void Add(const Tone& tone);
    /// mix a noise burst in, cut at the sound's end
    void Add(const Noise& noise);
    /// the RIFF/WAVE bytes, scaled so that the loudest sample reaches a peak (0..1)
    std::vector<uint8_t> ToRiffWave(float peak) const;

    /// the samples (-1..1 when designed so)
    const std::vector<float>& GetSamples() const;
    /// the sample rate
    uint32_t GetSampleRate() const;

private:
    /// the first and end sample of a span, clipped to the sound
    void Span(float start, float length, uint32_t& first, uint32_t& end) const;
    /// the envelope gain at a time into a span
    static float Envelope(float t, float length, float attack, float decay, float tremoloHz, bool seamless);
    /// one period of a shape at a phase of 0..1
    static float Wave(Shape shape, double phase);
    /// the next noise value, -1..1
    float NextNoise();

    uint32_t sampleRate;
    std::vector<float> samples;
    uint32_t noiseState;
};

inline const std::vector<float>&
PcmSynth::GetSamples() const
{
    return this->samples;
}

inline uint32_t
PcmSynth::GetSampleRate() const
{
    return this->sampleRate;
}
} // namespace Tools
