//------------------------------------------------------------------------------
//  tests/towergame/clientworld.cc
//------------------------------------------------------------------------------
#include "clientworld.h"

#include "application/statehandler.h"
#include "attrids/coreattrids.h"
#include "foundation/calllog.h"
#include "gamecategories.h"
#include "game/entity.h"
#include "gamestate_menu.h"
#include "input2/inputserver.h"
#include "logwriter.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "properties/projectilephysicsproperty.h"
#include "properties/tornloberproperty.h"
#include "properties/towerproperty.h"
#include "properties/towersettransform.h"
#include "tarnholdapp.h"
#include "towerhud.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace Properties
{
// Sets up a small running game around the match client, feeds the client records and lets a test
// read back what came of them. Messages sent to an entity reach its ClientProbe, which writes most
// kinds to the shared call log, where Calls finds them by prefix. Records enter through Deliver or
// DeliverBytes, and DrainUntil then has the client process them. The client's time is the static
// Now, which stands still until a test assigns it. SetUp builds databases, servers, states and
// client in that order; TearDown ends the match first, while the world it acts on still exists.
FrameworkImplementClass(Properties::ClientProbe, Game::Property);

// One callback is shared by the probes of all entities and outlives a test, so TearDown clears it
// before anything it captured can be used again.
std::function<void()> ClientProbe::OnTowerPlacement;

// Each id accepted here has its own branch in HandleMessage; a new message needs both.
void
ClientProbe::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::GetPhysicsEntity::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    this->AcceptMessage(Message::TowerSetTransform::Id);
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::SetTransform::Id);
    this->AcceptMessage(Message::CameraOrbit::Id);
    this->AcceptMessage(Message::ApplyImpulseAtPos::Id);
    Game::Property::SetupAcceptedMessages();
}

void
ClientProbe::HandleMessage(Message::Msg* msg)
{
    // The common start of the journal texts is built before the message is handled, for example
    // "Tower1 unlocked". It reads the body for every message, so a probe can handle messages only
    // between OnActivate and OnDeactivate.
    nString arg = this->GetEntity()->GetString(Attr::Name);
    arg += this->body->IsLocked() ? " locked" : " unlocked";
    if (msg->CheckId(Message::GetPhysicsEntity::Id))
    {
        // The sender gets the probe's own body, so a lock put on it shows as " locked" in the
        // texts of later messages.
        static_cast<Message::GetPhysicsEntity*>(msg)->SetEntity(this->body);
        Foundation::CallLog::Record("Probe.GetPhysicsEntity", arg);
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        this->visible = static_cast<Message::GfxSetVisible*>(msg)->GetVisible();
        Foundation::CallLog::Record("Probe.GfxSetVisible", arg + (this->visible ? " true" : " false"));
    }
    else if (msg->CheckId(Message::TowerSetTransform::Id))
    {
        Foundation::CallLog::Record("Probe.TowerSetTransform", arg);
        // Calling an empty std::function throws, hence the test. The placement is journaled first,
        // so it stands in the log ahead of any call the callback causes.
        if (OnTowerPlacement)
        {
            OnTowerPlacement();
        }
    }
    else if (msg->CheckId(Message::UpdateTransform::Id))
    {
        const matrix44& m = static_cast<Message::UpdateTransform*>(msg)->GetTransform();
        this->GetEntity()->SetTransform(m, true);
        nString at;
        // The translation is the matrix's fourth row. %g drops trailing zeros, so a position of 1,
        // 2.5, 0 is journaled as " 1 2.5 0", the form a test has to compare with.
        at.Format(" %g %g %g", m.m[3][0], m.m[3][1], m.m[3][2]);
        Foundation::CallLog::Record("Probe.UpdateTransform", arg + at);
    }
    else if (msg->CheckId(Message::SetTransform::Id))
    {
        // Moves the entity as UpdateTransform does but journals nothing; a test sees it only in
        // the entity's transform.
        this->GetEntity()->SetTransform(static_cast<Message::SetTransform*>(msg)->GetTransform(), true);
    }
    else if (msg->CheckId(Message::CameraOrbit::Id))
    {
        Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
        nString angles;
        angles.Format(" %g %g", orbit->GetHorizontal(), orbit->GetVertical());
        Foundation::CallLog::Record("Probe.CameraOrbit", arg + angles);
    }
    else if (msg->CheckId(Message::ApplyImpulseAtPos::Id))
    {
        Message::ApplyImpulseAtPos* impulse = static_cast<Message::ApplyImpulseAtPos*>(msg);
        const vector3& i = impulse->GetImpulse();
        const vector3& p = impulse->GetPosition();
        nString values;
        values.Format(" %g %g %g at %g %g %g%s", i.x, i.y, i.z, p.x, p.y, p.z,
                      impulse->GetMultiplyByMass() ? " by mass" : "");
        Foundation::CallLog::Record("Probe.ApplyImpulseAtPos", arg + values);
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
ClientProbe::OnActivate()
{
    Game::Property::OnActivate();
    this->body = Physics::Entity::Create();
}

void
ClientProbe::OnDeactivate()
{
    this->body = nullptr;
    Game::Property::OnDeactivate();
}
} // namespace Properties

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::LobbyMenu, Tarnhold::GameState_Menu);

