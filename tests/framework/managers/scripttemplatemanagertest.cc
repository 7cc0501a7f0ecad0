//------------------------------------------------------------------------------
//  tests/framework/managers/scripttemplatemanagertest.cc
//
//  Script tables of the static database, grouped into blocks by a guid
//  attribute and held by name by the script template manager.
//------------------------------------------------------------------------------
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "framework/db2/dbtestfixture.h"
#include "framework/db2/testattrs.h"
#include "foundation/factory.h"
#include "managers/globalattrsmanager.h"
#include "managers/scripttemplatemanager.h"
#include "story/scripttable.h"
#include "support/python.h"

#include <string>
#include <vector>

namespace ScriptTemplateTest
{
/// opens the conditions table when its tables are set up
class StoryManager : public Managers::ScriptTemplateManager
{
    FrameworkDeclareClass(StoryManager);

public:
    // Runs on activation and again from ReopenAllTables(), so it names the table each time and
    // keeps no state of its own.
    void OnSetupTables() override { this->OpenTable("_Story_Conditions", Attr::DbtGuid); }
};
FrameworkImplementClass(ScriptTemplateTest::StoryManager, Managers::ScriptTemplateManager);
} // namespace ScriptTemplateTest

namespace
{
/// the row indices of a block
std::vector<int>
Rows(const Util::Array<int>& block)
{
    // A standard vector lets gtest compare and print the indices.
    return std::vector<int>(block.begin(), block.end());
}

// Some tests work on a script table directly and others through a manager, so the manager member
// may stay null. It has the base type and holds either a StoryManager or the plain class.
class ScriptTemplateManagerTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        DbTestFixture::SetUp();
        this->factory = 0; // the database server brings its own
        // The order is not ascending: guids[0] is G2, guids[1] is G1, guids[2] is G3 and guids[3]
        // is G4. The block met first in the rows is therefore not the one with the lowest guid.
        for (const char* text : { "00000000-0000-0000-0000-000000000002", "00000000-0000-0000-0000-000000000001",
                                  "00000000-0000-0000-0000-000000000003", "7f000000-0000-4000-8000-0000000000aa" })
        {
            this->guids.push_back(nGuid::FromString(text));
        }
        // rows 0..4 in the blocks G2, G1, G2, G1, G3; G4 has no rows
        this->AddRows({ 0, 1, 0, 1, 2 }, 0);
        // The rows are written before the server opens the file.
        this->server = Db2::DbServer::Create();
        this->OpenStatic();
    }

    void TearDown() override
    {
        // Dropping the last reference to an active manager is fatal, so it is deactivated first.
        // Tests that deactivated it themselves or never made one skip this.
        if (this->manager.isvalid() && this->manager->IsActive())
        {
            this->manager->OnDeactivate();
        }
        // The manager goes before the databases that its table readers use.
        this->manager = 0;
        this->server->CloseAllDatabases();
        this->server = 0;
        DbTestFixture::TearDown();
    }

    // Also used to reopen the file after a test has added rows to it.
    void OpenStatic() { ASSERT_TRUE(this->server->OpenStaticDatabase("db:static.db4")); }

    /// append rows named "r<n>" to "_Story_Conditions", one per guid index given
    void AddRows(const std::vector<int>& guidIndices, int firstName)
    {
        // Builds the items of a Python list. With guid indices 0, 1 and first name 0, the second
        // item is ("r1", bytes.fromhex("...")) with the bytes of G1. The comma after the last item
        // is valid in Python.
        std::string rows;
        for (size_t i = 0; i < guidIndices.size(); i++)
        {
            const unsigned char* bytes;
            // The guid is stored as its raw bytes in a BLOB column, not as text.
            SizeT size = this->guids[guidIndices[i]].GetBinary(bytes);
            rows += "(\"r" + std::to_string(firstName + i) + "\", bytes.fromhex(\"" +
                    TestSupport::ToHex(bytes, size) + "\")),";
        }
        // IF NOT EXISTS lets a second call append to the table. Callers number the names on from
        // the existing rows, so "r<n>" is also the row index n. The server must not have the
        // static database open meanwhile, which holds for both callers.
        this->Python("c = sqlite3.connect(\"static.db4\")\n"
                     "c.execute('CREATE TABLE IF NOT EXISTS \"_Story_Conditions\" (\"DbtId\" TEXT, \"DbtGuid\" BLOB)')\n"
                     "c.executemany('INSERT INTO \"_Story_Conditions\" VALUES (?, ?)', [" + rows + "])\n"
                     "c.commit()\n");
    }

    /// the ids of a block's rows, read through the table's reader
    std::vector<std::string> BlockIds(const nGuid& guid)
    {
        std::vector<std::string> ids;
        // The block holds row indices into the table, not ids, so the reader is moved to each row
        // before its "DbtId" is read. The reader belongs to the manager's table, and its current
        // row has changed on return.
        const Util::Array<int>& block = this->manager->GetBlockIndices("_Story_Conditions", guid);
        Db2::Reader* reader = this->manager->GetTableReader("_Story_Conditions");
        for (int i = 0; i < block.Size(); i++)
        {
            reader->SetToRow(block[i]);
            ids.push_back(reader->GetString(Attr::DbtId).Get());
        }
        return ids;
    }

    using Ids = std::vector<std::string>;
    std::vector<nGuid> guids;
    Ptr<Db2::DbServer> server;
    Ptr<Managers::ScriptTemplateManager> manager;
};
} // namespace

