#pragma once
//------------------------------------------------------------------------------
//  tests/support/audiobanks.h
//
//  Audio content for tests: global settings with the five categories and
//  the cue instance volume, an in-memory wave bank "tones_static" with the
//  100 ms tone "short", a streamed wave bank "tones_streaming" with the 2 s
//  tone "music", and sound banks of cues on them.
//------------------------------------------------------------------------------
#include "audio/wavebankwriter.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace AudioBanks
{
inline const char* const Settings =
    "<GlobalSettings>"
    "<Category name=\"Default\" volume=\"0.3\"/><Category name=\"Effect\" volume=\"0.3\"/>"
    "<Category name=\"Music\" volume=\"0.3\"/><Category name=\"Speech\" volume=\"0.3\"/>"
    "<Category name=\"Ambient\" volume=\"0.3\"/><Category name=\"UI\" volume=\"0.3\"/>"
    "<Variable name=\"SpeedOfSound\" scope=\"global\" min=\"0\" max=\"10000\" initial=\"343.5\"/>"
    "<Variable name=\"CueInstanceVolume\" scope=\"instance\" min=\"0\" max=\"100\" initial=\"100\"/>"
    "</GlobalSettings>";

/// a mono 48 kHz wave of a constant sample value
inline std::vector<uint8_t>
ConstantWave(uint32_t frames, float value)
{
    std::vector<uint8_t> w;
    auto put = [&w](const void* p, size_t n) { w.insert(w.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    auto put32 = [&put](uint32_t v) { put(&v, 4); };
    auto put16 = [&put](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    put32(36 + frames * 2);
    put("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(48000);
    put32(96000);
    put16(2);
    put16(16);
    put("data", 4);
    put32(frames * 2);
    const uint16_t sample = (uint16_t)(int16_t)std::lrint(value * 32767.0f);
    for (uint32_t i = 0; i < frames; i++)
    {
        put16(sample);
    }
    return w;
}

/// a sound bank of Effect cues on the tone "short", one per name
inline std::string
EffectCues(std::initializer_list<const char*> names, const std::string& more = "")
{
    std::string xml = "<SoundBank>";
    for (const char* name : names)
    {
        xml += std::string("<Cue name=\"") + name + "\" category=\"Effect\"><Variation wave=\"tones_static:short\"/></Cue>";
    }
    return xml + more + "</SoundBank>";
}

/// write global.xgs, tones_static.xwb, tones_streaming.xwb and a sound bank tones.xsb into a folder; false on failure
inline bool
Write(const std::filesystem::path& folder, const std::string& soundBank)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    PlatformAudio::WaveBankWriter inMemory;
    PlatformAudio::WaveBankWriter streamed;
    if (error || !inMemory.AddWave("short", ConstantWave(4800, 0.25f)) ||
        !inMemory.Write((folder / "tones_static.xwb").string()) || !streamed.AddWave("music", ConstantWave(96000, 0.25f)) ||
        !streamed.Write((folder / "tones_streaming.xwb").string()))
    {
        return false;
    }
    std::ofstream settings(folder / "global.xgs", std::ios::binary);
    settings << Settings;
    std::ofstream cues(folder / "tones.xsb", std::ios::binary);
    cues << soundBank;
    return settings.good() && cues.good();
}
} // namespace AudioBanks
