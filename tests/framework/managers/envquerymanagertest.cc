//------------------------------------------------------------------------------
//  tests/framework/managers/envquerymanagertest.cc
//
//  What lies under the mouse per collide filter, answered from scripted
//  physics contacts; the picking messages around each mouse-ray test; the
//  game entities in a sphere or a box.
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
#include "physics/entity.h"
#include "physics/server.h"
#include "ui/server.h"

#include <gtest/gtest.h>

namespace EnvQueryTest
{
/// journals the picking messages its entity receives, with the ray of BeginPicking and the
/// number of physics mouse queries made before each message
class PickingRecorder : public Game::Property
{
    FrameworkDeclareClass(PickingRecorder);

public:
    char tag = '?';
    vector3 rayStart;
    vector3 rayVector;
    int queriesAtBegin = -1;
    int queriesAtEnd = -1;

    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::BeginPicking::Id);
        this->AcceptMessage(Message::EndPicking::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        const char tagText[2] = { this->tag, 0 };
        Foundation::CallLog::Record(msg->CheckId(Message::BeginPicking::Id) ? "BeginPicking" : "EndPicking",
            nString(tagText));
        int numQueries = Physics::Server::Instance()->GetNumMouseQueries();
        if (msg->CheckId(Message::BeginPicking::Id))
        {
            Message::BeginPicking* begin = static_cast<Message::BeginPicking*>(msg);
            this->rayStart = begin->GetRayStart();
            this->rayVector = begin->GetRayVector();
            this->queriesAtBegin = numQueries;
        }
        else
        {
            this->queriesAtEnd = numQueries;
        }
    }
};
FrameworkImplementClass(EnvQueryTest::PickingRecorder, Game::Property);
} // namespace EnvQueryTest

namespace
{
using EnvQueryTest::PickingRecorder;
using Managers::EnvQueryManager;

constexpr uint32_t Pickable = 2;
constexpr uint32_t Character = 4;
constexpr uint32_t Environment = 0x10000;

class EnvQueryManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Foundation::CallLog::SetEnabled(true);
        this->kernel = new nKernelServer;
        this->gfx = static_cast<nGfxServer2*>(this->kernel->New("nd3d9server", "/sys/servers/gfx"));
        this->physicsServer = Physics::Server::Create();
        this->uiServer = UI::Server::Create();
        this->inputServer = Input2::InputServer::Create();
        this->inputServer->SetMousePosition(vector2(0.25f, 0.75f));
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->gameServer->AttachManager(Managers::EntityManager::Create());
        this->envQuery = EnvQueryManager::Create();
        this->gameServer->AttachManager(this->envQuery);
    }
    void TearDown() override
    {
        for (const Ptr<Game::Entity>& entity : this->pickers)
        {
            this->envQuery->RemovePickingEntity(entity);
        }
        this->pickers.Clear();
        Managers::EntityManager::Instance()->RemoveAllEntities();
        this->gameServer->Close();
        this->gameServer = nullptr;
        this->envQuery = nullptr;
        for (const Ptr<Physics::Entity>& entity : this->physicsEntities)
        {
            this->physicsServer->UnregisterEntity(entity);
        }
        this->physicsEntities.Clear();
        this->inputServer = nullptr;
        this->uiServer = nullptr;
        this->physicsServer = nullptr;
        this->gfx->Release();
        delete this->kernel;
        Foundation::CallLog::SetEnabled(false);
    }

    /// a live game entity attached to the entity manager
    Ptr<Game::Entity> NewGameEntity(int pool = Game::Entity::LivePool)
    {
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        entity->SetEntityPool(pool);
        Managers::EntityManager::Instance()->AttachEntity(entity);
        return entity;
    }
    /// a registered physics entity owned by a game entity (or none)
    int NewPhysicsEntity(const Game::Entity* owner)
    {
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        this->physicsEntities.Append(entity);
        entity->SetUserData(owner ? (int)owner->GetUniqueId() : 0);
        this->physicsServer->RegisterEntity(entity);
        return entity->GetUniqueId();
    }
    /// script a contact of a physics entity (0: none) on a shape of a category
    void AddContact(const vector3& pos, const vector3& normal, int entityId, int material, uint32_t category)
    {
        Physics::ContactPoint contact;
        contact.SetPosition(pos);
        contact.SetUpVector(normal);
        contact.SetEntityId(entityId);
        contact.SetMaterial(material);
        this->physicsServer->AddScriptedContact(contact, category);
    }
    /// a picking entity with its recorder
    PickingRecorder* NewPicker(char tag, bool triggered)
    {
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Test");
        Ptr<PickingRecorder> recorder = PickingRecorder::Create();
        recorder->tag = tag;
        entity->AttachProperty(recorder);
        Managers::EntityManager::Instance()->AttachEntity(entity);
        if (triggered)
        {
            entity->OnGainActivity();
        }
        this->envQuery->AddPickingEntity(entity);
        this->pickers.Append(entity);
        return recorder;
    }
    /// number of physics mouse queries so far
    int NumPhysicsQueries() const
    {
        return this->physicsServer->GetNumMouseQueries();
    }
    void NextFrame()
    {
        this->envQuery->OnEndFrame();
        this->envQuery->OnBeginFrame();
    }

    nKernelServer* kernel = nullptr;
    nGfxServer2* gfx = nullptr;
    Ptr<Physics::Server> physicsServer;
    Ptr<UI::Server> uiServer;
    Ptr<Input2::InputServer> inputServer;
    Ptr<Game::Server> gameServer;
    Ptr<EnvQueryManager> envQuery;
    Util::Array<Ptr<Physics::Entity>> physicsEntities;
    Util::Array<Ptr<Game::Entity>> pickers;
};

