//------------------------------------------------------------------------------
//  tests/framework/managers/entitymanagerqueriestest.cc
//
//  The entity manager's searches by attribute value and the deletion of
//  instance rows, on the test world's databases.
//------------------------------------------------------------------------------
#include "db2/valuetable.h"
#include "framework/world/worldfixture.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "physics/server.h"
#include "support/printcapture.h"

using Game::Entity;

namespace
{
// The fixture lays an entity manager over a small database world: the table data is reshaped, the
// world and its managers come up, one level is loaded and an entity is attached for each loaded
// row. Of the four object rows, Crate3 lies outside that level, so the tests can tell live,
// sleeping and not yet loaded objects apart.
class EntityManagerQueriesTest : public WorldFixture
{
protected:
    /// the world with names on the objects, L1 loaded, its objects attached; Lamp1 asleep
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldTest::TableData& objects = world.GameTable("_Instance_Object");
        // rows are deleted in the database by their primary key
        objects.columns[1].second = "BLOB PRIMARY KEY";
        // The column goes in before CreateWorld(), so that the world the managers open already has
        // names to search for.
        objects.AddColumn("Name", "TEXT", "''");
        // The values are SQL literals with their own quotes, matched to the rows by position, so
        // the table may hold at most four rows. The first two share a name to give a search by
        // name two hits.
        const char* names[] = {"'Box'", "'Box'", "'Light'", "'Far box'"};
        for (size_t i = 0; i < objects.rows.size(); i++)
        {
            // AddColumn() puts the new cell at the end of a row, so back() is its Name.
            objects.rows[i].back() = names[i];
        }
        CreateWorld();
        OpenManagers();
        categoryManager->LoadLevelInstances("L1");

        gameServer = Game::Server::Create();
        gameServer->Open();
        timeSource = Game::GameTimeSource::Create();
        physicsServer = Physics::Server::Create();
        physicsServer->Open();
        entityManager = Managers::EntityManager::Create();
        focusManager = Managers::FocusManager::Create();
        gameServer->AttachManager(entityManager);
        gameServer->AttachManager(focusManager);

        const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("Object");
        for (IndexT row = 0; row < table->GetNumRows(); row++)
        {
            // Lamp1 alone starts asleep, giving the live-only searches a loaded object they must
            // pass over.
            bool lamp = table->GetString(Attr::StringAttrId(nString("Id")), row) == "Lamp1";
            Ptr<Entity> e = factoryManager->CreateEntityByCategory("Object", table, row,
                lamp ? Entity::SleepingPool : Entity::LivePool);
            entityManager->AttachEntity(e);
        }
    }

    void TearDown() override
    {
        // Entities are detached while the servers and the focus manager still exist. After a test
        // that has already emptied the manager, this call finds nothing left to remove.
        entityManager->RemoveAllEntities();
        gameServer->Close();
        focusManager = nullptr;
        entityManager = nullptr;
        physicsServer->Close();
        physicsServer = nullptr;
        timeSource = nullptr;
        gameServer = nullptr;
        WorldFixture::TearDown();
    }

    static Attr::Attribute Id(const char* id)
    {
        return Attr::Attribute(Attr::AttrId("Id"), id);
    }

    static std::string IdOf(Entity* e)
    {
        // A failed search becomes the text "null", so a comparison reports it instead of crashing
        // on the pointer.
        return e ? e->GetString(Attr::StringAttrId(nString("Id"))).Get() : "null";
    }

    static std::string Ids(const Util::Array<Ptr<Entity>>& entities)
    {
        std::string ids;
        for (IndexT i = 0; i < entities.Size(); i++)
        {
            // The separator goes before every id but the first, so two crates give "Crate1 Crate2"
            // and no result gives "".
            ids += (i ? " " : "") + IdOf(entities[i]);
        }
        return ids;
    }

    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
};
} // namespace

