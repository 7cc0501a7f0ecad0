//------------------------------------------------------------------------------
//  properties/obstacleproperty.cc
//------------------------------------------------------------------------------
#include "properties/obstacleproperty.h"
#include "foundation/calllog.h"

namespace Properties
{
FrameworkImplementClass(Properties::ObstacleProperty, Game::Property);

void
ObstacleProperty::TakeDamage(int damage)
{
    nString arg;
    arg.Format("%d", damage);
    Foundation::CallLog::Record("Properties::ObstacleProperty::TakeDamage", arg);
}
} // namespace Properties
