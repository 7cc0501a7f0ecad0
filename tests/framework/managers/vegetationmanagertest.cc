//------------------------------------------------------------------------------
//  tests/framework/managers/vegetationmanagertest.cc
//
//  The vegetation manager drives the grass renderer with the game world.
//------------------------------------------------------------------------------
#include "../vegetation/grassfixture.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "managers/vegetationmanager.h"
#include "vegetation/grassrenderer.h"

#include <gtest/gtest.h>

namespace
{
class VegetationManagerTest : public GrassTest
{
protected:
    void SetUp() override
    {
        GrassTest::SetUp();
        this->entityManager = Managers::EntityManager::Create();
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->manager = Managers::VegetationManager::Create();
    }
    void TearDown() override
    {
        this->manager = nullptr;
        this->gameServer = nullptr;
        this->entityManager = nullptr;
        GrassTest::TearDown();
    }

    Ptr<Managers::EntityManager> entityManager;
    Ptr<Game::Server> gameServer;
    Ptr<Managers::VegetationManager> manager;
};

TEST_F(VegetationManagerTest, OpensOnStartUpdatesEveryFrameAndClosesOnDeactivation)
{
    this->gameServer->AttachManager(this->manager);
    ASSERT_NE(this->manager->GetGrassRenderer(), nullptr);
    EXPECT_FALSE(this->manager->GetGrassRenderer()->IsOpen());
    this->gameServer->Start();
    EXPECT_TRUE(this->manager->GetGrassRenderer()->IsOpen());
    this->Library("meadow", { Plant{ { 0, 1, 2 } } });
    this->Terrain("field", { { "GrassLayer0", "chn=0 lib=grass/meadow" } });
    this->manager->GetGrassRenderer()->SetupLayers(this->TerrainEntity("field"));
    this->ScriptMaps(0x00F00000u, 0x00F00000u, 0.0f);
    this->PlaceCamera(vector3(0.0f, 0.0f, 0.0f));
    this->gameServer->OnFrame();
    EXPECT_EQ(this->manager->GetGrassRenderer()->GetPatchArray()->GetActivePatches().Size(), 81);
    this->gameServer->Stop();
    this->gameServer->Close();
    EXPECT_EQ(this->manager->GetGrassRenderer(), nullptr);
    EXPECT_FALSE(Vegetation::GrassRenderer::HasInstance());
}

TEST_F(VegetationManagerTest, EachActivationCreatesANewRenderer)
{
    this->gameServer->AttachManager(this->manager);
    this->gameServer->Start();
    this->gameServer->Stop();
    this->gameServer->RemoveManager(this->manager);
    EXPECT_FALSE(Vegetation::GrassRenderer::HasInstance());
    this->gameServer->AttachManager(this->manager);
    ASSERT_TRUE(Vegetation::GrassRenderer::HasInstance());
    EXPECT_FALSE(this->manager->GetGrassRenderer()->IsOpen());
    this->gameServer->Start();
    this->gameServer->Stop();
    this->gameServer->Close();
}

TEST_F(VegetationManagerTest, DeactivationBeforeTheWorldStartedIsFatal)
{
    this->gameServer->AttachManager(this->manager);
    EXPECT_DEATH(this->gameServer->RemoveManager(this->manager), "this->IsOpen\\(\\)");
    this->gameServer->Start();
    this->gameServer->Stop();
    this->gameServer->Close();
}
} // namespace
