//------------------------------------------------------------------------------
//  tests/framework/game/servertest.cc
//
//  The game server's passes over its managers.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "framework/loader/loadingscreen.h"
#include "framework/world/worldfixture.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/manager.h"
#include "game/property.h"
#include "game/server.h"
#include "gfx2/ngfxserver2.h"
#include "core/sysfunc.h"
#include "kernel/nkernelserver.h"
#include "loader/loaderserver.h"
#include "managers/entitymanager.h"
#include "managers/globalattrsmanager.h"
#include "message/dispatcher.h"
#include "ui/progressbarwindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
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
    /// run by OnSave after its entry
    std::function<void()> onSave;

    // The base call changes the manager's state before the entry is written. Activation and
    // deactivation pass on to Manager; the other hooks just journal.
    void OnActivate() override { Manager::OnActivate(); this->Note('a'); }
    void OnDeactivate() override { Manager::OnDeactivate(); this->Note('d'); }
    void OnBeginFrame() override { this->Note('b'); }
    void OnFrame() override { this->Note('f'); }
    void OnEndFrame() override { this->Note('e'); }
    void OnLoad() override { this->Note('l'); }
    void OnSave() override
    {
        // Writing the entry before the action keeps "As" ahead of anything the action adds.
        this->Note('s');
        if (this->onSave)
        {
            this->onSave();
        }
    }
    void OnStart() override { this->Note('t'); }
    void OnRenderDebug() override
    {
        // Lower case means the hook ran inside a shape batch, upper case outside one. This reads
        // the graphics server's singleton, so a test that gets here needs one.
        this->Note(nGfxServer2::Instance()->InBeginShapes() ? 'r' : 'R');
    }

private:
    void Note(char hook)
    {
        // Each entry ends in a space, the last one too, so expected strings look like "Ab Bb Cb ".
        Journal += this->tag;
        Journal += hook;
        Journal += ' ';
    }
};

/// a class of its own below TraceManager
class OtherTraceManager : public TraceManager
{
    // Inherits the hooks and the shared journal, so its entries mix with those of TraceManager
    // while a search by class can tell the two apart.
    FrameworkDeclareClass(OtherTraceManager);
};

/// a property that journals its entity's load, start and save as "<tag><hook letter>"
class TraceProperty : public Game::Property
{
    FrameworkDeclareClass(TraceProperty);

public:
    char tag = '?';

    // Writing into the managers' journal puts entities and managers into one sequence. The tag is
    // made a string first, because adding a char to a literal would move the pointer instead of
    // joining text.
    void OnLoad() override { TraceManager::Journal += std::string(1, this->tag) + "l "; }
    void OnStart() override { TraceManager::Journal += std::string(1, this->tag) + "t "; }
    void OnSave() override { TraceManager::Journal += std::string(1, this->tag) + "s "; }
};

/// journals each progress text it presents as "[text]"
class ProgressRecorder : public Loader::LoaderServer
{
    FrameworkDeclareClass(ProgressRecorder);

public:
    void UpdateProgressIndicator() override
    {
        // The base class updates the window first, so the text read afterwards is the one just
        // presented. The window must exist by then.
        Loader::LoaderServer::UpdateProgressIndicator();
        TraceManager::Journal += "[" + std::string(this->GetProgressWindow()->GetProgressText().Get()) + "] ";
    }
};

FrameworkImplementClass(GameTest::TraceManager, Game::Manager);
FrameworkImplementClass(GameTest::ProgressRecorder, Loader::LoaderServer);
FrameworkImplementClass(GameTest::TraceProperty, Game::Property);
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
        // The journal is static and still holds what the previous test wrote.
        TraceManager::Journal.clear();
        this->entityManager = Managers::EntityManager::Create();
        this->server = Game::Server::Create();
        this->server->Open();
        for (char tag : std::string("ABC"))
        {
            // B gets the derived class, so searches by class have a distinct target in the middle
            // of the list.
            Ptr<TraceManager> m = ('B' == tag) ? GameTest::OtherTraceManager::Create() : TraceManager::Create();
            // The tag has to be set before attaching: the server is open, so AttachManager
            // activates the manager at once and that already writes an entry.
            m->tag = tag;
            this->server->AttachManager(m);
        }
    }
    void TearDown() override
    {
        // Some tests close the server themselves, and this must not close it again.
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

    // The cast holds because SetUp attaches nothing but TraceManagers. The index is the current
    // position, so after a removal it can name another manager.
    TraceManager* Manager(IndexT i) { return static_cast<TraceManager*>(this->server->GetManagers()[i].get()); }

    /// not attached: the server starts its (no) entities
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Game::Server> server;
};

