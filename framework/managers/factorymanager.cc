//------------------------------------------------------------------------------
//  managers/factorymanager.cc
//------------------------------------------------------------------------------
#include "managers/factorymanager.h"

#include "foundation/factory.h"
#include "game/entity.h"
#include "game/property.h"
#include "kernel/nfileserver2.h"
#include "kernel/nguid.h"
#include "managers/categorymanager.h"
#include "managers/setupmanager.h"
#include "message/dispatcher.h"
#include "xml/nstream.h"

namespace Managers
{
// Reads the blueprint list once and turns its entries into game entities. CreateEntityByCategory
// works on a row the caller already has, while the other category-based creators first get one
// from CategoryManager: a new row, a copy or a row found by attribute. They all end in
// AssembleEntity, which binds the row to a fresh entity and attaches the blueprint's properties
// last. Entities on a new or copied row then get a fresh "Guid"; those on an existing row keep
// their attributes. CategoryManager must exist before SetupCategoryAttrs or a creator that needs a
// row is called.
FrameworkImplementClass(Managers::FactoryManager, Game::Manager);
ImplementSingleton(Managers::FactoryManager);

namespace
{
const char* const BluePrintsPath = "data:tables/blueprints.xml";

/// the name of the level being played; empty without a setup manager
nString
CurrentLevelName()
{
    return SetupManager::HasInstance() ? SetupManager::Instance()->GetCurrentLevelName() : nString();
}
} // namespace

// nFileServer2 must exist before this manager is constructed, because ParseBluePrints asks it for
// the file straight away.
FactoryManager::FactoryManager() :
    blueprints(0, 8)
{
    ConstructSingleton;
    if (!this->ParseBluePrints())
    {
        n_error("Managers::FactoryManager: Error parsing data:tables/blueprints.xml!");
    }
}

FactoryManager::~FactoryManager()
{
    DestructSingleton;
}

//------------------------------------------------------------------------------
bool
FactoryManager::ParseBluePrints()
{
    // A missing file counts as success and leaves the list empty. HasBlueprint is then false for
    // every category, and creating an entity by category ends in n_error.
    if (!nFileServer2::Instance()->FileExists(BluePrintsPath))
    {
        return true;
    }
    nStream stream;
    stream.SetFilename(BluePrintsPath);
    if (!stream.Open(nStream::Read))
    {
        n_error("Managers::FactoryManager::ParseBluePrints(): could not open 'data:tables/blueprints.xml'!");
    }
    if (stream.GetCurrentNodeName() != "BluePrints")
    {
        n_error("FactoryManager::ParseBluePrints(): not a valid blueprints file!");
    }
    if (stream.SetToFirstChild("Entity"))
    {
        do
        {
            BluePrint blueprint;
            blueprint.SetType(stream.GetString("type"));
            blueprint.SetCppClass(stream.GetString("cppclass"));
            // An entity without Property children is valid and gets an empty property list. The
            // inner loop moves the stream down to the children; the outer SetToNextChild("Entity")
            // relies on the stream being back at the Entity node once no further Property is
            // found.
            if (stream.SetToFirstChild("Property"))
            {
                do
                {
                    blueprint.AddPropertyType(stream.GetString("type"));
                } while (stream.SetToNextChild("Property"));
            }
            // Entries are added without clearing the list, so a second call to ParseBluePrints
            // would append the whole file again.
            this->blueprints.Append(blueprint);
        } while (stream.SetToNextChild("Entity"));
    }
    stream.Close();
    return true;
}

bool
FactoryManager::HasBlueprint(const nString& categoryName) const
{
    return InvalidIndex != this->FindBluePrint(categoryName);
}

// Linear search with an exact name comparison. When two blueprints share a type, say at indices 2
// and 5, the result is 2, so entities of that category are built from the first one only.
IndexT
FactoryManager::FindBluePrint(const nString& categoryName) const
{
    for (IndexT i = 0; i < this->blueprints.Size(); i++)
    {
        if (this->blueprints[i].GetType() == categoryName)
        {
            return i;
        }
    }
    return InvalidIndex;
}

//------------------------------------------------------------------------------
void
FactoryManager::SetupCategoryAttrs()
{
    CategoryManager* catManager = CategoryManager::Instance();
    Foundation::Factory* factory = Foundation::Factory::Instance();
    for (IndexT i = 0; i < this->blueprints.Size(); i++)
    {
        const BluePrint& blueprint = this->blueprints[i];
        // A blueprint may name a category the database does not have. It is reported and skipped
        // before BeginAddCategoryAttrs, so the Begin and End calls stay paired.
        if (!catManager->HasCategory(blueprint.GetType()))
        {
            n_printf("Obsolete Category '%s' in blueprints.xml", blueprint.GetType().Get());
            continue;
        }
        catManager->BeginAddCategoryAttrs(blueprint.GetType());
        const Util::Array<nString>& types = blueprint.GetPropertyTypes();
        for (IndexT p = 0; p < types.Size(); p++)
        {
            // Property classes that are not registered with the factory are passed over here.
            // AddBlueprintProperties makes no such check and goes straight to CreateProperty,
            // which asserts on a null result.
            if (factory->ClassExists("Properties::" + types[p]))
            {
                // This property exists only to declare its attributes. It is never attached to an
                // entity, so a property's SetupCategoryAttrs must not depend on one. The Ptr lets
                // go of it at the end of the block.
                Ptr<Game::Property> prop = this->CreateProperty(types[p]);
                prop->SetupCategoryAttrs();
            }
        }
        catManager->EndAddCategoryAttrs();
    }
}

Game::Entity*
FactoryManager::CreateEntity(const nString& cppClass)
{
    if (cppClass == "Entity")
    {
        return Game::Entity::Create();
    }
    // "Entity" is the only class name known here. n_error does not return, which is why no return
    // statement follows. The method is virtual, so a subclass can add further class names.
    n_error("Managers::FactoryManager::CreateEntity(): unknown entity class name '%s'!", cppClass.Get());
}

// The order matters: dispatcher, pool, table, row and category are in place before the properties
// are attached, so a property finds its entity fully bound. The blueprint argument supplies just
// the C++ class; the property list is looked up again by categoryName.
Game::Entity*
FactoryManager::AssembleEntity(const BluePrint& blueprint, const nString& categoryName,
                               const Ptr<Db2::ValueTable>& values, IndexT rowIndex, int entityPool)
{
    Game::Entity* entity = this->CreateEntity(blueprint.GetCppClass());
    entity->SetDispatcher(this->CreateDispatcher());
    entity->SetEntityPool(entityPool);
    entity->SetAttrTable(values.GetRaw());
    entity->SetAttrTableRowIndex(rowIndex);
    entity->SetCategory(categoryName);
    this->AddBlueprintProperties(entity, categoryName);
    return entity;
}

// Binds to the given row as it stands and writes neither "Guid" nor "_Level". Callers that have
// just made the row set these afterwards.
Game::Entity*
FactoryManager::CreateEntityByCategory(const nString& categoryName, const Ptr<Db2::ValueTable>& values,
                                       IndexT rowIndex, int entityPool)
{
    IndexT index = this->FindBluePrint(categoryName);
    if (InvalidIndex == index)
    {
        n_error("Managers::FactoryManager::CreateEntityByCategory(%s): category not found in blueprints.xml!",
                categoryName.Get());
    }
    return this->AssembleEntity(this->blueprints[index], categoryName, values, rowIndex, entityPool);
}

Game::Entity*
FactoryManager::CreateEntityByAttrs(const nString& categoryName, const Util::Array<Attr::Attribute>& attrs,
                                    int entityPool)
{
    // Looking up the blueprint before CreateNewInstance means an unknown category stops here,
    // before a row has been added for it.
    IndexT index = this->FindBluePrint(categoryName);
    if (InvalidIndex == index)
    {
        n_error("Managers::FactoryManager::CreateEntityByAttrs(%s): category not found in blueprints.xml!",
                categoryName.Get());
    }
    CategoryManager::Entry entry = CategoryManager::Instance()->CreateNewInstance(categoryName, attrs);
    Game::Entity* entity = this->AssembleEntity(this->blueprints[index], categoryName, entry.GetValues(),
                                                entry.GetRowIndex(), entityPool);
    // Comes after the attributes were applied, so a "Guid" or "_Level" passed in attrs is
    // replaced.
    SetGuidAndLevel(entity);
    return entity;
}

Game::Entity*
FactoryManager::CreateEntityByTemplate(const nString& categoryName, const nString& templateName, int entityPool)
{
    n_assert(categoryName.IsValid());
    n_assert(templateName.IsValid());
    CategoryManager::Entry catEntry =
        CategoryManager::Instance()->CreateInstanceFromTemplate(categoryName, templateName);
    n_assert(catEntry.IsValid());
    Game::Entity* entity =
        this->CreateEntityByCategory(categoryName, catEntry.GetValues(), catEntry.GetRowIndex(), entityPool);
    SetGuidAndLevel(entity);
    return entity;
}

// The template is looked up under categoryName, but the row and the entity belong to
// targetCategory. The blueprint of targetCategory therefore decides the entity class and
// properties.
Game::Entity*
FactoryManager::CreateEntityByTemplate(const nString& categoryName, const nString& templateName,
                                       const nString& targetCategory, int entityPool)
{
    n_assert(categoryName.IsValid());
    n_assert(templateName.IsValid());
    n_assert(targetCategory.IsValid());
    CategoryManager::Entry catEntry =
        CategoryManager::Instance()->CreateInstance(categoryName, templateName, targetCategory);
    n_assert(catEntry.IsValid());
    Game::Entity* entity =
        this->CreateEntityByCategory(targetCategory, catEntry.GetValues(), catEntry.GetRowIndex(), entityPool);
    SetGuidAndLevel(entity);
    return entity;
}

Game::Entity*
FactoryManager::CreateEntityByEntity(Game::Entity* srcEntity, int entityPool)
{
    n_assert(0 != srcEntity);
    // The cast holds for entities built by AssembleEntity, which gives them a Db2::ValueTable as
    // their attribute table.
    CategoryManager::Entry srcEntry(srcEntity->GetCategory(), static_cast<Db2::ValueTable*>(srcEntity->GetAttrTable()),
                                    srcEntity->GetAttrTableRowIndex());
    CategoryManager::Entry newCatEntry = CategoryManager::Instance()->CopyInstance(srcEntry);
    n_assert(newCatEntry.IsValid());
    Game::Entity* entity = this->CreateEntityByCategory(newCatEntry.GetCategory(), newCatEntry.GetValues(),
                                                        newCatEntry.GetRowIndex(), entityPool);
    // The copy needs its own "Guid" to be told apart from the source. Unlike the template
    // variants, "_Level" is not set here.
    SetNewGuid(entity);
    return entity;
}

// The source row is copied into targetCategory, whose blueprint then decides the properties.
// createMissingColumns is handed on to CopyInstanceToCategory unchanged.
Game::Entity*
FactoryManager::CreateEntityByEntity(Game::Entity* srcEntity, const nString& targetCategory, int entityPool,
                                     bool createMissingColumns)
{
    n_assert(0 != srcEntity);
    CategoryManager::Entry srcEntry(srcEntity->GetCategory(), static_cast<Db2::ValueTable*>(srcEntity->GetAttrTable()),
                                    srcEntity->GetAttrTableRowIndex());
    CategoryManager::Entry newCatEntry =
        CategoryManager::Instance()->CopyInstanceToCategory(srcEntry, targetCategory, createMissingColumns);
    n_assert(newCatEntry.IsValid());
    Game::Entity* entity =
        this->CreateEntityByCategory(targetCategory, newCatEntry.GetValues(), newCatEntry.GetRowIndex(), entityPool);
    SetNewGuid(entity);
    return entity;
}

Game::Entity*
FactoryManager::CreateEntityByKeyAttr(const Attr::Attribute& attr, int entityPool)
{
    Util::Array<CategoryManager::Entry> entries =
        CategoryManager::Instance()->GetInstancesByAttr(attr, false, true);
    // Exactly one entry is required. An empty result, for example for an unknown guid, ends in
    // n_error instead of returning null, so callers need not test the result.
    if (1 != entries.Size())
    {
        n_error("FactoryManager::CreateEntityByKeyAttr(): failed to create entity by attr(%s,%s)",
                attr.GetAttrId().GetName().Get(), attr.ValueAsString().Get());
    }
    const CategoryManager::Entry& entry = entries[0];
    return this->CreateEntityByCategory(entry.GetCategory(), entry.GetValues(), entry.GetRowIndex(), entityPool);
}

// Builds the entity on the row that already carries this guid, and the guid is kept. The attribute
// id is a function static, so it is constructed on the first call only.
Game::Entity*
FactoryManager::CreateEntityByGuid(const nGuid& guid, int entityPool)
{
    static const Attr::AttrId guidId("Guid");
    return this->CreateEntityByKeyAttr(Attr::Attribute(guidId, guid), entityPool);
}

// Puts the namespace in front of the short name: "CameraProperty" is created as
// "Properties::CameraProperty". The result is a raw pointer that the caller has to take over, as
// SetupCategoryAttrs does with a Ptr and AddBlueprintProperties through AttachProperty.
Game::Property*
FactoryManager::CreateProperty(const nString& type)
{
    Game::Property* result =
        static_cast<Game::Property*>(Foundation::Factory::Instance()->Create("Properties::" + type));
    n_assert(result != 0);
    return result;
}

Message::Dispatcher*
FactoryManager::CreateDispatcher()
{
    return Message::Dispatcher::Create();
}

// Attaches in file order. A category without a blueprint is not an error here: the entity is left
// as it is.
void
FactoryManager::AddBlueprintProperties(Game::Entity* entity, const nString& categoryName)
{
    n_assert(entity);
    IndexT index = this->FindBluePrint(categoryName);
    if (InvalidIndex == index)
    {
        return;
    }
    const Util::Array<nString>& types = this->blueprints[index].GetPropertyTypes();
    for (IndexT i = 0; i < types.Size(); i++)
    {
        entity->AttachProperty(this->CreateProperty(types[i]));
    }
}

//------------------------------------------------------------------------------
void
FactoryManager::SetNewGuid(Game::Entity* entity)
{
    static const Attr::AttrId guidId("Guid");
    nGuid guid;
    guid.Generate();
    entity->SetGuid(guidId, guid);
}

// The entity must already be bound to its row, so the creators call this after assembly.
void
FactoryManager::SetGuidAndLevel(Game::Entity* entity)
{
    static const Attr::StringAttrId levelId("_Level");
    SetNewGuid(entity);
    entity->SetString(levelId, CurrentLevelName());
}
} // namespace Managers
