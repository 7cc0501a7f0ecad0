#pragma once
//------------------------------------------------------------------------------
//  DemoData::Terrain
//
//  The ground of a match level as a height field: a flat basin around the
//  centre where the teams deploy, hills rising around it (their crests
//  shaped by a level's own noise) and, towards +z, a lake bed under the
//  level's water. Its mesh is a grid of 5 m cells over 500 × 500 m, with
//  normals from the slope and texture coordinates repeating every 10 m;
//  the same mesh is the ground's collide shape.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

#include <string>

class nMeshBuilder;

namespace DemoData
{
class Terrain
{
public:
    /// the height of a level's ground at a point
    static float Height(const std::string& level, float x, float z);
    /// add a level's ground grid to a mesh builder
    static void Build(const std::string& level, nMeshBuilder& builder);
    /// the box holding a level's ground
    static bbox3 Bounds(const std::string& level);
    /// the radius of the flat basin
    static const float BasinRadius;
};
} // namespace DemoData