TEST_F(EnvQueryManagerTest, ReportsPointNormalMaterialAndEntityOfTheClosestHit)
{
    Ptr<Game::Entity> near = this->NewGameEntity();
    Ptr<Game::Entity> far = this->NewGameEntity();
    this->AddContact(vector3(0, 0, 30), vector3(0, 0, -1), this->NewPhysicsEntity(far), 3, Pickable);
    this->AddContact(vector3(0, 0, 10), vector3(1, 0, 0), this->NewPhysicsEntity(near), 7, Character);
    this->envQuery->OnBeginFrame();

    uint32_t filter = EnvQueryManager::DefaultFilter;
    EXPECT_TRUE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(0, 0, 10), 0.0f));
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(filter).IsEqual(vector3(1, 0, 0), 0.0f));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), 7);
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), near.GetRaw());
}

TEST_F(EnvQueryManagerTest, EachFilterSeesOnlyItsCollideCategories)
{
    Ptr<Game::Entity> character = this->NewGameEntity();
    this->AddContact(vector3(0, 0, 5), vector3(0, 1, 0), 0, -1, Environment);
    this->AddContact(vector3(0, 0, 20), vector3(0, 0, 1), this->NewPhysicsEntity(character), 4, Character);
    this->envQuery->AddFilter(Environment);
    this->envQuery->AddFilter(Character);
    this->envQuery->AddFilter(Pickable);
    this->envQuery->OnBeginFrame();

    EXPECT_TRUE(this->envQuery->GetMousePos3d(Environment).IsEqual(vector3(0, 0, 5), 0.0f));
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Environment), nullptr);
    EXPECT_TRUE(this->envQuery->GetMousePos3d(Character).IsEqual(vector3(0, 0, 20), 0.0f));
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Character), character.GetRaw());
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(Pickable));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(Pickable).IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(Pickable).IsEqual(vector3(0, 1, 0), 0.0f));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(Pickable), -1);
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(Pickable), nullptr);
}

TEST_F(EnvQueryManagerTest, EvaluatesTheDefaultFilterEachFrameAndOthersOnceOnTheirFirstQuery)
{
    this->AddContact(vector3(0, 0, 5), vector3(0, 1, 0), 0, -1, Environment);
    this->envQuery->AddFilter(Environment);
    this->envQuery->OnBeginFrame();
    EXPECT_EQ(NumPhysicsQueries(), 1);
    this->envQuery->GetMousePos3d(EnvQueryManager::DefaultFilter);
    EXPECT_EQ(NumPhysicsQueries(), 1);
    this->envQuery->HasMouseIntersection(Environment);
    this->envQuery->GetMouseMaterial(Environment);
    EXPECT_EQ(NumPhysicsQueries(), 2);
    this->NextFrame();
    EXPECT_EQ(NumPhysicsQueries(), 3);
    this->envQuery->GetEntityUnderMouse(Environment);
    EXPECT_EQ(NumPhysicsQueries(), 4);
}

TEST_F(EnvQueryManagerTest, MouseOverGuiHidesTheWorld)
{
    Ptr<Game::Entity> entity = this->NewGameEntity();
    this->AddContact(vector3(0, 0, 5), vector3(1, 0, 0), this->NewPhysicsEntity(entity), 2, Pickable);
    this->NewPicker('a', true);
    this->uiServer->SetMouseOverGui(true);
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();

    uint32_t filter = EnvQueryManager::DefaultFilter;
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), -1);
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), nullptr);
    EXPECT_TRUE(Foundation::CallLog::GetCalls().IsEmpty());
    EXPECT_EQ(this->NumPhysicsQueries(), 0);
}

