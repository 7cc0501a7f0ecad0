//------------------------------------------------------------------------------
//  tests/framework/managers/envquerymanagertest.cc
//
//  What lies under the mouse per collide filter, found in a physics level
//  with spheres on the mouse ray; the picking messages around each mouse-ray
//  test; the game entities in a sphere or a box.
//------------------------------------------------------------------------------
#include "foundation/calllog.h"
#include "game/entity.h"
#include "game/property.h"
#include "game/server.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "kernel/nkernelserver.h"
#include "managers/entitymanager.h"
#include "managers/envquerymanager.h"
#include "message/cameramessages.h"
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "support/materialsfile.h"
#include "input2/inputevent.h"
#include "ui/server.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace EnvQueryTest
{
/// journals the picking messages its entity receives, with the ray of BeginPicking; runs an action on each
class PickingRecorder : public Game::Property
{
    FrameworkDeclareClass(PickingRecorder);

public:
    // Placeholder until NewPicker sets the tag that tells the recorders apart in the call log.
    char tag = '?';
    vector3 rayStart;
    vector3 rayVector;
    // Both actions are optional: an empty function tests false and is skipped.
    std::function<void()> onBegin;
    std::function<void()> onEnd;

    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::BeginPicking::Id);
        this->AcceptMessage(Message::EndPicking::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        // Makes a terminated string of the single character: 'a' becomes "a" and the log entry
        // reads "BeginPicking a".
        const char tagText[2] = { this->tag, 0 };
        // Only two messages are signed up for above, so whatever isn't BeginPicking is taken for
        // EndPicking.
        const bool begin = msg->CheckId(Message::BeginPicking::Id);
        // Logged before the action runs, so anything the action itself logs comes after the
        // message that caused it.
        Foundation::CallLog::Record(begin ? "BeginPicking" : "EndPicking", nString(tagText));
        if (begin)
        {
            // The ray is copied out of the message, so tests can compare it after the frame has
            // begun.
            Message::BeginPicking* beginPicking = static_cast<Message::BeginPicking*>(msg);
            this->rayStart = beginPicking->GetRayStart();
            this->rayVector = beginPicking->GetRayVector();
        }
        // Both alternatives are members of the same type, so the reference binds to one of them
        // without a copy.
        const std::function<void()>& action = begin ? this->onBegin : this->onEnd;
        if (action)
        {
            action();
        }
    }
};
FrameworkImplementClass(EnvQueryTest::PickingRecorder, Game::Property);

/// a window without a resource that covers the screen's left half
class LeftHalfWindow : public UI::Window
{
    FrameworkDeclareClass(LeftHalfWindow);

public:
    // Attaches the window and marks it open without going through the base class, since the
    // resource name the test sets has nothing behind it to load.
    void Open() override
    {
        UI::Server::Instance()->AttachWindow(this);
        this->isOpen = true;
    }
    void Close() override
    {
        // Undoes Open in reverse order: the window counts as closed before it leaves the server.
        // The UI server must still exist at this point.
        this->isOpen = false;
        UI::Server::Instance()->RemoveWindow(this);
    }
    bool Inside(const vector2& mousePos) override
    {
        // Takes relative coordinates and ignores y. The test's mouse at x = 0.25 is inside, x =
        // 0.5 is already outside, and a closed window contains nothing.
        return this->isOpen && (mousePos.x < 0.5f);
    }
    bool HandleInput(const Input2::InputEvent&) override
    {
        // The window consumes no input. The mouse still counts as over the GUI, because that
        // doesn't depend on this result.
        return false;
    }
};
FrameworkImplementClass(EnvQueryTest::LeftHalfWindow, UI::Window);
} // namespace EnvQueryTest

