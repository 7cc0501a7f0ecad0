//------------------------------------------------------------------------------
//  game/property.cc
//------------------------------------------------------------------------------
#include "game/property.h"
#include "game/entity.h"

namespace Game
{
// Holds a property's link to its entity and its active flag, and supplies the default hooks. The
// lifecycle hooks for loading, starting and saving are harmless when not overridden, while the
// callback list hooks stop with an error, since they run only for a property that registered for
// them.
FrameworkImplementClass(Game::Property, Message::Port);

Property::Property() :
    active(false)
{
}

Property::~Property()
{
    // ClearEntity must have run before the last reference to the property goes.
    n_assert(!this->entity.isvalid());
}

int
Property::GetActiveEntityPools() const
{
    // The pools are bits, so a derived class narrows the set by returning just one of them.
    return Entity::LivePool | Entity::SleepingPool;
}

void
Property::SetupCategoryAttrs()
{
}

void
Property::SetupCallbacks()
{
}

// Overrides must call the base, or IsActive stays false and the assertion in OnDeactivate fires.
void
Property::OnActivate()
{
    n_assert(!this->IsActive());
    this->active = true;
}

void
Property::OnDeactivate()
{
    n_assert(this->IsActive());
    this->active = false;
}

void
Property::OnLoad()
{
}

void
Property::OnStart()
{
}

void
Property::OnSave()
{
}

// An override must not call this base version, and the same holds for the callback hooks below.
void
Property::OnBeginFrame()
{
    n_error("Property::OnBeginFrame() called (callback setup error?)");
}

void
Property::OnMoveBefore()
{
    n_error("Property::OnMoveBefore() called (callback setup error?)");
}

void
Property::OnMoveAfter()
{
    n_error("Property::OnMoveAfter() called (callback setup error?)");
}

void
Property::OnRender()
{
    n_error("Property::OnRender() called (callback setup error?)");
}

void
Property::OnRenderDebug()
{
    n_error("Property::OnRenderDebug() called (callback setup error?)");
}

void
Property::OnLoseActivity()
{
    n_error("Property::OnLoseActivity() called (callback setup error?)");
}

void
Property::OnGainActivity()
{
    n_error("Property::OnGainActivity() called (callback setup error?)");
}

void
Property::OnConvertToLive()
{
    n_error("Property::OnConvertToLive() called (callback setup error?)");
}

void
Property::OnConvertToSleeping()
{
    n_error("Property::OnConvertToSleeping() called (callback setup error?)");
}

void
Property::OnHeartbeat()
{
    n_error("Property::OnHeartbeat() called (callback setup error?)");
}

// Moving a property to another entity takes a ClearEntity first, because an existing link is never
// overwritten.
void
Property::SetEntity(Entity* e)
{
    n_assert(e != 0);
    n_assert(!this->HasEntity());
    this->entity = e;
}

void
Property::ClearEntity()
{
    this->entity = nullptr;
}
} // namespace Game
