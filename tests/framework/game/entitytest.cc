//------------------------------------------------------------------------------
//  tests/framework/game/entitytest.cc
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "foundation/factory.h"
#include "game/entityplaces.h"
#include "game/manager.h"
#include "game/server.h"
#include "message/msg.h"
#include "recorders.h"

#include <gtest/gtest.h>

using Game::Entity;
using GameTest::Recorder;
using CB = Game::Entity::CallbackType;

namespace
{
/// a recorder with tag, pools and hooks
Ptr<Recorder>
MakeRecorder(char tag, int pools, std::vector<CB> hooks = {})
{
    // Tag, pools and hooks are plain members that the recorder reads later, in SetupCallbacks and
    // GetActiveEntityPools. They therefore have to be set before the entity is activated.
    Ptr<Recorder> r = Recorder::Create();
    r->tag = tag;
    r->pools = pools;
    r->hooks = std::move(hooks);
    return r;
}

/// an entity of category "Test" with the properties attached
Ptr<Entity>
MakeEntity(std::initializer_list<Recorder*> props, int pool = Entity::LivePool)
{
    Ptr<Entity> e = Entity::Create();
    e->SetCategory("Test");
    // The pool is chosen while the entity is still inactive, so a later OnActivate picks its
    // properties by this pool.
    e->SetEntityPool(pool);
    for (Recorder* p : props)
    {
        // The order of the list matters: activation, messages and saves show up in the journal in
        // the order of attachment.
        e->AttachProperty(p);
    }
    return e;
}

/// the journal entries written by a call
template<class FN> std::string
Journaled(FN fn)
{
    // Entries left by earlier steps, such as an activation outside Journaled, are dropped, so the
    // result holds just what fn caused.
    Recorder::Journal.clear();
    fn();
    return Recorder::Journal;
}

/// send a plain message to the entity, return who got it
std::string
Send(Entity* e)
{
    Ptr<Message::Msg> msg = Message::Msg::Create();
    return Journaled([&] { e->GetDispatcher()->HandleMessage(msg); });
}
} // namespace

// Follows one entity from asleep to live, back to asleep and to its end, with one property for
// each pool and one for both. The journal shows who is activated, set up again or deactivated at
// each step.
TEST(GameEntityTest, PoolsDecideWhichPropertiesAreActive)
{
    Ptr<Recorder> live = MakeRecorder('L', Entity::LivePool, {CB::ConvertToLive});
    Ptr<Recorder> sleep = MakeRecorder('S', Entity::SleepingPool, {CB::ConvertToSleeping});
    Ptr<Recorder> both = MakeRecorder('B', Entity::LivePool | Entity::SleepingPool);
    Ptr<Entity> e = MakeEntity({live, sleep, both}, Entity::SleepingPool);

    // L works in the live pool alone and is passed over. Setup comes before Activate because
    // Recorder::OnActivate writes its entry after Property::OnActivate has returned.
    EXPECT_EQ(Journaled([&] { e->OnActivate(); }), "S.Setup S.Activate B.Setup B.Activate");
    EXPECT_FALSE(live->IsActive());
    EXPECT_EQ(Send(e), "S.Msg B.Msg");

    // the newly active property is activated, loaded and started before the live hooks
    EXPECT_EQ(Journaled([&] { e->ConvertToLive(); }), "L.Setup L.Activate L.Load L.Start L.ToLive");
    EXPECT_EQ(e->GetEntityPool(), Entity::LivePool);
    // S still gets the message although its pools name just SleepingPool: the conversion to live
    // activated L but journaled no S.Deactivate.
    EXPECT_EQ(Send(e), "L.Msg S.Msg B.Msg");

    // S and B get a Setup but no Activate: they were active already, and the conversion just has
    // them register their callbacks anew. The sleeping hook runs after that, on the rebuilt lists.
    EXPECT_EQ(Journaled([&] { e->ConvertToSleeping(); }), "L.Deactivate S.Setup B.Setup S.ToSleeping");
    // L was the one property registered for ConvertToLive. It is inactive now and was not set up
    // again, so the list is empty.
    EXPECT_FALSE(e->HasCallbacks(CB::ConvertToLive));
    EXPECT_EQ(Send(e), "S.Msg B.Msg");

    EXPECT_EQ(Journaled([&] { e->OnDeactivate(); }), "S.Deactivate B.Deactivate");
    EXPECT_TRUE(e->GetProperties().IsEmpty());
    // Deactivation detaches the inactive properties too: L was already off but still belonged to
    // the entity until here.
    EXPECT_FALSE(live->HasEntity());
    EXPECT_EQ(Send(e), "");
}