namespace
{
using EnvQueryTest::LeftHalfWindow;
using EnvQueryTest::PickingRecorder;
using Managers::EnvQueryManager;

// Each category is a single bit, so a filter can combine several with a bitwise or.
constexpr uint32_t Pickable = 2;
constexpr uint32_t Character = 4;
constexpr uint32_t Environment = 0x10000;
// For points and normals that come out of the ray test. Values that must be exact, such as the
// defaults after a miss, are compared with 0.0f instead.
constexpr float Tolerance = 1e-3f;

class EnvQueryManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Foundation::CallLog::SetEnabled(true);
        // Comes before the servers, because the graphics server is created through it.
        this->kernel = new nKernelServer;
        this->gfx = static_cast<nGfxServer2*>(this->kernel->New("nd3d9server", "/sys/servers/gfx"));
        ASSERT_TRUE(this->materials.Enter());
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->level = Physics::Level::Create();
        this->physicsServer->SetLevel(this->level);
        this->uiServer = UI::Server::Create();
        this->inputServer = Input2::InputServer::Create();
        this->inputServer->Open();
        // Places the mouse at (0.25, 0.75). The same coordinates go into mouseRay below, so a
        // sphere put on that ray lies under the mouse.
        Input2::InputEvent move;
        move.SetType(Input2::InputEvent::MouseMove);
        move.SetRelMousePos(vector2(0.25f, 0.75f));
        this->inputServer->PutEvent(move);
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        // Attached ahead of the query manager. The helpers below reach it through its Instance
        // when they attach entities.
        this->gameServer->AttachManager(Managers::EntityManager::Create());
        // The member keeps the manager alive after it is detached, which
        // DeactivationDropsTheFilters depends on.
        this->envQuery = EnvQueryManager::Create();
        this->gameServer->AttachManager(this->envQuery);
        // The ray is 50 units long, so a sphere has to lie within that distance to be hit.
        this->mouseRay = this->gfx->ComputeWorldMouseRay(vector2(0.25f, 0.75f), 50.0f);
    }
    void TearDown() override
    {
        // Must come before the game server closes, because the query manager refuses to deactivate
        // while picking entities are registered. A test may have removed some already; removing
        // one again does nothing.
        for (const Ptr<Game::Entity>& entity : this->pickers)
        {
            this->envQuery->RemovePickingEntity(entity);
        }
        this->pickers.Clear();
        // Done while the entity manager is still attached to the game server.
        Managers::EntityManager::Instance()->RemoveAllEntities();
        this->gameServer->Close();
        this->gameServer = nullptr;
        this->envQuery = nullptr;
        // The level is emptied while it is still the physics server's current level.
        this->ClearLevel();
        this->physicsServer->SetLevel(nullptr);
        this->level = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->inputServer->Close();
        this->inputServer = nullptr;
        this->uiServer = nullptr;
        this->materials.Leave();
        // The graphics server was created through the kernel and is held by a raw pointer, so it
        // is released by hand before the kernel is deleted.
        this->gfx->Release();
        delete this->kernel;
        Foundation::CallLog::SetEnabled(false);
    }

    /// a live game entity attached to the entity manager
    Ptr<Game::Entity> NewGameEntity(int pool = Game::Entity::LivePool)
    {
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        // The pool is set before the entity is attached. An entity in the sleeping pool is
        // attached as well, but the queries must not report it.
        entity->SetEntityPool(pool);
        Managers::EntityManager::Instance()->AttachEntity(entity);
        return entity;
    }
    /// the point at a distance along the mouse ray
    vector3 OnMouseRay(float distance) const
    {
        // The ray's direction carries its full length of 50, so it is normalized to make the
        // distance count in world units. A sphere at distance 10 with radius 0.5 is then hit at
        // 9.5.
        vector3 dir = this->mouseRay.direction;
        dir.Normalize();
        return this->mouseRay.start + dir * distance;
    }
    /// the direction of the mouse ray
    vector3 MouseDirection() const
    {
        vector3 dir = this->mouseRay.direction;
        dir.Normalize();
        return dir;
    }
    /// a sphere shape of a category and material at a position, without geometry
    static Ptr<Physics::Shape> MakeSphere(const vector3& pos, uint32_t category, const char* material)
    {
        matrix44 m;
        m.SetPosition(pos);
        Ptr<Physics::Shape> sphere = Physics::Server::Instance()->CreateSphereShape(
            m, Physics::MaterialTable::StringToMaterialType(material), 0.5f, 0);
        // The category bits are what the filters of the query manager select by.
        sphere->SetCategoryBits(category);
        return sphere;
    }
    /// a static sphere of radius 0.5 without entity in the level
    Ptr<Physics::Shape> AddStaticSphere(const vector3& pos, uint32_t category)
    {
        Ptr<Physics::Shape> sphere = MakeSphere(pos, category, "Wood");
        // MakeSphere delivers a shape without geometry, so it is attached before the level
        // receives it.
        sphere->Attach();
        this->level->AttachShape(sphere);
        // Loose shapes belong to no physics entity, so ClearLevel needs this list to take them out
        // again.
        this->statics.Append(sphere);
        return sphere;
    }
    /// a physics entity of coinciding static spheres of radius 0.5 at a position in the level, owned by a
    /// game entity (or none)
    void AddEntitySpheres(const vector3& pos, int numSpheres, uint32_t category, const char* material,
                          const Game::Entity* owner)
    {
        Ptr<Physics::Composite> composite = Physics::Server::Instance()->CreateComposite();
        // Announces the number of shapes, which must equal the AddShape calls up to EndShapes.
        composite->BeginShapes(numSpheres);
        for (int i = 0; i < numSpheres; i++)
        {
            // The shapes sit at the composite's origin; the entity's transform below brings them
            // all to the wanted position.
            composite->AddShape(MakeSphere(vector3(0, 0, 0), category, material));
        }
        composite->EndShapes();
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        entity->SetComposite(composite);
        matrix44 m;
        m.SetPosition(pos);
        entity->SetTransform(m);
        entity->SetCollideCategory(category);
        // The link from a hit back to the game: the physics entity carries the unique id of its
        // game entity, and 0 stands for no owner.
        entity->SetUserData(owner ? (int)owner->GetUniqueId() : 0);
        // Attached last, once composite, transform, category and owner are set.
        this->level->AttachEntity(entity);
    }
    /// a physics entity of one sphere at a distance along the mouse ray
    void AddEntitySphere(float distance, uint32_t category, const char* material, const Game::Entity* owner)
    {
        this->AddEntitySpheres(this->OnMouseRay(distance), 1, category, material, owner);
    }
    /// empty the level
    void ClearLevel()
    {
        // The first entity is taken each time, because removal shrinks the list. The local
        // reference keeps the entity alive while it is being removed.
        while (this->level->GetNumEntities() > 0)
        {
            Ptr<Physics::Entity> entity = this->level->GetEntityAt(0);
            this->level->RemoveEntity(entity);
        }
        // Walks the fixture's own list, which removal from the level doesn't change, and clears it
        // afterwards so that a second call finds nothing to remove.
        for (const Ptr<Physics::Shape>& shape : this->statics)
        {
            this->level->RemoveShape(shape);
        }
        this->statics.Clear();
    }
    /// a picking entity with its recorder
    PickingRecorder* NewPicker(char tag, bool triggered)
    {
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        Ptr<PickingRecorder> recorder = PickingRecorder::Create();
        recorder->tag = tag;
        // The recorder is attached before the entity goes to the manager, which is why
        // NewGameEntity isn't used here.
        entity->AttachProperty(recorder);
        Managers::EntityManager::Instance()->AttachEntity(entity);
        if (triggered)
        {
            // Gaining activity is what makes the entity triggered; picking messages go to
            // triggered entities only.
            entity->OnGainActivity();
        }
        this->envQuery->AddPickingEntity(entity);
        this->pickers.Append(entity);
        // The raw pointer stays valid during the test: the entity owns the recorder and the
        // pickers array holds the entity.
        return recorder;
    }
    void NextFrame()
    {
        // Ends the running frame before the next begins. After this the default filter has a new
        // result and the other filters run their query again when first asked.
        this->envQuery->OnEndFrame();
        this->envQuery->OnBeginFrame();
    }
    /// the game entities sorted by address
    static std::vector<Game::Entity*> Sorted(const Util::Array<Ptr<Game::Entity>>& entities)
    {
        // The volume queries promise no order, so both sides of a comparison are sorted by
        // address.
        std::vector<Game::Entity*> result;
        for (const Ptr<Game::Entity>& entity : entities)
        {
            result.push_back(entity.GetRaw());
        }
        std::sort(result.begin(), result.end());
        return result;
    }

    // Owned by the fixture and deleted at the end of TearDown.
    nKernelServer* kernel = nullptr;
    nGfxServer2* gfx = nullptr;
    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> level;
    Ptr<UI::Server> uiServer;
    Ptr<Input2::InputServer> inputServer;
    Ptr<Game::Server> gameServer;
    Ptr<EnvQueryManager> envQuery;
    Util::Array<Ptr<Physics::Shape>> statics;
    Util::Array<Ptr<Game::Entity>> pickers;
    // Computed for the view set up in SetUp; a test that changes the view must compute it again
    // before placing shapes with OnMouseRay.
    line3 mouseRay;
};

