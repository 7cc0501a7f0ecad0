#pragma once
//------------------------------------------------------------------------------
//  Db2::Dataset
//
//  A query over one table, under a filter, into a value table the dataset
//  owns; the back-end runs the query and commits the changes.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"

namespace Db2
{
class FilterSet;
class Table;
class ValueTable;

class Dataset : public Foundation::RefCounted
{
    FrameworkDeclareClass(Dataset);

public:
    /// a dataset with an empty filter and value table
    Dataset();

    /// set the table
    void SetTable(const Ptr<Table>& t);
    /// the table
    const Ptr<Table>& GetTable() const;
    /// the filter
    const Ptr<FilterSet>& Filter() const;
    /// the value table
    const Ptr<ValueTable>& Values() const;
    /// true inside a back-end operation
    bool IsConnected() const;
    /// add a column to the value table, recorded as new
    void AddColumn(const Attr::AttrId& id);
    /// add every table column the value table lacks, not recorded as new
    void AddAllTableColumns();

    /// read the matching rows into the value table
    virtual void PerformQuery(bool appendRows = false);
    /// write the value table's changes
    virtual bool CommitChanges(bool resetModifiedState = true);
    /// write only the deleted rows
    virtual bool CommitDeletedRows();
    /// lend the value table to the table
    virtual bool Connect();
    /// take the value table back
    virtual void Disconnect();

protected:
    /// destructor
    virtual ~Dataset();
    /// create the filter and the value table
    void PostCreate() override;

    bool isConnected;
    Ptr<Table> table;
    Ptr<FilterSet> filter;
    Ptr<ValueTable> values;
};
} // namespace Db2