TEST_F(ScriptTemplateManagerTest, ScriptTableGroupsRowsByGuidAndRereadsOnReopen)
{
    Ptr<Story::ScriptTable> table = Story::ScriptTable::Create();
    // Name and block attribute are set before Open(), since the name can no longer be changed once
    // the reader is open.
    table->SetTableName("_Story_Conditions");
    table->SetBlockAttrId(Attr::DbtGuid);
    table->Open();
    // Guid index 1 was given to the second and fourth rows, hence 1 and 3. Indices within a block
    // ascend with the rows.
    EXPECT_EQ(Rows(table->GetBlock(this->guids[1])), std::vector<int>({ 1, 3 }));
    EXPECT_EQ(Rows(table->GetBlock(this->guids[0])), std::vector<int>({ 0, 2 }));
    EXPECT_EQ(Rows(table->GetBlock(this->guids[2])), std::vector<int>({ 4 }));
    // An absent guid is an ordinary answer here but fatal in GetBlock(), so callers have to ask
    // first.
    EXPECT_FALSE(table->ContainsGuid(this->guids[3]));
    EXPECT_FALSE(table->ContainsGuid(nGuid()));
    EXPECT_DEATH(table->GetBlock(this->guids[3]), "this->blockIndexMap.Contains\\(guid\\)");
    EXPECT_DEATH(table->SetTableName("Other"), "!this->reader->IsOpen\\(\\)");
    EXPECT_DEATH(table->Open(), "!this->isOpen");

    // rows added while closed, the nil guid among them, are read by the next open
    table->Close();
    this->server->CloseStaticDatabase();
    // The nil guid becomes index 4, so the next call adds row 5 with the nil guid and row 6 with
    // G1.
    this->guids.push_back(nGuid());
    this->AddRows({ 4, 1 }, 5);
    this->OpenStatic();
    table->Open();
    EXPECT_EQ(Rows(table->GetBlock(nGuid())), std::vector<int>({ 5 }));
    // The reopened table has regrouped the whole file: the old rows 1 and 3 and the new row 6
    // share one block.
    EXPECT_EQ(Rows(table->GetBlock(this->guids[1])), std::vector<int>({ 1, 3, 6 }));
    table->Close();
    EXPECT_DEATH(table->Close(), "this->isOpen");
}

