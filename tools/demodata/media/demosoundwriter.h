#pragma once
//------------------------------------------------------------------------------
//  Tools::DemoSoundWriter
//
//  The demo's audio folder: global settings "global.xgs" with the six
//  categories and the cue and 3D variables, the in-memory wave bank
//  "demo_static.xwb" of the effects, the streamed wave bank
//  "demo_streaming.xwb" of the music and the sound bank "demo.xsb" of the
//  cues the game plays. Every wave is synthesized, mono 16-bit; the themes,
//  the helicopter and the whistle loop seamlessly.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <vector>

namespace Tools
{
class DemoSoundWriter
{
public:
    /// sample rate of every wave
    static constexpr uint32_t SampleRate = 22050;

    /// write the four files into a folder (made when missing); false with a message on failure
    static bool Write(const std::string& folder);
    /// the names of the files written, without folder
    static std::vector<std::string> FileNames();
};
} // namespace Tools
