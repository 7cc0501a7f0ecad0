//------------------------------------------------------------------------------
//  graphics/cell.cc
//------------------------------------------------------------------------------
#include "graphics/cell.h"
#include "util/rand15.h"

namespace Graphics
{
// Sorts entities into a tree of boxes and links observers with the entities they see. InsertEntity
// looks for the deepest cell that fits and attaches the entity there, and each attach or removal
// carries its change in count up the parent chain. UpdateLinks reads those counts to pass over
// subtrees without the wanted types, and hands its clip result down so that fully visible branches
// need no more box tests. Camera links must exist before light links are made, because the light
// pass skips entities without one. The tree has to be wired before entities go in.
FrameworkImplementClass(Graphics::Cell, Foundation::RefCounted);

/// link two entities both ways
static void
Link(Entity* observerEntity, Entity* entity, Entity::LinkType linkType)
{
    observerEntity->AddLink(linkType, entity);
    entity->AddLink(linkType, observerEntity);
}

/// a pseudo-random value from 0 to 1
static float
RandomUnit()
{
    // Both ends can be reached: 0 gives 0.0 and 32767 gives exactly 1.0.
    return (float)Util::Rand15() / 32767.0f;
}

Cell::Cell() :
    parentCell(0),
    numEntitiesInHierarchyAllTypes(0),
    numEntitiesInHierarchy{ 0, 0, 0 }
{
    // Separate statements fix the order of the three draws; as arguments of one call their order
    // would be unspecified.
    const float red = RandomUnit();
    const float green = RandomUnit();
    const float blue = RandomUnit();
    this->debugColor.Set(red, green, blue, 0.1f);
}

// Children go first. A child destroyed here takes its own entities off the counters of its
// ancestors, this cell included, so the total reaches zero only if no one else still holds a child
// that has entities.
Cell::~Cell()
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i] = nullptr;
    }
    for (int type = 0; type < Entity::NumTypes; type++)
    {
        Util::Array<Ptr<Entity>>& pool = this->entityPool[type];
        for (int i = 0; i < pool.Size(); i++)
        {
            this->UpdateNumEntitiesInHierarchy((Entity::Type)type, -1);
            pool[i]->ClearCell();
            pool[i] = nullptr;
        }
    }
    n_assert(0 == this->numEntitiesInHierarchyAllTypes);
}

void
Cell::OnAttachToLevel(Level* level)
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i]->OnAttachToLevel(level);
    }
}

void
Cell::OnRemoveFromLevel()
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i]->OnRemoveFromLevel();
    }
}

// The box is not derived from the transform, so a cell that moves needs SetBox as well.
void
Cell::SetTransform(const matrix44& m)
{
    this->transform = m;
}

void
Cell::SetBox(const bbox3& b)
{
    this->box = b;
}

//------------------------------------------------------------------------------
//  Building
//------------------------------------------------------------------------------
void
Cell::SetNumChildCells(int num)
{
    // A leaf never calls this, since zero children is the state after construction and num must be
    // positive.
    n_assert(num > 0);
    n_assert(0 == this->childCellArray.Size());
    this->childCellArray.SetSize(num);
}

// Sets both directions of the relation. Counts the child already has are not added to the
// ancestors, so attach entities only after the wiring is done; otherwise a later removal would
// drive an ancestor's counter below zero.
void
Cell::SetChildCellAt(int index, Cell* cell)
{
    n_assert(cell);
    n_assert(this->childCellArray[index] == 0);
    this->childCellArray[index] = cell;
    cell->SetParentCell(this);
}

Cell*
Cell::GetChildCellAt(int index) const
{
    n_assert(childCellArray[index] != 0);
    return this->childCellArray[index];
}

// The recursive walks and the containment search use every child without a null test, so all
// places must be filled before any of them runs.
void
Cell::CheckChildCells() const
{
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        n_assert(this->childCellArray[i] != 0);
    }
}

void
Cell::SetParentCell(Cell* cell)
{
    n_assert(0 != cell);
    this->parentCell = cell;
}

