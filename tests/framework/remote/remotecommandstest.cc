//------------------------------------------------------------------------------
//  tests/framework/remote/remotecommandstest.cc
//
//  The remote text commands on the headless world: pausing, debug flags,
//  level loads, the remote camera, entities made, updated and deleted by
//  their "_ID", cutscene control, and hostile lines answered without change.
//------------------------------------------------------------------------------
#include "../managers/setupworldfixture.h"
#include "attr/attribute.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/systemtimesource.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "remote/commands/createentity.h"
#include "remote/commands/cutscenecontrol.h"
#include "remote/commands/deleteentity.h"
#include "remote/commands/loadlevelcommand.h"
#include "remote/commands/toggledebug.h"
#include "remote/commands/togglepause.h"
#include "remote/commands/updatecamera.h"
#include "util/cmdlineargs.h"

#include <gtest/gtest.h>

namespace
{
// Adds to the headless world what the remote commands look up, then feeds command lines straight
// to the handlers, without a server or a socket. The tests judge a command by two things: the bool
// that HandleCommand returns, and the state of the singletons and entities afterwards. Both are
// needed, since several commands return true without having changed anything.
class RemoteCommandsTest : public SetupWorldFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first and OpenRuntime last; the tables and blueprints in between
        // complete the world description before the runtime is opened on it.
        SetupWorldFixture::SetUp();
        this->world.AddCategory("RemoteCamera", "_Template_RemoteCamera", "_Instance_RemoteCamera");
        // The value carries its own single quotes, as the default of the "_ID" column below does.
        this->world.StaticTable("_Template_RemoteCamera").rows.push_back({ "'RemoteCamera'" });
        this->world.blueprints.push_back({ "RemoteCamera", "Entity", { "RemoteCameraProperty", "InputProperty" } });
        // CreateEntity and DeleteEntity find their entity by this column, and so does WithId.
        this->world.GameTable("_Instance_Object").AddColumn("_ID", "TEXT", "''");
        this->OpenRuntime();
    }

    /// run a command line through a handler as the server does: errors printed, not fatal
    template<class HANDLER> static bool Run(const char* line)
    {
        // Each line gets a new handler that is not registered, so nothing carries over between two
        // calls except what the command changed in the managers and the game.
        Ptr<HANDLER> handler = HANDLER::Create();
        return handler->HandleCommand(CmdLineArgs(line, CmdLineArgs::PrintErrors));
    }
    /// the live entities carrying an "_ID"
    static Util::Array<Ptr<Game::Entity>> WithId(const char* id)
    {
        // A function-local static is built on the first call, thus after SetUp has run, and not at
        // program start.
        static const Attr::StringAttrId idAttr("_ID");
        return Managers::EntityManager::Instance()->GetEntitiesByAttr(Attr::Attribute(idAttr, id));
    }
};

TEST_F(RemoteCommandsTest, TogglePauseTogglesEverySourceAndKeepsAnEarlierPause)
{
    Game::GameTimeSource* game = Game::GameTimeSource::Instance();
    Game::SystemTimeSource* system = Game::SystemTimeSource::Instance();
    EXPECT_TRUE(Run<Remote::TogglePause>("togglepause"));
    EXPECT_TRUE(game->IsPaused());
    EXPECT_TRUE(system->IsPaused());
    EXPECT_TRUE(Run<Remote::TogglePause>("togglepause"));
    EXPECT_FALSE(game->IsPaused());

    // The system source enters the pair of toggles paused and has to leave it paused, while the
    // game source, which was running, has to run again. A second toggle that simply left every
    // source running would fail the last check.
    system->Pause();
    Run<Remote::TogglePause>("togglepause");
    Run<Remote::TogglePause>("togglepause");
    EXPECT_FALSE(game->IsPaused());
    EXPECT_TRUE(system->IsPaused());
}

TEST_F(RemoteCommandsTest, ToggleDebugAndLoadLevelActOnlyInAGameState)
{
    Managers::DebugManager* debug = Managers::DebugManager::Instance();
    // Outside a game state the command still reports true, so the flags have to be read to see
    // that nothing happened. The level load below behaves the same way.
    EXPECT_TRUE(Run<Remote::ToggleDebug>("toggledebug type=physics"));
    EXPECT_EQ(debug->GetDebugFlags(), 0);
    EXPECT_TRUE(Run<Remote::LoadLevelCommand>("loadlevelcommand level=L2"));
    EXPECT_NE(this->gameState->GetLevelName(), "L2");

    this->EnterGame(Application::GameStateHandler::EmptyWorld);
    // Bit 16 is set beforehand so that its clearing can be seen. One "type=game" command then
    // leaves 16 off and 128 on, so a single call can clear one bit and set another.
    debug->SetDebugFlag(16, true);
    EXPECT_TRUE(Run<Remote::ToggleDebug>("toggledebug type=game"));
    EXPECT_FALSE(debug->IsDebugFlagSet(16));
    EXPECT_TRUE(debug->IsDebugFlagSet(128));
    // With a capital P the command is still answered with true, but bit 2 stays clear.
    EXPECT_TRUE(Run<Remote::ToggleDebug>("toggledebug type=Physics"));
    EXPECT_FALSE(debug->IsDebugFlagSet(2));

    // The same line that had no effect before EnterGame now changes the level, and the setup mode
    // goes from EmptyWorld to NewGame.
    EXPECT_TRUE(Run<Remote::LoadLevelCommand>("loadlevelcommand level=L2"));
    EXPECT_EQ(this->gameState->GetLevelName(), "L2");
    EXPECT_EQ(this->gameState->GetSetupMode(), Application::GameStateHandler::NewGame);
}

