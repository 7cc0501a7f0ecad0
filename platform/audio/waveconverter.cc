//------------------------------------------------------------------------------
//  audio/waveconverter.cc
//------------------------------------------------------------------------------
#include "audio/waveconverter.h"
#include "audio/audiotypes.h"
#include "audio/littleendian.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PlatformAudio
{
namespace
{
// Turns a RIFF/WAVE file in memory into one the mixer can play. ToPlayable reads the layout,
// refuses what cannot be played, and then takes one of three paths: copy the whole file, copy the
// samples under a new header, or convert them one by one with ToPcm16. On the last two,
// WritePcmHeader must run before any sample is stored, as it sizes and clears the output.
const uint16_t PcmTag = 1;
const uint16_t FloatTag = 3;
// 12 bytes of RIFF and WAVE tags with the size, 24 for the format chunk and 8 for the head of the
// data chunk.
const uint32_t HeaderSize = 44;

/// a value rounded to nearest (halves up) and clipped to 16 bits
int16_t
Clip16(int64_t value)
{
    return (int16_t)std::clamp<int64_t>(value, INT16_MIN, INT16_MAX);
}
} // namespace

std::string
WaveConverter::FormatName(const RiffWave& format)
{
    switch (format.sampleFormatTag)
    {
        case 2: return "MS ADPCM";
        case 6: return "A-law";
        case 7: return "u-law";
        case 0x11: return "IMA ADPCM";
        case 0x55: return "MPEG layer 3";
        default: break;
    }
    const uint16_t tag = format.sampleFormatTag;
    const char* kind = (PcmTag == tag) ? " PCM" : ((FloatTag == tag) ? " float" : "");
    if (*kind)
    {
        return std::to_string(format.bitsPerSample) + "-bit" + kind;
    }
    return "format tag " + std::to_string(format.sampleFormatTag);
}

int16_t
WaveConverter::ToPcm16(const uint8_t* p, const RiffWave& format)
{
    if (FloatTag == format.sampleFormatTag)
    {
        float value;
        uint32_t bits = ReadU32(p);
        memcpy(&value, &bits, sizeof(value));
        // Full scale is 32768, so 0.5 becomes 16384 and 1.0 is clipped to 32767. Clamping to 2
        // first keeps infinities and huge values within the range of the integer cast; NaN has no
        // integer value and becomes silence.
        return std::isnan(value) ? 0 : Clip16((int64_t)std::floor(std::clamp(value, -2.0f, 2.0f) * 32768.0f + 0.5f));
    }
    if (24 == format.bitsPerSample)
    {
        // The three bytes go to the top of the word so that the shift back down extends the sign:
        // FF FF FF becomes 0xFFFFFF00 and then -1.
        const int32_t value = (int32_t)(((uint32_t)p[0] << 8) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 24)) >> 8;
        // Adding half a step rounds, but can pass the top: 8388607 gives 32768, which is clipped
        // to 32767.
        return Clip16(((int64_t)value + 128) >> 8);
    }
    // Widened to 64 bits, since adding the half step to the largest 32-bit sample would overflow.
    return Clip16(((int64_t)(int32_t)ReadU32(p) + 32768) >> 16);
}

bool
WaveConverter::ToPlayable(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& reason)
{
    RiffWave format;
    if ((in.size() > UINT32_MAX) || !format.ReadLayout(ReadAtBytes(in), 0, (uint32_t)in.size()))
    {
        reason = "not a RIFF/WAVE file with a format and a data chunk";
        return false;
    }
    const bool pcm = (PcmTag == format.sampleFormatTag);
    const bool wide = (pcm && ((24 == format.bitsPerSample) || (32 == format.bitsPerSample)))
                      || ((FloatTag == format.sampleFormatTag) && (32 == format.bitsPerSample));
    if (!wide && !(pcm && ((8 == format.bitsPerSample) || (16 == format.bitsPerSample))))
    {
        reason = FormatName(format) + " cannot be played (only PCM of 8 to 32 bits and 32-bit float are taken)";
        return false;
    }
    if ((format.channels < 1) || (format.channels > MaxChannels))
    {
        reason = std::to_string(format.channels) + " channels cannot be played (the mixer mixes 1 to "
                 + std::to_string(MaxChannels) + ")";
        return false;
    }
    // Plain 8- and 16-bit PCM is passed on byte for byte, with any other chunks it has.
    if (!wide && (PcmTag == format.formatTag))
    {
        out = in;
        return true;
    }
    const uint32_t sampleBytes = format.bitsPerSample / 8;
    // Samples are read below as tightly packed, so the sizes must agree. As both factors are at
    // least 1 here, a match also rules out a division by zero. For 24-bit stereo the block is 6
    // bytes, and 100 data bytes give 16 frames, or 32 samples; the last 4 bytes are dropped.
    if (format.blockAlign != format.channels * sampleBytes)
    {
        reason = "its block size does not match its channels and sample size";
        return false;
    }
    // whole frames only; extensible 8- and 16-bit PCM keep their samples under a plain header
    const size_t numSamples = (size_t)(format.dataSize / format.blockAlign) * format.channels;
    const uint16_t outBits = wide ? 16 : format.bitsPerSample;
    WritePcmHeader(format, outBits, numSamples, out);
    const uint8_t* samples = in.data() + format.dataOffset;
    if (!wide)
    {
        memcpy(out.data() + HeaderSize, samples, numSamples * sampleBytes);
        return true;
    }
    for (size_t i = 0; i < numSamples; i++)
    {
        WriteU16(&out[HeaderSize + i * 2], (uint16_t)ToPcm16(samples + i * sampleBytes, format));
    }
    return true;
}

void
WaveConverter::WritePcmHeader(const RiffWave& format, uint16_t bits, size_t numSamples, std::vector<uint8_t>& out)
{
    const uint32_t sampleBytes = bits / 8u;
    out.assign(HeaderSize + numSamples * sampleBytes, 0);
    memcpy(out.data(), "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 100 samples of 16 bits make 244 bytes in all,
    // 236 here and 200 in the data chunk.
    WriteU32(&out[4], (uint32_t)(out.size() - 8));
    memcpy(&out[8], "WAVEfmt ", 8);
    WriteU32(&out[16], 16);
    WriteU16(&out[20], PcmTag);
    WriteU16(&out[22], format.channels);
    WriteU32(&out[24], format.sampleRate);
    WriteU32(&out[28], format.sampleRate * format.channels * sampleBytes);
    WriteU16(&out[32], (uint16_t)(format.channels * sampleBytes));
    WriteU16(&out[34], bits);
    memcpy(&out[36], "data", 4);
    WriteU32(&out[40], (uint32_t)(numSamples * sampleBytes));
}
} // namespace PlatformAudio