//------------------------------------------------------------------------------
//  Entities and counters
//------------------------------------------------------------------------------
Entity*
Cell::GetEntityAt(Entity::Type type, int index) const
{
    n_assert(entityPool[type][index] != 0);
    return this->entityPool[type][index];
}

int
Cell::GetNumEntitiesInHierarchy(Entity::Type type) const
{
    n_assert((type >= 0) && (type < Entity::NumTypes));
    return this->numEntitiesInHierarchy[type];
}

int
Cell::GetNumEntitiesInHierarchyByTypeMask(int mask) const
{
    int num = 0;
    for (int type = 0; type < Entity::NumTypes; type++)
    {
        // A mask of 5 (binary 101) adds up types 0 and 2 and leaves out type 1.
        if (0 != (mask & (1 << type)))
        {
            num += this->numEntitiesInHierarchy[type];
        }
    }
    return num;
}

// Walks to the root, so the cost grows with depth. Attaching one entity two levels below the root
// adds 1 to three cells.
void
Cell::UpdateNumEntitiesInHierarchy(Entity::Type type, int delta)
{
    n_assert((type >= 0) && (type < Entity::NumTypes));
    this->numEntitiesInHierarchyAllTypes += delta;
    this->numEntitiesInHierarchy[type] += delta;
    n_assert(this->numEntitiesInHierarchyAllTypes >= 0);
    for (Cell* p = this->parentCell; p; p = p->parentCell)
    {
        p->numEntitiesInHierarchyAllTypes += delta;
        p->numEntitiesInHierarchy[type] += delta;
        n_assert(p->numEntitiesInHierarchyAllTypes >= 0);
    }
}

void
Cell::AttachEntity(Entity* entity)
{
    n_assert(entity);
    // An entity sits in one cell at a time; it has to be removed before it can be attached
    // elsewhere.
    n_assert(entity->GetCell() == 0);
    entity->SetCell(this);
    const Entity::Type type = entity->GetType();
    this->entityPool[type].Append(entity);
    this->UpdateNumEntitiesInHierarchy(type, 1);
}

void
Cell::RemoveEntity(Entity* entity)
{
    n_assert(entity);
    n_assert(entity->GetCell() == this);
    entity->ClearCell();
    // The type picks the pool, so it must not change while the entity is attached, or the search
    // below fails.
    const Entity::Type type = entity->GetType();
    Util::Array<Ptr<Entity>>& pool = this->entityPool[type];
    IndexT index = pool.FindIndex(entity);
    n_assert_text(InvalidIndex != index, "0 != iter");
    this->UpdateNumEntitiesInHierarchy(type, -1);
    // Erasing drops the pool's reference, which may be the last one, so the entity is not touched
    // after this.
    pool.EraseIndex(index);
}

Cell*
Cell::FindEntityContainmentCell(Entity* entity)
{
    const bbox3& entityBox = entity->GetBox();
    Cell* cell = this;
    // Climbs until a box contains the entity or the root is reached. The root is accepted without
    // a test, so an entity outside the whole world still gets a cell.
    while (cell->parentCell && !cell->box.Contains(entityBox))
    {
        cell = cell->parentCell;
    }
    bool descended = true;
    while (descended)
    {
        descended = false;
        for (int i = 0; i < cell->childCellArray.Size(); i++)
        {
            Cell* child = cell->childCellArray[i];
            // Where sibling boxes overlap, the child with the lowest index wins. An entity that
            // straddles two children fits neither and stays in the parent.
            if (child->box.Contains(entityBox))
            {
                cell = child;
                descended = true;
                break;
            }
        }
    }
    return cell;
}

void
Cell::InsertEntity(Entity* entity)
{
    Cell* cell = this->FindEntityContainmentCell(entity);
    n_assert(cell);
    cell->AttachEntity(entity);
}

//------------------------------------------------------------------------------
//  Links
//------------------------------------------------------------------------------
void
Cell::ClearLinks()
{
    if (0 == this->numEntitiesInHierarchyAllTypes)
    {
        return;
    }
    for (int type = 0; type < Entity::NumTypes; type++)
    {
        Util::Array<Ptr<Entity>>& pool = this->entityPool[type];
        for (int i = 0; i < pool.Size(); i++)
        {
            pool[i]->ClearLinks(Entity::CameraLink);
            pool[i]->ClearLinks(Entity::LightLink);
        }
    }
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i]->ClearLinks();
    }
}

