#pragma once
//------------------------------------------------------------------------------
//  PlatformAudio::WaveBankWriter
//
//  Packs whole RIFF/WAVE files into a wave bank file: the header, the table
//  right behind it, then each wave's block starting on a 2 KiB boundary.
//  Waves of 24 or 32 bits are stored converted to 16-bit PCM (see
//  WaveConverter); a wave the mixer cannot play is refused with a message.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <vector>

namespace PlatformAudio
{
class WaveBankWriter
{
public:
    /// add a wave under a name; false when the name is empty, too long or taken, or the bytes are no usable wave
    bool AddWave(const std::string& name, const std::vector<uint8_t>& riffFile);
    /// add a wave file from disk under a name
    bool AddWaveFile(const std::string& name, const std::string& path);
    /// why the last wave was refused, naming its file (or name) and its format
    const std::string& GetError() const;
    /// the bank's bytes
    std::vector<uint8_t> Build() const;
    /// write the bank to a file; false when it cannot be written
    bool Write(const std::string& path) const;

private:
    /// add a wave, the refusal naming it by a label
    bool Add(const std::string& name, const std::vector<uint8_t>& riffFile, const std::string& label);

    struct Wave
    {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Wave> waves;
    std::string error;
};
} // namespace PlatformAudio
