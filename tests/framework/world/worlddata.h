#pragma once
//------------------------------------------------------------------------------
//  WorldTest::WorldData
//
//  The contents of a test world as plain data: the tables of the static and
//  the game database (column declarations, rows of Python expressions) and
//  the blueprints. Tests change it before the world is written. Python
//  helpers for row values: G(n) a guid of 16 bytes n, M(x, y, z) a
//  translation matrix, V3(x, y, z) and V4(x, y, z, w) vectors, all as the
//  blobs the database layer stores.
//------------------------------------------------------------------------------
#include <string>
#include <utility>
#include <vector>

namespace WorldTest
{
/// one database table
struct TableData
{
    std::string name;
    /// (column name, SQL type)
    std::vector<std::pair<std::string, std::string>> columns;
    /// one Python expression per column
    std::vector<std::vector<std::string>> rows;

    /// append a column, with a value for every row already there
    void AddColumn(const std::string& column, const std::string& sqlType, const std::string& value);
};

/// one blueprint of "data:tables/blueprints.xml"
struct BluePrintData
{
    std::string type;
    std::string cppClass;
    std::vector<std::string> properties;
};

struct WorldData
{
    std::vector<TableData> staticTables;
    std::vector<TableData> gameTables;
    std::vector<BluePrintData> blueprints;

    /// a static table by name, which must exist
    TableData& StaticTable(const std::string& name);
    /// a game table by name, which must exist
    TableData& GameTable(const std::string& name);
    /// add a "_Categories" row and empty template and instance tables (empty names for none);
    /// an instance table gets the columns Id, Guid (the primary key), _Level and _Layers
    void AddCategory(const std::string& name, const std::string& templateTable, const std::string& instanceTable);
    /// append an instance row; values of further columns follow the four standard ones
    void AddInstance(const std::string& instanceTable, const std::string& id, int guid, const std::string& level,
                     const std::string& layers, const std::vector<std::string>& more = {});

    /// the standard world:
    /// - categories Levels (templates L1, L2), Object (templates Crate, Lamp; instances), Marker (instances)
    /// - instances Crate1 (L1, layers ""), Crate2 (L1, "A;B"), Lamp1 (L1, "C"), Crate3 (L2, ""),
    ///   Marker1 (L1, ""), Marker2 (L2, "C"), guids G(1) to G(6) in this order
    /// - "_Instance_Levels" (Id, the primary key, and Name) rows L1 and L2, "_Globals" with an empty CurrentLevel
    /// - blueprints Object (WorldTestProperty) and Marker (no properties)
    static WorldData Standard();

    /// Python definitions for scripts on the world: sqlite3, struct, os, the value helpers,
    /// write(path, tables) and query(path, sql)
    static const char* PythonHelpers();
    /// the Python statements (after the helpers, in the world's folder) that write
    /// "export/db/static.db4" and "export/db/game.db4", then print "ok"
    std::string DatabaseScript() const;
    /// the text of "data:tables/blueprints.xml"
    std::string BluePrintsXml() const;
};

/// a Python string literal
std::string Quote(const std::string& text);
} // namespace WorldTest