TEST_F(EnvQueryManagerTest, ReportsPointNormalMaterialAndEntityOfTheClosestHit)
{
    Ptr<Game::Entity> near = this->NewGameEntity();
    Ptr<Game::Entity> far = this->NewGameEntity();
    // The farther sphere is added first, so the result can't come from the order of insertion. The
    // near one at 10 is hit at 9.5.
    this->AddEntitySphere(30.0f, Pickable, "Metal", far);
    this->AddEntitySphere(10.0f, Character, "Character", near);
    this->envQuery->OnBeginFrame();

    // The default filter is there without a call to AddFilter.
    uint32_t filter = EnvQueryManager::DefaultFilter;
    EXPECT_TRUE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(this->OnMouseRay(9.5f), Tolerance));
    // the library's normal of a ray hit points along the ray
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(filter).IsEqual(this->MouseDirection(), Tolerance));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), Physics::MaterialTable::StringToMaterialType("Character"));
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), near.GetRaw());
}

TEST_F(EnvQueryManagerTest, EachFilterSeesOnlyItsCollideCategories)
{
    Ptr<Game::Entity> character = this->NewGameEntity();
    // This sphere stands in front of the character. Environment reports it at 4.5, while Character
    // must look through it and report 19.5.
    this->AddStaticSphere(this->OnMouseRay(5.0f), Environment);
    this->AddEntitySphere(20.0f, Character, "Character", character);
    this->envQuery->AddFilter(Environment);
    this->envQuery->AddFilter(Character);
    this->envQuery->AddFilter(Pickable);
    this->envQuery->OnBeginFrame();

    EXPECT_TRUE(this->envQuery->GetMousePos3d(Environment).IsEqual(this->OnMouseRay(4.5f), Tolerance));
    // A static shape has no physics entity, so there is no way from it to a game entity.
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Environment), nullptr);
    EXPECT_TRUE(this->envQuery->GetMousePos3d(Character).IsEqual(this->OnMouseRay(19.5f), Tolerance));
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Character), character.GetRaw());
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(Pickable));
    // These are the values of a filter that has never hit anything: the origin, a normal pointing
    // up, material -1 and no entity.
    EXPECT_TRUE(this->envQuery->GetMousePos3d(Pickable).IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(Pickable).IsEqual(vector3(0, 1, 0), 0.0f));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(Pickable), -1);
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Pickable), nullptr);
}

