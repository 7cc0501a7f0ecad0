//------------------------------------------------------------------------------
//  loader/entityloader.cc
//------------------------------------------------------------------------------
#include "loader/entityloader.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"

namespace Loader
{
// Creates the game entities of a level by going through the categories and, within each, the rows
// of its instance table. Categories without such a table or meant for other loaders are passed
// over, as are rows outside the active layers. Each remaining row becomes an entity in the live
// pool and is attached to the entity manager, with progress shown along the way.
FrameworkImplementClass(Loader::EntityLoader, Loader::EntityLoaderBase);

EntityLoader::~EntityLoader()
{
}

bool
EntityLoader::IsEntityCategory(const nString& categoryName)
{
    return (categoryName != "Tree") && (categoryName != "_Environment") && (categoryName != "VisibilityBox") &&
           (categoryName != "VisibilityCluster");
}

/// a string attribute of an entity, empty when the entity lacks it
static nString
StringOf(Game::Entity* entity, const Attr::StringAttrId& id)
{
    return entity->HasAttr(id) ? entity->GetString(id) : nString();
}

void
EntityLoader::ReportProgress(Game::Entity* gameEntity)
{
    static const Attr::StringAttrId idId("Id");
    static const Attr::StringAttrId graphicsId("Graphics");
    n_assert(gameEntity);
    LoaderServer* loaderServer = LoaderServer::Instance();
    nString text;
    // The strings returned by StringOf are temporaries that live until the end of this statement,
    // so their Get() pointers hold for the call but must not be kept beyond it.
    text.Format("Loading game entity '%s' (gfx=%s)...", StringOf(gameEntity, idId).Get(),
                StringOf(gameEntity, graphicsId).Get());
    loaderServer->SetProgressText(text);
    // The step of 10 matches Load, which reports once for every ten entities.
    loaderServer->AdvanceProgress(10);
    loaderServer->UpdateProgressIndicator();
}

bool
EntityLoader::Load(const Util::Array<nString>& activeLayers)
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    Managers::FactoryManager* factoryManager = Managers::FactoryManager::Instance();
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    int numEntities = 0;
    for (int categoryIndex = 0; categoryIndex < categoryManager->GetNumCategories(); categoryIndex++)
    {
        const nString& categoryName = categoryManager->GetCategoryByIndex(categoryIndex).GetName();
        if (!categoryManager->HasInstanceTable(categoryName) || !IsEntityCategory(categoryName))
        {
            continue;
        }
        const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable(categoryName);
        for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
        {
            if (!CheckLayers(table, rowIndex, activeLayers))
            {
                continue;
            }
            Game::Entity* gameEntity =
                factoryManager->CreateEntityByCategory(categoryName, table, rowIndex, Game::Entity::LivePool);
            // Counts created entities across all categories, not rows: 25 entities report at
            // counts 0, 10 and 20 and advance the progress by 30. The entity exists by now, so its
            // attributes can be shown, but it is attached only afterwards.
            if (0 == (numEntities % 10))
            {
                ReportProgress(gameEntity);
            }
            entityManager->AttachEntity(gameEntity);
            numEntities++;
        }
    }
    return true;
}
} // namespace Loader
