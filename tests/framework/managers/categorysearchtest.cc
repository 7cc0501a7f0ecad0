//------------------------------------------------------------------------------
//  tests/framework/managers/categorysearchtest.cc
//
//  The category manager's searches over loaded and stored instance rows,
//  its template lookups and the level records of the game database.
//------------------------------------------------------------------------------
#include "db2/table.h"
#include "db2/valuetable.h"
#include "framework/world/worldfixture.h"
#include "managers/categorymanager.h"

namespace
{
// Runs the category manager against a small game world and checks which rows its searches return
// and which rows they pull into memory. Each test opens level L1, so the instance tables start
// with the rows of that level while those of L2 stay in the database. A search that goes to the
// database appends what it finds to the loaded table, so later results and row counts in the same
// test depend on the earlier calls. The last test edits levels, then closes managers and database
// and reads the file through Python.
class CategorySearchTest : public WorldFixture
{
protected:
    // The world has to exist before the managers open on it, and cm is taken only after
    // OpenManagers. Rows a test wants stored beforehand must be added before this call.
    void Open(const char* level)
    {
        this->CreateWorld();
        this->OpenManagers();
        this->cm = this->categoryManager;
        this->cm->LoadLevelInstances(level);
    }

    /// "category:Id" of every entry
    std::vector<std::string> Ids(const Util::Array<Managers::CategoryManager::Entry>& entries) const
    {
        // Keeps the order of the entries, so comparing the result also checks that loaded rows
        // come before those the database pass appends.
        std::vector<std::string> result;
        for (IndexT i = 0; i < entries.Size(); i++)
        {
            const Managers::CategoryManager::Entry& e = entries[i];
            result.push_back(std::string(e.GetCategory().Get()) + ":" +
                             e.GetValues()->GetString(this->idAttr, e.GetRowIndex()).Get());
        }
        return result;
    }

    // Counts the rows held in memory, not those stored, so a change between two calls shows that a
    // search appended rows. Needs Open first, as cm is null until then.
    SizeT NumRows(const char* category) const { return this->cm->GetInstanceTable(category)->GetNumRows(); }

    Managers::CategoryManager* cm = nullptr;
    const Attr::StringAttrId idAttr{ nString("Id") };
    const Attr::StringAttrId graphicsAttr{ nString("Graphics") };
    const Attr::StringAttrId layersAttr{ nString("_Layers") };
    const Attr::IntAttrId intAttr{ nString("TestIntAttr") };
    const Attr::FloatAttrId floatAttr{ nString("TestFloatAttr") };
    const Attr::IntAttrId healthAttr{ nString("Health") };
    const Attr::AttrId guidAttr{ nString("Guid") };
};
} // namespace

TEST_F(CategorySearchTest, DatabasePassAppendsEachStoredRowOnce)
{
    this->Open("L1");
    Attr::Attribute crate(graphicsAttr, "crate");
    // With the second argument true the search stays in memory: Crate3 has the same graphics but
    // belongs to L2, so it is missing here.
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(crate, true, false)), (std::vector<std::string>{ "Object:Crate1", "Object:Crate2" }));
    EXPECT_EQ(NumRows("Object"), 3);

    // the stored row of the other level is appended, the loaded ones are excluded by guid
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(crate, false, false)),
              (std::vector<std::string>{ "Object:Crate1", "Object:Crate2", "Object:Crate3" }));
    // Three rows of L1 plus Crate3. The repeated search below must leave the count at 4, or each
    // search would add the same row again.
    EXPECT_EQ(NumRows("Object"), 4);
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(crate, false, false)),
              (std::vector<std::string>{ "Object:Crate1", "Object:Crate2", "Object:Crate3" }));
    EXPECT_EQ(NumRows("Object"), 4);

    // the guid search of a marker of the other level, over all categories that have a Guid column
    Attr::Attribute marker2(guidAttr, Guid(6));
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(marker2, false, true)), (std::vector<std::string>{ "Marker:Marker2" }));
    EXPECT_EQ(NumRows("Marker"), 2);

    // first-only with a match in memory never queries the database
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(Attr::Attribute(intAttr, 1), false, true)), (std::vector<std::string>{ "Object:Crate1" }));
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(Attr::Attribute(layersAttr, ""), false, true)), (std::vector<std::string>{ "Object:Crate1" }));
    EXPECT_EQ(NumRows("Object"), 4);
    EXPECT_EQ(NumRows("Marker"), 2);

    // an attribute no instance table has
    EXPECT_TRUE(cm->GetInstancesByAttr(Attr::Attribute(healthAttr, 1), false, false).IsEmpty());

    // several attributes: rows matching all of them, in memory and in the database
    Util::Array<Attr::Attribute> level2Crates = Attrs({ crate, Attr::Attribute(intAttr, 1) });
    // Crate2 has the graphics but not the value 1. Crate3 matches both, although the first-only
    // search for 1 above stopped at Crate1.
    EXPECT_EQ(Ids(cm->GetInstancesByAttrs(level2Crates, false, false)), (std::vector<std::string>{ "Object:Crate1", "Object:Crate3" }));
    EXPECT_EQ(NumRows("Object"), 4);
    Util::Array<Attr::Attribute> emptyLayers = Attrs({ Attr::Attribute(layersAttr, "") });
    // This search is memory-only, yet it lists Crate3 of the other level, because the first
    // database pass of this test left that row in the table.
    EXPECT_EQ(Ids(cm->GetInstancesByAttrs(emptyLayers, true, false)),
              (std::vector<std::string>{ "Object:Crate1", "Object:Crate3", "Marker:Marker1" }));
}

