//------------------------------------------------------------------------------
//  tests/framework/game/servertest.cc
//
//  The game server's passes over its managers.
//------------------------------------------------------------------------------
#include "game/manager.h"
#include "game/server.h"
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"
#include "message/dispatcher.h"

#include <gtest/gtest.h>

#include <string>

namespace GameTest
{
/// a manager that journals its hooks as "<tag><hook letter>"
class TraceManager : public Game::Manager
{
    FrameworkDeclareClass(TraceManager);

public:
    static std::string Journal;
    char tag = '?';

    void OnActivate() override { Manager::OnActivate(); this->Note('a'); }
    void OnDeactivate() override { Manager::OnDeactivate(); this->Note('d'); }
    void OnBeginFrame() override { this->Note('b'); }
    void OnFrame() override { this->Note('f'); }
    void OnEndFrame() override { this->Note('e'); }
    void OnLoad() override { this->Note('l'); }
    void OnSave() override { this->Note('s'); }
    void OnStart() override { this->Note('t'); }
    void OnRenderDebug() override
    {
        this->Note(nGfxServer2::Instance()->InBeginShapes() ? 'r' : 'R');
    }

private:
    void Note(char hook)
    {
        Journal += this->tag;
        Journal += hook;
        Journal += ' ';
    }
};

/// a class of its own below TraceManager
class OtherTraceManager : public TraceManager
{
    FrameworkDeclareClass(OtherTraceManager);
};

FrameworkImplementClass(GameTest::TraceManager, Game::Manager);
FrameworkImplementClass(GameTest::OtherTraceManager, GameTest::TraceManager);
std::string TraceManager::Journal;
} // namespace GameTest

namespace
{
using GameTest::TraceManager;

class GameServerPassTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TraceManager::Journal.clear();
        this->server = Game::Server::Create();
        this->server->Open();
        for (char tag : std::string("ABC"))
        {
            Ptr<TraceManager> m = ('B' == tag) ? GameTest::OtherTraceManager::Create() : TraceManager::Create();
            m->tag = tag;
            this->server->AttachManager(m);
        }
    }
    void TearDown() override
    {
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
    }

    /// the journal written by a call
    template<class FN> std::string Journaled(FN fn)
    {
        TraceManager::Journal.clear();
        fn();
        return TraceManager::Journal;
    }

    TraceManager* Manager(IndexT i) { return static_cast<TraceManager*>(this->server->GetManagers()[i].get()); }

    Ptr<Game::Server> server;
};

TEST_F(GameServerPassTest, PassesVisitTheManagersInAttachOrder)
{
    EXPECT_EQ(TraceManager::Journal, "Aa Ba Ca ");
    EXPECT_EQ(Journaled([&] { this->server->OnFrame(); }), "Ab Bb Cb Af Bf Cf Ae Be Ce ");
    EXPECT_EQ(Journaled([&] { this->server->Start(); }), "At Bt Ct ");
    EXPECT_TRUE(this->server->IsStarted());
    EXPECT_EQ(Journaled([&] { this->server->Load(); }), "Al Bl Cl ");
    EXPECT_EQ(Journaled([&] { this->server->Save(); }), "As Bs Cs ");
    this->server->Stop();

    // removal keeps the order of the others; an unknown manager is ignored
    Ptr<TraceManager> b = this->Manager(1);
    Ptr<TraceManager> stranger = TraceManager::Create();
    EXPECT_EQ(Journaled([&] { this->server->RemoveManager(b); this->server->RemoveManager(stranger); }), "Bd ");
    EXPECT_EQ(Journaled([&] { this->server->OnFrame(); }), "Ab Cb Af Cf Ae Ce ");
    EXPECT_EQ(Journaled([&] { this->server->Close(); }), "Ad Cd ");
    EXPECT_TRUE(this->server->GetManagers().IsEmpty());
}

TEST_F(GameServerPassTest, FindManagerWalksTheClassChain)
{
    EXPECT_EQ(this->server->FindManager(TraceManager::RTTI), this->Manager(0));
    EXPECT_EQ(this->server->FindManager(GameTest::OtherTraceManager::RTTI), this->Manager(1));
    EXPECT_EQ(this->server->FindManager(Game::Manager::RTTI), this->Manager(0));
    EXPECT_EQ(this->server->FindManager(Game::Server::RTTI), nullptr);
    EXPECT_TRUE(this->server->HasManager(Message::Port::RTTI));
    EXPECT_FALSE(this->server->HasManager(Message::Dispatcher::RTTI));
}

TEST_F(GameServerPassTest, RenderDebugReachesActiveManagersInsideAShapeBatch)
{
    nKernelServer kernel;
    nGfxServer2* gfx = static_cast<nGfxServer2*>(kernel.New("nd3d9server", "/sys/servers/gfx"));
    this->Manager(1)->OnDeactivate();
    EXPECT_EQ(Journaled([&] { this->server->RenderDebug(); }), "Ar Cr ");
    EXPECT_FALSE(gfx->InBeginShapes());
    this->Manager(1)->OnActivate();
    this->server->Close();
}

TEST_F(GameServerPassTest, MisuseIsFatal)
{
    EXPECT_DEATH(this->server->Open(), "!this->isOpen");
    EXPECT_DEATH(this->server->Stop(), "this->isStarted");
    EXPECT_DEATH(this->server->AttachManager(nullptr), "manager");
    EXPECT_DEATH(this->server->AttachManager(this->Manager(0)), "!this->isActive");
    EXPECT_DEATH(this->server->RenderDebug(), "Singleton");
    this->server->Start();
    EXPECT_DEATH(this->server->Close(), "!this->isStarted");
    this->server->Stop();
}
} // namespace
