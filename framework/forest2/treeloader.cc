//------------------------------------------------------------------------------
//  forest2/treeloader.cc
//------------------------------------------------------------------------------
#include "forest2/treeloader.h"
#include "attr/typedattrid.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "db2/valuetable.h"
#include "forest2/treeinstance.h"
#include "forest2/treeserver.h"
#include "graphics/resource.h"
#include "io/ioserver.h"
#include "io/uri.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"

namespace Forest2
{
// Walks the rows of the "Tree" category's instance table, keeps those on active layers, checks
// each one and places the good ones in the tree server. A refused row is printed and skipped; the
// first refusal stays in the error member, which decides the return value. After the loop the
// server merges the collision of the placed trees, so a level must be open, and without a collide
// shape yet, when Load runs.
FrameworkImplementClass(Forest2::TreeLoader, Loader::EntityLoaderBase);

TreeLoader::~TreeLoader()
{
}

bool
TreeLoader::Load(const Util::Array<nString>& activeLayers)
{
    static const Attr::Matrix44AttrId transformId("Transform");
    static const Attr::StringAttrId graphicsId("Graphics");
    static const Attr::StringAttrId idId("_ID");
    static const Attr::StringAttrId physicsId("Physics");
    TreeServer* treeServer = TreeServer::Instance();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // A refusal from an earlier call must not decide this call's result.
    this->error.Clear();
    if (!categoryManager->HasCategory("Tree"))
    {
        return true;
    }
    const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("Tree");
    bool hasPhysics = table->HasColumn(physicsId);
    Loader::LoaderServer* loaderServer = Loader::LoaderServer::Instance();
    for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
    {
        // True at rows 0, 50, 100 and so on. It comes before the layer check, so rows of inactive
        // layers count as progress too.
        if (0 == (rowIndex % 50))
        {
            loaderServer->SetProgressText("Loading trees...");
            loaderServer->AdvanceProgress(50);
            loaderServer->UpdateProgressIndicator();
        }
        if (!CheckLayers(table, rowIndex, activeLayers))
        {
            continue;
        }
        const nString& resourceName = table->GetString(graphicsId, rowIndex);
        const nString& id = table->GetString(idId, rowIndex);
        const matrix44& transform = table->GetMatrix44(transformId, rowIndex);
        // Checked ahead of the server call: CreateTreeInstance registers the tree template before
        // the instance can refuse its transform, so a bad row stopped here leaves no template
        // behind.
        const char* problem = TreeInstance::CheckTransform(transform);
        if (nullptr != problem)
        {
            this->RefuseRow(id, resourceName, problem);
            continue;
        }
        if (!Graphics::Resource::Exists(resourceName))
        {
            this->RefuseRow(id, resourceName, "no graphics resource");
            continue;
        }
        // The physics column is optional. Without it, or with an empty cell, the file check is
        // skipped and an empty atom goes to the server. A cell "oak" requires
        // "meshes:oak_c_0.nvx2".
        const nString collide = hasPhysics ? table->GetString(physicsId, rowIndex) : nString();
        if (collide.IsValid() && !IO::IoServer::Instance()->FileExists(IO::URI(("meshes:" + collide + "_c_0.nvx2").Get())))
        {
            this->RefuseRow(id, resourceName, ("no collide mesh 'meshes:" + collide + "_c_0.nvx2'").Get());
            continue;
        }
        Util::StringAtom collideId = collide.IsValid() ? Util::StringAtom(collide.Get()) : Util::StringAtom();
        treeServer->CreateTreeInstance(resourceName.Get(), id.Get(), transform, collideId);
    }
    // Has to follow the loop, because the merge counts the placed instances. If none has a collide
    // mesh, no shape is made.
    if (table->GetNumRows() > 0)
    {
        treeServer->CreateCollideShape();
    }
    return !this->error.IsSet();
}

void
TreeLoader::RefuseRow(const nString& id, const nString& resourceName, const char* problem)
{
    nString reason;
    reason.Format("table '%s', row '%s': Tree '%s' has %s!",
                  Managers::CategoryManager::Instance()->GetCategory("Tree").GetInstanceTableName().Get(), id.Get(),
                  resourceName.Get(), problem);
    n_printf("Forest2::TreeLoader::Load(): %s\n", reason.Get());
    // Later refusals are printed but do not replace the first one.
    if (!this->error.IsSet())
    {
        this->error = Db2::DataError(Db2::DbServer::Instance()->GetGameDatabase()->GetFilename(), reason);
    }
}
} // namespace Forest2
