//------------------------------------------------------------------------------
//  tests/framework/managers/layermanagertest.cc
//
//  The active layers of a level read from and written to "_Instance_Levels"
//  of a game database built with Python, and the fixed layer locks.
//------------------------------------------------------------------------------
#include "../db2/dbtestfixture.h"
#include "db2/dbserver.h"
#include "managers/globalattrsmanager.h"
#include "managers/layermanager.h"
#include "managers/setupmanager.h"

#include <string>
#include <vector>

namespace
{
/// a layer manager with always-on and always-off layers, as a game would give it
class LockedLayerManager : public Managers::LayerManager
{
public:
    // Copies the names into the inherited lists at construction, so the locks are in place before
    // the first OnLoad() or ApplyLayerLocks(). The order of alwaysOn matters: missing layers are
    // appended in that order.
    LockedLayerManager(std::vector<const char*> alwaysOn, std::vector<const char*> alwaysOff)
    {
        for (const char* name : alwaysOn)
        {
            this->alwaysActiveLayers.Append(name);
        }
        for (const char* name : alwaysOff)
        {
            this->alwaysInactiveLayers.Append(name);
        }
    }
};

// Copies into standard types so that gtest compares the names element by element, order included,
// and prints them on a mismatch.
std::vector<std::string>
Names(const Util::Array<nString>& names)
{
    std::vector<std::string> result;
    for (IndexT i = 0; i < names.Size(); i++)
    {
        result.push_back(names[i].Get());
    }
    return result;
}

// The counterpart of Names() for arguments. List({}) gives an empty array.
Util::Array<nString>
List(std::vector<const char*> names)
{
    Util::Array<nString> result;
    for (const char* name : names)
    {
        result.Append(name);
    }
    return result;
}

// SetUp() leaves layerManager null, because each test picks a plain or a locked manager itself.
class LayerManagerTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        DbTestFixture::SetUp();
        // L1's text has an empty entry in the middle and a trailing separator, L2's is empty. The
        // key's ON CONFLICT REPLACE swaps out a whole row when an "Id" is inserted again, so a
        // save that inserted only the layers would lose "Center".
        this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "_Instance_Levels" ("Id" TEXT PRIMARY KEY ON CONFLICT REPLACE, "Center" BLOB, "_Layers" TEXT)')
c.execute('INSERT INTO "_Instance_Levels" VALUES (?, ?, ?)', ("L1", struct.pack("<3f", 1, 2, 3), "Base;;Night;"))
c.execute('INSERT INTO "_Instance_Levels" VALUES (?, ?, ?)', ("L2", struct.pack("<3f", 0, 0, 0), ""))
c.commit()
)PY");
        // The fixture's factory has to go first, because the database server brings its own.
        this->factory = 0;
        this->server = Db2::DbServer::Create();
        ASSERT_TRUE(this->server->OpenGameDatabase("db:game.db4"));
        this->globalAttrs = Managers::GlobalAttrsManager::Create();
        this->setupManager = Managers::SetupManager::Create();
        this->setupManager->SetCurrentLevelName("L1");
    }

    void TearDown() override
    {
        // Managers are released before the databases close, and the server goes before the base
        // fixture cleans up.
        this->layerManager = 0;
        this->setupManager = 0;
        this->globalAttrs = 0;
        this->server->CloseAllDatabases();
        this->server = 0;
        DbTestFixture::TearDown();
    }

    /// the stored rows as "Id|_Layers|Center" lines
    std::string StoredRows()
    {
        // The game's connection is closed so that Python reads what is in the file. The database
        // is open again on return, so a test can go on loading and saving.
        this->server->CloseGameDatabase();
        std::string rows = this->Python(R"PY(
c = sqlite3.connect("game.db4")
for row in c.execute('SELECT "Id", "_Layers", "Center" FROM "_Instance_Levels" ORDER BY "Id"'):
    print("%s|%s|%s" % (row[0], row[1], struct.unpack("<3f", row[2])))
)PY");
        // EXPECT and not ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(this->server->OpenGameDatabase("db:game.db4"));
        return rows;
    }

    Ptr<Db2::DbServer> server;
    Ptr<Managers::GlobalAttrsManager> globalAttrs;
    Ptr<Managers::SetupManager> setupManager;
    Ptr<Managers::LayerManager> layerManager;
};
} // namespace

TEST_F(LayerManagerTest, LoadReadsTheCurrentLevelsLayers)
{
    this->layerManager = Managers::LayerManager::Create();
    this->layerManager->OnLoad();
    // "Base;;Night;" yields two names: the empty parts are dropped and the stored order is kept.
    EXPECT_EQ(Names(this->layerManager->GetActiveLayers()), (std::vector<std::string>{ "Base", "Night" }));
    EXPECT_TRUE(this->layerManager->IsLayerActive("Night"));
    EXPECT_FALSE(this->layerManager->IsLayerActive("Day"));

    // a level whose list is empty replaces the old list
    this->setupManager->SetCurrentLevelName("L2");
    this->layerManager->OnLoad();
    EXPECT_TRUE(this->layerManager->GetActiveLayers().IsEmpty());
}

