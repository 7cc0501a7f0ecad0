//------------------------------------------------------------------------------
//  managers/enventitymanager.cc
//------------------------------------------------------------------------------
#include "managers/enventitymanager.h"
#include "attr/attributetable.h"
#include "game/entity.h"
#include "graphics/entity.h"
#include "kernel/nfileserver2.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/entitymessages.h"
#include "physics/stateentity.h"
#include "properties/pathanimproperty.h"
#include "util/segmentedgfxutil.h"
#include "util/stringatom.h"

namespace Managers
{
// Builds the environment objects of a level from instance rows and serves queries, moves and
// deletions for them. CreateEnvironmentObject decides from the row whether an object is folded
// into the two properties of the shared entity or attached to the EntityManager as an entity of
// its own. That decision is not recorded, so calls by id or guid probe the properties first and
// turn to the EntityManager for the rest. The shared entity and its properties come into being
// with the first object, which is why the other methods test the pointers before using them.
FrameworkImplementClass(Managers::EnvEntityManager, Game::Manager);
ImplementSingleton(Managers::EnvEntityManager);

namespace
{
const char* const EnvironmentCategory = "_Environment";
/// the shape tag the environment's collide shapes get
constexpr int EnvironmentShapeTag = 8;

// The attribute ids are function statics, so each is built on first use and does not depend on the
// order in which translation units initialise their globals.
const Attr::StringAttrId&
GraphicsAttr()
{
    static const Attr::StringAttrId id(nString("Graphics"));
    return id;
}

const Attr::StringAttrId&
IdAttr()
{
    static const Attr::StringAttrId id(nString("_ID"));
    return id;
}

const Attr::AttrId&
GuidAttr()
{
    static const Attr::AttrId id(nString("Guid"));
    return id;
}

const Attr::Matrix44AttrId&
TransformAttr()
{
    static const Attr::Matrix44AttrId id(nString("Transform"));
    return id;
}

const Attr::StringAttrId&
AnimPathAttr()
{
    static const Attr::StringAttrId id(nString("AnimPath"));
    return id;
}
} // namespace

EnvEntityManager::EnvEntityManager()
{
    ConstructSingleton;
}

EnvEntityManager::~EnvEntityManager()
{
    DestructSingleton;
}

// Drops the references held here but does not detach the shared entity from the EntityManager.
// With envEntity null again, the next object created builds a new shared entity and new
// properties.
void
EnvEntityManager::OnDeactivate()
{
    this->envEntity = nullptr;
    this->envGraphicsProperty = nullptr;
    this->envCollideProperty = nullptr;
    Game::Manager::OnDeactivate();
}

Game::Entity*
EnvEntityManager::GetEnvironmentEntity() const
{
    return this->envEntity.GetRaw();
}

void
EnvEntityManager::SetupEnvironmentEntity()
{
    if (this->envEntity.isvalid())
    {
        return;
    }
    CategoryManager* categoryManager = CategoryManager::Instance();
    FactoryManager* factoryManager = FactoryManager::Instance();
    categoryManager->BeginAddCategoryAttrs(EnvironmentCategory);
    // These three properties exist only to declare their attributes and are released when the
    // method returns. Objects with an entity of their own share this category, so it has to cover
    // graphics, path animation and physics as well as the two environment properties.
    Ptr<Game::Property> graphicsProperty = factoryManager->CreateProperty("GraphicsProperty");
    Ptr<Game::Property> pathAnimProperty = factoryManager->CreateProperty("PathAnimProperty");
    Ptr<Game::Property> physicsProperty = factoryManager->CreateProperty("PhysicsProperty");
    Ptr<Properties::EnvironmentGraphicsProperty> envGraphics = Properties::EnvironmentGraphicsProperty::Create();
    Ptr<Properties::EnvironmentCollideProperty> envCollide = Properties::EnvironmentCollideProperty::Create();
    graphicsProperty->SetupCategoryAttrs();
    pathAnimProperty->SetupCategoryAttrs();
    physicsProperty->SetupCategoryAttrs();
    envGraphics->SetupCategoryAttrs();
    envCollide->SetupCategoryAttrs();
    categoryManager->EndAddCategoryAttrs();
    this->envGraphicsProperty = envGraphics;
    this->envCollideProperty = envCollide;

    Ptr<Game::Entity> entity = factoryManager->CreateEntity("Entity");
    entity->SetCategory(EnvironmentCategory);
    // The shared entity represents no single object, so it takes its attribute table and row index
    // from a dummy instance instead of an object's row.
    CategoryManager::Entry dummy = categoryManager->CreateDummyInstance();
    entity->SetAttrTable(dummy.GetValues());
    entity->SetAttrTableRowIndex(dummy.GetRowIndex());
    // AttachEntity activates the entity, so the category, the attribute row and the properties
    // must be in place before that call.
    entity->AttachProperty(this->envGraphicsProperty);
    entity->AttachProperty(this->envCollideProperty);
    EntityManager::Instance()->AttachEntity(entity);
    this->envEntity = entity;
}

// Keeps no reference to the new entity: from here on it is found through the EntityManager by the
// _ID or Guid value of its row. The properties are attached in argument order.
void
EnvEntityManager::CreateObjectEntity(Attr::AttributeTable* instTable, IndexT rowIndex, const char* firstProperty,
    const char* secondProperty)
{
    FactoryManager* factoryManager = FactoryManager::Instance();
    Ptr<Game::Entity> entity = factoryManager->CreateEntity("Entity");
    entity->SetCategory(EnvironmentCategory);
    entity->SetAttrTable(instTable);
    entity->SetAttrTableRowIndex(rowIndex);
    entity->AttachProperty(factoryManager->CreateProperty(firstProperty));
    entity->AttachProperty(factoryManager->CreateProperty(secondProperty));
    EntityManager::Instance()->AttachEntity(entity);
}

// Tests the row in a fixed order. An animation path gives the object its own entity at once,
// without a look at the physics file. Otherwise a row whose Graphics is "rocks/big" is checked for
// "physics:rocks/big.xml": if the file yields collide shapes, shapes and graphics are folded; if
// it yields none, the object gets its own entity; if there is no such file, only graphics are
// folded.
void
EnvEntityManager::CreateEnvironmentObject(Attr::AttributeTable* instTable, IndexT instTableRowIndex)
{
    n_assert(0 != instTable);
    n_assert(InvalidIndex != instTableRowIndex);
    // Comes first because the folding steps below use both properties without a null test, and
    // because it registers attributes of the category before the row's values are read.
    this->SetupEnvironmentEntity();

    const nString& graphics = instTable->GetString(GraphicsAttr(), instTableRowIndex);
    Util::StringAtom id(instTable->GetString(IdAttr(), instTableRowIndex).Get());
    const nGuid& guid = instTable->GetGuid(GuidAttr(), instTableRowIndex);
    const matrix44& transform = instTable->GetMatrix44(TransformAttr(), instTableRowIndex);

    if (instTable->GetString(AnimPathAttr(), instTableRowIndex).IsValid())
    {
        this->CreateObjectEntity(instTable, instTableRowIndex, "GraphicsProperty", "PathAnimProperty");
        return;
    }
    nString physicsFile;
    physicsFile.Format("physics:%s.xml", graphics.Get());
    if (nFileServer2::Instance()->FileExists(physicsFile))
    {
        Util::Array<Ptr<Physics::Shape>> shapes =
            Physics::LoadEnvironmentCollideShapes(graphics, transform, EnvironmentShapeTag);
        // A physics file without environment shapes needs the full PhysicsProperty, which the
        // shared entity does not have.
        if (shapes.IsEmpty())
        {
            this->CreateObjectEntity(instTable, instTableRowIndex, "PhysicsProperty", "GraphicsProperty");
            return;
        }
        // Shapes and graphics entities are stored under the same id and guid, so later calls can
        // find both halves of one object.
        this->envCollideProperty->AddShapes(id, guid, transform, shapes);
    }
    Util::Array<Ptr<Graphics::Entity>> gfxEntities =
        Util::SegmentedGfxUtil::CreateGraphicsEntities(graphics, transform, false);
    this->envGraphicsProperty->AddGraphicsEntities(id, guid, transform, gfxEntities);
}

// The new row is created first because the other overload reads the object's values from a table
// and row index, not from an attribute list.
void
EnvEntityManager::CreateEnvironmentObject(const Util::Array<Attr::Attribute>& attrs)
{
    CategoryManager::Entry entry = CategoryManager::Instance()->CreateNewInstance(EnvironmentCategory, attrs);
    this->CreateEnvironmentObject(entry.GetValues(), entry.GetRowIndex());
}

// Works for any attribute; the callers here pass _ID or Guid. Only live entities count.
bool
EnvEntityManager::ExistsObjectEntity(const Attr::Attribute& key) const
{
    return EntityManager::Instance()->ExistsEntityByAttr(key);
}

bool
EnvEntityManager::ExistsEnvironmentObject(const nString& id) const
{
    Util::StringAtom atom(id.Get());
    if (this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(atom))
    {
        return true;
    }
    if (this->envCollideProperty.isvalid() && this->envCollideProperty->HasShapes(atom))
    {
        return true;
    }
    return this->ExistsObjectEntity(Attr::Attribute(IdAttr(), id));
}

bool
EnvEntityManager::ExistsEnvironmentObjectByGuid(const nGuid& guid) const
{
    if (this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(guid))
    {
        return true;
    }
    if (this->envCollideProperty.isvalid() && this->envCollideProperty->HasShapes(guid))
    {
        return true;
    }
    return this->ExistsObjectEntity(Attr::Attribute(GuidAttr(), guid));
}

// The id must not be empty and must name an existing object: when neither property knows it, the
// lookup in the EntityManager is fatal if it finds nothing.
void
EnvEntityManager::SetEnvironmentObjectTransform(const nString& id, const matrix44& transform)
{
    n_assert(id.IsValid());
    Util::StringAtom atom(id.Get());
    bool folded = this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(atom);
    if (this->envCollideProperty.isvalid() && this->envCollideProperty->HasShapes(atom))
    {
        const Util::Array<Ptr<Physics::Shape>>& shapes = this->envCollideProperty->GetShapes(atom).items;
        const Util::Array<matrix44>& localMatrices = this->envCollideProperty->GetLocalTransforms(atom);
        for (IndexT i = 0; i < shapes.Size(); i++)
        {
            // The two arrays run in parallel, one local matrix per shape. The local matrix is
            // applied first, then the object's: a shape offset by (1, 0, 0) in an object moved to
            // (10, 0, 5) ends up at (11, 0, 5) if neither matrix rotates or scales.
            shapes[i]->SetTransform(localMatrices[i] * transform);
        }
        folded = true;
    }
    if (!folded)
    {
        Game::Entity* entity = EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(IdAttr(), id), true, true);
        Ptr<Message::SetTransform> msg = Message::SetTransform::Create();
        // The qualified name is needed because SetTransform is also the name of the message class,
        // and inside that class it would hide the inherited method.
        msg->UpdateTransform::SetTransform(transform);
        entity->GetDispatcher()->HandleMessage(msg);
    }
}

