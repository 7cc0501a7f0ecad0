//------------------------------------------------------------------------------
//  util/stringatom.cc
//------------------------------------------------------------------------------
#include "util/stringatom.h"
#include "util/globalstringatomtable.h"
#include "util/localstringatomtable.h"

namespace Util
{

// Turns a text into its interned pointer. The local table is tried first, without the global lock;
// a miss goes to the global table, whose pointer is then added to the local one.
void
StringAtom::Setup(const char* str)
{
    if ((nullptr == str) || (0 == str[0]))
    {
        this->content = nullptr;
        return;
    }
    LocalStringAtomTable* localTable = LocalStringAtomTable::Instance();
    const char* localPtr = localTable->Find(str);
    if (nullptr != localPtr)
    {
        this->content = localPtr;
        return;
    }
    GlobalStringAtomTable* globalTable = GlobalStringAtomTable::Instance();
    // Find and Add share one lock, so two threads with the same new text cannot both add it.
    globalTable->Lock();
    const char* globalPtr = globalTable->Find(str);
    if (nullptr == globalPtr)
    {
        globalPtr = globalTable->Add(str);
    }
    globalTable->Unlock();
    localTable->Add(globalPtr);
    this->content = globalPtr;
}

} // namespace Util
