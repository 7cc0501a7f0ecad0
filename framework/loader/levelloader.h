#pragma once
//------------------------------------------------------------------------------
//  Loader::LevelLoader
//
//  Loads one level of the game database: its physics, graphics and tree
//  levels, its instances through the entity loaders, and its navigation map.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/cell.h"
#include "mathlib/bbox3.h"
#include "util/nstring.h"

namespace Loader
{
class LevelLoader
{
public:
    /// load a level; a level missing from the database or present twice is fatal
    static bool Load(const nString& levelName);
    /// a complete quad tree of cells of a depth over a box; numCells counts the cells made
    static Ptr<Graphics::Cell> CreateQuadTreeCells(int depth, const bbox3& box, int& numCells);
};
} // namespace Loader
