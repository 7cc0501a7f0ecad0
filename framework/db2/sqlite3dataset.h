#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3Dataset
//
//  Reads the rows of one SQLite table that pass the filter into the value
//  table, and commits the value table's changes back.
//------------------------------------------------------------------------------
#include "db2/dataset.h"
#include "util/nstring.h"

namespace Db2
{
class Command;

class Sqlite3Dataset : public Dataset
{
    FrameworkDeclareClass(Sqlite3Dataset);

public:
    void PerformQuery(bool appendRows = false) override;
    bool CommitChanges(bool resetModifiedState = true) override;
    bool CommitDeletedRows() override;
    bool Connect() override;
    void Disconnect() override;

private:
    /// the quoted value-table columns, or "*" without columns
    nString BuildColumnList() const;

    Ptr<Command> queryCommand;
};
} // namespace Db2
