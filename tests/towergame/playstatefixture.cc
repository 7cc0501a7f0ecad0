//------------------------------------------------------------------------------
//  tests/towergame/playstatefixture.cc
//------------------------------------------------------------------------------
#include "playstatefixture.h"
#include "attrids/coreattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "gamecategories.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nd3d9server.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsserver.h"
#include "properties/towersettransform.h"
#include "towerhud.h"
#include "ui/element.h"

#include <chrono>
#include <unistd.h>

namespace Properties
{
FrameworkImplementClass(Properties::MoveProbe, Game::Property);

// Both message ids have to be accepted here, since HandleMessage can only journal what the
// entity's dispatcher passes on to this property. The base call adds whatever the base property
// accepts.
void
MoveProbe::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::CameraOrbit::Id);
    this->AcceptMessage(Message::MoveDirection::Id);
    Game::Property::SetupAcceptedMessages();
}

// The two probed messages end here and are not passed to the base class; anything else goes on to
// it. Values are printed with %g, so an orbit of 0.5 and 0 is journaled as "0.5 0", without
// trailing zeros. Expected strings in tests must use that form.
void
MoveProbe::HandleMessage(Message::Msg* msg)
{
    nString text;
    if (msg->CheckId(Message::CameraOrbit::Id))
    {
        Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
        text.Format("%g %g", orbit->GetHorizontal(), orbit->GetVertical());
        Foundation::CallLog::Record("Probe.CameraOrbit", text);
    }
    else if (msg->CheckId(Message::MoveDirection::Id))
    {
        Message::MoveDirection* move = static_cast<Message::MoveDirection*>(msg);
        const vector3& d = move->GetDirection();
        text.Format("%g %g %g %g", d.x, d.y, d.z, move->GetMaxMovement());
        Foundation::CallLog::Record("Probe.MoveDirection", text);
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}
} // namespace Properties

FrameworkImplementClass(TestLevelState, Application::GameStateHandler);

// Only the first enter reaches the base class. Coming back from a play state finds loaded set and
// does nothing, so entities made in the meantime are still there. The setup mode and level name
// must be set before the base call, which does the loading with them.
void
TestLevelState::OnStateEnter(const nString& prevState)
{
    if (!this->loaded)
    {
        this->SetSetupMode(NewGame);
        this->SetLevelName("startscreen_level");
        Application::GameStateHandler::OnStateEnter(prevState);
        this->loaded = true;
    }
}

// Leaving for a state other than "Exit" skips the base class and so keeps the world for the play
// state that follows. Clearing loaded lets a later enter load the level again, and makes a second
// "Exit" do nothing.
void
TestLevelState::OnStateLeave(const nString& nextState)
{
    if (this->loaded && (nextState == "Exit"))
    {
        Application::GameStateHandler::OnStateLeave(nextState);
        this->loaded = false;
    }
}

// The order matters: the tables, categories and blueprints are only collected in world, so they
// must be complete before WriteWorld, and the world must be written before OpenGame. MoveProbe is
// registered first because the FreeCamera blueprint refers to it by its class name alone.
void
PlayStateTest::SetUp()
{
    MenuTest::SetUp();
    Properties::MoveProbe::RegisterWithFactory();
    // Text cells carry their own single quotes inside the string, while number cells have none. A
    // new row has to follow the same form.
    this->world.staticTables.push_back({ "_Attributes",
                                         { { "AttrName", "TEXT" }, { "AttrType", "TEXT" },
                                           { "AttrReadWrite", "INTEGER" }, { "AttrDynamic", "INTEGER" } },
                                         { { "'Pickable'", "'string'", "1", "1" } } });
    GameCategories::Add(this->world, "Tower", { "Tower" });
    GameCategories::Add(this->world, "Tornlober", { "Esmeralda" });
    GameCategories::Add(this->world, "DestroyedTower", { "DestroyedTower" });
    GameCategories::Add(this->world, "Projectile", { "Projectile", "Smoke", "Flak" });
    GameCategories::Add(this->world, "Simpler", {});
    GameCategories::Add(this->world, "AntiProjectile", {});
    GameCategories::Add(this->world, "FreeCamera", {});
    this->world.blueprints.push_back(
        { "Tower", "Entity", { "TowerProperty", "TowerInputProperty" } });
    this->world.blueprints.push_back({ "Tornlober", "Entity", { "TornloberProperty" } });
    this->world.blueprints.push_back({ "DestroyedTower", "Entity", { "DestroyedTowerProperty" } });
    this->world.blueprints.push_back({ "Projectile", "Entity", {} });
    this->world.blueprints.push_back({ "Simpler", "Entity", {} });
    this->world.blueprints.push_back({ "AntiProjectile", "Entity", {} });
    // The probe sits beside the camera property on the same entity, so orbit and move messages
    // sent to that entity also end up in the call log.
    this->world.blueprints.push_back({ "FreeCamera", "Entity", { "SpectateCameraProperty", "MoveProbe" } });
    this->WriteWorld();
    this->OpenGame();
    TestLevelState* level = TestLevelState::Create();
    level->SetName("TestLevel");
    // The handler needs its name before it is added, because SetState finds it by that name.
    // Entering it loads the level, and the HUD is opened on top of that.
    this->app->AddStateHandler(level);
    this->app->SetState("TestLevel");
    TowerHud::Instance()->Open();

    this->client = GameClient::Instance();
    // Listen reports the port it got through the pointer, so no fixed port is needed. Client and
    // host share this thread: Connect comes first and leaves a pending connection, which Accept
    // then picks up. One connection is enough, so the listener is closed afterwards.
    int port = 0;
    const int listener = MatchPeer::Listen(&port);
    ASSERT_GE(listener, 0);
    this->host = std::make_unique<MatchPeer>();
    ASSERT_TRUE(this->client->Connect("127.0.0.1", port));
    ASSERT_TRUE(this->host->Accept(listener));
    ::close(listener);
    NetMessage::TeamAssignment team;
    team.teamIndex = 1;
    team.teamSize = 1;
    team.numTeams = 2;
    this->host->Send(team);
    // The assignment arrives through the socket, so the client is polled every millisecond until
    // it knows its team. The limit of 20 seconds uses the steady clock, because engine time stands
    // still here. On a timeout the assertion below stops the setup.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((this->client->GetOwnTeamIndex() != 1) && (std::chrono::steady_clock::now() < deadline))
    {
        usleep(1000);
        this->client->ProcessMessages();
    }
    ASSERT_EQ(this->client->GetOwnTeamIndex(), 1);
    // The result is dropped on purpose: the call empties the graphics log, so a test's first
    // CursorMoves does not include moves made during setup.
    CursorMoves();
}

