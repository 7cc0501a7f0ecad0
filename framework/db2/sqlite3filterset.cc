//------------------------------------------------------------------------------
//  db2/sqlite3filterset.cc
//------------------------------------------------------------------------------
#include "db2/sqlite3filterset.h"
#include "db2/command.h"
#include "db2/sqlidentifier.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Db2
{
// Turns a filter's token tree into SQL text and supplies the values for it. AsSqlWhere walks the
// tree from the root and writes a "?" for each comparison, and BindValuesToCommand later binds the
// compare values to those parameters by position. The order of compareValues must therefore match
// the order in which the walk meets the comparisons.
FrameworkImplementClass(Db2::Sqlite3FilterSet, Db2::FilterSet);

nString
Sqlite3FilterSet::AsSqlWhere()
{
    // An empty filter has no condition to write, so callers must check IsEmpty first. The returned
    // text does not contain the WHERE keyword.
    n_assert(!this->IsEmpty());
    nString sql;
    this->RecurseBuildWhere(&this->tokens.Root(), sql);
    this->isDirty = false;
    return sql;
}

void
Sqlite3FilterSet::RecurseBuildWhere(const Node* curNode, nString& sql) const
{
    n_assert(0 != curNode);
    // Indexed by the token type itself, so the six comparison types must keep the values 0 to 5 in
    // this order.
    static const char* const operators[] = { "==", "!=", ">", "<", ">=", "<=" };
    const Token& token = curNode->Value();
    switch (token.GetType())
    {
    case Token::Root:
        for (IndexT i = 0; i < curNode->Size(); i++)
        {
            this->RecurseBuildWhere(&(*curNode)[i], sql);
        }
        break;
    case Token::Block:
        // Operators are sibling tokens between their operands, so writing the children in order is
        // enough: Owner equal, Or, Count greater gives ( Owner==? OR Count>? ), with the names
        // quoted.
        sql.Append(" ( ");
        for (IndexT i = 0; i < curNode->Size(); i++)
        {
            this->RecurseBuildWhere(&(*curNode)[i], sql);
        }
        sql.Append(" ) ");
        break;
    case Token::And:
        sql.Append(" AND ");
        break;
    case Token::Or:
        sql.Append(" OR ");
        break;
    case Token::Not:
        sql.Append(" NOT ");
        break;
    case Token::Equal:
    case Token::NotEqual:
    case Token::Greater:
    case Token::Less:
    case Token::GreaterEqual:
    case Token::LessEqual:
        AppendQuotedIdentifier(sql, token.GetAttrId().GetName());
        sql.Append(operators[token.GetType()]);
        sql.Append("?");
        break;
    default:
        n_error("Filter::RecurseBuildWhere(): invalid token type!");
    }
}

void
Sqlite3FilterSet::BindValuesToCommand(const Ptr<Command>& cmd, IndexT startIndex)
{
    n_assert(0 != cmd);
    for (IndexT i = 0; i < this->compareValues.Size(); i++)
    {
        const Attr::Attribute& attr = this->compareValues[i];
        // With startIndex 2, three compare values go to parameters 2, 3 and 4.
        IndexT index = startIndex + i;
        switch (attr.GetValueType())
        {
        case Attr::IntType:
            cmd->BindInt(index, attr.GetInt());
            break;
        case Attr::FloatType:
            cmd->BindFloat(index, attr.GetFloat());
            break;
        case Attr::BoolType:
            cmd->BindBool(index, attr.GetBool());
            break;
        case Attr::Vector3Type:
            cmd->BindVector3(index, attr.GetVector3());
            break;
        case Attr::Vector4Type:
            cmd->BindVector4(index, attr.GetVector4());
            break;
        case Attr::StringType:
            cmd->BindString(index, attr.GetString());
            break;
        case Attr::Matrix44Type:
            cmd->BindMatrix44(index, attr.GetMatrix44());
            break;
        case Attr::BlobType:
            cmd->BindBlob(index, attr.GetBlob());
            break;
        case Attr::GuidType:
            cmd->BindGuid(index, attr.GetGuid());
            break;
        default:
            break;
        }
    }
}
} // namespace Db2
