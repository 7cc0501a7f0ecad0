//------------------------------------------------------------------------------
//  tests/framework/managers/entitymanagerfixture.cc
//------------------------------------------------------------------------------
#include "entitymanagerfixture.h"

#include "attr/attributetable.h"
#include "attr/typedattrid.h"
#include "message/entitymessages.h"

namespace EntityWorld
{
// Builds the world in which the entity and focus manager tests run and records what their
// properties are told. A Probe registers for the hooks it was given and writes one entry per call
// to a static journal, so the order of calls across several entities can be compared as one
// string. SetUp and TearDown bring the servers up and down in a fixed order, and the helpers make
// entities, move them, set the time and run a frame.
FrameworkImplementClass(EntityWorld::Probe, Game::Property);
FrameworkImplementClass(EntityWorld::ViewlessCamera, Properties::CameraProperty);

std::string Probe::Journal;

using CB = Game::Entity::CallbackType;

namespace
{
/// a hook value of no callback list: journal entries that never run the action
const CB NoHook = static_cast<CB>(Game::Entity::NumCallbackTypes);
} // namespace

// Writes the entry before running the action, so whatever the action triggers is journaled after
// its cause. With tags a and b the journal reads "a.Begin b.Begin".
void
Probe::Note(const char* call, CB hook)
{
    if (!Journal.empty())
    {
        Journal += ' ';
    }
    Journal += this->tag;
    Journal += '.';
    Journal += call;
    // An empty std::function would throw when called, so a probe without an action stops here.
    if (this->action && hook == this->actionHook)
    {
        this->action();
    }
}

void
Probe::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::NotifyEntityOnRemove::Id);
    this->AcceptMessage(Message::NotifyEntityOnDelete::Id);
    Property::SetupAcceptedMessages();
}

void
Probe::HandleMessage(Message::Msg* msg)
{
    // Whatever is not the remove message is entered as OnDelete. Both pass ConvertToLive as hook,
    // so an action bound to that hook also runs on messages.
    this->Note(msg->CheckId(Message::NotifyEntityOnRemove::Id) ? "OnRemove" : "OnDelete", CB::ConvertToLive);
    Property::HandleMessage(msg);
}

int
Probe::GetActiveEntityPools() const
{
    return this->pools;
}

void
Probe::SetupCallbacks()
{
    // A probe with an empty list registers for nothing and is then heard only through start,
    // deactivation and messages.
    for (CB hook : this->hooks)
    {
        this->GetEntity()->RegisterPropertyCallback(this, hook);
    }
}

void
Probe::OnDeactivate()
{
    // Entered before the base class does its part; with NoHook the action cannot run here.
    this->Note("Deactivate", NoHook);
    Game::Property::OnDeactivate();
}

void
Probe::OnStart()
{
    this->Note("Start", NoHook);
}

void Probe::OnBeginFrame() { this->Note("Begin", CB::BeginFrame); }
void Probe::OnMoveBefore() { this->Note("MoveBefore", CB::MoveBefore); }
void Probe::OnMoveAfter() { this->Note("MoveAfter", CB::MoveAfter); }
void Probe::OnRender() { this->Note("Render", CB::Render); }
void Probe::OnRenderDebug() { this->Note("RenderDebug", CB::RenderDebug); }
void Probe::OnLoseActivity() { this->Note("Lose", CB::LoseActivity); }
void Probe::OnGainActivity() { this->Note("Gain", CB::GainActivity); }
void Probe::OnHeartbeat() { this->Note("Heartbeat", CB::Heartbeat); }
void Probe::OnConvertToLive() { this->Note("ToLive", CB::ConvertToLive); }
void Probe::OnConvertToSleeping() { this->Note("ToSleeping", CB::ConvertToSleeping); }

// Deliberately empty: the base version is not called, so the callbacks it would register are left
// out.
void
ViewlessCamera::SetupCallbacks()
{
}

// Debug rendering and the two pool conversions are left out as well, so a test that needs them has
// to add them.
std::vector<CB>
FrameHooks()
{
    return {CB::BeginFrame, CB::MoveBefore, CB::MoveAfter, CB::Render, CB::LoseActivity, CB::GainActivity};
}

//------------------------------------------------------------------------------
void
EntityManagerFixture::SetUp()
{
    // The journal is static and would otherwise carry entries over from the previous test.
    Probe::Journal.clear();
    this->gameServer = Game::Server::Create();
    this->gameServer->Open();
    this->timeSource = Game::GameTimeSource::Create();
    // A failure leaves SetUp at once, so the physics server is not opened without the materials.
    ASSERT_TRUE(this->materials.Enter());
    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    this->entityManager = Managers::EntityManager::Create();
    this->focusManager = Managers::FocusManager::Create();
    this->gameServer->AttachManager(this->entityManager);
    this->gameServer->AttachManager(this->focusManager);
    this->inputServer = Input2::InputServer::Create();
    this->inputServer->Open();
}

