//------------------------------------------------------------------------------
//  demosoundwriter.cc
//------------------------------------------------------------------------------
#include "demosoundwriter.h"
#include "audio/wavebankwriter.h"
#include "demosounds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Tools
{
namespace
{
// Turns the wave and cue tables of DemoSounds into the four files of an audio folder. Waves are
// synthesized one at a time and sorted into two banks by their streamed flag, while the cues
// become XML that refers to each wave as bank:wave. The bank names therefore serve both as file
// stems and as references inside that XML. Writing is one chain of steps that stops at the first
// failure; files finished by then stay on disk.
const char* const StaticBank = "demo_static";
const char* const StreamingBank = "demo_streaming";
const char* const SoundBankFile = "demo.xsb";
const char* const SettingsFile = "global.xgs";

// SoundBankText() refers to CueInstanceVolume and Distance by name, so a rename here has to be
// repeated there.
const char* const Settings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<GlobalSettings>\n"
    "  <Category name=\"Default\" volume=\"1\"/>\n"
    "  <Category name=\"Effect\" volume=\"1\"/>\n"
    "  <Category name=\"Music\" volume=\"1\"/>\n"
    "  <Category name=\"Speech\" volume=\"1\"/>\n"
    "  <Category name=\"Ambient\" volume=\"1\"/>\n"
    "  <Category name=\"UI\" volume=\"1\"/>\n"
    "  <Variable name=\"SpeedOfSound\" scope=\"global\" min=\"0\" max=\"1000000\" initial=\"343.5\"/>\n"
    "  <Variable name=\"CueInstanceVolume\" scope=\"instance\" min=\"0\" max=\"100\" initial=\"100\"/>\n"
    "  <Variable name=\"Distance\" scope=\"instance\" min=\"0\" max=\"1000000\" initial=\"0\"/>\n"
    "  <Variable name=\"DopplerPitchScalar\" scope=\"instance\" min=\"0.5\" max=\"2\" initial=\"1\"/>\n"
    "  <Variable name=\"OrientationAngle\" scope=\"instance\" min=\"0\" max=\"180\" initial=\"0\"/>\n"
    "</GlobalSettings>\n";

/// write text to a file; false when it cannot be written
bool
WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk shows up in the stream state before good() reads
    // it. A failed open also ends here as false.
    out.close();
    return out.good();
}

/// true when a wave goes into the streamed bank
bool
IsStreamed(const char* name)
{
    for (const DemoSounds::Wave& wave : DemoSounds::Waves())
    {
        // The std::string makes this compare characters; two const char* would compare addresses.
        if (std::string(wave.name) == name)
        {
            return wave.streamed;
        }
    }
    // A name that no wave carries counts as in-memory.
    return false;
}

/// the sound bank text of the cues
std::string
SoundBankText()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SoundBank>\n";
    for (const DemoSounds::Cue& cue : DemoSounds::Cues())
    {
        xml += std::string("  <Cue name=\"") + cue.name + "\" category=\"" + cue.category + "\" loopCount=\"" +
               std::to_string(cue.loopCount) + "\">\n";
        // A streamed wave "theme" would give "demo_streaming:theme". The bank is looked up from
        // the wave, so moving a wave to the other bank needs no change to its cues.
        xml += std::string("    <Variation wave=\"") + (IsStreamed(cue.wave) ? StreamingBank : StaticBank) + ":" + cue.wave + "\"/>\n";
        xml += "    <Rpc variable=\"CueInstanceVolume\" curve=\"0:0 100:1\"/>\n";
        if (cue.positional)
        {
            // The curve stays at 1 up to distance 25, then goes down to 0.15 at 400, so it does
            // not end at zero.
            xml += "    <Rpc variable=\"Distance\" curve=\"0:1 25:1 400:0.15\"/>\n";
        }
        xml += "  </Cue>\n";
    }
    return xml + "</SoundBank>\n";
}

/// synthesize the waves of one bank and write it; false on failure
bool
WriteWaveBank(const std::filesystem::path& path, bool streamed)
{
    PlatformAudio::WaveBankWriter writer;
    for (const DemoSounds::Wave& wave : DemoSounds::Waves())
    {
        // Both calls walk the same list and each takes its half, which keeps the list's order
        // within a bank.
        if (wave.streamed != streamed)
        {
            continue;
        }
        // Each wave gets a fresh synth, so its noise starts from the same seed whatever was built
        // before it.
        PcmSynth synth(DemoSoundWriter::SampleRate, wave.seconds);
        wave.build(synth);
        if (!writer.AddWave(wave.name, synth.ToRiffWave(wave.peak)))
        {
            std::fprintf(stderr, "Tools::DemoSoundWriter::Write(): wave '%s' refused\n", wave.name);
            return false;
        }
    }
    return writer.Write(path.string());
}
} // namespace

bool
DemoSoundWriter::Write(const std::string& folder)
{
    const std::filesystem::path dir(folder);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The error code is tested because create_directories() also returns false for a folder that
    // already exists.
    const bool ok = !error && WriteText(dir / SettingsFile, Settings) &&
                    WriteWaveBank(dir / (std::string(StaticBank) + ".xwb"), false) &&
                    WriteWaveBank(dir / (std::string(StreamingBank) + ".xwb"), true) &&
                    WriteText(dir / SoundBankFile, SoundBankText());
    if (!ok)
    {
        std::fprintf(stderr, "Tools::DemoSoundWriter::Write(): cannot write the audio files into '%s'\n", folder.c_str());
    }
    return ok;
}

std::vector<std::string>
DemoSoundWriter::FileNames()
{
    return { SettingsFile, std::string(StaticBank) + ".xwb", std::string(StreamingBank) + ".xwb", SoundBankFile };
}
} // namespace Tools
