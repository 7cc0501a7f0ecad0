#pragma once
//------------------------------------------------------------------------------
//  Managers::Truncate
//
//  Drops the elements of an array from a size on, last first, so that the
//  elements before them stay where they are.
//------------------------------------------------------------------------------
#include "util/array.h"

namespace Managers
{
template<class TYPE> void
Truncate(Util::Array<TYPE>& elements, SizeT size)
{
    while (elements.Size() > size)
    {
        elements.EraseIndex(elements.Size() - 1);
    }
}
} // namespace Managers
