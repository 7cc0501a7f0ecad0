//------------------------------------------------------------------------------
//  physics/entity.cc
//------------------------------------------------------------------------------
#include "physics/entity.h"

namespace
{
int UniqueIdCounter = 0;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Entity, Foundation::RefCounted);

Entity::Entity() :
    active(false),
    level(nullptr),
    uniqueId(++UniqueIdCounter),
    userData(0)
{
}

Entity::~Entity()
{
    n_assert(this->level == 0);
}

void
Entity::RenderDebug()
{
}

void
Entity::OnActivate()
{
    n_assert(!this->active);
    this->active = true;
}

void
Entity::OnDeactivate()
{
    n_assert(this->active);
    this->active = false;
}

void
Entity::OnAttachedToLevel(Level* levl)
{
    n_assert(levl);
    n_assert(this->level == 0);
    this->level = levl;
}

void
Entity::OnRemovedFromLevel()
{
    n_assert(this->level != 0);
    this->level = nullptr;
}

void
Entity::OnStepBefore()
{
}

void
Entity::OnStepAfter()
{
}

void
Entity::OnFrameBefore()
{
}

void
Entity::OnFrameAfter()
{
}
} // namespace Physics
