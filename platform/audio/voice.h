#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::Voice
//
//  What the mixer plays of one cue or wave instance: PCM frames from memory
//  or from a stream, read linearly resampled to the mix rate, scaled by a
//  gain and spread over the two output channels by a matrix. Carries the
//  instance's state bits.
//------------------------------------------------------------------------------
#include "audio/audiotypes.h"
#include "audio/riffwave.h"
#include "audio/streambuffer.h"

#include <memory>

namespace PlatformAudio
{
class Voice
{
public:
    /// play frames held in memory; loopCount extra rounds, LoopInfinite forever
    void SetMemorySource(const uint8_t* wholeFile, const RiffWave& wave, uint32_t loopCount);
    /// play frames from a stream of the wave's data
    void SetStreamSource(std::unique_ptr<StreamBuffer> stream, const RiffWave& wave, uint32_t loopCount);
    /// the stream, null for a memory source
    StreamBuffer* GetStream() const;
    /// start at a frame
    void SetPosition(uint64_t frame);
    /// the source's frame rate
    uint32_t GetSampleRate() const;
    /// the frames of one round
    uint32_t GetNumFrames() const;

    /// the scalar gain
    void SetGain(float gain);
    /// the rate factor
    void SetPitch(float pitch);
    /// an output matrix of src rows of dst (2) coefficients; src is 1 or the source's channel count
    bool SetMatrix(uint32_t src, uint32_t dst, const float* coefficients);

    /// play a prepared voice, or once it is prepared; other states are misuse
    Result Play();
    /// stop at once (StopImmediate, or not yet playing) or at the next Advance
    Result Stop(uint32_t flags);
    /// pause or resume a playing voice
    Result Pause(bool pause);
    /// the periodic work: refill the stream, finish preparing and stopping
    Result Advance();

    /// add frames of the mix (interleaved stereo) into acc; false once the source has ended
    bool Mix(float* acc, uint32_t frames);

    uint32_t state = 0;
    bool playPending = false;

private:
    /// the frame at a position over every loop, null when not available yet
    const uint8_t* FrameAt(uint64_t frame) const;
    /// sample of a channel of a frame as -1..1
    float Sample(const uint8_t* frame, uint32_t channel) const;
    /// recompute the channel gains from the gain and the matrix
    void UpdateChannelGains();
    /// mix a block of 16-bit frames held in memory that stays inside one round; false when it does not apply
    bool MixInsideRound(float* acc, uint32_t frames);

    const uint8_t* data = nullptr;
    std::unique_ptr<StreamBuffer> stream;
    RiffWave format;
    uint64_t totalFrames = 0;   // 0: forever
    double position = 0.0;
    double step = 1.0;
    float pitch = 1.0f;
    float gain = 1.0f;
    uint32_t matrixSrc = 0;     // 0: the default mapping
    float matrix[MaxChannels * MixChannels] = {};
    float channelGains[MaxChannels][MixChannels] = {};
};

inline StreamBuffer*
Voice::GetStream() const
{
    return this->stream.get();
}

inline uint32_t
Voice::GetSampleRate() const
{
    return this->format.sampleRate;
}

inline uint32_t
Voice::GetNumFrames() const
{
    return this->format.NumFrames();
}
} // namespace PlatformAudio