TEST(GameEntityTest, CallbacksAreKeptOnceAndOnlyFrameListsCount)
{
    // The hook is listed twice and registered a third time below, yet one OnHeartbeat gives one
    // "A.Heartbeat".
    Ptr<Recorder> a = MakeRecorder('A', 3, {CB::Heartbeat, CB::Heartbeat});
    Ptr<Entity> e = MakeEntity({a});
    e->OnActivate();
    e->RegisterPropertyCallback(a, CB::Heartbeat);
    EXPECT_EQ(Journaled([&] { e->OnHeartbeat(); }), "A.Heartbeat");
    EXPECT_TRUE(e->HasCallbacks(CB::Heartbeat));
    // A heartbeat registration does not count as a frame callback; the BeginFrame registration
    // below does.
    EXPECT_FALSE(e->HasFrameCallbacks());

    e->RegisterPropertyCallback(a, CB::BeginFrame);
    EXPECT_TRUE(e->HasFrameCallbacks());
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "A.BeginFrame");

    // a sleeping entity runs no heartbeat
    e->ConvertToSleeping();
    // A is active in the sleeping pool too and registers its heartbeat again during the
    // conversion, so the empty journal comes from the entity's pool and not from an empty list.
    EXPECT_EQ(Journaled([&] { e->OnHeartbeat(); }), "");
    e->OnDeactivate();
}

TEST(GameEntityTest, HookThatPutsTheEntityToSleepEndsTheWalk)
{
    // A stays active after the conversion and B does not, which is what shortens the list under
    // the running walk.
    Ptr<Recorder> a = MakeRecorder('A', 3, {CB::BeginFrame});
    Ptr<Recorder> b = MakeRecorder('B', Entity::LivePool, {CB::BeginFrame});
    Ptr<Entity> e = MakeEntity({a, b});
    e->OnActivate();
    // The entity is converted from inside the first call of its own BeginFrame walk.
    a->beginFrameAction = [&] { e->ConvertToSleeping(); };
    // the conversion leaves one entry in the list: the walk stops there
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "A.BeginFrame A.Setup B.Deactivate");
    EXPECT_EQ(e->GetEntityPool(), Entity::SleepingPool);
    // The action has to go before another frame could run it: converting an entity that already
    // sleeps is fatal.
    a->beginFrameAction = nullptr;
    e->OnDeactivate();
}

// Registers for two lists in mixed order, with repeats and with a property that is removed again,
// to show that the lists share neither order nor entries.
TEST(GameEntityTest, EachCallbackListKeepsItsOwnRegistrationOrder)
{
    Ptr<Recorder> a = MakeRecorder('A', 3);
    Ptr<Recorder> b = MakeRecorder('B', 3);
    Ptr<Recorder> c = MakeRecorder('C', 3);
    Ptr<Recorder> d = MakeRecorder('D', 3);
    Ptr<Recorder> x = MakeRecorder('X', 3);
    Ptr<Entity> e = MakeEntity({a, b, c, d, x});
    // registered before activation; the removed property leaves every list
    for (std::pair<Recorder*, CB> reg : std::vector<std::pair<Recorder*, CB>>{{a, CB::Heartbeat}, {x, CB::BeginFrame},
             {b, CB::BeginFrame}, {x, CB::Heartbeat}, {b, CB::Heartbeat}, {a, CB::BeginFrame}, {a, CB::Heartbeat},
             {d, CB::Heartbeat}, {c, CB::BeginFrame}, {d, CB::BeginFrame}, {c, CB::Heartbeat}, {b, CB::BeginFrame}})
    {
        // BeginFrame receives X B A C D B and Heartbeat receives A X B A D C. A repeat keeps its
        // first position, so without X the lists are B A C D and A B D C.
        e->RegisterPropertyCallback(reg.first, reg.second);
    }
    // Removal has to come before OnActivate, since RemoveProperty stops on an active entity.
    e->RemoveProperty(x);
    // The recorders have no hooks of their own, so the calls seen below come from the
    // registrations made before activation, which activation must keep.
    e->OnActivate();
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "B.BeginFrame A.BeginFrame C.BeginFrame D.BeginFrame");
    EXPECT_EQ(Journaled([&] { e->OnHeartbeat(); }), "A.Heartbeat B.Heartbeat D.Heartbeat C.Heartbeat");
    e->OnDeactivate();
}

