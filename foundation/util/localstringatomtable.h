#pragma once
//------------------------------------------------------------------------------
//  Util::LocalStringAtomTable
//
//  A thread's cache of the atoms it has made, so repeated lookups need no
//  lock. Every thread that makes atoms owns exactly one.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "util/stringatomtablebase.h"

namespace Util
{
class LocalStringAtomTable : public StringAtomTableBase
{
    DeclareThreadLocalSingleton(LocalStringAtomTable);

public:
    /// construct and become the calling thread's singleton
    LocalStringAtomTable();
    /// destructor
    ~LocalStringAtomTable();

    /// add a pointer from the global table
    void Add(const char* str);

private:
    LocalStringAtomTable(const LocalStringAtomTable&) = delete;
    LocalStringAtomTable& operator=(const LocalStringAtomTable&) = delete;
};

//------------------------------------------------------------------------------
inline void
LocalStringAtomTable::Add(const char* str)
{
    this->Insert(str);
}
} // namespace Util