TEST_F(LayerManagerTest, SwitchedLayersAreSavedIntoTheLevelRowOnly)
{
    this->layerManager = Managers::LayerManager::Create();
    this->layerManager->OnLoad();
    // Starting from Base, Night: Day is added once although it is listed twice, Night is already
    // active and keeps its place, Base is removed, and Fog, which was not active, is ignored. That
    // leaves Night, Day.
    this->layerManager->ActivateAndDeactivateLayers(List({ "Day", "Night", "Day" }), List({ "Base", "Fog" }));
    EXPECT_EQ(Names(this->layerManager->GetActiveLayers()), (std::vector<std::string>{ "Night", "Day" }));
    this->layerManager->OnSave();
    // the other columns of the row and the other rows keep their values
    EXPECT_EQ(this->StoredRows(), "L1|Night;Day|(1.0, 2.0, 3.0)\nL2||(0.0, 0.0, 0.0)\n");

    // nothing changed since the save: a save for another level writes no row
    this->setupManager->SetCurrentLevelName("L3");
    this->layerManager->OnSave();
    EXPECT_EQ(this->StoredRows(), "L1|Night;Day|(1.0, 2.0, 3.0)\nL2||(0.0, 0.0, 0.0)\n");

    // the last layer switched off stores an empty list
    this->setupManager->SetCurrentLevelName("L1");
    // Reads back the "Night;Day" saved above, so switching off these two empties the list.
    this->layerManager->OnLoad();
    this->layerManager->ActivateAndDeactivateLayers(List({}), List({ "Night", "Day" }));
    this->layerManager->OnSave();
    EXPECT_EQ(this->StoredRows(), "L1||(1.0, 2.0, 3.0)\nL2||(0.0, 0.0, 0.0)\n");
}

TEST_F(LayerManagerTest, LockedLayersCannotBeSwitched)
{
    // Made with new because the class declares no Create() of its own. The Ptr member holds it
    // from here on.
    this->layerManager = new LockedLayerManager({ "Always", "Night" }, { "Never", "Base" });
    // Base is dropped as always off, Always is already listed and stays where it is, and the
    // missing Night is appended. The unlocked Z and A keep their order and are not sorted.
    EXPECT_EQ(Names(this->layerManager->ApplyLayerLocks(List({ "Z", "Base", "A", "Always" }))),
              (std::vector<std::string>{ "Z", "A", "Always", "Night" }));

    // The locks also apply to what is loaded: Base, Night from the row loses Base and gains Always
    // at the end.
    this->layerManager->OnLoad();
    EXPECT_EQ(Names(this->layerManager->GetActiveLayers()), (std::vector<std::string>{ "Night", "Always" }));
    // Switching a locked layer is ignored quietly, not fatal.
    this->layerManager->ActivateLayer("Never");
    this->layerManager->DeactivateLayer("Always");
    EXPECT_EQ(Names(this->layerManager->GetActiveLayers()), (std::vector<std::string>{ "Night", "Always" }));
    // no change: nothing is written, not even for a level without a row
    this->setupManager->SetCurrentLevelName("L3");
    // The active list already differs from the stored "Base;;Night;", but a difference made by the
    // locks during OnLoad() does not count as a change to save.
    this->layerManager->OnSave();
    EXPECT_EQ(this->StoredRows(), "L1|Base;;Night;|(1.0, 2.0, 3.0)\nL2||(0.0, 0.0, 0.0)\n");

    // an empty stored list still holds the always-active layers
    this->setupManager->SetCurrentLevelName("L2");
    this->layerManager->OnLoad();
    // Nothing was stored, so both names are appended in the order of the lock list, unlike the
    // Night, Always loaded from L1.
    EXPECT_EQ(Names(this->layerManager->GetActiveLayers()), (std::vector<std::string>{ "Always", "Night" }));
}

TEST_F(LayerManagerTest, EmptyLayerNamesAndMissingLevelRowsAreFatal)
{
    this->layerManager = Managers::LayerManager::Create();
    // EXPECT_DEATH runs its statement in a child process, so the same manager can be used for the
    // next check. The pattern is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(this->layerManager->ActivateLayer(""), "layerName.IsValid\\(\\)");
    EXPECT_DEATH(this->layerManager->DeactivateLayer(""), "layerName.IsValid\\(\\)");
    EXPECT_DEATH(this->layerManager->IsLayerActive(""), "layerName.IsValid\\(\\)");
    // L3 has no row at all, which is fatal on load, while L2's existing row with an empty text is
    // a valid empty list.
    this->setupManager->SetCurrentLevelName("L3");
    EXPECT_DEATH(this->layerManager->OnLoad(), "rowIndex >= 0");
}
