//------------------------------------------------------------------------------
//  graphics/cell.cc
//------------------------------------------------------------------------------
#include "graphics/cell.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::Cell, Foundation::RefCounted);

Cell::Cell() :
    parentCell(0)
{
}

Cell::~Cell()
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        if (this->childCellArray[i].isvalid())
        {
            this->childCellArray[i]->parentCell = 0;
        }
    }
}

void
Cell::SetTransform(const matrix44& m)
{
    this->transform = m;
}

const matrix44&
Cell::GetTransform() const
{
    return this->transform;
}

void
Cell::SetBoundingBox(const bbox3& b)
{
    this->box = b;
}

const bbox3&
Cell::GetBoundingBox() const
{
    return this->box;
}

void
Cell::SetNumChildCells(int num)
{
    n_assert(num > 0);
    n_assert(this->childCellArray.Size() == 0);
    this->childCellArray.SetSize(num);
}

int
Cell::GetNumChildCells() const
{
    return this->childCellArray.Size();
}

void
Cell::SetChildCellAt(int index, Cell* cell)
{
    n_assert(0 != cell);
    n_assert(!this->childCellArray[index].isvalid());
    this->childCellArray[index] = cell;
    cell->parentCell = this;
}

Cell*
Cell::GetChildCellAt(int index) const
{
    return this->childCellArray[index];
}

void
Cell::CheckChildCells() const
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        n_assert_text(this->childCellArray[i].isvalid(), "this->childCellArray[i] != 0");
    }
}

Cell*
Cell::GetParentCell() const
{
    return this->parentCell;
}

void
Cell::AttachEntity(Entity* entity)
{
    n_assert(entity);
    this->entityPool[entity->GetType()].Append(entity);
}

int
Cell::GetNumEntities(Entity::Type type) const
{
    return this->entityPool[type].Size();
}

Entity*
Cell::GetEntityAt(Entity::Type type, int index) const
{
    n_assert(this->entityPool[type][index] != 0);
    return this->entityPool[type][index];
}
} // namespace Graphics
