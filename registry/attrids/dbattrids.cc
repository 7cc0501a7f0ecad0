//------------------------------------------------------------------------------
//  attrids/dbattrids.cc
//------------------------------------------------------------------------------
#include "attrids/dbattrids.h"

namespace Attr
{
// columns of "_Attributes"
AttrDefine(AttrName, nString, ReadOnly, nString());
AttrDefine(AttrType, nString, ReadOnly, nString());
AttrDefine(AttrReadWrite, bool, ReadOnly, false);
AttrDefine(AttrDynamic, bool, ReadOnly, false);

// result columns of the table list and of the table and index descriptions
AttrDefine(name, nString, ReadOnly, nString());
AttrDefine(type, nString, ReadOnly, nString());
AttrDefine(cid, int, ReadOnly, 0);
AttrDefine(notnull, int, ReadOnly, 0);
AttrDefine(dflt_value, Util::Blob, ReadOnly, Util::Blob());
AttrDefine(pk, bool, ReadOnly, false);
AttrDefine(seq, int, ReadOnly, 0);
AttrDefine(unique, bool, ReadOnly, false);
AttrDefine(seqno, int, ReadOnly, 0);
AttrDefine(origin, nString, ReadOnly, nString());
AttrDefine(partial, int, ReadOnly, 0);
} // namespace Attr