void
LobbyMenu::OnStateEnter(const nString& prevState)
{
    // Names the StateHandler base explicitly to pass over GameState_Menu's own version of the
    // step.
    Application::StateHandler::OnStateEnter(prevState);
}

void
LobbyMenu::OnStateLeave(const nString& nextState)
{
    Application::StateHandler::OnStateLeave(nextState);
}

nString
LobbyMenu::OnFrame()
{
    // Gives back the state's own name, the one SetUp assigned with SetName, so a frame names no
    // other state to go to.
    return this->GetName();
}

FrameworkImplementClass(Tarnhold::SwitchTowerOverview, Tarnhold::GameState_SwitchTower);

void
SwitchTowerOverview::OnStateEnter(const nString& prevState)
{
    // As in LobbyMenu, the call goes past the direct base, GameState_SwitchTower, to the plain
    // handler.
    Application::StateHandler::OnStateEnter(prevState);
}

void
SwitchTowerOverview::OnStateLeave(const nString& nextState)
{
    Application::StateHandler::OnStateLeave(nextState);
}

nString
SwitchTowerOverview::OnFrame()
{
    return this->GetName();
}
} // namespace Tarnhold

namespace
{
// Reads Now afresh on each call, so a test moves the client's time just by assigning
// ClientWorld::Now.
double
TestClock()
{
    return ClientWorld::Now;
}
} // namespace

double ClientWorld::Now = 0.0;

