//------------------------------------------------------------------------------
//  libraryclasses/librarycoreobject.cc
//------------------------------------------------------------------------------
#include "librarycoreobject.h"

namespace Test
{
// Implements the class record that ties Test::LibraryCoreObject to the code 'LCOB' and the base
// Core::RefCounted.
CoreImplementClass(Test::LibraryCoreObject, 'LCOB', Core::RefCounted);
} // namespace Test
