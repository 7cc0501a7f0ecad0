//------------------------------------------------------------------------------
//  db2/dataset.cc
//------------------------------------------------------------------------------
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/filterset.h"
#include "db2/table.h"
#include "db2/valuetable.h"

namespace Db2
{
// Ties one table to a filter and a value table that PostCreate gets from the DbFactory instance.
// SetTable has to come before AddAllTableColumns and Connect; Connect lends the value table to the
// table and Disconnect takes it back. Querying and committing raise an error here and are left to
// a derived class.
FrameworkImplementClass(Db2::Dataset, Foundation::RefCounted);

Dataset::Dataset() :
    isConnected(false)
{
}

Dataset::~Dataset()
{
    n_assert(!this->IsConnected());
}

void
Dataset::PostCreate()
{
    // Needs a living DbFactory whose class overrides CreateFilterSet, since the base version
    // raises an error.
    this->filter = DbFactory::Instance()->CreateFilterSet();
    this->values = DbFactory::Instance()->CreateValueTable();
}

void
Dataset::SetTable(const Ptr<Table>& t)
{
    n_assert(0 != t);
    this->table = t;
}

const Ptr<Table>&
Dataset::GetTable() const
{
    return this->table;
}

const Ptr<FilterSet>&
Dataset::Filter() const
{
    return this->filter;
}

const Ptr<ValueTable>&
Dataset::Values() const
{
    return this->values;
}

bool
Dataset::IsConnected() const
{
    return this->isConnected;
}

void
Dataset::AddColumn(const Attr::AttrId& id)
{
    if (!this->values->HasColumn(id))
    {
        this->values->AddColumn(id, true);
    }
}

void
Dataset::AddAllTableColumns()
{
    n_assert(this->table.isvalid());
    for (IndexT i = 0; i < this->table->GetNumColumns(); i++)
    {
        const Attr::AttrId& id = this->table->GetColumn(i).GetAttrId();
        if (!this->values->HasColumn(id))
        {
            // The column comes from the table itself, so it is not recorded as new, unlike one
            // added through AddColumn.
            this->values->AddColumn(id, false);
        }
    }
}

void
Dataset::PerformQuery(bool /*appendRows*/)
{
    n_error("Db2::Dataset::PerformQuery() called!");
}

bool
Dataset::CommitChanges(bool /*resetModifiedState*/)
{
    n_error("Db2::Dataset::CommitChanges() called!");
}

bool
Dataset::CommitDeletedRows()
{
    n_error("Db2::Dataset::CommitDeletedRows() called!");
}

bool
Dataset::Connect()
{
    // Connections do not nest: a second Connect needs a Disconnect first, and the destructor
    // asserts that none is left.
    n_assert(!this->IsConnected());
    n_assert(this->table.isvalid());
    this->table->SetValueTable(this->values);
    this->isConnected = true;
    return true;
}

void
Dataset::Disconnect()
{
    n_assert(this->IsConnected());
    this->table->ClearValueTable();
    this->isConnected = false;
}
} // namespace Db2
