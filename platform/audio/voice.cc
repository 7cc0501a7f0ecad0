//------------------------------------------------------------------------------
//  audio/voice.cc
//------------------------------------------------------------------------------
#include "audio/voice.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace PlatformAudio
{
// Resamples one source into a stereo float accumulator and keeps the play state beside it. A
// source is set first, from memory or as a stream; position then advances by step per output
// frame, counted over all loops. Mix tries the quick MixInsideRound and otherwise goes frame by
// frame through FrameAt and Sample. Play, Stop and Pause change the state, and Advance completes
// the pending changes and refills the stream. Mix doesn't look at the state, so that is up to its
// caller.
void
Voice::SetMemorySource(const uint8_t* wholeFile, const RiffWave& wave, uint32_t loopCount)
{
    this->data = wholeFile + wave.dataOffset;
    this->stream.reset();
    this->format = wave;
    this->totalFrames = (LoopInfinite == loopCount) ? 0 : (uint64_t)wave.NumFrames() * (loopCount + 1);
    this->SetPitch(this->pitch);
    this->UpdateChannelGains();
}

void
Voice::SetStreamSource(std::unique_ptr<StreamBuffer> s, const RiffWave& wave, uint32_t loopCount)
{
    this->data = nullptr;
    this->stream = std::move(s);
    this->format = wave;
    // A wave of 1000 frames with loopCount 2 gives 3000; widening first keeps long waves from
    // overflowing 32 bits.
    this->totalFrames = (LoopInfinite == loopCount) ? 0 : (uint64_t)wave.NumFrames() * (loopCount + 1);
    // Step and channel gains depend on the format, so both are worked out again for the new
    // source.
    this->SetPitch(this->pitch);
    this->UpdateChannelGains();
}

void
Voice::SetPosition(uint64_t frame)
{
    this->position = (double)frame;
}

void
Voice::SetGain(float g)
{
    this->gain = g;
    this->UpdateChannelGains();
}

void
Voice::SetPitch(float p)
{
    this->pitch = p;
    // Source frames per output frame: a source at half of MixRate with pitch 1 steps by 0.5, so
    // each of its frames spans two output frames.
    this->step = (double)this->format.sampleRate * p / MixRate;
}

bool
Voice::SetMatrix(uint32_t src, uint32_t dst, const float* coefficients)
{
    if (MixChannels != dst || nullptr == coefficients || (1 != src && src != this->format.channels))
    {
        return false;
    }
    for (uint32_t i = 0; i < src * dst; i++)
    {
        this->matrix[i] = coefficients[i];
    }
    this->matrixSrc = src;
    this->UpdateChannelGains();
    return true;
}

// Must run after any change of gain, matrix or format, since the mixing loops read only
// channelGains.
void
Voice::UpdateChannelGains()
{
    uint32_t channels = this->format.channels;
    for (uint32_t ch = 0; ch < channels; ch++)
    {
        for (uint32_t out = 0; out < MixChannels; out++)
        {
            float m;
            if (0 == this->matrixSrc)
            {
                // mono to both sides, otherwise even channels left and odd ones right
                m = (1 == channels || (ch % MixChannels) == out) ? 1.0f : 0.0f;
            }
            else if (1 == this->matrixSrc)
            {
                // A single row is shared by all channels and divided by their number to keep the
                // level: a row of 1 and 0.5 on a stereo source gives each channel 0.5 left and
                // 0.25 right.
                m = this->matrix[out] / (float)channels;
            }
            else
            {
                m = this->matrix[ch * MixChannels + out];
            }
            this->channelGains[ch][out] = m * this->gain;
        }
    }
}

Result
Voice::Play()
{
    if (StatePrepared == this->state)
    {
        this->state = StatePlaying;
        return Ok;
    }
    if (StatePreparing == this->state)
    {
        // Advance turns this into StatePlaying once enough of the stream is queued.
        this->playPending = true;
        return Ok;
    }
    return XACTENGINE_E_INVALIDUSAGE;
}

Result
Voice::Stop(uint32_t flags)
{
    // Cancels a Play that is still waiting, so Advance can't start the voice after a stop.
    this->playPending = false;
    if ((flags & StopImmediate) || 0 == (this->state & StatePlaying))
    {
        this->state = StateStopped;
    }
    else
    {
        this->state = StateStopping;
    }
    return Ok;
}

Result
Voice::Pause(bool pause)
{
    if (this->state & StatePlaying)
    {
        // The playing bit stays set while paused, so that a later resume or Stop still finds it.
        this->state = pause ? (StatePlaying | StatePaused) : StatePlaying;
    }
    return Ok;
}

Result
Voice::Advance()
{
    // Done before the stream is touched, so a stopping voice reads no more of the file.
    if (StateStopping == this->state)
    {
        this->state = StateStopped;
    }
    if (!this->stream || StateStopped == this->state)
    {
        return Ok;
    }
    Result r = this->stream->Fill();
    if (r < 0)
    {
        this->state = StateStopped;
        return r;
    }
    if (StatePreparing == this->state && this->stream->IsPrepared())
    {
        this->state = this->playPending ? StatePlaying : StatePrepared;
        this->playPending = false;
    }
    return Ok;
}

const uint8_t*
Voice::FrameAt(uint64_t frame) const
{
    if (this->stream)
    {
        return this->stream->FrameAt(frame);
    }
    // The modulo repeats the wave: frame 1000 of a 1000-frame round is frame 0 again.
    return this->data + (frame % this->format.NumFrames()) * this->format.blockAlign;
}

float
Voice::Sample(const uint8_t* frame, uint32_t channel) const
{
    if (16 == this->format.bitsPerSample)
    {
        const uint8_t* p = frame + channel * 2;
        return (float)(int16_t)(p[0] | (p[1] << 8)) * (1.0f / 32768.0f);
    }
    // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992.
    return ((float)frame[channel] - 128.0f) * (1.0f / 128.0f);
}

bool
Voice::MixInsideRound(float* acc, uint32_t frames)
{
    // Samples are copied straight from memory below, which needs 16-bit data in the machine's own
    // byte order.
    if (std::endian::native != std::endian::little || this->stream || 16 != this->format.bitsPerSample)
    {
        return false;
    }
    uint64_t first = (uint64_t)this->position;
    uint64_t lastNeeded = (uint64_t)(this->position + this->step * frames) + 1;
    uint64_t roundFrames = this->format.NumFrames();
    uint64_t base = first - first % roundFrames;
    // The block and its interpolation neighbour must stay inside one round, as nothing wraps
    // below. With rounds of 1000 and step 1, 100 frames from 2500 need up to 2601, which is 601
    // into the round; from 2950 they need 3051, which is 1051, and Mix's loop takes over.
    if ((this->totalFrames && lastNeeded >= this->totalFrames) || lastNeeded - base >= roundFrames)
    {
        return false;
    }
    uint32_t channels = this->format.channels;
    double pos = this->position - (double)base;
    for (uint32_t i = 0; i < frames; i++)
    {
        uint32_t f0 = (uint32_t)pos;
        float t = (float)(pos - (double)f0);
        const uint8_t* a = this->data + (size_t)f0 * this->format.blockAlign;
        float left = 0.0f;
        float right = 0.0f;
        for (uint32_t ch = 0; ch < channels; ch++)
        {
            int16_t sa;
            int16_t sb;
            // memcpy, because the wave's data needn't be aligned for int16_t.
            memcpy(&sa, a + 2 * ch, 2);
            memcpy(&sb, a + this->format.blockAlign + 2 * ch, 2);
            float s = ((float)sa + (float)(sb - sa) * t) * (1.0f / 32768.0f);
            left += s * this->channelGains[ch][0];
            right += s * this->channelGains[ch][1];
        }
        acc[2 * i] += left;
        acc[2 * i + 1] += right;
        pos += this->step;
    }
    this->position = (double)base + pos;
    return true;
}

bool
Voice::Mix(float* acc, uint32_t frames)
{
    if (this->MixInsideRound(acc, frames))
    {
        return true;
    }
    uint32_t channels = this->format.channels;
    for (uint32_t i = 0; i < frames; i++)
    {
        uint64_t f0 = (uint64_t)this->position;
        if (this->totalFrames && f0 >= this->totalFrames)
        {
            return false;
        }
        // The very last frame has no successor and blends with itself; at an inner loop end the
        // next frame is the start of the wave.
        bool last = this->totalFrames && (f0 + 1 >= this->totalFrames);
        const uint8_t* a = this->FrameAt(f0);
        const uint8_t* b = last ? a : this->FrameAt(f0 + 1);
        if (nullptr == a || nullptr == b)
        {
            // the stream has not caught up: silence until it has
            break;
        }
        // At position 10.25 the result is three quarters of frame 10 and one quarter of frame 11.
        float t = (float)(this->position - (double)f0);
        float left = 0.0f;
        float right = 0.0f;
        for (uint32_t ch = 0; ch < channels; ch++)
        {
            float sa = this->Sample(a, ch);
            float s = sa + (this->Sample(b, ch) - sa) * t;
            left += s * this->channelGains[ch][0];
            right += s * this->channelGains[ch][1];
        }
        acc[2 * i] += left;
        acc[2 * i + 1] += right;
        this->position += this->step;
    }
    if (this->stream)
    {
        // The frame at the current position stays queued, since the next call still interpolates
        // from it.
        this->stream->Release((uint64_t)this->position);
    }
    return !(this->totalFrames && (uint64_t)this->position >= this->totalFrames);
}
} // namespace PlatformAudio
