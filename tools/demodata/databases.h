#pragma once
//------------------------------------------------------------------------------
//  DemoData::Databases
//
//  Writes the world's tables through the database layer: "db/static.db4",
//  "db/game.db4" and "db/locale.db4" below an export folder. Needs a kernel
//  (for the file server); declares the static database's run-time
//  attributes before writing the columns that use them.
//------------------------------------------------------------------------------
#include "worldtables.h"

#include <filesystem>

namespace DemoData
{
class Databases
{
public:
    /// write the three databases of the tables; false with a message on standard error when one fails
    static bool Write(const WorldTables& tables, const std::filesystem::path& exportFolder);

private:
    /// write one database file afresh
    static bool WriteFile(const std::vector<TableData>& tables, const std::filesystem::path& file);
};
} // namespace DemoData