// Each store is checked independently, since a folded object with collision has entries in both
// properties. The instance row is not deleted here.
void
EnvEntityManager::DeleteEnvironmentObject(const nString& id)
{
    Util::StringAtom atom(id.Get());
    if (this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(atom))
    {
        this->envGraphicsProperty->RemoveGraphicsEntities(atom);
    }
    if (this->envCollideProperty.isvalid() && this->envCollideProperty->HasShapes(atom))
    {
        this->envCollideProperty->RemoveShapes(atom);
    }
    Attr::Attribute key(IdAttr(), id);
    if (this->ExistsObjectEntity(key))
    {
        EntityManager* entityManager = EntityManager::Instance();
        // RemoveEntity only queues the removal, so the entity may still be found by its id until
        // the EntityManager has run its jobs. The existence test above keeps the fatal lookup from
        // firing for folded or unknown ids.
        entityManager->RemoveEntity(entityManager->GetEntityByAttr(key, true, true));
    }
}

// Returns the array by value, so changing it does not alter the property's own list, though the
// graphics entities in it are shared. An empty result can mean an unknown id or an object with its
// own entity.
Util::Array<Ptr<Graphics::Entity>>
EnvEntityManager::GetEnvironmentGraphicsEntities(const nString& id) const
{
    Util::StringAtom atom(id.Get());
    if (this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(atom))
    {
        return this->envGraphicsProperty->GetGraphicsEntities(atom);
    }
    return Util::Array<Ptr<Graphics::Entity>>();
}

Util::Array<Ptr<Graphics::Entity>>
EnvEntityManager::GetEnvironmentGraphicsEntities(const nGuid& guid) const
{
    if (this->envGraphicsProperty.isvalid() && this->envGraphicsProperty->HasGraphicsEntities(guid))
    {
        return this->envGraphicsProperty->GetGraphicsEntities(guid).items;
    }
    return Util::Array<Ptr<Graphics::Entity>>();
}
} // namespace Managers
