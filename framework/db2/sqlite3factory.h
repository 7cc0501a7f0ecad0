#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3Factory
//
//  The database factory of the SQLite back-end.
//------------------------------------------------------------------------------
#include "db2/dbfactory.h"

namespace Db2
{
class Sqlite3Factory : public DbFactory
{
    FrameworkDeclareClass(Sqlite3Factory);
    DeclareSingleton(Sqlite3Factory);

public:
    /// constructor, becomes both factory instances
    Sqlite3Factory();

    Ptr<Table> CreateTable() override;
    Ptr<Database> CreateDatabase() override;
    Ptr<Command> CreateCommand() override;
    Ptr<Dataset> CreateDataset() override;
    Ptr<FilterSet> CreateFilterSet() override;

protected:
    /// destructor
    virtual ~Sqlite3Factory();
};
} // namespace Db2
