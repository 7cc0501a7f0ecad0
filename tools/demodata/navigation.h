#pragma once
//------------------------------------------------------------------------------
//  DemoData::NavigationMaps
//
//  The navigation map of each match level, "export:navigation/<level>.map",
//  as the level loader looks it up: a triangulated grid of nodes every
//  2.5 m over the camera's space, each on the height field's ground, left
//  out where the level's obstacles stand (with a clearance) and where its
//  water covers the ground. Two triangles split each grid cell along one
//  diagonal; the sides of the triangles whose corners are all walkable are
//  the links, so every link borders walkable ground. Saving adds the border
//  wall meshes beside each map.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/vector3.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Navigation
{
class Map;
}

namespace DemoData
{
class WorldTables;

class NavigationMaps
{
public:
    /// a circle of ground the map leaves out: an obstacle's footprint with its clearance
    struct Blocked
    {
        vector3 center;
        float radius;
    };
    /// the grid's spacing and half its edge
    static const float Spacing;
    static const float HalfEdge;

    /// the footprints of a level's obstacles
    static std::vector<Blocked> Obstacles(const WorldTables& tables, const std::string& level);
    /// true when a point of a level's ground lies under its water
    static bool UnderWater(const WorldTables& tables, const std::string& level, float x, float z);
    /// the map of a level
    static Ptr<Navigation::Map> Build(const WorldTables& tables, const std::string& level);
    /// write every match level's map and border meshes into "<exportFolder>/navigation"; false when one fails
    static bool Write(const WorldTables& tables, const std::filesystem::path& exportFolder);
};
} // namespace DemoData
