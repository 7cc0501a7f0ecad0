#pragma once
//------------------------------------------------------------------------------
//  Tower placement helpers
//
//  Shared by the states that place or teleport towers with the mouse: the
//  helper entities (pending tower, deployment area, selection effect), the
//  spot under the mouse and whether it lies in the deployment area, turning
//  a placement toward the ground point under the mouse, the own towers'
//  spots, and putting the cursor back onto a point of the world.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "util/nstring.h"

#include <cstdint>

namespace Game
{
class Entity;
}

namespace Tarnhold
{
/// turn a transform about the up axis so its z axis points horizontally toward the ground under the mouse;
/// false when nothing is under the mouse or that point is within minDistanceSq of the transform's position
bool TurnTowardMouse(matrix44& transform, float minDistanceSq);
/// put the cursor onto the screen position of a world point
void WarpCursorToPoint(const vector3& p);

/// the ground point under the mouse along a ray of a length; false when there is none.
/// inArea tells whether the own deployment area lies just below that point
bool FindSpotUnderMouse(float rayLength, vector3& spot, bool& inArea);
/// the entity of the nearest shape of a collide category under the mouse, or null
Game::Entity* EntityUnderMouse(float rayLength, uint32_t category);
/// the squared distance of two points in the ground plane
float HorizontalDistanceSq(const vector3& a, const vector3& b);

/// the client's fly-camera start transform turned upright: where a new pending tower stands
matrix44 LevelledStartTransform();
/// a red pending tower ("Simpler") at a transform, attached to the world
Ptr<Game::Entity> CreatePendingTower(const matrix44& transform);
/// show a pending tower green or red: swap its graphics resource and restart its graphics property,
/// hiding it again in between unless it is to stay visible
void SetPendingTowerColour(Game::Entity* tower, bool green, bool visible);
/// the own team's deployment area of a level, attached to the world
Ptr<Game::Entity> CreateDeploymentArea(const nString& levelName);
/// the selection effect at a transform, replacing the previous one
void ShowSelectionEffect(Ptr<Game::Entity>& effect, const matrix44& transform);
/// move an entity to a transform
void SendTransform(Game::Entity* entity, const matrix44& transform);
/// delete a helper entity when there is one and forget it
void DeleteHelperEntity(Ptr<Game::Entity>& entity);

/// an own tower's spot no longer blocks placements (while it is being moved)
void ReleaseTowerSpot(int towerIndex);
/// an own tower's spot blocks placements again at the tower's position
void RestoreTowerSpot(int towerIndex);
/// send TowerMoved for an own tower to a transform
void SendTowerMoved(int towerIndex, const matrix44& transform);
} // namespace Tarnhold
