//------------------------------------------------------------------------------
//  tests/framework/world/worlddata.cc
//------------------------------------------------------------------------------
#include "worlddata.h"

#include <cstdlib>

namespace WorldTest
{
namespace
{
TableData&
FindTable(std::vector<TableData>& tables, const std::string& name)
{
    for (TableData& table : tables)
    {
        if (table.name == name)
        {
            return table;
        }
    }
    abort();
}
} // namespace

std::string
Quote(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
    {
        if ('\\' == c || '\'' == c)
        {
            result += '\\';
        }
        result += c;
    }
    return result + "'";
}

void
TableData::AddColumn(const std::string& column, const std::string& sqlType, const std::string& value)
{
    this->columns.emplace_back(column, sqlType);
    for (std::vector<std::string>& row : this->rows)
    {
        row.push_back(value);
    }
}

TableData&
WorldData::StaticTable(const std::string& name)
{
    return FindTable(this->staticTables, name);
}

TableData&
WorldData::GameTable(const std::string& name)
{
    return FindTable(this->gameTables, name);
}

void
WorldData::AddCategory(const std::string& name, const std::string& templateTable, const std::string& instanceTable)
{
    this->StaticTable("_Categories").rows.push_back({ Quote(name), "0", "0", Quote(templateTable), Quote(instanceTable) });
    if (!templateTable.empty())
    {
        this->staticTables.push_back({ templateTable, { { "Id", "TEXT" } }, {} });
    }
    if (!instanceTable.empty())
    {
        this->gameTables.push_back(
            { instanceTable, { { "Id", "TEXT" }, { "Guid", "BLOB PRIMARY KEY" }, { "_Level", "TEXT" }, { "_Layers", "TEXT" } }, {} });
    }
}

void
WorldData::AddInstance(const std::string& instanceTable, const std::string& id, int guid, const std::string& level,
                       const std::string& layers, const std::vector<std::string>& more)
{
    std::vector<std::string> row = { Quote(id), "G(" + std::to_string(guid) + ")", Quote(level), Quote(layers) };
    row.insert(row.end(), more.begin(), more.end());
    this->GameTable(instanceTable).rows.push_back(row);
}

WorldData
WorldData::Standard()
{
    WorldData world;
    world.staticTables.push_back({ "_Categories",
                                   { { "CategoryName", "TEXT" },
                                     { "IsVirtualCategory", "INTEGER" },
                                     { "IsSpecialCategory", "INTEGER" },
                                     { "CategoryTemplateTable", "TEXT" },
                                     { "CategoryInstanceTable", "TEXT" } },
                                   {} });
    world.gameTables.push_back({ "_Instance_Levels", { { "Id", "TEXT PRIMARY KEY" }, { "Name", "TEXT" } },
                                 { { "'L1'", "'Level One'" }, { "'L2'", "'Level Two'" } } });
    world.gameTables.push_back({ "_Globals", { { "CurrentLevel", "TEXT" } }, { { "''" } } });

    world.AddCategory("Levels", "_Template_Levels", "");
    TableData& levels = world.StaticTable("_Template_Levels");
    levels.columns.insert(levels.columns.end(), { { "Name", "TEXT" }, { "FatLevel", "INTEGER" } });
    levels.rows = { { "'L1'", "'Level One'", "0" }, { "'L2'", "'Level Two'", "1" } };

    world.AddCategory("Object", "_Template_Object", "_Instance_Object");
    TableData& objectTemplates = world.StaticTable("_Template_Object");
    objectTemplates.columns.insert(objectTemplates.columns.end(),
                                   { { "Name", "TEXT" }, { "Graphics", "TEXT" }, { "TestIntAttr", "INTEGER" } });
    objectTemplates.rows = { { "'Crate'", "'Wooden crate'", "'crate'", "10" },
                             { "'Lamp'", "'Street lamp'", "'lamp'", "20" } };
    TableData& objects = world.GameTable("_Instance_Object");
    objects.columns.insert(objects.columns.end(),
                           { { "Graphics", "TEXT" }, { "TestIntAttr", "INTEGER" }, { "Transform", "BLOB" } });
    world.AddInstance("_Instance_Object", "Crate1", 1, "L1", "", { "'crate'", "1", "M(1, 0, 0)" });
    world.AddInstance("_Instance_Object", "Crate2", 2, "L1", "A;B", { "'crate'", "2", "M(2, 0, 0)" });
    world.AddInstance("_Instance_Object", "Lamp1", 3, "L1", "C", { "'lamp'", "3", "M(3, 0, 0)" });
    world.AddInstance("_Instance_Object", "Crate3", 4, "L2", "", { "'crate'", "1", "M(4, 0, 0)" });

    world.AddCategory("Marker", "", "_Instance_Marker");
    world.AddInstance("_Instance_Marker", "Marker1", 5, "L1", "");
    world.AddInstance("_Instance_Marker", "Marker2", 6, "L2", "C");

    world.blueprints = { { "Object", "Entity", { "WorldTestProperty" } }, { "Marker", "Entity", {} } };
    return world;
}
} // namespace WorldTest
