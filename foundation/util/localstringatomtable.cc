//------------------------------------------------------------------------------
//  util/localstringatomtable.cc
//------------------------------------------------------------------------------
#include "util/localstringatomtable.h"

namespace Util
{
thread_local LocalStringAtomTable* LocalStringAtomTable::Singleton = 0;

LocalStringAtomTable::LocalStringAtomTable()
{
    n_assert(0 == Singleton);
    Singleton = this;
}

LocalStringAtomTable::~LocalStringAtomTable()
{
    n_assert(Singleton);
    Singleton = 0;
}

} // namespace Util