TEST_F(EnvQueryManagerTest, HitsWithoutALiveGameEntityReportNoEntity)
{
    struct Case
    {
        const char* name;
        bool hasPhysicsEntity;
        bool hasGameEntity;
        int pool;
        int expectedMaterial;
    };
    const Case cases[] = {
        { "static shape", false, false, Game::Entity::LivePool, -1 },
        { "physics entity of no game entity", true, false, Game::Entity::LivePool, 9 },
        { "sleeping game entity", true, true, Game::Entity::SleepingPool, 9 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        this->physicsServer->ClearScriptedContacts();
        Ptr<Game::Entity> owner = c.hasGameEntity ? this->NewGameEntity(c.pool) : Ptr<Game::Entity>();
        int physicsId = c.hasPhysicsEntity ? this->NewPhysicsEntity(owner.GetRaw()) : 0;
        this->AddContact(vector3(1, 2, 3), vector3(0, 0, 1), physicsId, 9, Pickable);
        this->NextFrame();

        uint32_t filter = EnvQueryManager::DefaultFilter;
        EXPECT_TRUE(this->envQuery->HasMouseIntersection(filter));
        EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(1, 2, 3), 0.0f));
        EXPECT_TRUE(this->envQuery->GetMouseNormal3d(filter).IsEqual(vector3(0, 0, 1), 0.0f));
        EXPECT_EQ(this->envQuery->GetMouseMaterial(filter), c.expectedMaterial);
        EXPECT_EQ(this->envQuery->GetEntityUnderMouse(filter), nullptr);
    }
}

TEST_F(EnvQueryManagerTest, AnEntityThatIsNoLongerActiveIsNotUnderTheMouse)
{
    Ptr<Game::Entity> entity = this->NewGameEntity();
    this->AddContact(vector3(0, 0, 5), vector3(0, 1, 0), this->NewPhysicsEntity(entity), 1, Pickable);
    this->envQuery->OnBeginFrame();
    Managers::EntityManager::Instance()->RemoveAllEntities();
    EXPECT_FALSE(entity->IsActive());
    EXPECT_EQ(this->envQuery->GetEntityUnderMouse(EnvQueryManager::DefaultFilter), nullptr);
}

TEST_F(EnvQueryManagerTest, AMissKeepsTheNormalOfTheLastHit)
{
    this->AddContact(vector3(0, 0, 5), vector3(1, 0, 0), 0, -1, Environment);
    this->envQuery->OnBeginFrame();
    this->physicsServer->ClearScriptedContacts();
    this->NextFrame();

    uint32_t filter = EnvQueryManager::DefaultFilter;
    EXPECT_FALSE(this->envQuery->HasMouseIntersection(filter));
    EXPECT_TRUE(this->envQuery->GetMousePos3d(filter).IsEqual(vector3(0, 0, 0), 0.0f));
    EXPECT_TRUE(this->envQuery->GetMouseNormal3d(filter).IsEqual(vector3(1, 0, 0), 0.0f));
}

TEST_F(EnvQueryManagerTest, TriggeredPickingEntitiesGetTheMouseRayAroundThePhysicsQuery)
{
    matrix44 view;
    view.SetPosition(vector3(0, 0, -5));
    this->gfx->SetTransform(nGfxServer2::View, view);
    PickingRecorder* a = this->NewPicker('a', true);
    this->NewPicker('b', false);
    PickingRecorder* c = this->NewPicker('c', true);
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();

    // the two triggered entities in address order, the untriggered one never
    const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
    ASSERT_EQ(calls.Size(), 4);
    nString first = (a->GetEntity() < c->GetEntity()) ? "a" : "c";
    nString second = (first == "a") ? "c" : "a";
    EXPECT_EQ(calls[0], "BeginPicking " + first);
    EXPECT_EQ(calls[1], "BeginPicking " + second);
    EXPECT_EQ(calls[2], "EndPicking " + first);
    EXPECT_EQ(calls[3], "EndPicking " + second);
    // around the physics query
    EXPECT_EQ(a->queriesAtBegin, 0);
    EXPECT_EQ(a->queriesAtEnd, 1);
    EXPECT_EQ(c->queriesAtBegin, 0);
    EXPECT_EQ(c->queriesAtEnd, 1);

    line3 ray = this->gfx->ComputeWorldMouseRay(vector2(0.25f, 0.75f), 50.0f);
    EXPECT_TRUE(a->rayStart.IsEqual(ray.start, 0.0f));
    EXPECT_TRUE(a->rayVector.IsEqual(ray.direction, 0.0f));
    EXPECT_NEAR(a->rayVector.Length(), 50.0f, 1e-4f);
    EXPECT_NEAR(a->rayStart.z, 5.0f, 1.0f);
}

