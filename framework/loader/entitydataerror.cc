//------------------------------------------------------------------------------
//  loader/entitydataerror.cc
//------------------------------------------------------------------------------
#include "loader/entitydataerror.h"
#include "application/app.h"
#include "attr/typedattrid.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "managers/categorymanager.h"

namespace Loader
{
// Finds out which database and table an entity's row came from, then ends the program with a
// message naming the place and the problem. It assumes the static database and the template table
// first, and changes both together to the game database and the instance table when the entity has
// no template.
void
EntityDataError::Exit(Game::Entity* entity, const Attr::AttrId& attrId, const nString& problem)
{
    static const Attr::StringAttrId idId("Id");
    const nString& categoryName = entity->GetCategory();
    // An entity without the attribute is still reported, with an empty row name.
    const nString id = entity->HasAttr(idId) ? entity->GetString(idId) : nString();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    Db2::DbServer* dbServer = Db2::DbServer::Instance();
    nString fileName = dbServer->GetStaticDatabase()->GetFilename();
    nString tableName;
    if (categoryManager->HasCategory(categoryName))
    {
        // an entity made from a template has an instance row too: its values came from the template
        const Managers::CategoryManager::Category& category = categoryManager->GetCategory(categoryName);
        tableName = category.GetTemplateTableName();
        // An empty id ends the test before the template lookup, so such an entity counts as not
        // made from a template and is reported under the instance table if its category has one.
        const bool fromTemplate = categoryManager->HasTemplateTable(categoryName) && id.IsValid() &&
                                  categoryManager->GetTemplateById(categoryName, id).IsValid();
        if (!fromTemplate && categoryManager->HasInstanceTable(categoryName))
        {
            fileName = dbServer->GetGameDatabase()->GetFilename();
            tableName = category.GetInstanceTableName();
        }
    }
    nString reason;
    reason.Format("table '%s', row '%s' (category '%s'), column '%s': %s", tableName.Get(), id.Get(),
                  categoryName.Get(), attrId.GetName().Get(), problem.Get());
    Application::App::ExitOnDataError(fileName, reason);
}
} // namespace Loader
