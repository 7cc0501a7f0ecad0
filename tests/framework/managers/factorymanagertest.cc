//------------------------------------------------------------------------------
//  tests/framework/managers/factorymanagertest.cc
//
//  The factory manager's blueprints and the entities it assembles on the
//  test world's rows.
//------------------------------------------------------------------------------
#include "db2/valuetable.h"
#include "framework/world/worldfixture.h"
#include "game/entity.h"
#include "game/property.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/setupmanager.h"
#include "support/printcapture.h"

#include <filesystem>
#include <fstream>

namespace
{
// Builds a small test world on disk, opens the managers on it and checks which entities the
// factory manager makes from blueprints and table rows. A test fills the world's blueprints first,
// because Open writes the world and starts the managers in one go. Entities that a test keeps go
// through Attach, so that TearDown can remove them while the managers and their tables still
// exist. Calls that are expected to abort run as death tests, in a child process, and leave the
// state of the test itself untouched.
class FactoryManagerTest : public WorldFixture
{
protected:
    // Changes to the world's blueprints must be made before this call. A null level leaves the
    // instance tables unloaded, so that a test can capture what is printed when it loads the level
    // itself.
    void Open(const char* level)
    {
        this->CreateWorld();
        this->OpenManagers();
        this->entityManager = Managers::EntityManager::Create();
        this->fm = this->factoryManager;
        if (level)
        {
            this->categoryManager->LoadLevelInstances(level);
        }
    }

    /// entities bound to rows leave through the entity manager
    void TearDown() override
    {
        // The pointer stays null in a test that never calls Open, such as the one about missing
        // blueprint files.
        if (this->entityManager.isvalid())
        {
            // This has to come before the base TearDown, because the entities are still bound to
            // rows of tables that belong to the world.
            this->entityManager->RemoveAllEntities();
            this->entityManager = 0;
        }
        WorldFixture::TearDown();
    }

    /// hand an entity to the entity manager, which removes it at the end of the test
    Game::Entity* Attach(Game::Entity* entity)
    {
        this->entityManager->AttachEntity(entity);
        return entity;
    }

    /// the short class names of an entity's properties
    static std::vector<std::string> PropertyNames(Game::Entity* entity)
    {
        std::vector<std::string> names;
        for (IndexT i = 0; i < entity->GetProperties().Size(); i++)
        {
            // The RTTI name carries its namespace, so the result reads
            // "Properties::WorldTestProperty".
            names.push_back(entity->GetProperties()[i]->GetRtti()->GetName().Get());
        }
        return names;
    }

    // Null until Open creates it; TearDown drops it again.
    Ptr<Managers::EntityManager> entityManager;
    // A plain pointer to the manager held by the fixture's factoryManager, set in Open. Tests that
    // skip Open have to use factoryManager instead.
    Managers::FactoryManager* fm = nullptr;
    const Attr::StringAttrId idAttr{ nString("Id") };
    const Attr::StringAttrId graphicsAttr{ nString("Graphics") };
    const Attr::StringAttrId levelAttr{ nString("_Level") };
    const Attr::IntAttrId intAttr{ nString("TestIntAttr") };
    const Attr::AttrId guidAttr{ nString("Guid") };
};
} // namespace

TEST_F(FactoryManagerTest, BlueprintsAreReadInFileOrder)
{
    // A second blueprint for "Object", this time without properties. It lands at index 2, behind
    // the world's own two blueprints, so finding "Object" at 0 below shows that the earlier entry
    // is used.
    this->world.blueprints.push_back({ "Object", "Entity", {} });
    this->world.blueprints.push_back({ "Ghost", "Entity", { "WorldTestProperty", "NoSuchProperty" } });
    this->Open(nullptr);
    const Util::Array<Managers::BluePrint>& blueprints = fm->GetBluePrints();
    ASSERT_EQ(blueprints.Size(), 4);
    EXPECT_EQ(std::string(blueprints[3].GetType().Get()), "Ghost");
    // Property names are stored as written in the file and are not checked while it is read. The
    // unknown name has an effect only when an entity is created.
    EXPECT_EQ(std::string(blueprints[3].GetPropertyTypes()[1].Get()), "NoSuchProperty");
    EXPECT_TRUE(blueprints[1].GetPropertyTypes().IsEmpty());
    // the first blueprint of a category wins
    EXPECT_EQ(fm->FindBluePrint("Object"), 0);
    // "Levels" has no blueprint although it is a category of the world, as the template test
    // further down shows. A failed search gives -1, not an abort.
    EXPECT_EQ(fm->FindBluePrint("Levels"), -1);
    EXPECT_FALSE(fm->HasBlueprint("Levels"));

    // an obsolete category is reported and skipped, unknown property classes are skipped
    PrintCapture capture;
    this->categoryManager->LoadLevelInstances("L1");
    EXPECT_EQ(capture.Text(), "Obsolete Category 'Ghost' in blueprints.xml");
    // entities of it can still be made on a table and row, and unknown properties stop the creation
    Ptr<Db2::ValueTable> table = Db2::ValueTable::Create();
    // One empty row is enough, since the creation is bound to row 0 and stops at the unknown
    // property.
    table->AddRow();
    EXPECT_DEATH(fm->CreateEntityByCategory("Ghost", table, 0, Game::Entity::LivePool), "Properties::NoSuchProperty");
}

