#pragma once
//------------------------------------------------------------------------------
//  Test waves: RIFF/WAVE bytes of tones whose samples the tests can derive.
//------------------------------------------------------------------------------
#include "audio/riffwave.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace WaveMaker
{
/// a 16-bit PCM wave whose sample of a channel at a frame comes from a function (-1..1)
std::vector<uint8_t> Make16(uint32_t rate, uint16_t channels, uint32_t frames,
                            const std::function<float(uint32_t frame, uint16_t channel)>& sample);
/// a mono 16-bit sine of an amplitude (0..1) at a frequency
std::vector<uint8_t> Sine(uint32_t rate, uint32_t frames, float amplitude, float frequency);
/// write bytes to a file
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
/// read a file's bytes
std::vector<uint8_t> ReadFile(const std::string& path);
/// a reader over bytes that stay alive while it is used
PlatformAudio::ReadAt MemoryReader(const std::vector<uint8_t>& bytes);
} // namespace WaveMaker
