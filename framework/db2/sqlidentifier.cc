//------------------------------------------------------------------------------
//  db2/sqlidentifier.cc
//------------------------------------------------------------------------------
#include "db2/sqlidentifier.h"

#include <cstring>

namespace Db2
{
// Wraps a name in double quotes and doubles the quotes inside it, so that SQL reads it as one
// identifier.
void
AppendQuotedIdentifier(nString& sql, const nString& name)
{
    sql.Append("\"");
    const char* str = name.Get();
    const char* quote;
    while (0 != (quote = strchr(str, '"')))
    {
        // The range includes the quote found, and the next Append doubles it: a"b is written as
        // "a""b".
        sql.AppendRange(str, (int)(quote - str) + 1);
        sql.Append("\"");
        str = quote + 1;
    }
    sql.Append(str);
    sql.Append("\"");
}

nString
QuoteIdentifier(const nString& name)
{
    nString sql;
    AppendQuotedIdentifier(sql, name);
    return sql;
}
} // namespace Db2
