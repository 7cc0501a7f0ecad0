//------------------------------------------------------------------------------
//  physics/impulse.cc
//------------------------------------------------------------------------------
#include "physics/impulse.h"

namespace Physics
{
// Gives subclasses a do-nothing Apply to override, so a plain impulse changes nothing.
Impulse::~Impulse()
{
}

void
Impulse::Apply()
{
}
} // namespace Physics