TEST_F(EnvQueryManagerTest, RemovedPickingEntitiesGetNoMessages)
{
    this->NewPicker('a', true);
    this->envQuery->RemovePickingEntity(this->pickers[0]);
    this->envQuery->RemovePickingEntity(this->pickers[0]);
    Foundation::CallLog::Clear();
    this->envQuery->OnBeginFrame();
    EXPECT_TRUE(Foundation::CallLog::GetCalls().IsEmpty());
    EXPECT_EQ(this->NumPhysicsQueries(), 1);
}

TEST_F(EnvQueryManagerTest, VolumeQueriesReturnLivePickableAndCharacterEntities)
{
    Ptr<Game::Entity> pickable = this->NewGameEntity();
    Ptr<Game::Entity> character = this->NewGameEntity();
    Ptr<Game::Entity> environment = this->NewGameEntity();
    Ptr<Game::Entity> outside = this->NewGameEntity();
    Ptr<Game::Entity> sleeping = this->NewGameEntity(Game::Entity::SleepingPool);
    int pickableId = this->NewPhysicsEntity(pickable);
    this->AddContact(vector3(1, 0, 0), vector3(0, 1, 0), pickableId, 0, Pickable);
    this->AddContact(vector3(0, 1, 0), vector3(0, 1, 0), this->NewPhysicsEntity(character), 0, Character);
    this->AddContact(vector3(-1, 0, 0), vector3(0, 1, 0), pickableId, 0, Pickable);
    this->AddContact(vector3(0, 0, 1), vector3(0, 1, 0), this->NewPhysicsEntity(environment), 0, Environment);
    this->AddContact(vector3(5, 0, 0), vector3(0, 1, 0), this->NewPhysicsEntity(outside), 0, Pickable);
    this->AddContact(vector3(0, -1, 0), vector3(0, 1, 0), this->NewPhysicsEntity(sleeping), 0, Pickable);
    this->AddContact(vector3(0, 0, -1), vector3(0, 1, 0), this->NewPhysicsEntity(nullptr), 0, Pickable);

    Util::Array<Ptr<Game::Entity>> inSphere = this->envQuery->GetEntitiesInSphere(vector3(0, 0, 0), 2.0f);
    ASSERT_EQ(inSphere.Size(), 2);
    EXPECT_EQ(inSphere[0], pickable);
    EXPECT_EQ(inSphere[1], character);

    matrix44 boxTransform;
    boxTransform.RotateY(0.5f);
    Util::Array<Ptr<Game::Entity>> inBox = this->envQuery->GetEntitiesInBox(vector3(3, 3, 3), boxTransform);
    ASSERT_EQ(inBox.Size(), 2);
    EXPECT_EQ(inBox[0], pickable);
    EXPECT_EQ(inBox[1], character);

    boxTransform.SetPosition(vector3(4.5f, 0, 0));
    inBox = this->envQuery->GetEntitiesInBox(vector3(3, 3, 3), boxTransform);
    ASSERT_EQ(inBox.Size(), 1);
    EXPECT_EQ(inBox[0], outside);
}

TEST_F(EnvQueryManagerTest, MisuseIsFatal)
{
    EXPECT_DEATH(this->envQuery->AddFilter(EnvQueryManager::DefaultFilter), "!this->filterMap.Contains\\(filter\\)");
    EXPECT_DEATH(this->envQuery->RemoveFilter(Pickable), "this->filterMap.Contains\\(filter\\)");
    EXPECT_DEATH(this->envQuery->GetMousePos3d(Pickable), "InvalidIndex != keyValuePairIndex");
    this->NewPicker('a', false);
    EXPECT_DEATH(this->envQuery->AddPickingEntity(this->pickers[0]),
        "InvalidIndex == this->pickingEntities.BinarySearchIndex\\(entity\\)");
    EXPECT_DEATH(this->gameServer->RemoveManager(this->envQuery), "this->pickingEntities.IsEmpty\\(\\)");
}

TEST_F(EnvQueryManagerTest, DeactivationDropsTheFilters)
{
    this->envQuery->AddFilter(Pickable);
    this->gameServer->RemoveManager(this->envQuery);
    EXPECT_FALSE(this->envQuery->HasFilter(Pickable));
    EXPECT_FALSE(this->envQuery->HasFilter(EnvQueryManager::DefaultFilter));
    this->gameServer->AttachManager(this->envQuery);
    EXPECT_TRUE(this->envQuery->HasFilter(EnvQueryManager::DefaultFilter));
    EXPECT_FALSE(this->envQuery->HasFilter(Pickable));
}
} // namespace
