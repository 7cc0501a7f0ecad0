#pragma once
//------------------------------------------------------------------------------
//  Test::LibraryCoreObject
//
//  Foundation class of a static library that no test unit includes; the
//  tests reach it only through Core::Factory.
//------------------------------------------------------------------------------
#include "core/refcounted.h"

namespace Test
{
class LibraryCoreObject : public Core::RefCounted
{
    CoreDeclareClass(LibraryCoreObject);
};
} // namespace Test
