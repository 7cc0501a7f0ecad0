#pragma once
//------------------------------------------------------------------------------
//  Loader::LevelLoader
//
//  Loads one level of the game database: its physics, graphics and tree
//  levels, its instances through the entity loaders, and its navigation map.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/dataerror.h"
#include "graphics/cell.h"
#include "mathlib/bbox3.h"
#include "util/nstring.h"

namespace Loader
{
class LevelLoader
{
public:
    /// load a level; false with the reason (GetError) when its row cannot be read, is missing or is
    /// there twice, when its instances cannot be loaded, or when an entity loader refused a row (then
    /// the rest of the level is loaded)
    static bool Load(const nString& levelName);
    /// why the last Load failed; empty after one that succeeded
    static const Db2::DataError& GetError();
    /// a complete quad tree of cells of a depth over a box; numCells counts the cells made
    static Ptr<Graphics::Cell> CreateQuadTreeCells(int depth, const bbox3& box, int& numCells);

private:
    /// the error of the last Load
    static Db2::DataError& LastError();
    /// keep a failure of the last Load; false
    static bool Fail(const Db2::DataError& error);
    /// the first error an entity loader kept in the last load, empty when none
    static Db2::DataError EntityLoadersError();
};
} // namespace Loader
