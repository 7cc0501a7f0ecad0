#pragma once
//------------------------------------------------------------------------------
//  EffectWorld
//
//  What the match client's effects play on, in an existing kernel with the
//  "data" assign: the engine graphics servers on the recording device, an
//  open framework graphics server with a level, the audio server, the font
//  "bunny", transform nodes "test/teleport" and "test/punkmark", and an open
//  visual-effects server whose bank "data:tables/effects.xml" names them as
//  "tower_teleport" (2 s) and "punk_mark" (3 s), and the impact, splash,
//  rubble, muzzle smoke and tower explosion effects of the shots (1 s each,
//  transform node "test/impact").
//------------------------------------------------------------------------------
#include "audio/audioserver.h"
#include "core/ptr.h"
#include "forest2/treeserver.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "managers/debugmanager.h"
#include "support/audioworld.h"
#include "support/enginegfxservers.h"
#include "vfx/vfxserver.h"

#include <filesystem>
#include <memory>

class EffectWorld
{
public:
    /// set it all up; the data folder is where the "data" assign points
    void Enter(nKernelServer* kernel, const std::filesystem::path& dataFolder);
    /// close and release it all
    void Leave();

    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> level;
    AudioWorld audio;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<VFX::VfxServer> vfxServer;
};