TEST_F(FactoryManagerTest, MissingOrInvalidBlueprintFiles)
{
    this->world.blueprints.clear();
    this->CreateWorld();
    // The file is written by CreateWorld and read when the managers open, so it has to be removed
    // between these two steps.
    std::filesystem::remove(this->folder.Path() / "data/tables/blueprints.xml");
    this->OpenManagers();
    EXPECT_TRUE(this->factoryManager->GetBluePrints().IsEmpty());
    EXPECT_FALSE(this->factoryManager->HasBlueprint("Object"));
    // Loading a level works without blueprints; the instance table used in the next check comes
    // from here.
    this->categoryManager->LoadLevelInstances("L1");
    // Expected messages are regular expressions, hence the escaped parentheses.
    EXPECT_DEATH(this->factoryManager->CreateEntityByCategory("Object", this->categoryManager->GetInstanceTable("Object"), 0,
                                                              Game::Entity::LivePool),
                 "Managers::FactoryManager::CreateEntityByCategory\\(Object\\): category not found in blueprints.xml!");
    EXPECT_DEATH(this->factoryManager->CreateEntityByAttrs("Object", Attrs({}), Game::Entity::LivePool),
                 "Managers::FactoryManager::CreateEntityByAttrs\\(Object\\): category not found in blueprints.xml!");
    this->CloseManagers();

    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before Create reads it. Here the root element has the wrong name; the second text below has
    // the right root but lacks an attribute on its entity.
    std::ofstream(this->folder.Path() / "data/tables/blueprints.xml") << "<Entities><Entity type=\"Object\"/></Entities>\n";
    EXPECT_DEATH(Managers::FactoryManager::Create(), "FactoryManager::ParseBluePrints\\(\\): not a valid blueprints file!");
    std::ofstream(this->folder.Path() / "data/tables/blueprints.xml") << "<BluePrints><Entity type=\"Object\"/></BluePrints>\n";
    EXPECT_DEATH(Managers::FactoryManager::Create(), "attribute 'cppclass' doesn't exist on node 'Entity'");
}

