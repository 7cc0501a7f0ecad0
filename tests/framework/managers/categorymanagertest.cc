//------------------------------------------------------------------------------
//  tests/framework/managers/categorymanagertest.cc
//
//  The category manager on the test world: categories, templates, the
//  instance rows of a level, category attributes, instance copies and
//  saving.
//------------------------------------------------------------------------------
#include "db2/database.h"
#include "db2/table.h"
#include "foundation/factory.h"
#include "db2/valuetable.h"
#include "framework/world/worldfixture.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"

#include <algorithm>

namespace
{
// Runs the category manager on a small world of static and game databases and checks its tables in
// memory and, after saving, the rows in the game database file. A test may change the world's
// tables first, but only before Open, which creates the databases from them, starts the managers
// and loads a level if one is given. Entries name a category, a value table and a row, and are the
// handles used to edit, copy and delete instances. Tests that query the file save, then close the
// managers and the game database, in that order.
class CategoryManagerTest : public WorldFixture
{
protected:
    /// create the world, the managers and load a level
    void Open(const char* level)
    {
        // The world comes first because the managers read their categories from its databases as
        // they open.
        this->CreateWorld();
        this->OpenManagers();
        this->cm = this->categoryManager;
        // Null leaves the categories loaded but no instance tables, for tests that check that
        // state or load a level themselves.
        if (level)
        {
            this->cm->LoadLevelInstances(level);
        }
    }

    /// the values of a string column of a table, in row order
    static std::vector<std::string> Strings(const Ptr<Db2::ValueTable>& values, const char* attr)
    {
        std::vector<std::string> result;
        Attr::StringAttrId id{ nString(attr) };
        for (IndexT i = 0; i < values->GetNumRows(); i++)
        {
            // Copied into standard strings, so that a whole column can be compared with a list in
            // one expectation that also covers the row count and order.
            result.push_back(values->GetString(id, i).Get());
        }
        return result;
    }

    // Null until Open has run, so a test must call Open before using it.
    Managers::CategoryManager* cm = nullptr;
    const Attr::StringAttrId idAttr{ nString("Id") };
    const Attr::StringAttrId graphicsAttr{ nString("Graphics") };
    const Attr::IntAttrId intAttr{ nString("TestIntAttr") };
    const Attr::FloatAttrId floatAttr{ nString("TestFloatAttr") };
    const Attr::StringAttrId nameAttr{ nString("Name") };
};
} // namespace

TEST_F(CategoryManagerTest, LevelInstancesLoadOnlyForTheirLevel)
{
    this->Open(nullptr);
    ASSERT_EQ(cm->GetNumCategories(), 3);
    EXPECT_EQ(std::string(cm->GetCategoryByIndex(1).GetName().Get()), "Object");
    EXPECT_EQ(Strings(cm->GetTemplateTable("Levels"), "Id"), (std::vector<std::string>{ "L1", "L2" }));
    // The three categories differ on purpose: "Marker" has no templates, "Levels" has templates
    // but no instances, and "Object" has both. The instance table of "Object" is still absent here
    // because no level is loaded.
    EXPECT_FALSE(cm->HasTemplateTable("Marker"));
    EXPECT_FALSE(cm->HasInstanceTable("Levels"));
    EXPECT_FALSE(cm->HasInstanceTable("Object"));
    // Asking about an unknown category is allowed and gives false, whereas GetInstanceTable dies
    // when there is no table.
    EXPECT_FALSE(cm->HasInstanceTable("Nothing"));
    EXPECT_EQ(cm->GetNumInstances(), 0);

    cm->LoadLevelInstances("L1");
    EXPECT_EQ(Strings(cm->GetInstanceTable("Object"), "Id"), (std::vector<std::string>{ "Crate1", "Crate2", "Lamp1" }));
    EXPECT_EQ(Strings(cm->GetInstanceTable("Object"), "_Layers"), (std::vector<std::string>{ "", "A;B", "C" }));
    EXPECT_EQ(Strings(cm->GetInstanceTable("Marker"), "Id"), (std::vector<std::string>{ "Marker1" }));
    // Three objects and one marker; the count runs over the instance tables of all categories.
    EXPECT_EQ(cm->GetNumInstances(), 4);

    cm->LoadLevelInstances("L2");
    // Loading a level replaces the rows of the previous one: only "Crate3" is left, with none of
    // the three objects of "L1".
    EXPECT_EQ(Strings(cm->GetInstanceTable("Object"), "Id"), (std::vector<std::string>{ "Crate3" }));
    EXPECT_EQ(Strings(cm->GetInstanceTable("Marker"), "_Layers"), (std::vector<std::string>{ "C" }));

    // a level without rows leaves the tables empty but present
    cm->LoadLevelInstances("L9");
    EXPECT_EQ(cm->GetNumInstances(), 0);
    EXPECT_TRUE(cm->HasInstanceTable("Object"));
    // The empty table still has its columns, so a new instance can be added to a level that has no
    // rows.
    Managers::CategoryManager::Entry entry = cm->CreateNewInstance("Object", Attrs({ Attr::Attribute(idAttr, "New") }));
    EXPECT_EQ(Strings(entry.GetValues(), "Id"), (std::vector<std::string>{ "New" }));

    // deactivation drops categories and instance tables; activation reloads the categories
    cm->OnDeactivate();
    EXPECT_EQ(cm->GetNumCategories(), 0);
    cm->OnActivate();
    EXPECT_EQ(cm->GetNumCategories(), 3);
    // Activation brings back the categories only; instance tables stay away until a level is
    // loaded again.
    EXPECT_FALSE(cm->HasInstanceTable("Object"));
}