TEST_F(EnvQueryManagerTest, EvaluatesTheDefaultFilterEachFrameAndOthersOnceOnTheirFirstQuery)
{
    // The sphere is moved between queries, so the reported distance reveals when each ray was
    // actually cast.
    Ptr<Physics::Shape> sphere = this->AddStaticSphere(this->OnMouseRay(10.0f), Environment);
    this->envQuery->AddFilter(Environment);
    this->envQuery->OnBeginFrame();
    auto moveTo = [&](float distance) {
        matrix44 m;
        m.SetPosition(this->OnMouseRay(distance));
        sphere->SetTransform(m);
    };
    // Distance from the ray's start to the reported point: the sphere's distance minus its radius
    // of 0.5.
    auto seenAt = [&](uint32_t filter) { return (this->envQuery->GetMousePos3d(filter) - this->mouseRay.start).Length(); };

    moveTo(20.0f);
    // The sphere is at 20 by now, but the default filter was evaluated when the frame began, with
    // the sphere at 10.
    EXPECT_NEAR(seenAt(EnvQueryManager::DefaultFilter), 9.5f, Tolerance);
    // The first query of this filter casts its ray only now and finds the sphere at 20.
    EXPECT_NEAR(seenAt(Environment), 19.5f, Tolerance);
    moveTo(30.0f);
    // The sphere has moved on to 30, yet the second query in the same frame returns the stored
    // result.
    EXPECT_NEAR(seenAt(Environment), 19.5f, Tolerance);
    this->NextFrame();
    // The new frame evaluated the default filter with the sphere at 30.
    EXPECT_NEAR(seenAt(EnvQueryManager::DefaultFilter), 29.5f, Tolerance);
    moveTo(40.0f);
    // The stored result of the last frame is gone: the first query of this frame sees the sphere
    // at 40, still within the ray's 50 units.
    EXPECT_NEAR(seenAt(Environment), 39.5f, Tolerance);
}


