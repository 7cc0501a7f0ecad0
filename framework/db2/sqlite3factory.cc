//------------------------------------------------------------------------------
//  db2/sqlite3factory.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3factory.h"
#include "db2/sqlite3command.h"
#include "db2/sqlite3database.h"
#include "db2/sqlite3dataset.h"
#include "db2/sqlite3filterset.h"
#include "db2/sqlite3table.h"

namespace Db2
{
// Supplies the objects of the SQLite back-end. Each Create method returns a new instance of the
// matching Sqlite3 class through its base pointer type, so callers can work without naming the
// SQLite classes.
FrameworkImplementClass(Db2::Sqlite3Factory, Db2::DbFactory);
ImplementSingleton(Db2::Sqlite3Factory);

Sqlite3Factory::Sqlite3Factory()
{
    // Registers this object as the singleton instance; the destructor must take the registration
    // back with DestructSingleton.
    ConstructSingleton;
}

Sqlite3Factory::~Sqlite3Factory()
{
    DestructSingleton;
}

Ptr<Table>
Sqlite3Factory::CreateTable()
{
    return Sqlite3Table::Create();
}

Ptr<Database>
Sqlite3Factory::CreateDatabase()
{
    return Sqlite3Database::Create();
}

Ptr<Command>
Sqlite3Factory::CreateCommand()
{
    return Sqlite3Command::Create();
}

Ptr<Dataset>
Sqlite3Factory::CreateDataset()
{
    return Sqlite3Dataset::Create();
}

Ptr<FilterSet>
Sqlite3Factory::CreateFilterSet()
{
    return Sqlite3FilterSet::Create();
}
} // namespace Db2