TEST_F(ScriptTemplateManagerTest, TablesAreHeldByNameWithTheirBlocks)
{
    this->manager = ScriptTemplateTest::StoryManager::Create();
    // Creating the manager opens nothing; the tables come with OnActivate().
    EXPECT_FALSE(this->manager->HasTable("_Story_Conditions"));
    this->manager->OnActivate();
    ASSERT_TRUE(this->manager->HasTable("_Story_Conditions")) << "set up on activation";

    EXPECT_TRUE(this->manager->HasBlockIndices("_Story_Conditions", this->guids[1]));
    EXPECT_FALSE(this->manager->HasBlockIndices("_Story_Conditions", this->guids[3]));
    EXPECT_EQ(this->BlockIds(this->guids[1]), Ids({ "r1", "r3" }));
    EXPECT_EQ(this->BlockIds(this->guids[0]), Ids({ "r0", "r2" }));
    EXPECT_EQ(this->BlockIds(this->guids[2]), Ids({ "r4" }));
    // An unknown table gives a null reader, while asking for block indices in one is fatal.
    EXPECT_EQ(this->manager->GetTableReader("_Story_Actions"), nullptr);

    // a second open of the name keeps the first table (an int block attribute would not open)
    Db2::Reader* reader = this->manager->GetTableReader("_Story_Conditions");
    // The call returns early for a name already held, so the unsuitable attribute is never tried
    // and the reader pointer stays the same.
    this->manager->OpenTable("_Story_Conditions", Attr::DbtInt);
    EXPECT_EQ(this->manager->GetTableReader("_Story_Conditions"), reader);

    // a reload reads the table again
    this->manager->ReloadTable("_Story_Conditions");
    // The reader is fetched again after the reload instead of using the pointer from before.
    EXPECT_TRUE(this->manager->GetTableReader("_Story_Conditions")->IsOpen());
    EXPECT_EQ(this->BlockIds(this->guids[1]), Ids({ "r1", "r3" }));

    // set up again after closing all
    this->manager->ReopenAllTables();
    EXPECT_EQ(this->BlockIds(this->guids[0]), Ids({ "r0", "r2" }));

    // Deactivating also drops the tables, so they have to be set up again on the next activation.
    this->manager->OnDeactivate();
    EXPECT_FALSE(this->manager->HasTable("_Story_Conditions"));
}

TEST_F(ScriptTemplateManagerTest, MissingTablesAndBlocksAreFatal)
{
    // The plain class, whose OnSetupTables() opens nothing, so the checks for a missing table come
    // first and the table is opened later by hand.
    this->manager = Managers::ScriptTemplateManager::Create();
    this->manager->OnActivate();
    EXPECT_FALSE(this->manager->HasTable("_Story_Conditions")) << "the framework opens no table";
    // The static database has no table of this name. The check is on the database, whereas the
    // ones below concern tables the manager has not opened.
    EXPECT_DEATH(this->manager->OpenTable("_Story_Actions", Attr::DbtGuid), "db->HasTable\\(tableName\\)");
    EXPECT_DEATH(this->manager->ReloadTable("_Story_Conditions"), "this->reader.Contains\\(tableName\\)");
    EXPECT_DEATH(this->manager->HasBlockIndices("_Story_Conditions", this->guids[0]),
                 "ScriptTemplateManager::HasBlockIndices: missing table _Story_Conditions");
    EXPECT_DEATH(this->manager->GetBlockIndices("_Story_Conditions", this->guids[0]),
                 "ScriptTemplateManager::GetBlockIndices: missing table _Story_Conditions");

    this->manager->OpenTable("_Story_Conditions", Attr::DbtGuid);
    // Now the table is open but G4 has no rows, so the other assertion fires and prints the guid
    // in its text form.
    EXPECT_DEATH(this->manager->GetBlockIndices("_Story_Conditions", this->guids[3]),
                 "ScriptTemplateManager::GetBlockIndices: missing entry with guid "
                 "7f000000-0000-4000-8000-0000000000aa from table _Story_Conditions\n"
                 "expression: this->reader\\[tableName\\]->ContainsGuid\\(guid\\)");
    // Only the child process drops the active manager. Here it stays active until TearDown()
    // deactivates it.
    EXPECT_DEATH(this->manager = 0, "!this->IsActive\\(\\)");
}

TEST_F(ScriptTemplateManagerTest, NeitherScriptTablesNorTheManagersAreMadeByName)
{
    // This is the factory brought by the database server, as SetUp() released the fixture's own.
    Foundation::Factory* factory = Foundation::Factory::Instance();
    EXPECT_FALSE(factory->ClassExists("Story::ScriptTable"));
    EXPECT_EQ(Story::ScriptTable::RTTI.GetParent(), &Foundation::RefCounted::RTTI);

    // Both managers derive directly from Game::Manager and have RTTI, yet the factory cannot
    // create them from a class name.
    for (const Foundation::Rtti* rtti : { &Managers::GlobalAttrsManager::RTTI, &Managers::ScriptTemplateManager::RTTI })
    {
        EXPECT_EQ(rtti->GetParent(), &Game::Manager::RTTI) << rtti->GetName().Get();
        EXPECT_FALSE(factory->ClassExists(rtti->GetName())) << rtti->GetName().Get();
    }
    // The std::string makes this a comparison of the characters; two char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(Managers::GlobalAttrsManager::RTTI.GetName().Get()), "Managers::GlobalAttrsManager");
    EXPECT_EQ(std::string(Managers::ScriptTemplateManager::RTTI.GetName().Get()), "Managers::ScriptTemplateManager");
}
