//------------------------------------------------------------------------------
//  libraryclasses/libraryframeworkobject.cc
//------------------------------------------------------------------------------
#include "libraryframeworkobject.h"

namespace Test
{
// Implements the framework class record of Test::LibraryFrameworkObject with
// Foundation::RefCounted as its base, here without a four-character code.
FrameworkImplementClass(Test::LibraryFrameworkObject, Foundation::RefCounted);
} // namespace Test
