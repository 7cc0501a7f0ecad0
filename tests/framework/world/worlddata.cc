//------------------------------------------------------------------------------
//  tests/framework/world/worlddata.cc
//------------------------------------------------------------------------------
#include "worlddata.h"

#include <cstdlib>

namespace WorldTest
{
namespace
{
// Describes a small game world as tables and turns it into a Python script that writes two SQLite
// databases, and into a blueprint XML text. Cells are kept as Python source: quoted strings, plain
// numbers, or calls such as G(1) and M(1, 0, 0) for blobs. The script relies on the Python helper
// text, which defines those functions and write, so the helpers have to run before it. Standard
// builds the example world; tests can change it through the table and instance methods before they
// ask for the output.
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
    // The result is a reference, so there is nothing to return for an unknown name; a mistyped
    // table name ends the program.
    abort();
}

// G repeats one byte sixteen times, so its number must lie between 0 and 255. M packs an identity
// matrix whose last row holds the position. write deletes an existing file first, since CREATE
// TABLE fails on a table that is already there.
const char* const PythonHelperText = R"PY(import sqlite3, struct, os
def G(n): return bytes([n] * 16)
def M(x, y, z): return struct.pack("<16f", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1)
def V3(x, y, z): return struct.pack("<3f", x, y, z)
def V4(x, y, z, w): return struct.pack("<4f", x, y, z, w)
def q(name): return '"' + name.replace('"', '""') + '"'
def write(path, tables):
    if os.path.exists(path): os.remove(path)
    c = sqlite3.connect(path)
    for name, columns, rows in tables:
        c.execute("CREATE TABLE %s (%s)" % (q(name), ", ".join("%s %s" % (q(n), t) for n, t in columns)))
        for row in rows:
            c.execute("INSERT INTO %s VALUES (%s)" % (q(name), ", ".join("?" * len(row))), row)
    c.commit()
    c.close()
def query(path, sql):
    for row in sqlite3.connect(path).execute(sql): print(repr(row))
)PY";

/// the Python list literal of a set of tables
std::string
TablesLiteral(const std::vector<TableData>& tables)
{
    std::string text = "[\n";
    for (const TableData& table : tables)
    {
        text += " (" + Quote(table.name) + ", [";
        for (const auto& column : table.columns)
        {
            text += "(" + Quote(column.first) + ", " + Quote(column.second) + "), ";
        }
        text += "], [\n";
        for (const std::vector<std::string>& row : table.rows)
        {
            text += "  (";
            for (const std::string& value : row)
            {
                // The value goes in as it is, because it is already Python source. The comma after
                // each value matters for rows of one cell: ('x', ) is a tuple, while ('x') would
                // be a plain string, and write would then count its characters as cells.
                text += value + ", ";
            }
            text += "),\n";
        }
        text += " ]),\n";
    }
    return text + "]";
}
} // namespace

std::string
Quote(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
    {
        // Backslash and single quote would change or end the Python literal, so they get a
        // backslash: it's becomes 'it\'s'. Other characters pass unchanged, so the text has to fit
        // on one line.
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
    // The value also fills the rows that exist already. The INSERT names no columns, so each row
    // needs as many cells as the table has columns. Text has to be passed through Quote first, as
    // the value is Python source.
    this->columns.emplace_back(column, sqlType);
    for (std::vector<std::string>& row : this->rows)
    {
        row.push_back(value);
    }
}

// The reference points into a vector, so it must not be used after AddCategory has added another
// table of the same kind.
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
    // The table "_Categories" has to exist by now, or the lookup aborts. The row is written even
    // when a table name is empty; such a category just gets no table of that kind.
    this->StaticTable("_Categories").rows.push_back({ Quote(name), "0", "0", Quote(templateTable), Quote(instanceTable) });
    if (!templateTable.empty())
    {
        this->staticTables.push_back({ templateTable, { { "Id", "TEXT" } }, {} });
    }
    if (!instanceTable.empty())
    {
        // These four columns start every instance table made here, and AddInstance fills them in
        // this order. The Guid is the primary key, so each instance in a table needs its own
        // number.
        this->gameTables.push_back(
            { instanceTable, { { "Id", "TEXT" }, { "Guid", "BLOB PRIMARY KEY" }, { "_Level", "TEXT" }, { "_Layers", "TEXT" } }, {} });
    }
}

