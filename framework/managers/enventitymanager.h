#pragma once
//------------------------------------------------------------------------------
//  Managers::EnvEntityManager
//
//  Folds the static environment objects of a level into one shared game
//  entity of the category "_Environment", whose two properties keep every
//  object's graphics entities and static collide shapes under the object's
//  id and guid. Objects with an animation path, and objects whose physics
//  file describes bodies or joints, become game entities of their own.
//  Objects are created from instance rows (by the environment loader and
//  the level editor), tested for, moved and deleted by id. Moving a folded
//  object moves its collide shapes; its graphics entities stay where they
//  are until graphics entities carry a transform.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Attr
{
class AttributeTable;
}

namespace Game
{
class Entity;
}

namespace Graphics
{
class Entity;
}

namespace Managers
{
class EnvEntityManager : public Game::Manager
{
    FrameworkDeclareClass(EnvEntityManager);
    DeclareSingleton(EnvEntityManager);

public:
    /// constructor
    EnvEntityManager();

    /// release the shared environment entity and its properties
    void OnDeactivate() override;

    /// build the environment object of an instance row
    void CreateEnvironmentObject(Attr::AttributeTable* instTable, IndexT instTableRowIndex);
    /// create a new "_Environment" instance row from attributes and build its object
    void CreateEnvironmentObject(const Util::Array<Attr::Attribute>& attrs);
    /// true when an object of the id exists, folded or as a game entity
    bool ExistsEnvironmentObject(const nString& id) const;
    /// true when an object of the guid exists, folded or as a game entity
    bool ExistsEnvironmentObjectByGuid(const nGuid& guid) const;
    /// move an object
    void SetEnvironmentObjectTransform(const nString& id, const matrix44& transform);
    /// delete an object; an id naming nothing is ignored
    void DeleteEnvironmentObject(const nString& id);
    /// the graphics entities of a folded object, empty for others
    Util::Array<Ptr<Graphics::Entity>> GetEnvironmentGraphicsEntities(const nString& id) const;
    /// the graphics entities of a folded object by guid, empty for others
    Util::Array<Ptr<Graphics::Entity>> GetEnvironmentGraphicsEntities(const nGuid& guid) const;

    /// the shared environment entity, null before the first object
    Game::Entity* GetEnvironmentEntity() const;

protected:
    /// destructor
    virtual ~EnvEntityManager();

private:
    /// create the shared environment entity and its properties once
    void SetupEnvironmentEntity();
    /// a game entity of its own for an object, with properties by short name, attached to the entity manager
    void CreateObjectEntity(Attr::AttributeTable* instTable, IndexT rowIndex, const char* firstProperty,
        const char* secondProperty);
    /// the live game entity whose _ID is the id, or null
    bool ExistsObjectEntity(const Attr::Attribute& key) const;

    Ptr<Game::Entity> envEntity;
    Ptr<Properties::EnvironmentGraphicsProperty> envGraphicsProperty;
    Ptr<Properties::EnvironmentCollideProperty> envCollideProperty;
};
} // namespace Managers
