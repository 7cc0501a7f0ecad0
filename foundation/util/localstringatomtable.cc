//------------------------------------------------------------------------------
//  util/localstringatomtable.cc
//------------------------------------------------------------------------------
#include "util/localstringatomtable.h"

namespace Util
{
ImplementThreadLocalSingleton(Util::LocalStringAtomTable);

LocalStringAtomTable::LocalStringAtomTable()
{
    ConstructSingleton;
}

LocalStringAtomTable::~LocalStringAtomTable()
{
    DestructSingleton;
}

} // namespace Util
