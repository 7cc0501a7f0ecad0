//------------------------------------------------------------------------------
//  forest2/treeloader.cc
//------------------------------------------------------------------------------
#include "forest2/treeloader.h"
#include "attr/typedattrid.h"
#include "db2/valuetable.h"
#include "forest2/treeserver.h"
#include "loader/loaderserver.h"
#include "managers/categorymanager.h"

namespace Forest2
{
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
    if (!categoryManager->HasCategory("Tree"))
    {
        return true;
    }
    const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("Tree");
    bool hasPhysics = table->HasColumn(physicsId);
    Loader::LoaderServer* loaderServer = Loader::LoaderServer::Instance();
    for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
    {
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
        Util::StringAtom collideId = hasPhysics ? Util::StringAtom(table->GetString(physicsId, rowIndex).Get())
                                                : Util::StringAtom();
        treeServer->CreateTreeInstance(table->GetString(graphicsId, rowIndex).Get(),
                                       table->GetString(idId, rowIndex).Get(), table->GetMatrix44(transformId, rowIndex),
                                       collideId);
    }
    if (table->GetNumRows() > 0)
    {
        treeServer->CreateCollideShape();
    }
    return true;
}
} // namespace Forest2