TEST_F(RemoteCommandsTest, HostileLinesAreRefusedWithNothingChanged)
{
    // A game state has to be entered first. Outside one, loadlevelcommand returns true without
    // acting, as the test above shows, and the refusals could not be told apart from that.
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    const nString level = this->gameState->GetLevelName();
    // "L9" is a plain name without path characters, the next four contain "..", a slash, a colon
    // or a backslash, and the last has no level argument at all.
    const char* refusedLevels[] = { "loadlevelcommand level=L9", "loadlevelcommand level=../L1",
                                    "loadlevelcommand level=a/b", "loadlevelcommand level=C:L1",
                                    "loadlevelcommand level=a\\b", "loadlevelcommand" };
    for (const char* line : refusedLevels)
    {
        EXPECT_FALSE(Run<Remote::LoadLevelCommand>(line)) << line;
    }
    EXPECT_EQ(this->gameState->GetLevelName(), level);
    EXPECT_FALSE(Run<Remote::ToggleDebug>("toggledebug"));
    // Three numbers where a 4x4 matrix takes sixteen. The next line has all sixteen, but the sixth
    // is nan, so the count and the values are tested apart.
    EXPECT_FALSE(Run<Remote::UpdateCamera>("updatecamera transform=\"1 2 3\""));
    EXPECT_FALSE(Run<Remote::UpdateCamera>("updatecamera transform=\"1 0 0 0 0 nan 0 0 0 0 1 0 0 0 0 1\""));
    EXPECT_FALSE(Run<Remote::DeleteEntity>("deleteentity"));
    EXPECT_FALSE(Run<Remote::CutsceneControl>("cutscenecontrol id=a"));
    // "update" is refused as a cmd value, whereas "play" is accepted further down, even for an id
    // whose entity is gone.
    EXPECT_FALSE(Run<Remote::CutsceneControl>("cutscenecontrol id=a cmd=update"));
    // The first six lines lack an argument, name something that is refused or give too few
    // numbers. A matrix inside attr is written with commas, as in "Transform#1,2", while the
    // transform argument takes quoted numbers with spaces. The value 1e300 is finite as a double
    // but beyond the largest float, about 3.4e38, so it would turn into infinity when narrowed.
    const char* refusedEntities[] = {
        "createentity category=Object id=x",
        "createentity category=Nothing template=Crate id=x",
        "createentity category=Object template=Barrel id=x",
        "createentity category=Object template=Crate id=x transform=\"1 0 0\"",
        "createentity category=Object template=Crate id=x attr=Transform#1,2",
        "createentity category=Tree template=Oak id=t",
        // resource names that leave the data folders or name nothing
        "createentity category=Object template=Crate id=x attr=Physics#../../outside",
        "createentity category=Object template=Crate id=x attr=Physics#missing",
        "createentity category=Object template=Crate id=x attr=Graphics#test/../../outside",
        "createentity category=Object template=Crate id=x attr=Graphics#test/missing",
        // numbers that parse but are no numbers
        "createentity category=Object template=Crate id=x transform=\"nan 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1\"",
        "createentity category=Object template=Crate id=x transform=\"1 0 0 0 0 1 0 0 0 0 1 0 inf 0 0 1\"",
        "createentity category=Object template=Crate id=x transform=\"1 0 0 0 0 1 0 0 0 0 1 0 1e300 0 0 1\"",
        "createentity category=Object template=Crate id=x attr=Transform#1,0,0,0,0,1,0,0,0,0,1,0,-infinity,0,0,1",
        "createentity category=Object template=Crate id=x attr=TestFloatAttr#nan",
    };
    for (const char* line : refusedEntities)
    {
        EXPECT_FALSE(Run<Remote::CreateEntity>(line)) << line;
    }
    // A false result alone would not show that nothing was made: a handler could create the entity
    // first and then fail on an attribute such as "Physics#missing". No entity with the id x may
    // be left behind.
    EXPECT_TRUE(WithId("x").IsEmpty());
}

