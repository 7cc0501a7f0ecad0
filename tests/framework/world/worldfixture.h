#pragma once
//------------------------------------------------------------------------------
//  WorldFixture
//
//  A test world in a temporary folder: a kernel (with its core server) and
//  the assigns "export", "data" and "user" there, the static database "export:db/static.db4", the
//  game database template "export:db/game.db4" and the blueprints
//  "data:tables/blueprints.xml", written with Python's sqlite3 from
//  `world` (WorldTest::WorldData::Standard() unless a test changes it
//  before CreateWorld). CreateWorld opens the static database and the game
//  database of the profile "default" ("user:/profiles/default/game.db4").
//  OpenManagers creates the category and factory managers and activates the
//  category manager; CloseManagers (run by TearDown) releases them.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/dbserver.h"
#include "kernel/nguid.h"
#include "loader/userprofile.h"
#include "managers/categorymanager.h"
#include "managers/factorymanager.h"
#include "support/tempfolder.h"
#include "worlddata.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

class nKernelServer;

class WorldFixture : public testing::Test
{
protected:
    /// temporary folder, kernel, assigns and the standard world data; nothing written yet
    void SetUp() override;
    /// managers, databases, kernel and folder, in this order
    void TearDown() override;

    /// write the databases and the blueprints, open the database server's databases
    void CreateWorld();
    /// create the category and factory managers and activate the category manager
    void OpenManagers();
    /// deactivate and release the managers
    void CloseManagers();
    /// close the game database so that other connections can read it
    void CloseGameDatabase();

    /// run a Python script in the folder with sqlite3, struct, os and the value helpers; return what it printed
    std::string Python(const std::string& script) const;
    /// the rows of a query on a database file (relative to the folder), one line of repr(tuple) per row
    std::string Query(const std::string& file, const std::string& sql) const;
    /// the folder-relative path of the profile's game database
    static const char* GameDatabaseFile();
    /// the guid that the Python helper G(n) stores
    static nGuid Guid(int n);
    /// an attribute array
    static Util::Array<Attr::Attribute> Attrs(std::initializer_list<Attr::Attribute> attrs);

    WorldTest::WorldData world;
    TempFolder folder;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Loader::UserProfile> profile;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
};
