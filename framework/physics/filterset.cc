//------------------------------------------------------------------------------
//  physics/filterset.cc
//------------------------------------------------------------------------------
#include "physics/filterset.h"

namespace Physics
{
FilterSet::FilterSet() :
    collideBits(0xffffffff)
{
}

FilterSet::~FilterSet()
{
}
} // namespace Physics