TEST_F(GameServerPassTest, PassesVisitTheManagersInAttachOrder)
{
    EXPECT_EQ(TraceManager::Journal, "Aa Ba Ca ");
    // Each pass goes through all managers before the next begins: b for A, B and C, then f, then
    // e.
    EXPECT_EQ(Journaled([&] { this->server->OnFrame(); }), "Ab Bb Cb Af Bf Cf Ae Be Ce ");
    EXPECT_EQ(Journaled([&] { this->server->Start(); }), "At Bt Ct ");
    EXPECT_TRUE(this->server->IsStarted());
    // Close stops on a started server, so the test has to end the run before it closes the server
    // below.
    this->server->Stop();

    // removal keeps the order of the others; an unknown manager is ignored
    Ptr<TraceManager> b = this->Manager(1);
    Ptr<TraceManager> stranger = TraceManager::Create();
    // Removing B deactivates it, which gives "Bd "; the manager that was not attached leaves no
    // entry.
    EXPECT_EQ(Journaled([&] { this->server->RemoveManager(b); this->server->RemoveManager(stranger); }), "Bd ");
    EXPECT_EQ(Journaled([&] { this->server->OnFrame(); }), "Ab Cb Af Cf Ae Ce ");
    // Close deactivates the managers still attached, in their order, and then empties the list.
    EXPECT_EQ(Journaled([&] { this->server->Close(); }), "Ad Cd ");
    EXPECT_TRUE(this->server->GetManagers().IsEmpty());
}

TEST_F(GameServerPassTest, FindManagerWalksTheClassChain)
{
    // The first manager whose class is or derives from the given one wins. TraceManager and
    // Game::Manager both give index 0, and OtherTraceManager skips A and gives index 1.
    EXPECT_EQ(this->server->FindManager(TraceManager::RTTI), this->Manager(0));
    EXPECT_EQ(this->server->FindManager(GameTest::OtherTraceManager::RTTI), this->Manager(1));
    EXPECT_EQ(this->server->FindManager(Game::Manager::RTTI), this->Manager(0));
    EXPECT_EQ(this->server->FindManager(Game::Server::RTTI), nullptr);
    // Port is the parent of Game::Manager, so the search also accepts classes above the manager
    // base.
    EXPECT_TRUE(this->server->HasManager(Message::Port::RTTI));
    EXPECT_FALSE(this->server->HasManager(Message::Dispatcher::RTTI));
}

TEST_F(GameServerPassTest, RenderDebugReachesActiveManagersInsideAShapeBatch)
{
    // The kernel is local to this test and goes at the end of its scope, before TearDown runs. The
    // server is therefore closed inside the test.
    nKernelServer kernel;
    nGfxServer2* gfx = static_cast<nGfxServer2*>(kernel.New("nd3d9server", "/sys/servers/gfx"));
    // B stays in the list but is inactive, so the pass must skip it.
    this->Manager(1)->OnDeactivate();
    EXPECT_EQ(Journaled([&] { this->server->RenderDebug(); }), "Ar Cr ");
    EXPECT_FALSE(gfx->InBeginShapes());
    // B is made active again because Close deactivates the managers in the list.
    this->Manager(1)->OnActivate();
    this->server->Close();
}

TEST_F(GameServerPassTest, MisuseIsFatal)
{
    EXPECT_DEATH(this->server->Open(), "!this->isOpen");
    EXPECT_DEATH(this->server->Stop(), "this->isStarted");
    EXPECT_DEATH(this->server->AttachManager(nullptr), "manager");
    // The manager is already active from SetUp, so the check that stops this is the manager's own.
    EXPECT_DEATH(this->server->AttachManager(this->Manager(0)), "!this->isActive");
    // This test creates no graphics server, unlike the one before it.
    EXPECT_DEATH(this->server->RenderDebug(), "Singleton");
    // Start runs in the test process, because the Close in the child has to find a started server.
    // The Stop afterwards lets TearDown close it.
    this->server->Start();
    EXPECT_DEATH(this->server->Close(), "!this->isStarted");
    this->server->Stop();
}