TEST_F(FactoryManagerTest, EntitiesAreMadeFromTemplatesAttributesAndOtherEntities)
{
    this->Open("L1");
    Game::Entity* lamp = this->Attach(fm->CreateEntityByTemplate("Object", "Lamp", Game::Entity::LivePool));
    Game::Entity* crate = this->Attach(fm->CreateEntityByTemplate("Object", "Crate", Game::Entity::SleepingPool));
    EXPECT_EQ(std::string(lamp->GetCategory().Get()), "Object");
    EXPECT_EQ(lamp->GetAttrTable(), this->categoryManager->GetInstanceTable("Object").GetRaw());
    // Level L1 fills rows 0 to 2 of the "Object" table, so the first entity made from a template
    // gets the appended row 3.
    EXPECT_EQ(lamp->GetAttrTableRowIndex(), 3);
    EXPECT_EQ(std::string(lamp->GetString(graphicsAttr).Get()), "lamp");
    EXPECT_EQ(lamp->GetInt(intAttr), 20);
    EXPECT_EQ(std::string(lamp->GetString(levelAttr).Get()), "");
    EXPECT_EQ(crate->GetEntityPool(), (int)Game::Entity::SleepingPool);
    // Both guids are generated for the new rows, which is why two entities made from templates of
    // one category differ.
    EXPECT_TRUE(lamp->GetGuid(guidAttr).IsValid());
    EXPECT_NE(lamp->GetGuid(guidAttr), crate->GetGuid(guidAttr));
    // each entity has its own property objects and dispatcher
    EXPECT_EQ(PropertyNames(lamp), (std::vector<std::string>{ "Properties::WorldTestProperty" }));
    EXPECT_NE(lamp->GetProperties()[0].GetRaw(), crate->GetProperties()[0].GetRaw());
    EXPECT_NE(lamp->GetDispatcher(), crate->GetDispatcher());

    // No guid is among the attributes passed in, yet the new row gets a valid one.
    Game::Entity* marker = this->Attach(fm->CreateEntityByAttrs(
        "Marker", Attrs({ Attr::Attribute(idAttr, "Marker7"), Attr::Attribute(intAttr, 7) }), Game::Entity::LivePool));
    EXPECT_EQ(std::string(marker->GetString(idAttr).Get()), "Marker7");
    EXPECT_EQ(marker->GetInt(intAttr), 7);
    EXPECT_TRUE(marker->GetGuid(guidAttr).IsValid());
    EXPECT_TRUE(PropertyNames(marker).empty());

    // a template of one category as an entity of another
    Game::Entity* levelMarker = this->Attach(fm->CreateEntityByTemplate("Levels", "L2", "Marker", Game::Entity::LivePool));
    EXPECT_EQ(std::string(levelMarker->GetCategory().Get()), "Marker");
    EXPECT_EQ(std::string(levelMarker->GetString(idAttr).Get()), "L2");

    // copies of an entity's row get a new guid and keep the level
    Game::Entity* loaded = this->Attach(fm->CreateEntityByCategory("Object", this->categoryManager->GetInstanceTable("Object"), 1,
                                                                   Game::Entity::LivePool));
    Game::Entity* copy = this->Attach(fm->CreateEntityByEntity(loaded, Game::Entity::LivePool));
    EXPECT_EQ(std::string(copy->GetString(idAttr).Get()), "Crate2");
    EXPECT_EQ(std::string(copy->GetString(levelAttr).Get()), "L1");
    EXPECT_EQ(loaded->GetGuid(guidAttr), Guid(2));
    EXPECT_NE(copy->GetGuid(guidAttr), Guid(2));
    // The copy goes into another category but still takes the source's values, here "crate" for
    // its graphics.
    Game::Entity* moved = this->Attach(fm->CreateEntityByEntity(loaded, "Marker", Game::Entity::LivePool, true));
    EXPECT_EQ(std::string(moved->GetCategory().Get()), "Marker");
    EXPECT_EQ(std::string(moved->GetString(graphicsAttr).Get()), "crate");
    EXPECT_NE(moved->GetGuid(guidAttr), Guid(2));

    // the level of new rows is the setup manager's current level
    Ptr<Managers::GlobalAttrsManager> globalAttrs = Managers::GlobalAttrsManager::Create();
    Ptr<Managers::SetupManager> setup = Managers::SetupManager::Create();
    setup->SetCurrentLevelName("L1");
    Game::Entity* placed = this->Attach(fm->CreateEntityByTemplate("Object", "Crate", Game::Entity::LivePool));
    EXPECT_EQ(std::string(placed->GetString(levelAttr).Get()), "L1");
    Game::Entity* made = this->Attach(fm->CreateEntityByAttrs("Marker", Attrs({}), Game::Entity::LivePool));
    EXPECT_EQ(std::string(made->GetString(levelAttr).Get()), "L1");

    // An empty template name and a null source entity are caught by assertions, an unknown class
    // name by an error message that names it.
    EXPECT_DEATH(fm->CreateEntityByTemplate("Object", "", Game::Entity::LivePool), "templateName.IsValid\\(\\)");
    EXPECT_DEATH(fm->CreateEntityByEntity(nullptr, Game::Entity::LivePool), "0 != srcEntity");
    EXPECT_DEATH(fm->CreateEntity("Actor"), "Managers::FactoryManager::CreateEntity\\(\\): unknown entity class name 'Actor'!");
}

TEST_F(FactoryManagerTest, EntitiesAreFoundByGuidBeyondTheLoadedLevel)
{
    this->Open("L1");
    // Crate3 belongs to L2: the search appends its row
    Game::Entity* crate3 = this->Attach(fm->CreateEntityByGuid(Guid(4), Game::Entity::SleepingPool));
    EXPECT_EQ(std::string(crate3->GetString(idAttr).Get()), "Crate3");
    EXPECT_EQ(crate3->GetGuid(guidAttr), Guid(4));
    // L1 takes up rows 0 to 2, so the row fetched for Crate3 is appended as row 3.
    EXPECT_EQ(crate3->GetAttrTableRowIndex(), 3);
    // a value found twice still makes one entity from the first
    Game::Entity* crate = this->Attach(fm->CreateEntityByKeyAttr(Attr::Attribute(graphicsAttr, "crate"), Game::Entity::LivePool));
    EXPECT_EQ(std::string(crate->GetString(idAttr).Get()), "Crate1");
    // Finding nothing aborts and does not return null, and the message names the attribute and the
    // value searched for.
    EXPECT_DEATH(fm->CreateEntityByKeyAttr(Attr::Attribute(idAttr, "Nope"), Game::Entity::LivePool),
                 "FactoryManager::CreateEntityByKeyAttr\\(\\): failed to create entity by attr\\(Id,Nope\\)");
}