TEST_F(CategoryManagerTest, EmptyCategoryTableGivesNoCategories)
{
    // Done before Open, which creates the database from this data. The table itself stays, so this
    // is an empty list of categories and not the missing table error tested below.
    this->world.StaticTable("_Categories").rows.clear();
    this->Open("L1");
    EXPECT_EQ(cm->GetNumCategories(), 0);
    EXPECT_FALSE(cm->HasCategory("Object"));
    EXPECT_EQ(cm->GetNumInstances(), 0);
}

namespace
{
struct MissingTableCase
{
    // Printed by PrintTo and so used as the last part of the test's name, for example
    // ".../Templates"; it has to be unique and made of letters, digits or underscores.
    const char* name;
    // Picks the list the table is removed from, and with it the moment of the error: static tables
    // are read on opening, game tables when a level is loaded.
    bool inStaticDatabase;
    const char* table;
    // Compared as plain text, not as a regular expression, so nothing in it is escaped.
    const char* reason;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as the struct.
void
PrintTo(const MissingTableCase& c, std::ostream* os)
{
    *os << c.name;
}

class CategoryManagerMissingTableTest : public CategoryManagerTest, public testing::WithParamInterface<MissingTableCase>
{
};
} // namespace

TEST_P(CategoryManagerMissingTableTest, IsReturnedAsAnErrorNamingTheDatabase)
{
    const MissingTableCase& c = GetParam();
    std::vector<WorldTest::TableData>& tables = c.inStaticDatabase ? this->world.staticTables : this->world.gameTables;
    // The name must match a table of the world, because erasing at the end iterator is undefined
    // when nothing is found.
    tables.erase(std::find_if(tables.begin(), tables.end(),
                              [&c](const WorldTest::TableData& t) { return t.name == c.table; }));
    this->Open(nullptr);
    // A missing instance table goes unnoticed while the managers open. The error is set, and false
    // returned, only when a level is loaded.
    if (!c.inStaticDatabase)
    {
        EXPECT_FALSE(cm->GetError().IsSet()) << cm->GetError().GetReason().Get();
        EXPECT_FALSE(cm->LoadLevelInstances("L1"));
    }
    // Asked for after Open, when the databases exist. The error has to name the file of the
    // database that lacks the table, not just any of the two.
    const nString file = c.inStaticDatabase ? this->dbServer->GetStaticDatabase()->GetFilename()
                                            : this->dbServer->GetGameDatabase()->GetFilename();
    EXPECT_STREQ(cm->GetError().GetFileName().Get(), file.Get());
    EXPECT_STREQ(cm->GetError().GetReason().Get(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CategoryManagerMissingTableTest,
    testing::Values(
        // what an empty static database file gives
        MissingTableCase{ "Categories", true, "_Categories", "no table '_Categories'" },
        MissingTableCase{ "Templates", true, "_Template_Object",
                          "no table '_Template_Object' for the category 'Object'" },
        MissingTableCase{ "Instances", false, "_Instance_Marker",
                          "no table '_Instance_Marker' for the category 'Marker'" }),
    testing::PrintToStringParamName());

TEST_F(CategoryManagerTest, PropertyColumnsAreAddedToTheInstanceTablesAndSaved)
{
    this->Open("L1");
    Ptr<Db2::ValueTable> objects = cm->GetInstanceTable("Object");
    // the "Object" blueprint's property adds TestFloatAttr; the "Marker" blueprint has no properties
    ASSERT_TRUE(objects->HasColumn(floatAttr));
    EXPECT_FALSE(cm->GetInstanceTable("Marker")->HasColumn(floatAttr));
    // The column has to appear in two places: the loaded value table checked above and the table
    // of the game database, where it stays uncommitted until the instances are saved.
    const Ptr<Db2::Table>& table = cm->GetCategory("Object").GetInstanceDataset()->GetTable();
    ASSERT_TRUE(table->HasColumn(floatAttr));
    EXPECT_FALSE(table->GetColumn(floatAttr).IsCommitted());
    EXPECT_FLOAT_EQ(objects->GetFloat(floatAttr, 0), 0.0f);

    // a second level load adds the column only once
    cm->LoadLevelInstances("L1");
    // The count would be 9 if the second load added the property's column again.
    EXPECT_EQ(cm->GetCategory("Object").GetInstanceDataset()->GetTable()->GetNumColumns(), 8);

    // Asked for again after the second load, so that the edits below go into the table the manager
    // now holds.
    const Ptr<Db2::ValueTable>& values = cm->GetInstanceTable("Object");
    values->SetFloat(floatAttr, 1, 2.5f);
    Managers::CategoryManager::Entry added =
        cm->CreateNewInstance("Object", Attrs({ Attr::Attribute(idAttr, "Crate9"), Attr::Attribute(floatAttr, 7.0f) }));
    // The dummy belongs to the category "_Dummy". It must not be saved with the others, which the
    // rows and the count read back below confirm.
    Managers::CategoryManager::Entry dummy = cm->CreateDummyInstance();
    EXPECT_EQ(std::string(dummy.GetCategory().Get()), "_Dummy");
    // Row 0 is "Crate1", which is why it is missing from the rows read back below.
    cm->DeleteInstance(Managers::CategoryManager::Entry("Object", values, 0));
    cm->SaveInstances();
    this->CloseManagers();
    this->CloseGameDatabase();
    // Only values that were set are stored: "Crate2" was row 1 and has 2.5, while "Lamp1" reads
    // 0.0 in memory but stays NULL, printed as None. "Crate3" belongs to "L2" and was not loaded,
    // yet it must survive the save. "Crate9" was given no level, so its level is empty.
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT Id, _Level, TestFloatAttr FROM _Instance_Object ORDER BY Id"),
              "('Crate2', 'L1', 2.5)\n"
              "('Crate3', 'L2', None)\n"
              "('Crate9', '', 7.0)\n"
              "('Lamp1', 'L1', None)\n");
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT count(*) FROM _Instance_Marker"), "(2,)\n");
}

TEST_F(CategoryManagerTest, InstanceDeletedAfterASaveIsGoneFromTheGameDatabase)
{
    this->Open("L1");
    const Attr::AttrId guidAttr{ nString("Guid") };
    Managers::CategoryManager::Entry added =
        cm->CreateNewInstance("Object", Attrs({ Attr::Attribute(idAttr, "Crate9"), Attr::Attribute(guidAttr, Guid(9)) }));
    // The first save puts the new row into the database. Without it the deletion would only
    // concern a row in memory, and the second save would have nothing to remove.
    cm->SaveInstances();
    cm->DeleteInstance(added);
    cm->SaveInstances();
    this->CloseManagers();
    this->CloseGameDatabase();
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT Id FROM _Instance_Object ORDER BY Id"),
              "('Crate1',)\n('Crate2',)\n('Crate3',)\n('Lamp1',)\n");
}

TEST_F(CategoryManagerTest, InstanceSavedTwiceIsStoredOnceWithItsLatestValues)
{
    // the test world's tables have a plain primary key: storing the created row twice breaks it
    this->Open("L1");
    const Attr::AttrId guidAttr{ nString("Guid") };
    Managers::CategoryManager::Entry added = cm->CreateNewInstance(
        "Object", Attrs({ Attr::Attribute(idAttr, "Crate9"), Attr::Attribute(guidAttr, Guid(9)), Attr::Attribute(intAttr, 5) }));
    cm->SaveInstances();
    // Goes through the entry, whose table and row index still lead to the instance after the save.
    added.GetValues()->SetInt(intAttr, added.GetRowIndex(), 6);
    cm->SaveInstances();
    this->CloseManagers();
    this->CloseGameDatabase();
    // A single line with 6 shows both things: the second save changed the stored row, and it did
    // not add another one.
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT Id, TestIntAttr FROM _Instance_Object WHERE Id = 'Crate9'"),
              "('Crate9', 6)\n");
}

