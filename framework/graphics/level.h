// Minimal: the root cell only; no entities, cameras or rendering yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::Level
//
//  The graphics world of a level: its cell tree and what lives in it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/cell.h"

namespace Graphics
{
class Level : public Foundation::RefCounted
{
    FrameworkDeclareClass(Level);

public:
    /// replace the root cell
    void SetRootCell(Cell* cell);
    /// the root cell, null when the level has none
    Cell* GetRootCell() const;

protected:
    /// destructor
    virtual ~Level();

private:
    Ptr<Cell> rootCell;
};
} // namespace Graphics