// Changes the callback list from inside a walk in two ways, by adding an entry and by rebuilding
// the list with fewer, and checks which properties the same walk still calls.
TEST(GameEntityTest, WalkCallsOnlyTheStartingEntriesAndGoesOnAtItsPositionInAChangedList)
{
    Ptr<Recorder> a = MakeRecorder('A', 3, {CB::BeginFrame});
    Ptr<Recorder> b = MakeRecorder('B', Entity::LivePool, {CB::BeginFrame});
    Ptr<Recorder> c = MakeRecorder('C', 3, {CB::BeginFrame});
    Ptr<Recorder> d = MakeRecorder('D', 3);
    Ptr<Entity> e = MakeEntity({a, b, c, d});
    e->OnActivate();
    // a property registered during the walk is called from the next walk on
    a->beginFrameAction = [&] { e->RegisterPropertyCallback(d, CB::BeginFrame); };
    // The walk started with three entries, so D, added as the fourth during A's call, has to wait.
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "A.BeginFrame B.BeginFrame C.BeginFrame");
    // A's action registers D once more in this walk; the repeat adds no second entry, so D is
    // called once.
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "A.BeginFrame B.BeginFrame C.BeginFrame D.BeginFrame");
    // the conversion rebuilds the list as A C: the walk's second call goes to C
    a->beginFrameAction = [&] { e->ConvertToSleeping(); };
    // The list was A B C D. B is deactivated, and D, whose registration came from the action and
    // not from its hooks, is set up without returning to the list. Position 1 now holds C and
    // nothing follows it, so the walk ends there.
    EXPECT_EQ(Journaled([&] { e->OnBeginFrame(); }), "A.BeginFrame A.Setup B.Deactivate C.Setup D.Setup C.BeginFrame");
    a->beginFrameAction = nullptr;
    e->OnDeactivate();
}

TEST(GameEntityTest, StartLoadsFirstOnceAndSkipsInactiveProperties)
{
    Ptr<Recorder> a = MakeRecorder('A', Entity::LivePool);
    Ptr<Recorder> z = MakeRecorder('Z', Entity::SleepingPool);
    Ptr<Entity> e = MakeEntity({a, z});
    e->OnActivate();
    // Z works in the sleeping pool alone and the entity is live, so Z is neither loaded nor
    // started, nor saved further down.
    EXPECT_EQ(Journaled([&] { e->OnStart(); }), "A.Load A.Start");
    // The first start has already loaded the entity, so the second goes straight to Start.
    EXPECT_EQ(Journaled([&] { e->OnStart(); }), "A.Start");
    EXPECT_EQ(Journaled([&] { e->OnSave(); }), "A.Save");
    e->OnDeactivate();
}

TEST(GameEntityTest, FindsPropertiesByClassAndCountsIds)
{
    // The entity is live, so this property stays inactive after OnActivate, while the SubRecorder
    // keeps the default pools and becomes active.
    Ptr<Recorder> plain = MakeRecorder('P', Entity::SleepingPool);
    Ptr<Recorder> sub = GameTest::SubRecorder::Create();
    Ptr<Entity> e = MakeEntity({plain, sub});
    Ptr<Entity> next = Entity::Create();
    // Ids are handed out consecutively, so no other entity may be created between these two.
    EXPECT_EQ(next->GetUniqueId(), e->GetUniqueId() + 1);
    EXPECT_GE(e->GetUniqueId(), 1u);

    // A search by a base class returns the first attached property derived from it, here P; the
    // search for SubRecorder below passes P over.
    EXPECT_EQ(e->FindProperty(Game::Property::RTTI), plain.get());
    EXPECT_EQ(e->FindProperty(GameTest::SubRecorder::RTTI), sub.get());
    EXPECT_EQ(e->FindProperty(Message::Dispatcher::RTTI), nullptr);
    e->OnActivate();
    // The first property that matches Recorder is P, which is inactive. The SubRecorder behind it
    // is active and also a Recorder, but it does not change the answer.
    EXPECT_FALSE(e->HasActiveProperty(Recorder::RTTI));
    EXPECT_TRUE(e->HasActiveProperty(GameTest::SubRecorder::RTTI));
    e->OnDeactivate();
}