TEST_F(CategoryManagerTest, AttributeBracketRecordsTheColumnsOfTheCategory)
{
    this->Open("L1");
    const Attr::IntAttrId healthAttr{ nString("Health") };
    // Columns may only be added between Begin and End. Begin names the category they belong to, so
    // AddCategoryAttr needs just the attribute.
    cm->BeginAddCategoryAttrs("Marker");
    cm->AddCategoryAttr(healthAttr);
    cm->AddCategoryAttr(graphicsAttr);
    cm->EndAddCategoryAttrs();
    EXPECT_TRUE(cm->GetInstanceTable("Marker")->HasColumn(healthAttr));
    // The marker was loaded before the column existed, so its row gets the default value 0.
    EXPECT_EQ(cm->GetInstanceTable("Marker")->GetInt(healthAttr, 0), 0);

    // a category without an instance table changes no table but is indexed
    cm->BeginAddCategoryAttrs("Levels");
    cm->AddCategoryAttr(healthAttr);
    cm->EndAddCategoryAttrs();
    EXPECT_FALSE(cm->GetTemplateTable("Levels")->HasColumn(healthAttr));

    EXPECT_DEATH(cm->AddCategoryAttr(healthAttr), "this->inBeginAddCategoryAttrs");
    EXPECT_DEATH(cm->EndAddCategoryAttrs(), "this->inBeginAddCategoryAttrs");
    cm->BeginAddCategoryAttrs("Object");
    // Brackets do not nest, not even for the same category. The check dies in a child process, so
    // the bracket opened above is still open here and has to be closed before the last check.
    EXPECT_DEATH(cm->BeginAddCategoryAttrs("Object"), "!this->inBeginAddCategoryAttrs");
    cm->EndAddCategoryAttrs();
    EXPECT_DEATH(cm->BeginAddCategoryAttrs("Nothing"), "this->HasCategory\\(categoryName\\)");
}

