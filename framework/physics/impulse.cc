//------------------------------------------------------------------------------
//  physics/impulse.cc
//------------------------------------------------------------------------------
#include "physics/impulse.h"

namespace Physics
{
FrameworkImplementClass(Physics::Impulse, Foundation::RefCounted);

Impulse::~Impulse()
{
}

void
Impulse::Apply()
{
}
} // namespace Physics
