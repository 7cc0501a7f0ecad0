//------------------------------------------------------------------------------
//  tests/framework/db2/testattrs.cc
//------------------------------------------------------------------------------
#include "testattrs.h"

namespace Attr
{
// Defines the attributes that serve the database tests as column names and as typed keys into a
// value table.
AttrDefine(DbtId, nString, ReadWrite, nString());
AttrDefine(DbtInt, int, ReadWrite, 0);
// A new row committed without this value is stored with 0.0, which the commit tests expect for row
// n.
AttrDefine(DbtFloat, float, ReadWrite, 0.0f);
AttrDefine(DbtBool, bool, ReadWrite, false);
AttrDefine(DbtVector3, vector3, ReadWrite, vector3());
AttrDefine(DbtVector4, vector4, ReadWrite, vector4());
AttrDefine(DbtMatrix, matrix44, ReadWrite, matrix44());
AttrDefine(DbtBlob, Util::Blob, ReadWrite, Util::Blob());
AttrDefine(DbtGuid, nGuid, ReadWrite, nGuid());
AttrDefine(DbtText, nString, ReadWrite, nString());
AttrDefine(DbtNote, nString, ReadWrite, nString());
} // namespace Attr
