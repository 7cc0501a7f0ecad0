#pragma once
//------------------------------------------------------------------------------
//  Db2::DbFactory
//
//  Singleton that creates every database object. The base creates only the
//  back-end independent objects; a back-end derives from it and supplies
//  the rest.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"

namespace Db2
{
class Command;
class Database;
class Dataset;
class FilterSet;
class Reader;
class Relation;
class Table;
class ValueTable;
class Writer;

class DbFactory : public Foundation::RefCounted
{
    FrameworkDeclareClass(DbFactory);
    DeclareSingleton(DbFactory);

public:
    /// constructor, becomes the instance
    DbFactory();

    /// create a table
    virtual Ptr<Table> CreateTable();
    /// create a database
    virtual Ptr<Database> CreateDatabase();
    /// create a command
    virtual Ptr<Command> CreateCommand();
    /// create a relation
    virtual Ptr<Relation> CreateRelation();
    /// create a reader
    virtual Ptr<Reader> CreateReader();
    /// create a writer
    virtual Ptr<Writer> CreateWriter();
    /// create a dataset
    virtual Ptr<Dataset> CreateDataset();
    /// create a value table
    virtual Ptr<ValueTable> CreateValueTable();
    /// create a filter set
    virtual Ptr<FilterSet> CreateFilterSet();

protected:
    /// destructor, clears the instance
    virtual ~DbFactory();
};
} // namespace Db2