void
ClientWorld::SetUp()
{
    WorldFixture::SetUp();
    // The blueprints below refer to the probe by its class name as text, so the factory has to
    // know it before entities are made from them.
    Properties::ClientProbe::RegisterWithFactory();
    // The row's values are written as SQL literals: texts carry their own single quotes, numbers
    // stand bare.
    this->world.staticTables.push_back({ "_Attributes",
                                         { { "AttrName", "TEXT" }, { "AttrType", "TEXT" },
                                           { "AttrReadWrite", "INTEGER" }, { "AttrDynamic", "INTEGER" } },
                                         { { "'Pickable'", "'string'", "1", "1" } } });
    GameCategories::Add(this->world, "Tower", { "Tower" });
    GameCategories::Add(this->world, "Tornlober", { "Esmeralda", "Balthazar" });
    GameCategories::Add(this->world, "Projectile", { "Projectile", "Smoke", "Flak" });
    GameCategories::Add(this->world, "Capsule", { "Capsule" });
    GameCategories::Add(this->world, "DestroyedTower", { "DestroyedTower" });
    GameCategories::Add(this->world, "Simpler", {});
    GameCategories::Add(this->world, "AntiProjectile", {});
    this->world.blueprints.push_back({ "Tower", "Entity", { "TowerProperty", "ClientProbe" } });
    this->world.blueprints.push_back({ "Capsule", "Entity", { "CapsuleProperty", "ClientProbe" } });
    this->world.blueprints.push_back({ "DestroyedTower", "Entity", { "DestroyedTowerProperty", "ClientProbe" } });
    // Simpler and AntiProjectile have no game property, so the probe alone answers for them.
    this->world.blueprints.push_back({ "Simpler", "Entity", { "ClientProbe" } });
    this->world.blueprints.push_back({ "AntiProjectile", "Entity", { "ClientProbe" } });
    this->world.blueprints.push_back({ "Tornlober", "Entity", { "TornloberProperty", "ClientProbe" } });
    this->world.blueprints.push_back({ "Projectile", "Entity", { "ProjectilePhysicsProperty", "ClientProbe" } });
    // Tables, categories and blueprints are collected in this->world up to here; additions belong
    // above this call.
    this->CreateWorld();
    this->OpenManagers();
    this->categoryManager->LoadLevelInstances("L1");

    this->gameServer = Game::Server::Create();
    this->gameServer->Open();
    this->timeSource = Game::GameTimeSource::Create();
    this->inputTimeSource = Game::InputTimeSource::Create();
    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    this->entityManager = Managers::EntityManager::Create();
    this->focusManager = Managers::FocusManager::Create();
    // Both managers are attached before Start, so the server starts with them in place.
    this->gameServer->AttachManager(this->entityManager);
    this->gameServer->AttachManager(this->focusManager);
    this->gameServer->Start();
    this->effects.Enter(this->kernel, this->folder.Path() / "data");

    this->app.reset(new TarnholdApp);
    this->inputServer = Input2::InputServer::Create();
    struct Named { const char* name; Application::StateHandler* handler; };
    for (Named state : { Named{ "GameState_Menu", Tarnhold::LobbyMenu::Create() },
                         Named{ "GameState_SwitchTower", Tarnhold::SwitchTowerOverview::Create() },
                         Named{ "GameState_Deploy", Application::StateHandler::Create() },
                         Named{ "GameState_Battle", Application::StateHandler::Create() } })
    {
        // The handler is named before it is added, because EnterState selects states by these
        // names.
        state.handler->SetName(state.name);
        this->app->AddStateHandler(state.handler);
    }

    // The HUD is a single instance reached through Instance(), so what an earlier test left on it
    // is removed here.
    TowerHud* hud = TowerHud::Instance();
    hud->ClosePunkOutput();
    hud->SetTeleportProgress(0.0f);
    hud->SetTeleportGlowVisible(false);
    // Now goes back to zero before the client is reset and given the clock, so it cannot read a
    // time left by the previous test.
    Now = 0.0;
    this->client = GameClient::Instance();
    this->client->Reset();
    this->client->SetClock(TestClock);
    // Switched on last, which keeps the calls of the set-up steps out of the journal.
    Foundation::CallLog::SetEnabled(true);
}

void
ClientWorld::TearDown()
{
    Properties::ClientProbe::OnTowerPlacement = nullptr;
    this->client->LeaveMatch();
    // Lets the client handle what is still waiting after leaving, while entities, managers and
    // states are there to act on.
    this->client->ProcessMessages();
    this->host.reset();
    this->client->RemoveAllEffects();
    Foundation::CallLog::SetEnabled(false);
    // The focus is given up before the entities go, so the focus manager does not hold on to a
    // removed one.
    this->focusManager->SetFocusEntity(nullptr);
    this->entityManager->RemoveAllEntities();
    this->gameServer->Stop();
    this->gameServer->Close();
    this->focusManager = nullptr;
    this->entityManager = nullptr;
    this->app.reset();
    this->inputServer = nullptr;
    this->effects.Leave();
    this->physicsServer->Close();
    this->physicsServer = nullptr;
    this->timeSource = nullptr;
    this->inputTimeSource = nullptr;
    this->gameServer = nullptr;
    WorldFixture::TearDown();
}

void
ClientWorld::EnterState(const char* name)
{
    // The name must be one of the four SetUp adds.
    this->app->SetState(name);
}

std::vector<std::string>
ClientWorld::Calls(const char* prefix)
{
    std::vector<std::string> calls;
    const Util::Array<nString>& all = Foundation::CallLog::GetCalls();
    for (IndexT i = 0; i < all.Size(); i++)
    {
        std::string call = all[i].Get();
        // rfind with position 0 can match only at the start, so this is a "starts with" test that
        // does not search the rest of the text. The empty default prefix keeps every call, in
        // journal order.
        if (call.rfind(prefix, 0) == 0)
        {
            calls.push_back(call);
        }
    }
    return calls;
}

