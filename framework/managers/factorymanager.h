#pragma once
//------------------------------------------------------------------------------
//  Managers::FactoryManager
//
//  Assembles the game entities. The blueprints ("data:tables/blueprints.xml",
//  read once by the constructor) give each category its entity class and
//  property classes; an entity gets a new dispatcher, its attribute row in
//  the category's instance table and a new object of every property. New
//  entities are inactive and attached to nothing.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "core/ptr.h"
#include "core/singleton.h"
#include "db2/valuetable.h"
#include "game/manager.h"
#include "managers/blueprint.h"
#include "util/array.h"
#include "util/nstring.h"

namespace Game
{
class Entity;
class Property;
}
namespace Message
{
class Dispatcher;
}

namespace Managers
{
class FactoryManager : public Game::Manager
{
    FrameworkDeclareClass(FactoryManager);
    DeclareSingleton(FactoryManager);

public:
    /// constructor, reads the blueprints
    FactoryManager();

    /// let the properties of every blueprint add their columns to their category
    virtual void SetupCategoryAttrs();
    /// a new entity of a class name ("Entity")
    virtual Game::Entity* CreateEntity(const nString& cppClass);
    /// a new entity of a category, bound to a row
    virtual Game::Entity* CreateEntityByCategory(const nString& categoryName, const Ptr<Db2::ValueTable>& values,
                                                 IndexT rowIndex, int entityPool);
    /// a new entity on a new instance row filled with attributes
    virtual Game::Entity* CreateEntityByAttrs(const nString& categoryName, const Util::Array<Attr::Attribute>& attrs,
                                              int entityPool);
    /// a new entity on a copy of a template
    virtual Game::Entity* CreateEntityByTemplate(const nString& categoryName, const nString& templateName,
                                                 int entityPool);
    /// a new entity of the target category on a copy of a template of another category
    virtual Game::Entity* CreateEntityByTemplate(const nString& categoryName, const nString& templateName,
                                                 const nString& targetCategory, int entityPool);
    /// a new entity on a copy of another entity's row
    virtual Game::Entity* CreateEntityByEntity(Game::Entity* srcEntity, int entityPool);
    /// a new entity of the target category on a copy of another entity's row
    virtual Game::Entity* CreateEntityByEntity(Game::Entity* srcEntity, const nString& targetCategory,
                                               int entityPool, bool createMissingColumns);
    /// a new entity on the first instance row whose column has the attribute's value
    virtual Game::Entity* CreateEntityByKeyAttr(const Attr::Attribute& attr, int entityPool);
    /// a new entity on the instance row of a guid
    virtual Game::Entity* CreateEntityByGuid(const nGuid& guid, int entityPool);
    /// a new property by short class name
    virtual Game::Property* CreateProperty(const nString& type);
    /// a new message dispatcher
    virtual Message::Dispatcher* CreateDispatcher();
    /// attach the properties of a category's blueprint
    virtual void AddBlueprintProperties(Game::Entity* entity, const nString& categoryName);

    /// read the blueprint file; false when it is not valid
    bool ParseBluePrints();
    /// true when a blueprint builds the category
    bool HasBlueprint(const nString& categoryName) const;
    /// the index of the first blueprint of a category, or -1
    IndexT FindBluePrint(const nString& categoryName) const;
    /// the blueprints, in file order
    const Util::Array<BluePrint>& GetBluePrints() const;

protected:
    /// destructor
    virtual ~FactoryManager();

private:
    /// an entity of a blueprint bound to a row
    Game::Entity* AssembleEntity(const BluePrint& blueprint, const nString& categoryName,
                                 const Ptr<Db2::ValueTable>& values, IndexT rowIndex, int entityPool);
    /// set a new "Guid" and the current level as "_Level"
    static void SetGuidAndLevel(Game::Entity* entity);
    /// set a new "Guid"
    static void SetNewGuid(Game::Entity* entity);

    Util::Array<BluePrint> blueprints;
};

//------------------------------------------------------------------------------
inline const Util::Array<BluePrint>&
FactoryManager::GetBluePrints() const
{
    return this->blueprints;
}
} // namespace Managers
