//------------------------------------------------------------------------------
//  tests/framework/managers/vegetationmanagertest.cc
//
//  The vegetation manager drives the grass renderer with the game world.
//------------------------------------------------------------------------------
#include "foundation/calllog.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "managers/vegetationmanager.h"
#include "vegetation/grassrenderer.h"

#include <gtest/gtest.h>

namespace
{
// Drives a vegetation manager through a game server and checks how the grass renderer follows it.
// Attaching the manager makes the renderer, Start opens it, each OnFrame updates it, and after
// Stop, Close or RemoveManager takes it away again. The fixture leaves the server open and the
// manager unattached, so each test attaches it itself. GrassCalls reads the call journal, which
// records only between SetUp and TearDown.
class VegetationManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Foundation::CallLog::SetEnabled(true);
        this->entityManager = Managers::EntityManager::Create();
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->manager = Managers::VegetationManager::Create();
    }
    void TearDown() override
    {
        // The references go in reverse order of creation, so the manager is let go before the
        // server and the server before the entity manager. The journal stays on until all three
        // are released.
        this->manager = nullptr;
        this->gameServer = nullptr;
        this->entityManager = nullptr;
        Foundation::CallLog::SetEnabled(false);
    }

    /// the journaled calls of the grass renderer
    static Util::Array<nString> GrassCalls()
    {
        Util::Array<nString> calls;
        for (const nString& call : Foundation::CallLog::GetCalls())
        {
            // Only a match at index 0 counts, so a call that merely contains the prefix further in
            // is left out.
            if (call.FindStringIndex("Vegetation::", 0) == 0)
            {
                calls.Append(call);
            }
        }
        return calls;
    }

    Ptr<Managers::EntityManager> entityManager;
    Ptr<Game::Server> gameServer;
    Ptr<Managers::VegetationManager> manager;
};

TEST_F(VegetationManagerTest, OpensOnStartUpdatesEveryFrameAndClosesOnDeactivation)
{
    this->gameServer->AttachManager(this->manager);
    // The renderer exists from the attach on but stays closed until Start. The assertion has to
    // stop the test on null, because the next check dereferences the pointer.
    ASSERT_NE(this->manager->GetGrassRenderer(), nullptr);
    EXPECT_FALSE(this->manager->GetGrassRenderer()->IsOpen());
    this->gameServer->Start();
    EXPECT_TRUE(this->manager->GetGrassRenderer()->IsOpen());
    this->gameServer->OnFrame();
    this->gameServer->OnFrame();
    this->gameServer->Stop();
    this->gameServer->Close();
    EXPECT_EQ(this->manager->GetGrassRenderer(), nullptr);

    Util::Array<nString> calls = GrassCalls();
    // One Open, two Updates for the two OnFrame calls and one Close make four. A wrong count must
    // end the test here, before the entries are indexed.
    ASSERT_EQ(calls.Size(), 4);
    EXPECT_EQ(calls[0], "Vegetation::GrassRenderer::Open");
    EXPECT_EQ(calls[1], "Vegetation::GrassRenderer::Update");
    EXPECT_EQ(calls[2], "Vegetation::GrassRenderer::Update");
    EXPECT_EQ(calls[3], "Vegetation::GrassRenderer::Close");
}

TEST_F(VegetationManagerTest, EachActivationCreatesANewRenderer)
{
    this->gameServer->AttachManager(this->manager);
    EXPECT_EQ(Vegetation::GrassRenderer::Instance(), this->manager->GetGrassRenderer());
    this->gameServer->Start();
    this->gameServer->Stop();
    // The fixture's own reference keeps the manager alive through the removal, so the same object
    // can be attached again below.
    this->gameServer->RemoveManager(this->manager);
    // the renderer is a singleton: the first one is gone before the next activation
    EXPECT_FALSE(Vegetation::GrassRenderer::HasInstance());
    this->gameServer->AttachManager(this->manager);
    EXPECT_EQ(Vegetation::GrassRenderer::Instance(), this->manager->GetGrassRenderer());
    // The first renderer had been opened by Start. Finding this one closed shows that no open
    // state carries over to the second activation.
    EXPECT_FALSE(this->manager->GetGrassRenderer()->IsOpen());
    this->gameServer->Start();
    this->gameServer->Stop();
    this->gameServer->Close();
}

TEST_F(VegetationManagerTest, DeactivationBeforeTheWorldStartedIsFatal)
{
    this->gameServer->AttachManager(this->manager);
    // EXPECT_DEATH runs the removal in a child process. In this process the manager is still
    // attached, so the server can go on to start, stop and close normally. The pattern is a
    // regular expression, hence the escaped parentheses.
    EXPECT_DEATH(this->gameServer->RemoveManager(this->manager), "this->IsOpen\\(\\)");
    this->gameServer->Start();
    this->gameServer->Stop();
    this->gameServer->Close();
}
} // namespace