/// the game server with the world's managers and one entity, Crate1 of the category "Object"
class GameServerWorldTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        this->CreateWorld();
        // the loading screen's resource beside the program
        const std::filesystem::path bin = this->folder.Path() / "bin";
        this->screen = std::make_unique<LoadingScreen>(this->kernel, bin);
        // The program path has to point into this folder before the progress bar is shown, since
        // the window's resource is looked up beside the program.
        Core::SysFunc::SetProgramPath((bin / "tarnhold").string().c_str());
        this->loader = GameTest::ProgressRecorder::Create();
        this->loader->Open();
        this->loader->ShowProgressBar();
        // ProgressRecorder reads the text from this window without a check, so without the window
        // the tests must not run.
        ASSERT_NE(this->loader->GetProgressWindow(), nullptr);
        TraceManager::Journal.clear();
        this->timeSource = Game::GameTimeSource::Create();
        this->server = Game::Server::Create();
        this->server->Open();
        this->trace = TraceManager::Create();
        this->trace->tag = 'A';
        this->factoryManager = Managers::FactoryManager::Create();
        this->categoryManager = Managers::CategoryManager::Create();
        this->globals = Managers::GlobalAttrsManager::Create();
        this->entityManager = Managers::EntityManager::Create();
        // The attach order decides the order of the entries and progress texts in the tests. The
        // factory manager is created but not attached, so it does not appear in them.
        this->server->AttachManager(this->trace);
        this->server->AttachManager(this->categoryManager);
        this->server->AttachManager(this->globals);
        this->server->AttachManager(this->entityManager);

        // The level's instances have to be loaded before the entity is created, because
        // CreateEntityByGuid finds its row by the guid.
        this->categoryManager->LoadLevelInstances("L1");
        nGuid crate1;
        const unsigned char bytes[16] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
        crate1.SetBinary(bytes, 16);
        this->entity = this->factoryManager->CreateEntityByGuid(crate1, Game::Entity::LivePool);
        ASSERT_TRUE(this->entity.isvalid());
        Ptr<GameTest::TraceProperty> prop = GameTest::TraceProperty::Create();
        prop->tag = 'P';
        // The property has to be added before the entity goes to the entity manager, since
        // AttachProperty stops on an active entity.
        this->entity->AttachProperty(prop);
        this->entityManager->AttachEntity(this->entity);
    }

    void TearDown() override
    {
        // Taken down in reverse: the game server first, then the loader, its screen and the
        // program path, and the fixture's world last.
        this->ShutDown();
        this->loader->Close();
        this->loader = 0;
        this->screen.reset();
        Core::SysFunc::SetProgramPath(nullptr);
        WorldFixture::TearDown();
    }

    /// remove the entity, close the game server; the game database can then be closed
    void ShutDown()
    {
        // A test may already have called this, and TearDown calls it again; the second call then
        // does nothing.
        if (this->server->IsOpen())
        {
            // The entities go while the server is still open and its managers attached. Clearing
            // the fixture's own pointer afterwards gives up its reference to the entity.
            this->entityManager->RemoveAllEntities();
            this->entity = 0;
            if (this->server->IsStarted())
            {
                // Stop has to come before Close, which is fatal on a started server.
                this->server->Stop();
            }
            this->server->Close();
        }
    }

    /// the journal written by a call
    static std::string Journaled(const std::function<void()>& fn)
    {
        TraceManager::Journal.clear();
        fn();
        return TraceManager::Journal;
    }

    Ptr<Game::GameTimeSource> timeSource;
    std::unique_ptr<LoadingScreen> screen;
    Ptr<Loader::LoaderServer> loader;
    Ptr<Game::Server> server;
    Ptr<TraceManager> trace;
    Ptr<Managers::GlobalAttrsManager> globals;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Game::Entity> entity;
};

// Start runs the managers' OnStart first and then the entities', so a manager can prepare what the
// entities need. The other attached managers leave no entry, as they do not journal.
TEST_F(GameServerWorldTest, StartReachesTheEntitiesAfterTheManagers)
{
    // an entity not yet loaded is loaded when it starts
    EXPECT_EQ(Journaled([&] { this->server->Start(); }), "At Pl Pt ");
}

TEST_F(GameServerWorldTest, LoadShowsItsProgressThroughTheEntitiesAndManagers)
{
    // Load goes the other way round from Start: entities first, then the managers in attach order.
    // Each text is presented before the hooks it announces, so "Pl" and "Al" follow their lines.
    EXPECT_EQ(Journaled([&] { this->server->Load(); }),
              "[Calling OnLoad() on loaded entities...] Pl "
              "[Calling OnLoad() on manager 'GameTest::TraceManager'] Al "
              "[Calling OnLoad() on manager 'Managers::CategoryManager'] "
              "[Calling OnLoad() on manager 'Managers::GlobalAttrsManager'] "
              "[Calling OnLoad() on manager 'Managers::EntityManager'] "
              "[Game::Server::Load() done!] ");
}

TEST_F(GameServerWorldTest, SaveWritesWhatTheManagersAndEntitiesSaved)
{
    // the manager saves first: what it changes reaches the entity's save, the globals and the instance rows
    this->trace->onSave = [&] {
        matrix44 m;
        m.Translate(vector3(9.0f, 0.0f, 0.0f));
        // This changes the entity's cached transform; the row gets it when the entity saves, right
        // after the managers.
        this->entity->SetTransform(m, false);
        this->globals->SetString(Attr::CurrentLevel, "L1");
    };
    EXPECT_EQ(Journaled([&] { this->server->Save(); }), "As Ps ");

    // The entity and managers have to let go of the database before it can be closed, and it is
    // closed before the file is read from outside.
    this->ShutDown();
    this->CloseGameDatabase();
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT * FROM _Globals"), "('L1',)\n");
    // The transform is stored as 16 little-endian floats. Elements 12 to 14 are the translation,
    // so the move to (9, 0, 0) reads back as (9.0, 0.0, 0.0).
    EXPECT_EQ(this->Python("c = sqlite3.connect('" + std::string(GameDatabaseFile()) + "')\n"
                           "t = c.execute(\"SELECT Transform FROM _Instance_Object WHERE Id = 'Crate1'\").fetchone()[0]\n"
                           "print(struct.unpack('<16f', t)[12:15])\n"),
              "(9.0, 0.0, 0.0)\n");
}
} // namespace

