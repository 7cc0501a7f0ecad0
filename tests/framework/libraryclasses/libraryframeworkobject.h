#pragma once
//------------------------------------------------------------------------------
//  Test::LibraryFrameworkObject
//
//  Framework class of a static library that no test unit includes; the
//  tests reach it only through Foundation::Factory. Its unit runs the
//  header's registration before it constructs the record.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Test
{
class LibraryFrameworkObject : public Foundation::RefCounted
{
    FrameworkDeclareClass(LibraryFrameworkObject);
};
FrameworkRegisterClass(LibraryFrameworkObject);
} // namespace Test
