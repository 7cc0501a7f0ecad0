#pragma once
//------------------------------------------------------------------------------
//  tests/support/audioworld.h
//
//  The framework audio server open over an engine sound server on a scripted
//  device, with the tone banks of AudioBanks and a sound bank of cues loaded
//  from a folder: sounds play for real and the test pulls the mix.
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "core/ptr.h"

#include <filesystem>
#include <string>

class nKernelServer;
class nXACTSoundServer3;

class AudioWorld
{
public:
    /// write the banks with a sound bank into a new temporary folder and open the servers on them; false on failure
    bool Enter(nKernelServer* kernel, const std::string& soundBank);
    /// close and release the servers and remove the folder (nothing when not entered)
    void Leave();
    /// one audio frame
    void Frame();

    Ptr<Audio::AudioServer> server;
    nXACTSoundServer3* engine = nullptr;
    std::filesystem::path folder;
};
