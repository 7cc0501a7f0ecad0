#pragma once
//------------------------------------------------------------------------------
//  Loader::NavMapLoader
//
//  Loads a level's navigation map and the collide meshes along the map's
//  border.
//------------------------------------------------------------------------------
#include "util/nstring.h"

namespace Loader
{
class NavMapLoader
{
public:
    /// load the level's map (the NavMesh file when it names a .map, else the level's default map); always true
    static bool Load(const nString& levelName, const nString& navMeshName);
    /// attach the border meshes of a map file as static shapes of the current physics level
    static void LoadBorderMeshes(const nString& navMapFile);
    /// the map file of a level
    static nString GetNavMapPath(const nString& levelName, const nString& navMeshName);
    /// the border mesh file of a number
    static nString GetBorderMeshPath(const nString& navMapFile, int index);
};
} // namespace Loader
