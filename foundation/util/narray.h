#pragma once
//------------------------------------------------------------------------------
//  nArray
//
//  The engine's growable array: the same container as Util::Array.
//------------------------------------------------------------------------------
#include "util/array.h"

template<class TYPE> using nArray = Util::Array<TYPE>;
