// Minimal: the keyed graphics entities; graphics entities have no transform yet, so no local transforms are kept, and they are not yet placed into the graphics level or handed to the grass renderer.
#pragma once
//------------------------------------------------------------------------------
//  Properties::EnvironmentGraphicsProperty
//
//  Keeps the graphics entities of the static environment objects folded into
//  the environment entity, under each object's id and guid, with their
//  transforms relative to the object.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "kernel/nguid.h"
#include "properties/environmententries.h"
#include "util/array.h"
#include "util/stringatom.h"

namespace Graphics
{
class Entity;
}

namespace Properties
{
class EnvironmentGraphicsProperty : public Game::Property
{
    FrameworkDeclareClass(EnvironmentGraphicsProperty);

public:
    /// the graphics entities of one object
    struct Entry
    {
        Util::Array<Ptr<Graphics::Entity>> items;
        Util::StringAtom id;
        nGuid guid;
    };

    /// constructor
    EnvironmentGraphicsProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// forget every object
    void OnDeactivate() override;

    /// register the graphics entities of an object
    void AddGraphicsEntities(const Util::StringAtom& id, const nGuid& guid,
        const Util::Array<Ptr<Graphics::Entity>>& items);
    /// forget the graphics entities of an object
    void RemoveGraphicsEntities(const Util::StringAtom& id);
    /// true when an object of the id is registered
    bool HasGraphicsEntities(const Util::StringAtom& id) const;
    /// true when an object of the guid is registered
    bool HasGraphicsEntities(const nGuid& guid) const;
    /// the graphics entities of an object
    const Util::Array<Ptr<Graphics::Entity>>& GetGraphicsEntities(const Util::StringAtom& id) const;
    /// the entry of an object by guid
    const Entry& GetGraphicsEntities(const nGuid& guid) const;

protected:
    /// destructor; every object must be gone
    virtual ~EnvironmentGraphicsProperty();

private:
    EnvironmentEntries<Entry> entries;
};
FrameworkRegisterClass(EnvironmentGraphicsProperty);
} // namespace Properties
