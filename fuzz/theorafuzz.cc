//------------------------------------------------------------------------------
//  theorafuzz.cc
//
//  Ogg Theora clips through the video server's player on the recording
//  graphics device: opened, decoded into a texture over a number of
//  frames with looping, closed. Every input must be refused or played
//  without an assertion.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "gfx2/ntexture2.h"
#include "kernel/ntimeserver.h"
#include "support/recordinggfx.h"
#include "video/nvideoserver.h"

#include <string>

namespace
{
/// frames a clip is played for
const int NumFrames = 24;

/// the kernel with a recording graphics server and an open video server, kept for the whole run
struct Servers
{
    Servers()
    {
        // the kernel makes the core server of its own
        this->kernel = new nKernelServer;
        FuzzServers::OpenIo();
        this->gfx = new RecordingGfx(this->kernel);
        this->gfx->Open(64, 64);
        this->video = static_cast<nVideoServer*>(this->kernel->New("nvideoserver", "/sys/servers/video"));
        this->video->Open();
        this->kernel->GetTimeServer()->StopTime();
    }

    nKernelServer* kernel;
    RecordingGfx* gfx;
    nVideoServer* video;
};

/// an empty A8R8G8B8 texture the player may render into
nTexture2*
NewTexture(nGfxServer2* gfx)
{
    nTexture2* tex = gfx->NewTexture("");
    tex->SetUsage(nTexture2::CreateEmpty);
    tex->SetType(nTexture2::TEXTURE_2D);
    tex->SetFormat(nTexture2::A8R8G8B8);
    tex->SetWidth(64);
    tex->SetHeight(64);
    tex->Load();
    return tex;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Servers servers;
    servers.gfx->Log().Clear();
    const std::string path = FuzzFolder::WriteFile("clip.ogg", data, size);
    nTexture2* tex = NewTexture(servers.gfx->Get());
    nVideoPlayer* player = servers.video->NewVideoPlayer("");
    player->SetFilename(path.c_str());
    player->SetTexture(tex);
    player->SetRenderToTexture(true);
    player->SetLoopType(1);
    if (player->Open())
    {
        nTimeServer* time = servers.kernel->GetTimeServer();
        for (int frame = 0; frame < NumFrames; frame++)
        {
            time->SetTime(time->GetTime() + 0.05);
            servers.video->Trigger();
        }
    }
    servers.video->DeleteVideoPlayer(player);
    tex->Release();
    return 0;
}