void
EntityManagerFixture::TearDown()
{
    // The focus is given up first, while the entity that may hold it still exists.
    this->focusManager->SetFocusEntity(nullptr);
    // Entities go while managers and physics server are still open, as their properties may still
    // be called during removal.
    this->entityManager->RemoveAllEntities();
    // SetUp opens the server but does not start it, so there is something to stop only if the test
    // started it.
    if (this->gameServer->IsStarted())
    {
        this->gameServer->Stop();
    }
    this->gameServer->Close();
    this->focusManager = nullptr;
    this->entityManager = nullptr;
    this->inputServer->Close();
    this->inputServer = nullptr;
    this->physicsServer->Close();
    this->physicsServer = nullptr;
    this->timeSource = nullptr;
    this->gameServer = nullptr;
    // Left last, since it was entered before the physics server was created.
    this->materials.Leave();
}

Ptr<Probe>
EntityManagerFixture::MakeProbe(char tag, std::vector<CB> hooks, int pools)
{
    Ptr<Probe> probe = Probe::Create();
    probe->tag = tag;
    probe->hooks = std::move(hooks);
    probe->pools = pools;
    return probe;
}

Ptr<Game::Entity>
EntityManagerFixture::MakeEntity(const char* name, std::initializer_list<Game::Property*> props, float x, int pool)
{
    // The ids are static, so they are built on the first call and shared by later ones.
    static const Attr::StringAttrId nameId(nString("Name"));
    static const Attr::StringAttrId idId(nString("Id"));
    static const Attr::StringAttrId uidId(nString("_ID"));
    static const Attr::AttrId guidId(nString("Guid"));
    static const Attr::BoolAttrId inputFocusId(nString("InputFocus"));
    static const Attr::BoolAttrId cameraFocusId(nString("CameraFocus"));
    static const Attr::Matrix44AttrId transformId(nString("Transform"));

    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    table->BeginAddColumns();
    // The typed ids have different classes, and a braced list needs one element type to be
    // deduced; the casts bring them to the common base pointer.
    for (const Attr::AttrId* id : {(const Attr::AttrId*)&nameId, (const Attr::AttrId*)&idId,
             (const Attr::AttrId*)&uidId, &guidId, (const Attr::AttrId*)&inputFocusId,
             (const Attr::AttrId*)&cameraFocusId, (const Attr::AttrId*)&transformId})
    {
        table->AddColumn(*id);
    }
    table->EndAddColumns();
    IndexT row = table->AddRow();
    table->SetString(nameId, row, name);
    // For the name "a" the Id is "a_id" and the _ID is "uid_a", so a lookup that reads the wrong
    // column finds nothing.
    table->SetString(idId, row, nString(name) + nString("_id"));
    table->SetString(uidId, row, nString("uid_") + nString(name));
    table->SetBool(inputFocusId, row, false);
    table->SetBool(cameraFocusId, row, false);
    matrix44 m;
    // Row 3 of the matrix holds the translation, and its first element is x.
    m.m[3][0] = x;
    table->SetMatrix44(transformId, row, m);

    Ptr<Game::Entity> entity = Game::Entity::Create();
    entity->SetCategory("Test");
    entity->SetEntityPool(pool);
    entity->SetAttrTable(table);
    entity->SetAttrTableRowIndex(row);
    // Properties are attached once the attribute row is in place. The entity is returned without
    // being given to the manager; that is left to the test.
    for (Game::Property* prop : props)
    {
        entity->AttachProperty(prop);
    }
    return entity;
}

// Replaces the whole transform, so an earlier rotation or an offset in y and z is lost.
void
EntityManagerFixture::MoveTo(Game::Entity* entity, float x)
{
    matrix44 m;
    m.m[3][0] = x;
    entity->SetTransform(m, true);
}

void
EntityManagerFixture::SetTime(double t)
{
    // Reset first, so the resulting time does not depend on earlier calls.
    this->timeSource->Reset();
    this->timeSource->UpdateTime(t);
}

std::string
EntityManagerFixture::Journaled(const std::function<void()>& fn)
{
    // Drops what was journaled before, so the result holds the entries of this call alone; nesting
    // two calls would lose those of the outer one.
    Probe::Journal.clear();
    fn();
    return Probe::Journal;
}

// Runs the entity manager alone, not the game server's frame. The time does not advance here; use
// SetTime for that.
void
EntityManagerFixture::Frame()
{
    this->entityManager->OnFrame();
}
} // namespace EntityWorld
