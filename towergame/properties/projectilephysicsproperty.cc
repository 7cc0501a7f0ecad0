//------------------------------------------------------------------------------
//  properties/projectilephysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/projectilephysicsproperty.h"
#include "foundation/calllog.h"

namespace Properties
{
FrameworkImplementClass(Properties::ProjectilePhysicsProperty, Game::Property);

void
ProjectilePhysicsProperty::Impact(const vector3& position, bool water)
{
    nString arg;
    arg.Format("%g %g %g %d", position.x, position.y, position.z, water ? 1 : 0);
    Foundation::CallLog::Record("Properties::ProjectilePhysicsProperty::Impact", arg);
}
} // namespace Properties