void
WorldData::AddInstance(const std::string& instanceTable, const std::string& id, int guid, const std::string& level,
                       const std::string& layers, const std::vector<std::string>& more)
{
    // The cells follow the four fixed columns, and the extra ones must match the columns added
    // later. Crate1 becomes 'Crate1', G(1), 'L1', '' and then 'crate', 1, M(1, 0, 0).
    std::vector<std::string> row = { Quote(id), "G(" + std::to_string(guid) + ")", Quote(level), Quote(layers) };
    row.insert(row.end(), more.begin(), more.end());
    this->GameTable(instanceTable).rows.push_back(row);
}

WorldData
WorldData::Standard()
{
    WorldData world;
    // This table comes first, because each AddCategory below adds a row to it.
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
    // The columns are extended while the table has no rows, so no cells need filling in. The rows
    // set next give all three: Id, Name and FatLevel.
    levels.columns.insert(levels.columns.end(), { { "Name", "TEXT" }, { "FatLevel", "INTEGER" } });
    levels.rows = { { "'L1'", "'Level One'", "0" }, { "'L2'", "'Level Two'", "1" } };

    world.AddCategory("Object", "_Template_Object", "_Instance_Object");
    TableData& objectTemplates = world.StaticTable("_Template_Object");
    objectTemplates.columns.insert(objectTemplates.columns.end(),
                                   { { "Name", "TEXT" }, { "Graphics", "TEXT" }, { "TestIntAttr", "INTEGER" } });
    objectTemplates.rows = { { "'Crate'", "'Wooden crate'", "'crate'", "10" },
                             { "'Lamp'", "'Street lamp'", "'lamp'", "20" } };
    TableData& objects = world.GameTable("_Instance_Object");
    // These three columns are the reason why each object instance below passes three extra cells.
    objects.columns.insert(objects.columns.end(),
                           { { "Graphics", "TEXT" }, { "TestIntAttr", "INTEGER" }, { "Transform", "BLOB" } });
    world.AddInstance("_Instance_Object", "Crate1", 1, "L1", "", { "'crate'", "1", "M(1, 0, 0)" });
    world.AddInstance("_Instance_Object", "Crate2", 2, "L1", "A;B", { "'crate'", "2", "M(2, 0, 0)" });
    world.AddInstance("_Instance_Object", "Lamp1", 3, "L1", "C", { "'lamp'", "3", "M(3, 0, 0)" });
    world.AddInstance("_Instance_Object", "Crate3", 4, "L2", "", { "'crate'", "1", "M(4, 0, 0)" });

    // Markers have no template table and no columns beyond the fixed four, so their instances pass
    // no extra cells.
    world.AddCategory("Marker", "", "_Instance_Marker");
    world.AddInstance("_Instance_Marker", "Marker1", 5, "L1", "");
    world.AddInstance("_Instance_Marker", "Marker2", 6, "L2", "C");

    world.blueprints = { { "Object", "Entity", { "WorldTestProperty" } }, { "Marker", "Entity", {} } };
    return world;
}
const char*
WorldData::PythonHelpers()
{
    return PythonHelperText;
}

std::string
WorldData::DatabaseScript() const
{
    // The paths are relative and SQLite does not create folders, so export/db must exist where the
    // script runs. The final ok is printed only when both databases were written without an error.
    return "write('export/db/static.db4', " + TablesLiteral(this->staticTables) + ")\n" +
           "write('export/db/game.db4', " + TablesLiteral(this->gameTables) + ")\nprint('ok')\n";
}

std::string
WorldData::BluePrintsXml() const
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BluePrints>\n";
    for (const BluePrintData& blueprint : this->blueprints)
    {
        // The names go into the attributes unescaped, so they must not contain quotes, ampersands
        // or angle brackets. A blueprint without properties, like Marker, gives an Entity element
        // with nothing inside.
        xml += "    <Entity type=\"" + blueprint.type + "\" cppclass=\"" + blueprint.cppClass + "\">\n";
        for (const std::string& property : blueprint.properties)
        {
            xml += "        <Property type=\"" + property + "\"/>\n";
        }
        xml += "    </Entity>\n";
    }
    return xml + "</BluePrints>\n";
}
} // namespace WorldTest
