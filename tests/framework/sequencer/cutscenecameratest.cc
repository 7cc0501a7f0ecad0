//------------------------------------------------------------------------------
//  tests/framework/sequencer/cutscenecameratest.cc
//
//  The sequencer manager's cutscene camera, made from its blueprint in a
//  world with a level.
//------------------------------------------------------------------------------
#include "../world/worldfixture.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/sequencermanager.h"
#include "managers/setupmanager.h"
#include "support/enginegfxservers.h"
#include "properties/sequencercameraproperty.h"
#include "support/printcapture.h"

#include <memory>

namespace
{
// Each test calls Open itself, because the world's blueprint and level name vary from test to
// test, and then calls OnStart, which Open leaves out. The managers are created after the world,
// the display and the print capture, with the sequencer manager last. TearDown uses that last
// member as the sign that the others exist, and undoes the set-up in roughly the reverse order.
class SequencerCutsceneCameraTest : public WorldFixture
{
protected:
    /// a world with a "SequencerCamera" template and, when asked, its blueprint; the managers, a level name and the fonts' device
    void Open(bool blueprint, const char* level)
    {
        this->world.AddCategory("SequencerCamera", "_Template_SequencerCamera", "_Instance_SequencerCamera");
        this->world.StaticTable("_Template_SequencerCamera").rows = { { "'SequencerCamera'" } };
        if (blueprint)
        {
            // The tables and the blueprint are filled in before CreateWorld runs, so the world is
            // made with them in place.
            this->world.blueprints.push_back({ "SequencerCamera", "Entity", { "SequencerCameraProperty" } });
        }
        this->CreateWorld();
        this->OpenManagers();
        // An empty name skips loading the level's instances, but the setup manager is still given
        // the empty name further down.
        if (*level)
        {
            this->categoryManager->LoadLevelInstances(level);
        }
        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        ASSERT_TRUE(nGfxServer2::Instance()->OpenDisplay());
        this->prints = std::make_unique<PrintCapture>();
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->globalAttrsManager = Managers::GlobalAttrsManager::Create();
        this->setupManager = Managers::SetupManager::Create();
        this->setupManager->SetCurrentLevelName(level);
        this->manager = Managers::SequencerManager::Create();
    }

    void TearDown() override
    {
        // The sequencer manager is the last thing Open creates, so a valid one means that every
        // other member was set up too.
        if (this->manager.isvalid())
        {
            this->manager = nullptr;
            // Entities are removed while the entity manager and the focus manager still exist,
            // since the camera may still hold the camera focus.
            this->entityManager->RemoveAllEntities();
            this->setupManager = nullptr;
            this->globalAttrsManager = nullptr;
            this->focusManager = nullptr;
            this->entityManager = nullptr;
            this->prints.reset();
            // The display is closed while the engine's servers still stand, as they are destroyed
            // on the next line.
            nGfxServer2::Instance()->CloseDisplay();
            this->engine.reset();
        }
        WorldFixture::TearDown();
    }

    std::unique_ptr<EngineGfxServers> engine;
    std::unique_ptr<PrintCapture> prints;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Managers::GlobalAttrsManager> globalAttrsManager;
    Ptr<Managers::SetupManager> setupManager;
    Ptr<Managers::SequencerManager> manager;
};

TEST_F(SequencerCutsceneCameraTest, LentToOneKeyAtATime)
{
    this->Open(true, "L1");
    this->manager->OnStart();
    // The keys are the addresses of two variables of equal value, so the test shows that a
    // borrower is told apart by its pointer and not by what it points to.
    int keyA = 0;
    int keyB = 0;
    this->manager->UseCutsceneCamera(&keyA);
    ASSERT_TRUE(this->manager->IsCutsceneCameraInUse());
    Ptr<Game::Entity> camera = this->manager->GetCutsceneCamera(&keyA);
    ASSERT_TRUE(camera.isvalid());
    EXPECT_STREQ(camera->GetCategory().Get(), "SequencerCamera");
    EXPECT_EQ(this->focusManager->GetCameraFocusEntity(), camera.get());
    // The capture has been running since Open, so this covers OnStart as well as the first loan.
    EXPECT_FALSE(this->prints->Contains("cutscene camera"));

    // a second borrower is told and changes nothing
    this->manager->UseCutsceneCamera(&keyB);
    EXPECT_TRUE(this->prints->Contains("Error Sequencer: Trying to use cutscene camera which is already in use."));
    EXPECT_TRUE(this->manager->IsCutsceneCameraOwner(&keyA));
    EXPECT_FALSE(this->manager->GetCutsceneCamera(&keyB).isvalid());
    // A release by a key that does not own the camera is ignored, so the loan to keyA must survive
    // it.
    this->manager->ReleaseCutsceneCamera(&keyB);
    EXPECT_TRUE(this->manager->IsCutsceneCameraInUse());
    EXPECT_TRUE(this->manager->IsCutsceneCameraOwner(&keyA));

    this->manager->ReleaseCutsceneCamera(&keyA);
    EXPECT_FALSE(this->manager->IsCutsceneCameraInUse());
    // The earlier refusal of keyB leaves no trace: once keyA has let go, the same key can borrow.
    this->manager->UseCutsceneCamera(&keyB);
    EXPECT_TRUE(this->manager->GetCutsceneCamera(&keyB).isvalid());
}

struct StartCase
{
    // With false the template row still exists, but nothing describes how to build an entity of
    // that category.
    bool blueprint;
    const char* level;
};

class SequencerCutsceneCameraStartTest : public SequencerCutsceneCameraTest, public testing::WithParamInterface<StartCase> {};

TEST_P(SequencerCutsceneCameraStartTest, NoCameraWithoutLevelOrBlueprint)
{
    this->Open(GetParam().blueprint, GetParam().level);
    this->manager->OnStart();
    int key = 0;
    this->manager->UseCutsceneCamera(&key);
    // Without a camera the request is dropped, so the manager must not count itself as lent out to
    // the key.
    EXPECT_FALSE(this->manager->IsCutsceneCameraInUse());
    EXPECT_FALSE(this->manager->GetCutsceneCamera(&key).isvalid());
    // Zero entities also rules out a camera that was created and then merely not handed out.
    EXPECT_EQ(this->entityManager->GetEntities().Size(), 0);
}

// Each case takes away one of the two needs and keeps the other, so neither a level nor a
// blueprint alone is enough.
INSTANTIATE_TEST_SUITE_P(Cases, SequencerCutsceneCameraStartTest, testing::Values(
    StartCase{ true, "" },
    StartCase{ false, "L1" }));
} // namespace