TEST_F(CategorySearchTest, ColumnsNotInTheDatabaseAreSearchedInMemoryOnly)
{
    this->Open("L1");
    // TestFloatAttr is added by the blueprint's property and not committed yet
    const Ptr<Db2::Table>& table = cm->GetCategory("Object").GetInstanceDataset()->GetTable();
    // Asserted rather than expected: with a committed column the search below would take the
    // database path and prove nothing about this case.
    ASSERT_FALSE(table->GetColumn(floatAttr).IsCommitted());
    EXPECT_EQ(Ids(cm->GetInstancesByAttr(Attr::Attribute(floatAttr, 0.0f), false, false)),
              (std::vector<std::string>{ "Object:Crate1", "Object:Crate2", "Object:Lamp1" }));
    // Crate3 was not appended, so the count stays at the three rows of L1.
    EXPECT_EQ(NumRows("Object"), 3);

    // Health exists only in the value table: the database table has no column object for it
    Managers::CategoryManager::Entry added =
        cm->CreateNewInstance("Object", Attrs({ Attr::Attribute(idAttr, "Crate9"), Attr::Attribute(healthAttr, 5) }));
    ASSERT_FALSE(table->HasColumn(healthAttr));
    Util::Array<Attr::Attribute> byHealth = Attrs({ Attr::Attribute(healthAttr, 5) });
    EXPECT_EQ(Ids(cm->GetInstancesByAttrs(byHealth, false, false)), (std::vector<std::string>{ "Object:Crate9" }));
    Util::Array<Attr::Attribute> byFloat = Attrs({ Attr::Attribute(floatAttr, 0.0f), Attr::Attribute(graphicsAttr, "lamp") });
    // One attribute is in the database and the other is not, which is enough to keep the whole
    // search in memory.
    EXPECT_EQ(Ids(cm->GetInstancesByAttrs(byFloat, false, false)), (std::vector<std::string>{ "Object:Lamp1" }));
    // The three rows of L1 plus the new Crate9; neither search added a stored row.
    EXPECT_EQ(NumRows("Object"), 4);
}

