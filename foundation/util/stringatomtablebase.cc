//------------------------------------------------------------------------------
//  util/stringatomtablebase.cc
//------------------------------------------------------------------------------
#include "util/stringatomtablebase.h"

namespace Util
{

// Searches and extends a sorted array of text pointers, each wrapped in a StaticString so that
// comparing goes by bytes, not addresses.
StringAtomTableBase::StringAtomTableBase()
{
}

const char*
StringAtomTableBase::Find(const char* str) const
{
    StaticString key = { str };
    IndexT index = this->table.BinarySearchIndex(key);
    return (InvalidIndex == index) ? nullptr : this->table[index].ptr;
}

void
StringAtomTableBase::Insert(const char* str)
{
    // The text is not copied, so it must outlive its entry.
    StaticString entry = { str };
    this->table.InsertSorted(entry);
}

} // namespace Util
