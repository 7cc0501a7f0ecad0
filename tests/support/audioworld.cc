//------------------------------------------------------------------------------
//  tests/support/audioworld.cc
//------------------------------------------------------------------------------
#include "audioworld.h"
#include "audio/testhooks.h"
#include "audio3/nxactsoundserver3.h"
#include "audiobanks.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"

#include <cstdlib>

// Builds a complete audio set-up in a fresh temporary folder and takes it down again. Enter writes
// the banks, points the assign "audiobanks" at them, creates the engine sound server and then
// opens the framework server and loads the banks through that assign. It returns at the first
// failing step and leaves what exists so far in the members; Leave checks each member, so it can
// clean up after a partial Enter too.
bool
AudioWorld::Enter(nKernelServer* kernel, const std::string& soundBank)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "audioworldXXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's writable buffer, and pattern
    // then holds the real folder name.
    if (!mkdtemp(pattern.data()))
    {
        return false;
    }
    this->folder = pattern;
    PlatformAudio::TestHooks::Reset();
    PlatformAudio::TestHooks::SetRendererList({{"device", true, PlatformAudio::Ok}});
    if (!AudioBanks::Write(this->folder, soundBank))
    {
        return false;
    }
    nFileServer2::Instance()->SetAssign("audiobanks", (this->folder.string() + "/").c_str());
    // The same assign is set in both file layers, each in its own form: a plain path with a
    // trailing slash above, a file URL here.
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("audiobanks", ("file:///" + this->folder.string()).c_str()));
    this->engine = static_cast<nXACTSoundServer3*>(kernel->New("nxactsoundserver3", "/sys/servers/audio"));
    this->server = Audio::AudioServer::Create();
    if (!this->server->LoadGlobalSettings("audiobanks:global.xgs") || !this->server->Open())
    {
        return false;
    }
    this->server->LoadWaveBank("audiobanks:tones_static.xwb", false);
    this->server->LoadWaveBank("audiobanks:tones_streaming.xwb", true);
    this->server->LoadSoundBank("audiobanks:tones.xsb");
    // The results of the three loads are not looked at; this one lookup decides whether Enter
    // succeeded.
    return this->server->HasSound(false, "short");
}

void
AudioWorld::Leave()
{
    if (this->server.isvalid())
    {
        // Enter may have stopped between creating the server and opening it, so Close is called
        // only on an open one.
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        this->server = nullptr;
    }
    if (this->engine)
    {
        this->engine->Release();
        this->engine = nullptr;
    }
    PlatformAudio::TestHooks::Reset();
    // Clearing the path afterwards makes a second Leave skip the removal.
    if (!this->folder.empty())
    {
        std::filesystem::remove_all(this->folder);
        this->folder.clear();
    }
}

void
AudioWorld::Frame()
{
    // Needs a server created by Enter; the pointer is not checked here.
    this->server->BeginScene();
    this->server->EndScene();
}
