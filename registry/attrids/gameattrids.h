#pragma once
//------------------------------------------------------------------------------
//  attrids/gameattrids.h
//
//  The attribute ids of the game: ammunition, obstacles, the projectile
//  camera, the Tornlober, the tower camera and the tower.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "mathlib/vector3.h"
#include "util/nstring.h"

namespace Attr
{
// ammunition
AttrDeclare(ReloadTime, float);
AttrDeclare(MaxAmmunition, int);
AttrDeclare(CurrentAmmo, int);

// Properties::ObstacleProperty
AttrDeclare(Destructable, bool);
AttrDeclare(AffectedByPhysics, bool);
AttrDeclare(ObstacleHealth, int);
AttrDeclare(DestroyedGraphics, nString);
AttrDeclare(UniqueObstacleID, int);

// Properties::ProjectileCameraProperty
AttrDeclare(IdOfEntityToFocusWhenDone, int);

// Properties::TornloberProperty
AttrDeclare(HasArrived, bool);
AttrDeclare(OccupyingTower, bool);

// Properties::TowerCameraProperty
AttrDeclare(TowerCameraLookatDirection, vector3);

// Properties::TowerProperty
AttrDeclare(TornloberOffset, vector3);
AttrDeclare(DefaultAmmunition, nString);
AttrDeclare(ColorID, int);
AttrDeclare(FirePowerBarStartAngle, float);
} // namespace Attr