TEST_F(EntityManagerQueriesTest, LiveOnlySearchesFindLiveEntitiesOfLoadedRows)
{
    Attr::Attribute box(Attr::AttrId("Name"), "Box");
    EXPECT_EQ(Ids(entityManager->GetEntitiesByAttr(box)), "Crate1 Crate2");
    // With the third argument set, the search returns the first match instead of both.
    EXPECT_EQ(Ids(entityManager->GetEntitiesByAttr(box, true, true)), "Crate1");
    EXPECT_EQ(IdOf(entityManager->GetEntityByName("Box")), "Crate1");
    EXPECT_TRUE(entityManager->ExistsEntityByName("Box"));

    // the sleeping lamp is not found live
    EXPECT_EQ(Ids(entityManager->GetEntitiesByAttr(Id("Lamp1"))), "");
    EXPECT_FALSE(entityManager->ExistsEntityByAttr(Id("Lamp1")));
    // The last argument turns off the fatal error, so a miss returns null; by default a miss ends
    // the program.
    EXPECT_EQ(entityManager->GetEntityByAttr(Id("Lamp1"), true, false), nullptr);
    EXPECT_EQ(IdOf(entityManager->GetEntityByAttr(Id("Lamp1"), false)), "Lamp1");

    Util::Array<Attr::Attribute> attrs;
    attrs.Append(box);
    // The attributes must match together: both crates are called Box, but Crate2 is the one with
    // the value 2.
    attrs.Append(Attr::Attribute(Attr::AttrId("TestIntAttr"), 2));
    EXPECT_EQ(Ids(entityManager->GetEntitiesByAttrs(attrs)), "Crate2");
    EXPECT_EQ(IdOf(entityManager->GetEntityByAttrs(attrs)), "Crate2");
    attrs[1] = Attr::Attribute(Attr::AttrId("TestIntAttr"), 3);
    EXPECT_EQ(entityManager->GetEntityByAttrs(attrs, true, false), nullptr);
}

TEST_F(EntityManagerQueriesTest, SearchingBeyondTheLoadedRowsAttachesASleepingEntityOnce)
{
    const SizeT attached = entityManager->GetEntities().Size();
    EXPECT_EQ(Ids(entityManager->GetEntitiesByAttr(Id("Crate3"))), "");

    // Passing false for live-only widens the search to rows that are not loaded; the hit is made
    // into an entity and attached, asleep.
    Util::Array<Ptr<Entity>> found = entityManager->GetEntitiesByAttr(Id("Crate3"), false);
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ(IdOf(found[0]), "Crate3");
    EXPECT_EQ(found[0]->GetEntityPool(), Entity::SleepingPool);
    // Active means attached here and does not depend on the pool.
    EXPECT_TRUE(found[0]->IsActive());
    EXPECT_EQ(entityManager->GetEntities().Size(), attached + 1);

    // The second search must find the attached entity, not build another from the same row, hence
    // the same pointer and an unchanged count.
    EXPECT_EQ(entityManager->GetEntityByAttr(Id("Crate3"), false), found[0].get());
    EXPECT_EQ(entityManager->GetEntities().Size(), attached + 1);
}

TEST_F(EntityManagerQueriesTest, FailedSearchesNameTheAttribute)
{
    // a forked child would share the parent's database connections: run the child afresh
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message names GetEntityByAttr because the search by name ends there, with Name as the
    // attribute. Parentheses are escaped since the text is a regular expression.
    EXPECT_DEATH(entityManager->GetEntityByName("Nobody"), "GetEntityByAttr failed, no entity found \\(attr: Name=Nobody\\)!");
    // Crate3 has a row but no entity, which is reported differently from a value that no row has.
    EXPECT_DEATH(entityManager->GetEntityByAttr(Id("Crate3")),
                 "GetEntityByAttr failed, entity exist but was not loaded \\(attr: Id=Crate3, liveOnly: yes\\)!");
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::AttrId("Name"), "Box"));
    attrs.Append(Attr::Attribute(Attr::AttrId("TestIntAttr"), 7));
    EXPECT_DEATH(entityManager->GetEntityByAttrs(attrs, false),
                 "GetEntityByAttrs failed \\(liveOnly=no\\):\nattr: Name=Box\nattr: TestIntAttr=7\n");
    // An empty attribute list breaks a precondition and stops at the assertion.
    EXPECT_DEATH(entityManager->GetEntityByAttrs(Util::Array<Attr::Attribute>()), "attrs.Size\\(\\) > 0");
}

TEST_F(EntityManagerQueriesTest, DeletingAnEntityDeletesItsInstanceRowAndRemoveAllKeepsTheRest)
{
    Entity* crate = entityManager->GetEntityByAttr(Id("Crate2"));
    PrintCapture capture;
    entityManager->DeleteEntity(crate);
    // DeleteEntity() just queues the job; this call carries it out.
    entityManager->OnFrame();
    EXPECT_FALSE(entityManager->ExistsEntityByAttr(Id("Crate2")));
    EXPECT_TRUE(capture.Contains("' deleted\n"));

    entityManager->RemoveAllEntities();
    CloseManagers();
    // The query below works on the database file itself, so the managers and the database are
    // closed first.
    CloseGameDatabase();
    // Crate2 is gone. Crate1 and Lamp1 were detached by RemoveAllEntities(), which leaves their
    // rows alone, and Crate3 was not attached.
    EXPECT_EQ(Query(GameDatabaseFile(), "SELECT Id FROM _Instance_Object ORDER BY Id"),
              "('Crate1',)\n('Crate3',)\n('Lamp1',)\n");
}
