//------------------------------------------------------------------------------
//  demodata/databases.cc
//------------------------------------------------------------------------------
#include "databases.h"
#include "attr/attrid.h"
#include "attr/attributedefinitionbase.h"
#include "attr/valuetype.h"
#include "db2/database.h"
#include "db2/sqlite3factory.h"

#include <cstdio>

namespace DemoData
{
// Stops at the first file that fails and leaves the earlier ones in place: when game.db4 fails,
// static.db4 is already written and locale.db4 is not begun.
bool
Databases::Write(const WorldTables& tables, const std::filesystem::path& exportFolder)
{
    for (const auto& [name, type] : WorldTables::DynamicAttributes())
    {
        // Names the attribute system already accepts are passed over, so a second call in the same
        // process does not register them again.
        if (!Attr::AttrId::IsValidName(name.c_str()))
        {
            Attr::RegisterDynamicAttribute(name.c_str(), Variant::StringToType(type.c_str()), Attr::ReadWrite);
        }
    }
    // WriteFile gets its factory through DbFactory::Instance(), so this pointer has to hold it
    // until the last file is written.
    Ptr<Db2::Sqlite3Factory> factory = Db2::Sqlite3Factory::Create();
    const std::filesystem::path db = exportFolder / "db";
    return WriteFile(tables.staticTables, db / "static.db4") && WriteFile(tables.gameTables, db / "game.db4") &&
           WriteFile(tables.localeTables, db / "locale.db4");
}

bool
Databases::WriteFile(const std::vector<TableData>& tables, const std::filesystem::path& file)
{
    std::error_code error;
    // A file that does not exist is no error here, so the first run passes; an old one goes so
    // that no earlier rows mix with the new ones.
    std::filesystem::remove(file, error);
    std::filesystem::create_directories(file.parent_path(), error);
    Ptr<Db2::Database> database = Db2::DbFactory::Instance()->CreateDatabase();
    database->SetFilename(file.c_str());
    database->SetAccessMode(Db2::Database::ReadWriteCreate);
    if (!database->Open())
    {
        std::fprintf(stderr, "demodata: cannot create '%s': %s\n", file.c_str(), database->GetError().Get());
        return false;
    }
    bool written = true;
    for (const TableData& table : tables)
    {
        // Testing written first skips the tables after a failed one, yet the loop still ends
        // normally and Close is reached. An empty list counts as success.
        written = written && table.Write(database);
    }
    database->Close();
    return written;
}
} // namespace DemoData
