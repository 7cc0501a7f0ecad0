//------------------------------------------------------------------------------
//  graphics/level.cc
//------------------------------------------------------------------------------
#include "graphics/level.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::Level, Foundation::RefCounted);

Level::~Level()
{
}

void
Level::SetRootCell(Cell* cell)
{
    this->rootCell = cell;
}

Cell*
Level::GetRootCell() const
{
    return this->rootCell.GetRaw();
}
} // namespace Graphics