TEST_F(EnvQueryManagerTest, MouseOverGuiHidesTheWorld)
{
    Ptr<Game::Entity> entity = this->NewGameEntity();
    this->AddEntitySphere(5.0f, Pickable, "Pickable", entity);
    // A triggered picker would be logged if a mouse ray were cast, so an empty log shows that the
    // picking step was skipped too.
    this->NewPicker('a', true);
    this->uiServer->Open();
    Ptr<LeftHalfWindow> window = LeftHalfWindow::Create();
    window->SetResource("gui/none");
    window->Open();
    // The UI server gets the mouse move directly; the event in SetUp went to the input server
    // alone.
    Input2::InputEvent move;
    move.SetType(Input2::InputEvent::MouseMove);
    move.SetRelMousePos(vector2(0.25f, 0.75f));
    this->uiServer->HandleInput(move);
    // Without this state the checks below would test an ordinary frame, so the test stops if it
    // isn't reached.
    ASSERT_TRUE(this->uiServer->IsMouseOverGui());
    // Drops what the setup may have logged, so only the frame itself counts.
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();

    uint32_t filter = EnvQueryManager::DefaultFilter;
    // The sphere lies on the ray, yet the world must answer as if nothing were there.
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), -1);
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), nullptr);
    EXPECT_TRUE(Foundation::CallLog::GetCalls().IsEmpty());
    // The window goes first, because its Close detaches it from the UI server.
    window->Close();
    this->uiServer->Close();
}

TEST_F(EnvQueryManagerTest, HitsWithoutALiveGameEntityReportNoEntity)
{
    // One row for each way in which a hit can lack a game entity that may be reported.
    struct Case
    {
        const char* name;
        bool hasPhysicsEntity;
        bool hasGameEntity;
        int pool;
        bool reportsMaterial;
    };
    const Case cases[] = {
        { "static shape", false, false, Game::Entity::LivePool, false },
        { "physics entity of no game entity", true, false, Game::Entity::LivePool, true },
        { "sleeping game entity", true, true, Game::Entity::SleepingPool, true },
    };
    const int metal = Physics::MaterialTable::StringToMaterialType("Metal");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case puts its sphere at the same distance, so the one of the previous case has to
        // go first.
        this->ClearLevel();
        // An empty pointer becomes a null owner, which AddEntitySpheres stores as user data 0.
        Ptr<Game::Entity> owner = c.hasGameEntity ? this->NewGameEntity(c.pool) : Ptr<Game::Entity>();
        if (c.hasPhysicsEntity)
        {
            this->AddEntitySphere(8.0f, Pickable, "Metal", owner.GetRaw());
        }
        else
        {
            this->AddStaticSphere(this->OnMouseRay(8.0f), Pickable);
        }
        this->NextFrame();

        uint32_t filter = EnvQueryManager::DefaultFilter;
        EXPECT_TRUE(this->envQuery->HasMouseIntersection(filter));
        // The hit itself counts in each case: a sphere at 8 is reported at 7.5.
        EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(this->OnMouseRay(7.5f), Tolerance));
        // The material comes with a physics entity. The static sphere is made of wood but still
        // reports -1.
        EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), c.reportsMaterial ? metal : -1);
        // The sleeping entity has a valid id and is attached to the manager, but only live
        // entities are returned.
        EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), nullptr);
    }
}

TEST_F(EnvQueryManagerTest, AnEntityThatIsNoLongerActiveIsNotUnderTheMouse)
{
    Ptr<Game::Entity> entity = this->NewGameEntity();
    this->AddEntitySphere(5.0f, Pickable, "Pickable", entity);
    this->envQuery->OnBeginFrame();
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(EnvQueryManager::DefaultFilter), entity.GetRaw());
    // No new frame begins after this, so the stored hit is unchanged. The null result below shows
    // that the entity is looked up at the time of the query.
    Managers::EntityManager::Instance()->RemoveAllEntities();
    // The local reference keeps the object readable after the manager has dropped it.
    EXPECT_FALSE(entity->IsActive());
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(EnvQueryManager::DefaultFilter), nullptr);
}