void
Cell::UpdateLinks(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType)
{
    this->UpdateLinks(observerEntity, entityTypeMask, linkType, Entity::InvalidClipStatus);
}

void
Cell::UpdateLinks(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType, Entity::ClipStatus clipStatus)
{
    n_assert(observerEntity);
    if (0 == this->GetNumEntitiesInHierarchyByTypeMask(entityTypeMask))
    {
        return;
    }
    // Only an unknown or clipped parent result needs a new test. Inside is handed down as it is,
    // which relies on child boxes lying within their parent's box.
    if ((Entity::InvalidClipStatus == clipStatus) || (Entity::Clipped == clipStatus))
    {
        clipStatus = observerEntity->GetBoxClipStatus(this->box);
    }
    if (Entity::Outside == clipStatus)
    {
        return;
    }
    this->LinkPools(observerEntity, entityTypeMask, linkType, clipStatus);
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i]->UpdateLinks(observerEntity, entityTypeMask, linkType, clipStatus);
    }
}

void
Cell::LinkPools(Entity* observerEntity, int entityTypeMask, Entity::LinkType linkType, Entity::ClipStatus clipStatus)
{
    for (int type = 0; type < Entity::NumTypes; type++)
    {
        if (0 == (entityTypeMask & (1 << type)))
        {
            continue;
        }
        // For camera links a shape is tested by its shadow box, so a shape out of view whose
        // shadow falls into view is still linked.
        const bool testShadowBox = (Entity::CameraLink == linkType) && (Entity::Shape == type);
        Util::Array<Ptr<Entity>>& pool = this->entityPool[type];
        for (int i = 0; i < pool.Size(); i++)
        {
            Entity* entity = pool[i];
            // Lights link only what some camera already sees, so the camera pass has to come
            // first.
            if (((Entity::LightLink == linkType) && (0 == entity->GetNumLinks(Entity::CameraLink))) ||
                !entity->GetVisible())
            {
                continue;
            }
            if (Entity::Inside == clipStatus)
            {
                if (entity->ComputeCameraClipStatus())
                {
                    Link(observerEntity, entity, linkType);
                    entity->SetRenderFlag(nRenderContext::ShadowVisible, true);
                    entity->SetRenderFlag(nRenderContext::ShapeVisible, true);
                }
                continue;
            }
            const bbox3& tested = testShadowBox ? entity->GetShadowBox() : entity->GetBox();
            // The observer's box test comes first, so ComputeCameraClipStatus is not called for
            // entities outside.
            if ((Entity::Outside == observerEntity->GetBoxClipStatus(tested)) || !entity->ComputeCameraClipStatus())
            {
                continue;
            }
            Link(observerEntity, entity, linkType);
            if (testShadowBox)
            {
                entity->SetRenderFlag(nRenderContext::ShadowVisible, true);
                // The shadow box has passed, but the shape's own box may still be outside; then
                // only the shadow counts as visible.
                entity->SetRenderFlag(nRenderContext::ShapeVisible,
                                      Entity::Outside != observerEntity->GetBoxClipStatus(entity->GetBox()));
            }
        }
    }
}

//------------------------------------------------------------------------------
//  Debug drawing
//------------------------------------------------------------------------------
void
Cell::RenderDebug()
{
    // Entities of other types are not drawn, but the child cells are visited whatever they hold.
    for (Entity::Type type : { Entity::Shape, Entity::Light })
    {
        Util::Array<Ptr<Entity>>& pool = this->entityPool[type];
        for (int i = 0; i < pool.Size(); i++)
        {
            pool[i]->RenderDebug();
        }
    }
    for (int i = 0; i < this->childCellArray.Size(); i++)
    {
        this->childCellArray[i]->RenderDebug();
    }
}
} // namespace Graphics
