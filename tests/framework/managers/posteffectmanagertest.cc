//------------------------------------------------------------------------------
//  tests/framework/managers/posteffectmanagertest.cc
//
//  The post effect manager drives the post-effects server with the game
//  world and gives it the level's global light and the sky.
//------------------------------------------------------------------------------
#include "enventityfixture.h"
#include "foundation/calllog.h"
#include "game/server.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "graphics/server.h"
#include "managers/posteffectmanager.h"
#include "posteffects/posteffectsserver.h"
#include "support/enginegfxservers.h"

#include <memory>

namespace PostEffectTest
{
/// a graphics entity that claims to be a light without being a light entity
class FakeLight : public Graphics::Entity
{
    FrameworkDeclareClass(FakeLight);

public:
    // The type says light while the RTTI says plain graphics entity. Code that trusts the type
    // alone would cast this object wrongly, so it serves to trigger the manager's RTTI check.
    Type GetType() const override { return Light; }
};
FrameworkImplementClass(PostEffectTest::FakeLight, Graphics::Entity);
} // namespace PostEffectTest

namespace
{
using Managers::PostEffectManager;
using PostEffects::PostEffectsServer;

// The type travels in an nLight description handed to SetLight(). The light is not attached to a
// cell yet; the caller chooses where it goes.
Ptr<Graphics::LightEntity>
NewLight(nLight::Type type)
{
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    nLight description;
    description.SetType(type);
    light->SetLight(description);
    return light;
}

// The manager is created but not attached, so that each test can fill the world first and then
// decide when to attach and start.
class PostEffectManagerTest : public EnvEntityFixture
{
protected:
    void SetUp() override
    {
        EnvEntityFixture::SetUp();
        // Switched on before any server opens, so the log holds calls of other classes too and has
        // to be filtered by whoever reads it.
        Foundation::CallLog::SetEnabled(true);
        // The engine's graphics servers must exist before the graphics server, which takes its
        // render path from them and is opened on top of them.
        this->engineGfx = std::make_unique<EngineGfxServers>(this->kernel);
        this->graphicsServer = Graphics::Server::Create();
        this->graphicsServer->SetRenderPath(this->engineGfx->RenderPath().c_str());
        ASSERT_TRUE(this->graphicsServer->Open());
        this->level = Graphics::Level::Create();
        this->rootCell = Graphics::Cell::Create();
        // One child cell gives the tests a place for lights that are in the level but not directly
        // in the root cell.
        this->rootCell->SetNumChildCells(1);
        this->rootCell->SetChildCellAt(0, Graphics::Cell::Create());
        this->level->SetRootCell(this->rootCell);
        this->graphicsServer->SetLevel(this->level);
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->manager = PostEffectManager::Create();
    }
    void TearDown() override
    {
        // the environment objects leave the graphics level before the server closes
        this->CloseEntities();
        // A test may have stopped the game server itself or never started it, so Stop() is called
        // only when it is running.
        if (this->gameServer->IsStarted())
        {
            this->gameServer->Stop();
        }
        this->gameServer->Close();
        this->gameServer = nullptr;
        // Released after the game server it may still be attached to.
        this->manager = nullptr;
        // The level is taken out of the graphics server before that closes; the cells and the
        // level are released afterwards, and the engine's servers beneath them last.
        this->graphicsServer->SetLevel(nullptr);
        this->graphicsServer->Close();
        this->graphicsServer = nullptr;
        this->rootCell = nullptr;
        this->level = nullptr;
        this->engineGfx.reset();
        Foundation::CallLog::SetEnabled(false);
        EnvEntityFixture::TearDown();
    }