TEST_F(CategorySearchTest, TemplatesAndInstancesAreFoundById)
{
    this->Open("L1");
    Managers::CategoryManager::Entry level = cm->GetTemplateById("Levels", "L2");
    ASSERT_TRUE(level.IsValid());
    EXPECT_TRUE(level.GetValues()->GetBool(Attr::BoolAttrId(nString("FatLevel")), level.GetRowIndex()));
    // An unknown Id in a category with templates is an ordinary miss: the entry is invalid and its
    // row index is -1.
    EXPECT_FALSE(cm->GetTemplateById("Levels", "L9").IsValid());
    EXPECT_EQ(cm->GetTemplateById("Levels", "L9").GetRowIndex(), -1);

    Managers::CategoryManager::Entry lamp = cm->FindTemplateByAttr(Attr::Attribute(graphicsAttr, "lamp"), "");
    EXPECT_EQ(std::string(lamp.GetCategory().Get()), "Object");
    EXPECT_EQ(lamp.GetRowIndex(), 1);
    EXPECT_EQ(cm->FindTemplateByAttr(Attr::Attribute(idAttr, "Crate"), "Object").GetRowIndex(), 0);
    EXPECT_FALSE(cm->FindTemplateByAttr(Attr::Attribute(idAttr, "Nothing"), "Object").IsValid());

    Managers::CategoryManager::Entry lamp1 = cm->GetInstanceById("Object", "Lamp1");
    // Row 2 of the instance table, while the lamp template above is row 1 of the template table;
    // the two indices are unrelated.
    EXPECT_EQ(lamp1.GetRowIndex(), 2);
    // Crate3 is stored under L2 and not loaded here, and the lookup by Id does not fetch it.
    EXPECT_FALSE(cm->GetInstanceById("Object", "Crate3").IsValid());

    // Marker has instances but no template table. That is fatal, unlike the unknown Id above, so
    // callers cannot probe for a category this way.
    EXPECT_DEATH(cm->GetTemplateById("Marker", "Marker1"),
                 "Invalid Category Marker, no category of that name with a template table");
    EXPECT_DEATH(cm->FindTemplateByAttr(Attr::Attribute(healthAttr, 1), ""), "InvalidIndex != keyValuePairIndex");
}

TEST_F(CategorySearchTest, LevelsAreDuplicatedRenamedAndDeletedInTheGameDatabase)
{
    // a level with instance rows but without a record
    this->world.AddInstance("_Instance_Marker", "Marker9", 9, "L9", "");
    this->Open("L1");
    EXPECT_TRUE(cm->LevelExists("L1"));
    EXPECT_FALSE(cm->LevelExists("L9"));
    // The quote in this name would end an SQL string literal early if it reached the statement
    // unescaped, so the name is used for the lookup and the copy.
    EXPECT_FALSE(cm->LevelExists("L'3"));

    cm->DuplicateLevel("L1", "L'3");
    EXPECT_TRUE(cm->LevelExists("L'3"));
    cm->RenameLevel("L2", "L4");
    EXPECT_FALSE(cm->LevelExists("L2"));
    // The copy was made before this, so L'3 keeps its rows when those of L1 go.
    cm->DeleteLevel("L1");
    // L9 has no record, but its Marker9 row must go as well; the dump below no longer lists it.
    cm->DeleteLevel("L9");
    EXPECT_FALSE(cm->LevelExists("L1"));
    // The statement runs in a child process, so the parent's database stays as it is. The message
    // is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(cm->DuplicateLevel("L9", "L8"), "valueTable->GetNumRows\\(\\)");
    EXPECT_DEATH(cm->RenameLevel("L9", "L8"), "valueTable->GetNumRows\\(\\)");
    // the loaded rows of the current level are not touched
    EXPECT_EQ(NumRows("Object"), 3);

    // Managers and database are closed first, so that Python reads the finished file through a
    // connection of its own.
    this->CloseManagers();
    this->CloseGameDatabase();
    // Renaming changed the Id of the record and the level of its rows but kept the name 'Level
    // Two'. The last line counts guids: four copied rows plus Crate3 and Marker2 make 6, all
    // distinct, and just the latter two still have a guid from the range 1 to 9, so copies get new
    // ones.
    EXPECT_EQ(this->Python(R"PY(
c = sqlite3.connect("user/profiles/default/game.db4")
print(c.execute('SELECT Id, Name FROM _Instance_Levels ORDER BY Id').fetchall())
for table in ("_Instance_Object", "_Instance_Marker"):
    print(c.execute('SELECT Id, _Level, _Layers FROM %s ORDER BY _Level, Id' % table).fetchall())
guids = [g for (g,) in c.execute('SELECT Guid FROM _Instance_Object UNION ALL SELECT Guid FROM _Instance_Marker')]
print(len(guids), len(set(guids)), sum(1 for g in guids if g in [G(n) for n in range(1, 10)]))
)PY"),
              "[(\"L'3\", 'Level One'), ('L4', 'Level Two')]\n"
              "[('Crate1', \"L'3\", ''), ('Crate2', \"L'3\", 'A;B'), ('Lamp1', \"L'3\", 'C'), ('Crate3', 'L4', '')]\n"
              "[('Marker1', \"L'3\", ''), ('Marker2', 'L4', 'C')]\n"
              "6 6 2\n");
}
