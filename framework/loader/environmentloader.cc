//------------------------------------------------------------------------------
//  loader/environmentloader.cc
//------------------------------------------------------------------------------
#include "loader/environmentloader.h"
#include "attr/typedattrid.h"
#include "db2/valuetable.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/enventitymanager.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"

namespace Loader
{
FrameworkImplementClass(Loader::EnvironmentLoader, Loader::EntityLoaderBase);

EnvironmentLoader::~EnvironmentLoader()
{
}

bool
EnvironmentLoader::Load(const Util::Array<nString>& activeLayers)
{
    static const Attr::StringAttrId graphicsId("Graphics");
    const Ptr<Db2::ValueTable>& table = Managers::CategoryManager::Instance()->GetInstanceTable("_Environment");
    Managers::EnvEntityManager* envManager = Managers::EnvEntityManager::Instance();
    LoaderServer* loaderServer = LoaderServer::Instance();
    for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
    {
        if (!CheckLayers(table, rowIndex, activeLayers))
        {
            continue;
        }
        if (0 == (rowIndex % 10))
        {
            nString text;
            text.Format("Loading env object '%s'...", table->GetString(graphicsId, rowIndex).Get());
            loaderServer->SetProgressText(text);
            loaderServer->AdvanceProgress(10);
            loaderServer->UpdateProgressIndicator();
        }
        envManager->CreateEnvironmentObject(table, rowIndex);
    }
    return true;
}
} // namespace Loader