std::vector<std::string>
ClientWorld::Effects()
{
    std::vector<std::string> effects;
    const Util::Array<Ptr<VFX::Effect>>& active = VFX::VfxServer::Instance()->GetActiveEffects();
    for (IndexT i = 0; i < active.Size(); i++)
    {
        VFX::Effect* effect = active[i];
        // Finished is asked first and wins over playing; an effect that is neither counts as
        // waiting.
        const char* state = effect->IsFinished() ? "finished" : (effect->IsPlaying() ? "playing" : "waiting");
        vector3 p = effect->GetTransform().GetPosition();
        nString text;
        text.Format("%s %s %g %g %g %s", effect->GetRtti()->GetName().Get(), effect->GetName().Get(), p.x, p.y, p.z,
                    state);
        effects.push_back(text.Get());
    }
    return effects;
}

void
ClientWorld::ClearCalls()
{
    Foundation::CallLog::Clear();
}

Game::Entity*
ClientWorld::Entity(const char* name)
{
    return Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(Attr::Name, name), true, false);
}

void
ClientWorld::Deliver(const void* record)
{
    NetMessageHeader header;
    // Copying the header out puts no alignment demand on the record. Its size field must be set
    // and must count the whole record, header included, since that many bytes are read from the
    // record's start.
    std::memcpy(&header, record, sizeof(header));
    const uint8_t* bytes = static_cast<const uint8_t*>(record);
    DeliverBytes(std::vector<uint8_t>(bytes, bytes + header.size));
}

// The length comes from the vector and not from a header, so a test can also pass cut-off or
// malformed records.
void
ClientWorld::DeliverBytes(const std::vector<uint8_t>& bytes)
{
    GameClient::Instance()->ReceiveFromServer(bytes.data(), (int)bytes.size());
}

bool
ClientWorld::DrainUntil(const std::function<bool()>& condition)
{
    // The deadline runs on real time, not on Now, so it passes even while the test's clock stands
    // still.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end)
    {
        // Processing comes before the condition, so the client is drained at least once even if
        // the condition already holds.
        GameClient::Instance()->ProcessMessages();
        if (condition())
        {
            return true;
        }
        // The pause gives other threads, such as the one receiving, time to deliver more.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

matrix44
ClientWorld::At(float x, float y, float z)
{
    matrix44 m;
    m.SetPosition(vector3(x, y, z));
    return m;
}

MatchPeer&
ClientWorld::ConnectToScriptedHost()
{
    int port = 0;
    int listener = MatchPeer::Listen(&port);
    // EXPECT is used because a failing ASSERT returns without a value, which a function returning
    // a reference cannot do.
    EXPECT_GE(listener, 0);
    this->host.reset(new MatchPeer);
    // One thread can do both ends: the connection waits in the listening socket's queue until
    // Accept takes it.
    EXPECT_TRUE(this->client->Connect("127.0.0.1", port));
    EXPECT_TRUE(this->host->Accept(listener));
    ::close(listener);
    // The reference holds until TearDown or another call of this method replaces the host.
    return *this->host;
}

//------------------------------------------------------------------------------
void
ClientWorld::HostOnLoopback()
{
    const char* tmp = std::getenv("TMPDIR");
    // The log folder is chosen before the server starts; without TMPDIR it is /tmp.
    LogWriter::SetDefaultFolder(tmp ? tmp : "/tmp");
    GameServer* server = GameServer::Instance();
    // The port is not fixed here but read back from the host for Connect. A failing ASSERT leaves
    // only this method, so the caller's test runs on without the lobby.
    ASSERT_TRUE(server->StartHost(0, "127.0.0.1"));
    // Set before connecting, so the client already counts as the host when the connection is made.
    this->client->SetHosting(true);
    ASSERT_TRUE(this->client->Connect("127.0.0.1", server->GetHost()->GetPort()));
    this->EnterState("GameState_Menu");
}