    std::unique_ptr<EngineGfxServers> engineGfx;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> level;
    Ptr<Graphics::Cell> rootCell;
    Ptr<Game::Server> gameServer;
    Ptr<PostEffectManager> manager;
};

TEST_F(PostEffectManagerTest, TheFirstDirectionalLightOfTheRootCellAndTheSkyGoToTheServer)
{
    this->OpenWorld();
    this->CreateLevelObjects();
    Ptr<Graphics::LightEntity> first = NewLight(nLight::Directional);
    // The lights around the expected one are decoys: a directional light attached earlier but in
    // the child cell, a point and a spot light ahead of it in the root cell, and a second
    // directional light behind it. A search that ignored cell, type or order would pick another
    // one.
    this->rootCell->GetChildCellAt(0)->AttachEntity(NewLight(nLight::Directional));
    this->rootCell->AttachEntity(NewLight(nLight::Point));
    this->rootCell->AttachEntity(NewLight(nLight::Spot));
    this->rootCell->AttachEntity(first);
    this->rootCell->AttachEntity(NewLight(nLight::Directional));

    this->gameServer->AttachManager(this->manager);
    ASSERT_TRUE(PostEffectsServer::HasInstance());
    EXPECT_TRUE(PostEffectsServer::Instance()->IsOpen());
    // Attaching the manager creates and opens the server, but the light is looked up only at
    // Start().
    EXPECT_EQ(PostEffectsServer::Instance()->GetGlobalLightEntity(), nullptr);
    this->gameServer->Start();
    EXPECT_EQ(PostEffectsServer::Instance()->GetGlobalLightEntity(), first.GetRaw());
    EXPECT_EQ(PostEffectsServer::Instance()->GetSkyEntities(),
              this->envEntityManager->GetEnvironmentGraphicsEntities(nString("|Level|Environment|sky_1")));
    // Two empty arrays would also compare equal above, so the size proves that a sky was found.
    EXPECT_EQ(PostEffectsServer::Instance()->GetSkyEntities().Size(), 1);
}

TEST_F(PostEffectManagerTest, ALevelWithoutDirectionalLightOrSkyLeavesThemUnset)
{
    this->OpenWorld();
    // A rock is an environment object but no sky, so the sky list has to stay empty.
    this->envEntityManager->CreateEnvironmentObject(this->envTable, this->RowOf("rock_1"));
    // The search does not descend into child cells, so this directional light does not count.
    this->rootCell->GetChildCellAt(0)->AttachEntity(NewLight(nLight::Directional));
    this->rootCell->AttachEntity(NewLight(nLight::Point));
    this->gameServer->AttachManager(this->manager);
    this->gameServer->Start();
    EXPECT_EQ(PostEffectsServer::Instance()->GetGlobalLightEntity(), nullptr);
    EXPECT_TRUE(PostEffectsServer::Instance()->GetSkyEntities().IsEmpty());
}

TEST_F(PostEffectManagerTest, DrivesTheServerEveryFrameAndMakesANewOneOnEachActivation)
{
    this->OpenWorld();
    this->gameServer->AttachManager(this->manager);
    this->gameServer->Start();
    this->gameServer->OnFrame();
    this->gameServer->Stop();
    // Stopping is not enough to get rid of the server; after removal of the manager no instance is
    // left.
    this->gameServer->RemoveManager(this->manager);
    EXPECT_FALSE(PostEffectsServer::HasInstance());
    // The second attachment opens a new server without Start(), which accounts for the last Open
    // in the log.
    this->gameServer->AttachManager(this->manager);
    EXPECT_TRUE(PostEffectsServer::Instance()->IsOpen());

    Util::Array<nString> calls;
    for (const nString& call : Foundation::CallLog::GetCalls())
    {
        // Index 0 means the call starts with the prefix, which leaves out the calls of other
        // namespaces.
        if (0 == call.FindStringIndex("PostEffects::", 0))
        {
            calls.Append(call);
        }
    }
    // Fatal on a mismatch, because the lines below index entries 0 to 3. The log is read before
    // TearDown(), so the closing of the second server is not in it.
    ASSERT_EQ(calls.Size(), 4);
    EXPECT_EQ(calls[0], "PostEffects::PostEffectsServer::Open");
    EXPECT_EQ(calls[1], "PostEffects::PostEffectsServer::OnFrame");
    EXPECT_EQ(calls[2], "PostEffects::PostEffectsServer::Close");
    EXPECT_EQ(calls[3], "PostEffects::PostEffectsServer::Open");
}

TEST_F(PostEffectManagerTest, ALevelWithoutRootCellOrWithAFalseLightIsFatal)
{
    this->OpenWorld();
    this->gameServer->AttachManager(this->manager);
    this->rootCell->AttachEntity(PostEffectTest::FakeLight::Create());
    // Start() runs in the child process of the death test, so the game server here is still not
    // started and can be used again below.
    EXPECT_DEATH(this->gameServer->Start(), "cur->IsA\\(Graphics::LightEntity::RTTI\\)");
    // The fixture's own pointer keeps the cell alive; only the level loses it.
    this->level->SetRootCell(nullptr);
    EXPECT_DEATH(this->gameServer->Start(), "rootCell");
}
} // namespace
