//------------------------------------------------------------------------------
//  tests/towergame/effectworld.cc
//------------------------------------------------------------------------------
#include "effectworld.h"
#include "gfx2/nfontdesc.h"
#include "loader/levelloader.h"
#include "scene/ntransformnode.h"
#include "support/audiobanks.h"
#include "support/materialsfile.h"

#include <gtest/gtest.h>

// Enter stacks the servers that effects run on, each on top of the ones before it: engine
// graphics, debug manager, tree server, framework graphics server with its level, audio, and last
// the effect server with its bank. Leave takes them down in exactly the reverse order, so nothing
// outlives what it was built on. An ASSERT that fails in Enter returns at once and leaves the
// later members null, which is why Leave checks before it closes a server.
void
EffectWorld::Enter(nKernelServer* kernel, const std::filesystem::path& dataFolder)
{
    this->engine = std::make_unique<EngineGfxServers>(kernel);
    this->debugManager = Managers::DebugManager::Create();
    this->treeServer = Forest2::TreeServer::Create();
    this->graphicsServer = Graphics::Server::Create();
    nDisplayMode2 mode;
    mode.SetWidth(64);
    mode.SetHeight(48);
    mode.SetDialogBoxMode(true);
    this->graphicsServer->SetDisplayMode(mode);
    // The display mode and the render path are both in place before Open is called.
    this->graphicsServer->SetRenderPath(this->engine->RenderPath().c_str());
    ASSERT_TRUE(this->graphicsServer->Open());
    int numCells = 0;
    bbox3 box;
    box.vmin = vector3(-100.0f, -100.0f, -100.0f);
    box.vmax = vector3(100.0f, 100.0f, 100.0f);
    this->level = Graphics::Level::Create();
    // Only the returned root cell is used; numCells is not read again.
    this->level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(1, box, numCells));
    this->graphicsServer->SetLevel(this->level);
    // The File column of the table below names these nodes by their path under /res/gfx. Three
    // nodes serve all ten effects, since eight rows share test/impact.
    for (const char* node : { "/res/gfx/test/teleport", "/res/gfx/test/punkmark", "/res/gfx/test/impact" })
    {
        kernel->New("ntransformnode", node);
    }
    nFontDesc font;
    font.SetHeight(30);
    nGfxServer2::Instance()->NewFont("bunny", font);

    ASSERT_TRUE(this->audio.Enter(kernel, AudioBanks::EffectCues({ "Tower_Teleport" })));
    this->audioServer = this->audio.server;
    // The table has to be on disk before LoadEffectBank reads it through the "data" assign.
    MaterialsFile::Write(dataFolder / "tables/effects.xml",
                         { { "effects",
                             { { "Name", "File", "Timeout" },
                               { "tower_teleport", "test/teleport", "2" },
                               { "punk_mark", "test/punkmark", "3" },
                               { "projectile_explosion", "test/impact", "1" },
                               { "projectile_smokebomb", "test/impact", "1" },
                               { "projectile_flak", "test/impact", "1" },
                               { "projectile_watersplash", "test/impact", "1" },
                               { "watersplash_capsule", "test/impact", "1" },
                               { "tower_rubble_disappear", "test/impact", "1" },
                               { "tower_muzzle_smoke", "test/impact", "1" },
                               { "tower_explosion", "test/impact", "1" } } } });
    this->vfxServer = VFX::VfxServer::Create();
    this->vfxServer->Open();
    this->vfxServer->LoadEffectBank("data:tables/effects.xml");
}

void
EffectWorld::Leave()
{
    if (this->vfxServer.isvalid())
    {
        this->vfxServer->Close();
        this->vfxServer = nullptr;
    }
    this->audioServer = nullptr;
    this->audio.Leave();
    this->level = nullptr;
    // After an Open that failed there is a server but nothing to close.
    if (this->graphicsServer.isvalid() && this->graphicsServer->IsOpen())
    {
        this->graphicsServer->Close();
    }
    this->graphicsServer = nullptr;
    this->treeServer = nullptr;
    this->debugManager = nullptr;
    this->engine.reset();
}