TEST_F(CategoryManagerTest, TemplatesAndInstancesAreCopiedColumnByColumn)
{
    this->Open("L1");
    // template columns the instance table has are copied, the others keep their defaults
    Managers::CategoryManager::Entry lamp = cm->CreateInstanceFromTemplate("Object", "Lamp");
    ASSERT_TRUE(lamp.IsValid());
    const Ptr<Db2::ValueTable>& objects = lamp.GetValues();
    // The level fills rows 0 to 2 of the table, so the new instance is appended as row 3.
    EXPECT_EQ(lamp.GetRowIndex(), 3);
    EXPECT_EQ(std::string(objects->GetString(graphicsAttr, 3).Get()), "lamp");
    EXPECT_EQ(objects->GetInt(intAttr, 3), 20);
    // Copying from a template does not widen the instance table, unlike CopyInstanceToCategory
    // when its last argument is true.
    EXPECT_FALSE(objects->HasColumn(nameAttr));
    EXPECT_EQ(std::string(objects->GetString(Attr::StringAttrId(nString("_Layers")), 3).Get()), "");

    // a template of one category into the instance table of another
    Managers::CategoryManager::Entry level = cm->CreateInstance("Levels", "L2", "Marker");
    // The entry names the category the instance was put into, not the one its template came from.
    EXPECT_EQ(std::string(level.GetCategory().Get()), "Marker");
    EXPECT_EQ(std::string(level.GetValues()->GetString(idAttr, level.GetRowIndex()).Get()), "L2");

    Managers::CategoryManager::Entry copy = cm->CopyInstance(Managers::CategoryManager::Entry("Object", objects, 1));
    // The copy keeps the id, so two rows named "Crate2" are now in memory; ids are not made unique
    // here.
    EXPECT_EQ(std::string(objects->GetString(idAttr, copy.GetRowIndex()).Get()), "Crate2");

    // copies into another category drop or add the columns it lacks
    const Ptr<Db2::ValueTable>& markers = cm->GetInstanceTable("Marker");
    // Row 2 is "Lamp1". It is copied twice, and the last argument decides whether "Graphics",
    // which markers lack, is left out or added as a new column.
    Managers::CategoryManager::Entry source("Object", objects, 2);
    Managers::CategoryManager::Entry dropped = cm->CopyInstanceToCategory(source, "Marker", false);
    // Has to be checked before the second copy, which adds this very column to the same table.
    EXPECT_FALSE(markers->HasColumn(graphicsAttr));
    EXPECT_EQ(std::string(markers->GetString(idAttr, dropped.GetRowIndex()).Get()), "Lamp1");
    Managers::CategoryManager::Entry added = cm->CopyInstanceToCategory(source, "Marker", true);
    ASSERT_TRUE(markers->HasColumn(graphicsAttr));
    EXPECT_EQ(std::string(markers->GetString(graphicsAttr, added.GetRowIndex()).Get()), "lamp");

    // The checks go from an unknown category, through unknown template ids, to categories that
    // exist but lack the needed templates or instances. Each dies in a child process, so the
    // tables stay the same from one check to the next.
    EXPECT_DEATH(cm->CreateInstanceFromTemplate("Nothing", "Lamp"),
                 "CategoryManager::CreateInstanceFromTemplate: invalid cateory 'Nothing'!");
    EXPECT_DEATH(cm->CreateInstanceFromTemplate("Object", "Table"),
                 "CategoryManager::CreateInstance\\(\\): template id 'Table' not found in category 'Object'!");
    EXPECT_DEATH(cm->CreateInstance("Levels", "L9", "Object"),
                 "CategoryManager::CreateInstance\\(\\): template id 'L9' not found in category 'Levels'!");
    EXPECT_DEATH(cm->CreateInstanceFromTemplate("Marker", "Lamp"), "cat.HasTemplateDataset\\(\\)");
    EXPECT_DEATH(cm->CreateNewInstance("Levels", Attrs({})), "cat.HasInstanceDataset\\(\\)");
    EXPECT_DEATH(cm->GetInstanceTable("Levels"), "Invalid Category Levels");
    // An entry made without a category and table is not valid and cannot be copied.
    EXPECT_DEATH(cm->CopyInstance(Managers::CategoryManager::Entry()), "source.IsValid\\(\\)");
}

