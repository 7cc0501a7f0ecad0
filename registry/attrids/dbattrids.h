#pragma once
//------------------------------------------------------------------------------
//  attrids/dbattrids.h
//
//  The attribute ids of the database layer: the columns of the attribute
//  table "_Attributes" and the result columns of the table and index
//  queries of the SQLite back-end.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "util/blob.h"

namespace Attr
{
// columns of "_Attributes"
AttrDeclare(AttrName, nString);
AttrDeclare(AttrType, nString);
AttrDeclare(AttrReadWrite, bool);
AttrDeclare(AttrDynamic, bool);

// result columns of the table list and of the table and index descriptions
AttrDeclare(name, nString);
AttrDeclare(type, nString);
AttrDeclare(cid, int);
AttrDeclare(notnull, int);
AttrDeclare(dflt_value, Util::Blob);
AttrDeclare(pk, bool);
AttrDeclare(seq, int);
AttrDeclare(unique, bool);
AttrDeclare(seqno, int);
AttrDeclare(origin, nString);
AttrDeclare(partial, int);
} // namespace Attr
