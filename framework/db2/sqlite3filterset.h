#pragma once
//------------------------------------------------------------------------------
//  Db2::Sqlite3FilterSet
//
//  Renders a filter's token tree as the text of an SQL WHERE clause with one
//  "?" per comparison, and binds the compare values to those parameters.
//------------------------------------------------------------------------------
#include "db2/filterset.h"

namespace Db2
{
class Sqlite3FilterSet : public FilterSet
{
    FrameworkDeclareClass(Sqlite3FilterSet);

public:
    nString AsSqlWhere() override;
    void BindValuesToCommand(const Ptr<Command>& cmd, IndexT startIndex) override;

private:
    /// append the text of a token and its children
    void RecurseBuildWhere(const Node* curNode, nString& sql) const;
};
} // namespace Db2