TEST_F(EnvQueryManagerTest, AMissKeepsTheNormalOfTheLastHit)
{
    this->AddStaticSphere(this->OnMouseRay(5.0f), Environment);
    this->envQuery->OnBeginFrame();
    // Leaves the ray without a target, so the next frame is a miss after a hit.
    this->ClearLevel();
    this->NextFrame();

    uint32_t filter = EnvQueryManager::DefaultFilter;
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(0, 0, 0), 0.0f));
    // Position and hit flag are reset, but the normal remains. A filter that never hit anything
    // would report (0, 1, 0) here instead.
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(filter).IsEqual(this->MouseDirection(), Tolerance));
}

TEST_F(EnvQueryManagerTest, TriggeredPickingEntitiesGetTheMouseRayAroundThePhysicsQuery)
{
    // The view transform maps world to view space, so a z of -5 places the camera at z = 5 in the
    // world.
    matrix44 view;
    view.SetPosition(vector3(0, 0, -5));
    this->gfx->SetTransform(nGfxServer2::View, view);
    // The ray computed in SetUp belongs to the old view; OnMouseRay has to follow the new one.
    this->mouseRay = this->gfx->ComputeWorldMouseRay(vector2(0.25f, 0.75f), 50.0f);
    PickingRecorder* a = this->NewPicker('a', true);
    this->NewPicker('b', false);
    PickingRecorder* c = this->NewPicker('c', true);
    // a picking shape that exists only between the two messages, as a picking property's does
    a->onBegin = [&]() { this->AddStaticSphere(this->OnMouseRay(12.0f), Pickable); };
    // Together with onBegin this limits the sphere to the time between the messages. Placed at 12,
    // it can be reported at 11.5 only if the query runs in that time.
    a->onEnd = [&]() { this->ClearLevel(); };
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();

    // the two triggered entities in address order, the untriggered one never
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    // Two messages for each of the two triggered pickers. Stops before the entries are indexed.
    ASSERT_EQ(calls.Size(), 4);
    // Picking entities are kept sorted by pointer, and addresses differ from run to run, so the
    // expected order is worked out here.
    nString first = (a->GetEntity() < c->GetEntity()) ? "a" : "c";
    nString second = (first == "a") ? "c" : "a";
    EXPECT_EQ(calls[0], "BeginPicking " + first);
    EXPECT_EQ(calls[1], "BeginPicking " + second);
    EXPECT_EQ(calls[2], "EndPicking " + first);
    EXPECT_EQ(calls[3], "EndPicking " + second);
    // the query ran while the picking shape was there
    EXPECT_TRUE(this->envQuery->GetMousePos3d(EnvQueryManager::DefaultFilter).IsEqual(this->OnMouseRay(11.5f), Tolerance));
    // EndPicking was delivered and its action emptied the level.
    EXPECT_EQ(this->level->GetNumShapes(), 0);

    line3 ray = this->gfx->ComputeWorldMouseRay(vector2(0.25f, 0.75f), 50.0f);
    // Compared exactly: the same mouse position and view must give the very same ray.
    EXPECT_TRUE(a->rayStart.IsEqual(ray.start, 0.0f));
    EXPECT_TRUE(a->rayVector.IsEqual(ray.direction, 0.0f));
    // The vector in the message is not normalized but spans the whole length of the ray.
    EXPECT_NEAR(a->rayVector.Length(), 50.0f, 1e-4f);
    // The start lies close to the camera at z = 5; the tolerance leaves room for its distance from
    // the eye.
    EXPECT_NEAR(a->rayStart.z, 5.0f, 1.0f);
}

TEST_F(EnvQueryManagerTest, RemovedPickingEntitiesGetNoMessages)
{
    this->AddStaticSphere(this->OnMouseRay(5.0f), Environment);
    this->NewPicker('a', true);
    this->envQuery->RemovePickingEntity(this->pickers[0]);
    // Removing an entity a second time does nothing. TearDown relies on this, since the entity
    // stays in the pickers array and is removed once more there.
    this->envQuery->RemovePickingEntity(this->pickers[0]);
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();
    EXPECT_TRUE(Foundation::CallLog::GetCalls().IsEmpty());
    // The ray is cast even when nobody gets a picking message.
    EXPECT_TRUE(this->envQuery->HasMouseIntersection(EnvQueryManager::DefaultFilter));
}