TEST_F(RemoteCommandsTest, UpdateCameraMakesOneRemoteCameraAndFocusesIt)
{
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    // The camera is looked up by "Id" with the value that SetUp put into the template table, not
    // by "_ID" as in WithId.
    static const Attr::StringAttrId idAttr("Id");
    const Attr::Attribute key(idAttr, "RemoteCamera");
    Managers::EntityManager* entities = Managers::EntityManager::Instance();
    // The first command carries no transform and still has to succeed; the second comes when the
    // camera already exists. A size of 1 afterwards shows that the second call reused it instead
    // of adding another.
    EXPECT_TRUE(Run<Remote::UpdateCamera>("updatecamera"));
    EXPECT_TRUE(Run<Remote::UpdateCamera>(
        "updatecamera transform=\"1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1\""));
    ASSERT_EQ(entities->GetEntitiesByAttr(key).Size(), 1);
    Game::Entity* camera = entities->GetEntityByAttr(key);
    EXPECT_EQ(Managers::FocusManager::Instance()->GetFocusEntity(), camera);
}

TEST_F(RemoteCommandsTest, CreateEntityMakesOrUpdatesByIdAndDeleteEntityRemovesIt)
{
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    static const Attr::IntAttrId intAttr("TestIntAttr");
    // The attr arguments are applied in order: TestIntAttr becomes 7, the unknown NoSuchAttr is
    // passed over without failing the command, and the last one, with a doubled "#", sets 9. The
    // later value wins.
    EXPECT_TRUE(Run<Remote::CreateEntity>(
        "createentity category=Object template=Crate id=box attr=TestIntAttr#7 attr=NoSuchAttr#1 attr=TestIntAttr##9"));
    Util::Array<Ptr<Game::Entity>> made = WithId("box");
    // ASSERT, because made[0] is read next and an empty array has no such element.
    ASSERT_EQ(made.Size(), 1);
    EXPECT_EQ(made[0]->GetInt(intAttr), 9);
    const int entitiesBefore = Managers::EntityManager::Instance()->GetEntities().Size();

    // The id already exists, so this has to be an update: the entity count stays the same, and the
    // entity held in made since the first command now reads 3.
    EXPECT_TRUE(Run<Remote::CreateEntity>("createentity category=Object template=Crate id=box attr=TestIntAttr#3"));
    EXPECT_EQ(Managers::EntityManager::Instance()->GetEntities().Size(), entitiesBefore);
    EXPECT_EQ(made[0]->GetInt(intAttr), 3);

    EXPECT_TRUE(Run<Remote::DeleteEntity>("deleteentity id=box"));
    // The lookup follows a server frame, so the test does not demand that the entity is gone as
    // soon as the command returns.
    Game::Server::Instance()->OnFrame();
    EXPECT_TRUE(WithId("box").IsEmpty());
    // Deleting an id that has no live entity is no error, so a tool may send the command twice.
    EXPECT_TRUE(Run<Remote::DeleteEntity>("deleteentity id=box"));
    EXPECT_TRUE(Run<Remote::CutsceneControl>("cutscenecontrol id=box cmd=play"));
}

// the rows of deleted entities stay in the category; the lookup once took the first one and ended the program
TEST_F(RemoteCommandsTest, CreatingAndDeletingOneIdAgainAndAgainFindsTheLiveEntity)
{
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    static const Attr::IntAttrId intAttr("TestIntAttr");
    // Each round leaves another deleted "box" behind: in round 0 there is none, and by round 2
    // there are two that the lookup has to pass over.
    for (int round = 0; round < 3; round++)
    {
        nString create;
        create.Format("createentity category=Object template=Crate id=box attr=TestIntAttr#%d", round);
        ASSERT_TRUE(Run<Remote::CreateEntity>(create.Get())) << "round " << round;
        Util::Array<Ptr<Game::Entity>> made = WithId("box");
        ASSERT_EQ(made.Size(), 1) << "round " << round;
        EXPECT_EQ(made[0]->GetInt(intAttr), round);
        // 40 is none of the round values 0 to 2, so reading it through made[0] proves that the
        // command reached the live entity and not the row of a deleted one. It also makes the
        // value differ from what the next round's new entity must show.
        ASSERT_TRUE(Run<Remote::CreateEntity>("createentity category=Object template=Crate id=box attr=TestIntAttr#40"));
        EXPECT_EQ(made[0]->GetInt(intAttr), 40) << "the live entity is updated in round " << round;
        ASSERT_TRUE(Run<Remote::DeleteEntity>("deleteentity id=box"));
        Game::Server::Instance()->OnFrame();
        EXPECT_TRUE(WithId("box").IsEmpty()) << "round " << round;
    }
    // One more creation after the last deletion, this time without an attribute.
    ASSERT_TRUE(Run<Remote::CreateEntity>("createentity category=Object template=Crate id=box"));
    EXPECT_EQ(WithId("box").Size(), 1);
}
} // namespace
