//------------------------------------------------------------------------------
//  db2/dbfactory.cc
//------------------------------------------------------------------------------
#include "db2/dbfactory.h"
#include "db2/command.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/filterset.h"
#include "db2/reader.h"
#include "db2/relation.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "db2/writer.h"

namespace Db2
{
// Creates the database objects through a single registered instance. Relations, readers, writers
// and value tables need no back-end and are created here; the methods for tables, databases,
// commands, datasets and filter sets raise an error unless a derived factory overrides them.
FrameworkImplementClass(Db2::DbFactory, Foundation::RefCounted);
ImplementSingleton(Db2::DbFactory);

DbFactory::DbFactory()
{
    // Runs for a derived factory too, so creating one is enough to make DbFactory::Instance()
    // return it and send callers to its overrides.
    ConstructSingleton;
}

DbFactory::~DbFactory()
{
    DestructSingleton;
}

Ptr<Table>
DbFactory::CreateTable()
{
    n_error("Db2::DbFactory::CreateTable() called!");
}

Ptr<Database>
DbFactory::CreateDatabase()
{
    n_error("Db2::DbFactory::CreateDatabase() called!");
}

Ptr<Command>
DbFactory::CreateCommand()
{
    n_error("Db2::DbFactory::CreateCommand() called!");
}

Ptr<Relation>
DbFactory::CreateRelation()
{
    return Relation::Create();
}

Ptr<Reader>
DbFactory::CreateReader()
{
    return Reader::Create();
}

Ptr<Writer>
DbFactory::CreateWriter()
{
    return Writer::Create();
}

Ptr<Dataset>
DbFactory::CreateDataset()
{
    n_error("Db2::DbFactory::CreateDataset() called!");
}

Ptr<ValueTable>
DbFactory::CreateValueTable()
{
    return ValueTable::Create();
}

Ptr<FilterSet>
DbFactory::CreateFilterSet()
{
    n_error("Db2::DbFactory::CreateFilterSet() called!");
}
} // namespace Db2
