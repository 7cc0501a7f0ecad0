#pragma once
//------------------------------------------------------------------------------
//  Util::LocalStringAtomTable
//
//  A thread's cache of the atoms it has made, so repeated lookups need no
//  lock. Every thread that makes atoms owns exactly one.
//------------------------------------------------------------------------------
#include "util/stringatomtablebase.h"

namespace Util
{
class LocalStringAtomTable : public StringAtomTableBase
{
public:
    /// construct and become the calling thread's singleton
    LocalStringAtomTable();
    /// destructor
    ~LocalStringAtomTable();
    /// the calling thread's table
    static LocalStringAtomTable* Instance();
    /// true when the calling thread has a table
    static bool HasInstance();

    /// add a pointer from the global table
    void Add(const char* str);

private:
    LocalStringAtomTable(const LocalStringAtomTable&) = delete;
    LocalStringAtomTable& operator=(const LocalStringAtomTable&) = delete;

    static thread_local LocalStringAtomTable* Singleton;
};

//------------------------------------------------------------------------------
inline LocalStringAtomTable*
LocalStringAtomTable::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

//------------------------------------------------------------------------------
inline bool
LocalStringAtomTable::HasInstance()
{
    return 0 != Singleton;
}

//------------------------------------------------------------------------------
inline void
LocalStringAtomTable::Add(const char* str)
{
    this->Insert(str);
}
} // namespace Util
