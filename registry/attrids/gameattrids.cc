//------------------------------------------------------------------------------
//  attrids/gameattrids.cc
//------------------------------------------------------------------------------
#include "attrids/gameattrids.h"

namespace Attr
{
AttrDefine(ReloadTime, float, ReadOnly, 0.0f);
AttrDefine(MaxAmmunition, int, ReadOnly, 0);
AttrDefine(CurrentAmmo, int, ReadOnly, 0);

AttrDefine(Destructable, bool, ReadOnly, false);
AttrDefine(AffectedByPhysics, bool, ReadOnly, false);
AttrDefine(ObstacleHealth, int, ReadOnly, 0);
AttrDefine(DestroyedGraphics, nString, ReadOnly, nString());
AttrDefine(UniqueObstacleID, int, ReadOnly, 0);

// The default 0 is a plain int, so the value alone does not tell "none given" from an entity id of
// 0.
AttrDefine(IdOfEntityToFocusWhenDone, int, ReadOnly, 0);

// Starts true while OccupyingTower starts false: with nothing set, the state reads as arrived but
// not occupying a tower.
AttrDefine(HasArrived, bool, ReadOnly, true);
AttrDefine(OccupyingTower, bool, ReadOnly, false);

AttrDefine(TowerCameraLookatDirection, vector3, ReadOnly, vector3(0.0f, 0.0f, 0.0f));

// The default shifts by 13 units along y and leaves x and z unchanged.
AttrDefine(TornloberOffset, vector3, ReadOnly, vector3(0.0f, 13.0f, 0.0f));
AttrDefine(DefaultAmmunition, nString, ReadOnly, nString());
AttrDefine(ColorID, int, ReadOnly, 0);
AttrDefine(FirePowerBarStartAngle, float, ReadOnly, 0.0f);
} // namespace Attr
