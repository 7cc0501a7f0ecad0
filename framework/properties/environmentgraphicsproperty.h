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
#include "mathlib/matrix44.h"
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
        Util::Array<matrix44> localTransforms;
        Util::StringAtom id;
        nGuid guid;
    };

    /// constructor
    EnvironmentGraphicsProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// remove every object's graphics entities from the graphics level and forget them
    void OnDeactivate() override;

    /// register the graphics entities of an object placed at a world transform and attach them to the graphics level
    void AddGraphicsEntities(const Util::StringAtom& id, const nGuid& guid, const matrix44& objTransform,
        const Util::Array<Ptr<Graphics::Entity>>& items);
    /// remove the graphics entities of an object from the graphics level and forget them
    void RemoveGraphicsEntities(const Util::StringAtom& id);
    /// true when an object of the id is registered
    bool HasGraphicsEntities(const Util::StringAtom& id) const;
    /// true when an object of the guid is registered
    bool HasGraphicsEntities(const nGuid& guid) const;
    /// the graphics entities of an object
    const Util::Array<Ptr<Graphics::Entity>>& GetGraphicsEntities(const Util::StringAtom& id) const;
    /// the entry of an object by guid
    const Entry& GetGraphicsEntities(const nGuid& guid) const;
    /// the transforms of an object's graphics entities relative to the object
    const Util::Array<matrix44>& GetLocalTransforms(const Util::StringAtom& id) const;

protected:
    /// destructor; every object must be gone
    virtual ~EnvironmentGraphicsProperty();

private:
    EnvironmentEntries<Entry> entries;
};
FrameworkRegisterClass(EnvironmentGraphicsProperty);
} // namespace Properties
