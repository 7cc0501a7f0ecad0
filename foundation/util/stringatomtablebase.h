#pragma once
//------------------------------------------------------------------------------
//  Util::StringAtomTableBase
//
//  Sorted array of interned text pointers, ordered by the texts' bytes as
//  unsigned values and searched by bisection. The texts are not owned.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/array.h"

#include <cstring>

namespace Util
{
class StringAtomTableBase
{
public:
    /// construct empty
    StringAtomTableBase();

    /// the stored pointer of an equal text, null when there is none
    const char* Find(const char* str) const;

protected:
    /// a text pointer that compares by content
    struct StaticString
    {
        const char* ptr = nullptr;

        bool operator==(const StaticString& rhs) const { return 0 == strcmp(this->ptr, rhs.ptr); }
        bool operator!=(const StaticString& rhs) const { return 0 != strcmp(this->ptr, rhs.ptr); }
        bool operator<(const StaticString& rhs) const { return strcmp(this->ptr, rhs.ptr) < 0; }
        bool operator>(const StaticString& rhs) const { return strcmp(this->ptr, rhs.ptr) > 0; }
    };

    /// insert a text pointer at its sorted position
    void Insert(const char* str);

    Util::Array<StaticString> table;
};
} // namespace Util
