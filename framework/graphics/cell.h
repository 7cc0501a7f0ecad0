// Minimal: transform, box, the child cells and the entity pools (entities attached straight into a cell); no placement, counters, links or visibility yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::Cell
//
//  A node of a graphics level's cell tree: a box in the world with its
//  transform and child cells.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/entity.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/fixedarray.h"

namespace Graphics
{
class Cell : public Foundation::RefCounted
{
    FrameworkDeclareClass(Cell);

public:
    /// constructor, identity transform and no children
    Cell();

    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the bounding box
    void SetBoundingBox(const bbox3& box);
    /// the bounding box
    const bbox3& GetBoundingBox() const;

    /// make room for num child cells; only once
    void SetNumChildCells(int num);
    /// number of child places
    int GetNumChildCells() const;
    /// set the child at a free place and its parent link
    void SetChildCellAt(int index, Cell* cell);
    /// the child at a place
    Cell* GetChildCellAt(int index) const;
    /// assert that every child place is filled
    void CheckChildCells() const;
    /// the parent cell, null at the root
    Cell* GetParentCell() const;

    /// put an entity into this very cell's pool of its type
    void AttachEntity(Entity* entity);
    /// number of entities of a type held by this cell itself
    int GetNumEntities(Entity::Type type) const;
    /// an entity of a type held by this cell itself
    Entity* GetEntityAt(Entity::Type type, int index) const;

protected:
    /// destructor
    virtual ~Cell();

private:
    matrix44 transform;
    bbox3 box;
    Cell* parentCell;
    Util::FixedArray<Ptr<Cell>> childCellArray;
    Util::Array<Ptr<Entity>> entityPool[Entity::NumTypes];
};
} // namespace Graphics
