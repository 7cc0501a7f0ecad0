//------------------------------------------------------------------------------
//  loader/environmentloader.cc
//------------------------------------------------------------------------------
#include "loader/environmentloader.h"
#include "attr/typedattrid.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "graphics/resource.h"
#include "kernel/nfileserver2.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"
#include "managers/enventitymanager.h"
#include "properties/environmentcollideproperty.h"
#include "properties/environmentgraphicsproperty.h"

namespace Loader
{
// Creates the environment objects of a level from the rows of the "_Environment" instance table.
// Load checks each row of the active layers with RowProblem before handing it to the environment
// entity manager; a row with a problem goes to RefuseRow instead and loading carries on. The
// inherited error holds the first refusal and decides the result.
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
    // Drops the refusal of an earlier Load, which would otherwise make this one return false and
    // keep its own first refusal from being stored.
    this->error.Clear();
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
        const nString problem = RowProblem(table, rowIndex);
        if (problem.IsValid())
        {
            this->RefuseRow(table, rowIndex, problem);
            continue;
        }
        envManager->CreateEnvironmentObject(table, rowIndex);
    }
    // False means that at least one row was refused; the good rows have still been created.
    return !this->error.IsSet();
}

// Tests the row in a fixed order and returns the first problem found, so a row with several faults
// reports one. An empty string means that the row can be created.
nString
EnvironmentLoader::RowProblem(Db2::ValueTable* table, IndexT rowIndex)
{
    static const Attr::StringAttrId graphicsId("Graphics");
    static const Attr::StringAttrId idId("_ID");
    static const Attr::StringAttrId animPathId("AnimPath");
    const nString& graphics = table->GetString(graphicsId, rowIndex);
    if (table->GetString(idId, rowIndex).IsEmpty())
    {
        return "the object has no '_ID'";
    }
    if (!Graphics::Resource::Exists(graphics))
    {
        return "'" + graphics + "' names no graphics resource";
    }
    // The animation path is optional: a missing column and an empty value both pass, and only a
    // path that is given must name a file.
    const nString animPath = table->HasColumn(animPathId) ? table->GetString(animPathId, rowIndex) : nString();
    if (animPath.IsValid() && !nFileServer2::Instance()->FileExists(animPath))
    {
        return "the animation path '" + animPath + "' names no file";
    }
    return nString();
}

void
EnvironmentLoader::RefuseRow(Db2::ValueTable* table, IndexT rowIndex, const nString& problem)
{
    static const Attr::StringAttrId idId("_ID");
    nString reason;
    reason.Format("table '%s', row %d ('%s'): %s",
                  Managers::CategoryManager::Instance()->GetCategory("_Environment").GetInstanceTableName().Get(),
                  rowIndex, table->GetString(idId, rowIndex).Get(), problem.Get());
    n_printf("Loader::EnvironmentLoader::Load(): %s\n", reason.Get());
    // Each refused row is printed but only the first is kept: if rows 3 and 7 are refused, both
    // are printed and GetError tells of row 3.
    if (!this->error.IsSet())
    {
        this->error = Db2::DataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
    }
}
} // namespace Loader