TEST_F(EnvQueryManagerTest, VolumeQueriesReturnLivePickableAndCharacterEntities)
{
    Ptr<Game::Entity> pickable = this->NewGameEntity();
    Ptr<Game::Entity> character = this->NewGameEntity();
    Ptr<Game::Entity> environment = this->NewGameEntity();
    Ptr<Game::Entity> outside = this->NewGameEntity();
    Ptr<Game::Entity> sleeping = this->NewGameEntity(Game::Entity::SleepingPool);
    // three geometries of one entity: it is reported once
    this->AddEntitySpheres(vector3(1, 0, 0), 3, Pickable, "Pickable", pickable);
    this->AddEntitySpheres(vector3(0, 1, 0), 1, Character, "Character", character);
    // Lies within the volumes but has neither of the categories that the volume queries look for.
    this->AddEntitySpheres(vector3(0, 0, 1), 1, Environment, "Wood", environment);
    // Its surface begins at x = 4.5, beyond the sphere of radius 2 and the box at the origin.
    this->AddEntitySpheres(vector3(5, 0, 0), 1, Pickable, "Pickable", outside);
    this->AddEntitySpheres(vector3(0, -1, 0), 1, Pickable, "Pickable", sleeping);
    // A pickable hit without a game entity must be left out and not appear as a null entry.
    this->AddEntitySpheres(vector3(0, 0, -1), 1, Pickable, "Pickable", nullptr);
    std::vector<Game::Entity*> inner = { pickable.GetRaw(), character.GetRaw() };
    std::sort(inner.begin(), inner.end());

    EXPECT_EQ(Sorted(this->envQuery->GetEntitiesInSphere(vector3(0, 0, 0), 2.0f)), inner);
    matrix44 boxTransform;
    // The size is the full edge length, so the faces lie 1.5 from the center. The spheres at
    // distance 1 are touched whatever the turn, while a corner reaches only about 2.1, short of
    // the outside sphere.
    boxTransform.RotateY(0.5f);
    EXPECT_EQ(Sorted(this->envQuery->GetEntitiesInBox(vector3(3, 3, 3), boxTransform)), inner);
    // Only the position changes, the turn stays. The box now encloses the sphere at 5 and no
    // longer reaches the inner ones, which end at x = 1.5.
    boxTransform.SetPosition(vector3(4.5f, 0, 0));
    EXPECT_EQ(Sorted(this->envQuery->GetEntitiesInBox(vector3(3, 3, 3), boxTransform)),
              std::vector<Game::Entity*>{ outside.GetRaw() });
}

TEST_F(EnvQueryManagerTest, MisuseIsFatal)
{
    // The default filter exists from activation on, so adding it counts as a duplicate. Removing
    // or querying a filter that was never added is just as fatal.
    EXPECT_DEATH(this->envQuery->AddFilter(EnvQueryManager::DefaultFilter), "!this->filterMap.Contains\\(filter\\)");
    EXPECT_DEATH(this->envQuery->RemoveFilter(Pickable), "this->filterMap.Contains\\(filter\\)");
    EXPECT_DEATH(this->envQuery->GetMousePos3d(Pickable), "InvalidIndex != keyValuePairIndex");
    this->NewPicker('a', false);
    // Registering an entity twice is an error, although removing it twice is not.
    EXPECT_DEATH(this->envQuery->AddPickingEntity(this->pickers[0]),
        "InvalidIndex == this->pickingEntities.BinarySearchIndex\\(entity\\)");
    // Detaching the manager while a picker is registered is fatal, which is why TearDown removes
    // the pickers first.
    EXPECT_DEATH(this->gameServer->RemoveManager(this->envQuery), "this->pickingEntities.IsEmpty\\(\\)");
}

TEST_F(EnvQueryManagerTest, DeactivationDropsTheFilters)
{
    this->envQuery->AddFilter(Pickable);
    // Detaching deactivates the manager; the fixture's reference keeps it alive for the queries
    // that follow.
    this->gameServer->RemoveManager(this->envQuery);
    EXPECT_FALSE(this->envQuery->HasFilter(Pickable));
    EXPECT_FALSE(this->envQuery->HasFilter(EnvQueryManager::DefaultFilter));
    this->gameServer->AttachManager(this->envQuery);
    // Activation brings back the default filter alone; added filters have to be added again.
    EXPECT_TRUE(this->envQuery->HasFilter(EnvQueryManager::DefaultFilter));
    EXPECT_FALSE(this->envQuery->HasFilter(Pickable));
}
} // namespace