TEST_F(CategoryManagerTest, RowsKnowTheirEntity)
{
    this->Open("L1");
    Managers::CategoryManager::Entry entry("Object", cm->GetInstanceTable("Object"), 1);
    // A freshly loaded row has no entity, and asking for it gives null instead of failing.
    EXPECT_EQ(cm->GetInstanceEntity(entry), nullptr);
    Ptr<Game::Entity> entity = Game::Entity::Create();
    cm->SetInstanceEntity(entry, entity);
    EXPECT_EQ(cm->GetInstanceEntity(entry), entity.GetRaw());
    // Setting null cuts the link, so the row looks as it did after loading.
    cm->SetInstanceEntity(entry, nullptr);
    EXPECT_EQ(cm->GetInstanceEntity(entry), nullptr);
}

TEST(CategoryManagerRecordTest, ManagersHaveTheirRecordsAndNoFactoryEntry)
{
    // Both managers derive directly from Game::Manager and are unknown to the factory, so they
    // cannot be created by class name.
    for (Foundation::Rtti* rtti : { &Managers::CategoryManager::RTTI, &Managers::FactoryManager::RTTI })
    {
        EXPECT_EQ(rtti->GetParent(), &Game::Manager::RTTI);
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(rtti->GetName()));
    }
    EXPECT_STREQ(Managers::CategoryManager::RTTI.GetName().Get(), "Managers::CategoryManager");
    EXPECT_STREQ(Managers::FactoryManager::RTTI.GetName().Get(), "Managers::FactoryManager");
}
