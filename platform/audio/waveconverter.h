#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::WaveConverter
//
//  Brings a RIFF/WAVE file into a form the mixer plays before it goes into a
//  wave bank: plain 8- and 16-bit PCM stay as they are, in the extensible
//  format they get a plain PCM header; 24- and 32-bit PCM and 32-bit float
//  (also in the extensible format) become 16-bit PCM, rounded to nearest and
//  clipped. Only whole sample frames are kept. Compressed formats (ADPCM, u-law, A-law ...) and
//  more channels than the mixer mixes are refused with the reason.
//------------------------------------------------------------------------------
#include "audio/riffwave.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PlatformAudio
{
class WaveConverter
{
public:
    /// the playable form of a file in out; false, with the reason, when the format cannot be played
    static bool ToPlayable(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& reason);

private:
    /// the name of a format that cannot be played
    static std::string FormatName(const RiffWave& format);
    /// a plain PCM header for numSamples samples of bits each in out, the samples zero
    static void WritePcmHeader(const RiffWave& format, uint16_t bits, size_t numSamples, std::vector<uint8_t>& out);
    /// one sample at p as 16 bits
    static int16_t ToPcm16(const uint8_t* p, const RiffWave& format);
};
} // namespace PlatformAudio
