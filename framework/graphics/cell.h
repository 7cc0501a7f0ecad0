#pragma once
//------------------------------------------------------------------------------
//  Graphics::Cell
//
//  A node of a graphics level's cell tree: a box in the world, its child
//  cells inside it, and the active entities whose world box fits into it
//  but into none of its children, one pool per entity type. Counts the
//  entities of its whole subtree so that empty subtrees are skipped.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/entity.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/fixedarray.h"

namespace Graphics
{
class Level;

class Cell : public Foundation::RefCounted
{
    FrameworkDeclareClass(Cell);

public:
    /// constructor, identity transform, zero box, no children, a random debug colour
    Cell();

    /// the tree joins a level
    virtual void OnAttachToLevel(Level* level);
    /// the tree leaves its level
    virtual void OnRemoveFromLevel();

    /// set the transform
    void SetTransform(const matrix44& m);
    /// the transform
    const matrix44& GetTransform() const;
    /// set the world box
    void SetBox(const bbox3& box);
    /// the world box
    const bbox3& GetBox() const;
    /// the colour of the entity boxes in the debug drawing
    const vector4& GetDebugColor() const;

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

    /// number of entities of a type held by this cell itself
    int GetNumEntities(Entity::Type type) const;
    /// an entity of a type held by this cell itself
    Entity* GetEntityAt(Entity::Type type, int index) const;
    /// number of entities of a type in this cell and below
    int GetNumEntitiesInHierarchy(Entity::Type type) const;
    /// number of entities in this cell and below of the types whose bit (1 << type) is set
    int GetNumEntitiesInHierarchyByTypeMask(int mask) const;

    /// place an entity into the smallest cell below (or above) this one that contains it
    void InsertEntity(Entity* entity);
    /// put an entity into this very cell
    void AttachEntity(Entity* entity);
    /// take an entity out of this cell
    void RemoveEntity(Entity* entity);
    /// the cell that should hold the entity
    Cell* FindEntityContainmentCell(Entity* entity);
    /// empty the links of every entity in the subtree
    void ClearLinks();
    /// link an observer with every entity of the masked types it sees in the subtree
    void UpdateLinks(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType);
    /// draw the boxes of the shape and light entities in the subtree
    void RenderDebug();

protected:
    /// destructor: releases the children and the entities without deactivating them
    virtual ~Cell();

private:
    /// set the parent link
    void SetParentCell(Cell* cell);
    /// add delta to the counters of a type here and in every ancestor
    void UpdateNumEntitiesInHierarchy(Entity::Type type, int delta);
    /// the walk with a known (or not yet known) clip status
    void UpdateLinks(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType, Entity::ClipStatus clipStatus);
    /// link every entity of the masked types of this cell's pools that passes, testing boxes when clipped
    void LinkPools(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType, Entity::ClipStatus clipStatus);

    Cell* parentCell;
    Util::FixedArray<Ptr<Cell>> childCellArray;
    matrix44 transform;
    bbox3 box;
    vector4 debugColor;
    int numEntitiesInHierarchyAllTypes;
    int numEntitiesInHierarchy[Entity::NumTypes];
    Util::Array<Ptr<Entity>> entityPool[Entity::NumTypes];
};

//------------------------------------------------------------------------------
inline const matrix44&
Cell::GetTransform() const
{
    return this->transform;
}

inline const bbox3&
Cell::GetBox() const
{
    return this->box;
}

inline const vector4&
Cell::GetDebugColor() const
{
    return this->debugColor;
}

inline int
Cell::GetNumChildCells() const
{
    return this->childCellArray.Size();
}

inline Cell*
Cell::GetParentCell() const
{
    return this->parentCell;
}

inline int
Cell::GetNumEntities(Entity::Type type) const
{
    return this->entityPool[type].Size();
}
} // namespace Graphics
