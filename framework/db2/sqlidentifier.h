#pragma once
//------------------------------------------------------------------------------
//  db2/sqlidentifier.h
//
//  Quoting of table, column, index and schema names in SQL text.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace Db2
{
/// append a name as an SQL identifier: in double quotes, inner quotes doubled
void AppendQuotedIdentifier(nString& sql, const nString& name);
/// a name as an SQL identifier
nString QuoteIdentifier(const nString& name);
} // namespace Db2