// This also runs when an assertion ended SetUp early, hence the checks on app and client. The play
// state is left first, while the HUD, the client and the host still exist; the client then leaves
// the match before the host goes away, and the base fixture comes last.
void
PlayStateTest::TearDown()
{
    if (this->app && this->app->IsOpen())
    {
        this->app->SetState("TestLevel");
        SetGameWindowFocus(false);
        TowerHud::Instance()->Close();
        TowerHud::Instance()->ClosePunkOutput();
    }
    if (this->client)
    {
        this->client->LeaveMatch();
        this->client->ProcessMessages();
        this->client->Reset();
    }
    this->host.reset();
    MenuTest::TearDown();
}

void
PlayStateTest::Enter(const char* state) const
{
    this->app->SetState(state);
}

// The handler is called directly, not through the application, so a returned state name is only
// reported. A test that wants the switch has to call Enter itself.
std::string
PlayStateTest::StateFrame() const
{
    return this->app->GetCurrentStateHandler()->OnFrame().Get();
}

// The name is built from team and index, so index 3 on team 1 gives "1:3", and it is set before
// attaching so that it is known by then. The transform is given twice: as a message for the
// tower's properties and directly on the entity.
Game::Entity*
PlayStateTest::MakeTower(int index, const vector3& position) const
{
    Game::Entity* tower =
        Managers::FactoryManager::Instance()->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
    nString name;
    name.Format("%d:%d", this->client->GetOwnTeamIndex(), index);
    tower->SetString(Attr::Name, name);
    Managers::EntityManager::Instance()->AttachEntity(tower);
    matrix44 at;
    at.SetPosition(position);
    Ptr<Message::TowerSetTransform> place = Message::TowerSetTransform::Create();
    place->SetTransform(at);
    tower->GetDispatcher()->HandleMessage(place);
    tower->SetTransform(at, true);
    return tower;
}

void
PlayStateTest::Hold(Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::KeyDown);
    event.SetKey(key);
    Input2::InputServer::Instance()->PutEvent(event);
}

void
PlayStateTest::Release(Input2::Key::Code key)
{
    Input2::InputEvent event;
    event.SetType(Input2::InputEvent::KeyUp);
    event.SetKey(key);
    Input2::InputServer::Instance()->PutEvent(event);
}

// Reads until the host returns an empty record, so a second call reports only what came in since.
// Each record is expected to start with a NetMessageHeader, of which just the type is kept.
std::vector<int>
PlayStateTest::Received() const
{
    std::vector<int> types;
    for (std::vector<uint8_t> bytes = this->host->Receive(200); !bytes.empty(); bytes = this->host->Receive(200))
    {
        types.push_back(NetMessage::Read<NetMessageHeader>(bytes.data()).type);
    }
    return types;
}

// Matches calls by their beginning and then clears the whole graphics log, not just the cursor
// lines. A test that also needs other graphics calls must read them before this. The cast relies
// on the game running on the recording device.
std::vector<std::string>
PlayStateTest::CursorMoves()
{
    Gfx::CallLog& calls = static_cast<Gfx::RecordingDevice*>(nD3D9Server::Instance()->GetD3D9Device())->GetLog();
    std::vector<std::string> moves;
    for (const std::string& call : calls.GetLines())
    {
        if (0 == call.rfind("SetCursorPosition", 0))
        {
            moves.push_back(call);
        }
    }
    calls.Clear();
    return moves;
}

// The order is focus distance, focus length, filter size, compose flags. The flags are cast to
// float so that one vector can be compared as a whole.
std::vector<float>
PlayStateTest::DepthOfField()
{
    const PostEffects::PostEffectsServer* postEffects = PostEffects::PostEffectsServer::Instance();
    const PostEffects::DepthOfFieldParams& dof = postEffects->GetDepthOfField();
    return { dof.GetFocusDistance(), dof.GetFocusLength(), dof.GetFilterSize(), (float)postEffects->GetComposeFlags() };
}

// A crosshair element that cannot be found counts as hidden, so false does not prove that the
// element exists.
bool
PlayStateTest::CrosshairVisible()
{
    UI::Element* crosshair = Element("Crosshair");
    return crosshair && crosshair->IsVisible();
}