// Binds an entity to a table row and follows the transform and trigger radius from the row into
// the entity on activation, and back into the row on OnSave.
TEST(GameEntityTest, RowIsBoundWhileActiveAndTransformIsCached)
{
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    table->AddColumn(Attr::Transform);
    table->AddColumn(Attr::EntityTriggerRadius);
    const IndexT row = table->AddRow();
    matrix44 stored;
    stored.Translate(vector3(1.0f, 2.0f, 3.0f));
    // The row is filled before the entity is activated, because activation reads transform and
    // radius from it.
    table->SetMatrix44(Attr::Transform, row, stored);
    table->SetFloat(Attr::EntityTriggerRadius, row, 7.5f);

    Ptr<Entity> e = MakeEntity({});
    e->SetAttrTable(table);
    e->SetAttrTableRowIndex(row);
    e->SetExcludeNewRowFromSave(true);
    e->OnActivate();
    // While the entity is active the row's user data points back to it; OnDeactivate has to clear
    // this pointer, as checked at the end.
    EXPECT_EQ(table->GetRowUserData(row), e.get());
    EXPECT_TRUE(e->GetTransform() == stored);
    EXPECT_FLOAT_EQ(e->GetTriggerRadius(), 7.5f);
    // Activation also fills the entity's place: y is 2 from the stored translation (1, 2, 3), and
    // the radius is 7.5.
    const Game::EntityPlaces::Place& place = Game::EntityPlaces::Table()[e->GetPlaceSlot()];
    EXPECT_EQ(place.y, 2.0f);
    EXPECT_EQ(place.triggerRadius, 7.5f);
    EXPECT_FLOAT_EQ(e->GetAttr(Attr::EntityTriggerRadius).GetFloat(), 7.5f);

    // the cache is written back only on save
    matrix44 moved;
    moved.Translate(vector3(4.0f, 5.0f, 6.0f));
    e->SetTransform(moved, false);
    e->SetTriggerRadius(2.0f);
    // The row still holds the old matrix although the entity has moved to (4, 5, 6); code that
    // reads the table directly sees the move after OnSave.
    EXPECT_TRUE(table->GetMatrix44(Attr::Transform, row) == stored);
    e->OnSave();
    EXPECT_TRUE(table->GetMatrix44(Attr::Transform, row) == moved);
    EXPECT_FLOAT_EQ(table->GetFloat(Attr::EntityTriggerRadius, row), 2.0f);
    EXPECT_FALSE(table->IsRowNew(row));

    e->SetAttr(Attr::Attribute(Attr::EntityTriggerRadius, 3.0f));
    EXPECT_FLOAT_EQ(e->GetFloat(Attr::EntityTriggerRadius), 3.0f);

    e->OnDeactivate();
    // The test's own Ptr keeps the table alive, so the row can still be inspected after the entity
    // has let go of it.
    EXPECT_EQ(table->GetRowUserData(row), nullptr);
    EXPECT_EQ(e->GetAttrTable(), nullptr);
    EXPECT_EQ(e->GetAttrTableRowIndex(), -1);
    EXPECT_FALSE(e->HasAttr(Attr::Transform));
}

// The entities are neither activated nor given a table, so the values in the places come straight
// from the setters.
TEST(GameEntityTest, PlaceFollowsPositionTriggerRadiusAndPoolAndIsReusedAfterDestruction)
{
    Game::EntityPlaces& places = Game::EntityPlaces::Table();
    Ptr<Entity> e = MakeEntity({});
    Ptr<Entity> other = MakeEntity({});
    EXPECT_NE(e->GetPlaceSlot(), other->GetPlaceSlot());
    matrix44 m;
    m.Translate(vector3(1.0f, 2.0f, 3.0f));
    e->SetTransform(m, false);
    e->SetTriggerRadius(4.0f);
    e->SetEntityPool(Entity::SleepingPool);
    // The slot is copied because the entity can no longer be asked for it once it is destroyed.
    const IndexT slot = e->GetPlaceSlot();
    EXPECT_EQ(places[slot].x, 1.0f);
    EXPECT_EQ(places[slot].y, 2.0f);
    EXPECT_EQ(places[slot].z, 3.0f);
    EXPECT_EQ(places[slot].triggerRadius, 4.0f);
    EXPECT_EQ(places[slot].entityPool, Entity::SleepingPool);

    // the next entity takes the freed slot and writes its own place there
    e = nullptr;
    Ptr<Entity> next = Entity::Create();
    // The other entity still holds its own slot. The values 1, 4 and SleepingPool left by the
    // first entity must have been replaced by the new entity's defaults.
    EXPECT_EQ(next->GetPlaceSlot(), slot);
    EXPECT_EQ(places[slot].x, 0.0f);
    EXPECT_EQ(places[slot].triggerRadius, 0.0f);
    EXPECT_EQ(places[slot].entityPool, Entity::LivePool);
}

