#pragma once
//------------------------------------------------------------------------------
//  Properties::EnvironmentCollideProperty
//
//  Keeps the static collide shapes of the environment objects folded into
//  the environment entity, under each object's id and guid, with their
//  transforms relative to the object, as static shapes of the physics level.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "kernel/nguid.h"
#include "properties/environmententries.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/stringatom.h"

namespace Physics
{
class Shape;
}

namespace Properties
{
class EnvironmentCollideProperty : public Game::Property
{
    FrameworkDeclareClass(EnvironmentCollideProperty);

public:
    /// the shapes of one object
    struct Entry
    {
        Util::Array<Ptr<Physics::Shape>> items;
        Util::Array<matrix44> localTransforms;
        Util::StringAtom id;
        nGuid guid;
    };

    /// constructor
    EnvironmentCollideProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// remove every object's shapes from the physics level and forget them
    void OnDeactivate() override;

    /// register the shapes of an object placed at a world transform and attach them to the physics level
    void AddShapes(const Util::StringAtom& id, const nGuid& guid, const matrix44& objTransform,
        const Util::Array<Ptr<Physics::Shape>>& items);
    /// remove the shapes of an object from the physics level and forget them
    void RemoveShapes(const Util::StringAtom& id);
    /// true when an object of the id is registered
    bool HasShapes(const Util::StringAtom& id) const;
    /// true when an object of the guid is registered
    bool HasShapes(const nGuid& guid) const;
    /// the shapes of an object
    const Entry& GetShapes(const Util::StringAtom& id) const;
    /// the entry of an object by guid
    const Entry& GetShapes(const nGuid& guid) const;
    /// the transforms of an object's shapes relative to the object
    const Util::Array<matrix44>& GetLocalTransforms(const Util::StringAtom& id) const;

protected:
    /// destructor; every object must be gone
    virtual ~EnvironmentCollideProperty();

private:
    EnvironmentEntries<Entry> entries;
};
FrameworkRegisterClass(EnvironmentCollideProperty);
} // namespace Properties