// The misuses happen in child processes, so the entities here keep their state from one case to
// the next, apart from the OnActivate call in the middle.
TEST(GameEntityDeathTest, MisuseIsFatal)
{
    Ptr<Recorder> a = MakeRecorder('A', 3);
    Ptr<Entity> e = MakeEntity({a});
    Ptr<Entity> other = MakeEntity({});
    // The recorder already belongs to the first entity, and a property can have just one.
    EXPECT_DEATH(other->AttachProperty(a), "!this->HasEntity\\(\\)");
    EXPECT_DEATH(other->RemoveProperty(a), "Entity::RemoveProperty: Property '.*' does not exist on entity!");
    EXPECT_DEATH(Entity::Create()->OnActivate(), "this->category.IsValid\\(\\)");
    e->OnActivate();
    // Both calls run in the child: the first conversion succeeds and the second is fatal. The
    // entity in this process stays live, which the ConvertToLive case below relies on.
    EXPECT_DEATH(e->ConvertToSleeping(); e->ConvertToSleeping(),
        "Entity::ConvertToSleeping: Entity already in SleepingPool\\.");
    EXPECT_DEATH(e->ConvertToLive(), "Entity::ConvertToLive: Entity already in Livepool\\.");
    EXPECT_DEATH(e->AttachProperty(MakeRecorder('B', 3)), "!this->IsActive\\(\\)");
    EXPECT_DEATH(e->RemoveProperty(a), "!this->IsActive\\(\\)");
    e->OnDeactivate();
}

TEST(GamePropertyDeathTest, BaseHooksNameThemselves)
{
    struct HookCase { void (Game::Property::*hook)(); const char* name; };
    const HookCase cases[] = {
        {&Game::Property::OnBeginFrame, "OnBeginFrame"}, {&Game::Property::OnMoveBefore, "OnMoveBefore"},
        {&Game::Property::OnMoveAfter, "OnMoveAfter"}, {&Game::Property::OnRender, "OnRender"},
        {&Game::Property::OnRenderDebug, "OnRenderDebug"}, {&Game::Property::OnLoseActivity, "OnLoseActivity"},
        {&Game::Property::OnGainActivity, "OnGainActivity"}, {&Game::Property::OnConvertToLive, "OnConvertToLive"},
        {&Game::Property::OnConvertToSleeping, "OnConvertToSleeping"}, {&Game::Property::OnHeartbeat, "OnHeartbeat"},
    };
    Ptr<Game::Property> prop = Game::Property::Create();
    for (const HookCase& c : cases)
    {
        // Parentheses and question mark are escaped, as the text is matched as a regular
        // expression.
        const std::string text = std::string("Property::") + c.name + "\\(\\) called \\(callback setup error\\?\\)";
        // A call through a member pointer is still virtual. The object is a plain Property, so the
        // base version of each hook runs.
        EXPECT_DEATH((prop.get()->*c.hook)(), text) << c.name;
    }
    EXPECT_EQ(prop->GetActiveEntityPools(), Entity::LivePool | Entity::SleepingPool);
    EXPECT_DEATH(prop->OnDeactivate(), "this->IsActive\\(\\)");
}

TEST(GamePropertyDeathTest, RegisteredHookWithoutOverrideStopsInTheFrame)
{
    // Recorder has no OnMoveAfter of its own, so the registration leads to the base hook.
    // Registering and activating succeed; the stop comes with the first OnMoveAfter walk.
    Ptr<Recorder> a = MakeRecorder('A', 3, {CB::MoveAfter});
    Ptr<Entity> e = MakeEntity({a});
    e->OnActivate();
    EXPECT_DEATH(e->OnMoveAfter(), "Property::OnMoveAfter\\(\\) called \\(callback setup error\\?\\)");
    e->OnDeactivate();
}

TEST(GameCoreRecordTest, RecordsHaveTheirParentsAndNoFactoryEntry)
{
    struct RecordCase { const Foundation::Rtti* rtti; const char* name; const Foundation::Rtti* parent; };
    const RecordCase cases[] = {
        {&Game::Entity::RTTI, "Game::Entity", &Foundation::RefCounted::RTTI},
        {&Game::Server::RTTI, "Game::Server", &Foundation::RefCounted::RTTI},
        {&Game::Property::RTTI, "Game::Property", &Message::Port::RTTI},
        {&Game::Manager::RTTI, "Game::Manager", &Message::Port::RTTI},
    };
    for (const RecordCase& c : cases)
    {
        EXPECT_STREQ(c.rtti->GetName().Get(), c.name);
        // Parents are compared by address, so each class must have a single Rtti object.
        EXPECT_EQ(c.rtti->GetParent(), c.parent) << c.name;
        // These classes can be made with their own Create, as the tests above do with Entity, but
        // not by name through the factory.
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(c.name)) << c.name;
    }
}
