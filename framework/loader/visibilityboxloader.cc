//------------------------------------------------------------------------------
//  loader/visibilityboxloader.cc
//------------------------------------------------------------------------------
#include "loader/visibilityboxloader.h"
#include "attr/typedattrid.h"
#include "db2/valuetable.h"
#include "graphics/visibilityserver.h"
#include "managers/categorymanager.h"

namespace Loader
{
// Turns the rows of the "VisibilityBox" instance table into boxes of the visibility server. The
// table comes from the category manager, so the level's instances must be loaded before Load runs.
FrameworkImplementClass(Loader::VisibilityBoxLoader, Loader::EntityLoaderBase);

VisibilityBoxLoader::~VisibilityBoxLoader()
{
}

// The active layers are ignored: a box is made for each row, whatever its layer.
bool
VisibilityBoxLoader::Load(const Util::Array<nString>& /*activeLayers*/)
{
    static const Attr::Matrix44AttrId transformId("Transform");
    Graphics::VisibilityServer* visServer = Graphics::VisibilityServer::Instance();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // The begin and end calls enclose the attaching and run even when the level has no such table,
    // which then attaches no boxes.
    visServer->BeginAttachBoxes();
    if (categoryManager->HasInstanceTable("VisibilityBox"))
    {
        const Ptr<Db2::ValueTable>& table = categoryManager->GetInstanceTable("VisibilityBox");
        for (int rowIndex = 0; rowIndex < table->GetNumRows(); rowIndex++)
        {
            Ptr<Graphics::VisibilityBox> box = Graphics::VisibilityBox::Create();
            // A box is described by its row's transform alone, which is set before the box is
            // attached.
            box->SetTransform(table->GetMatrix44(transformId, rowIndex));
            visServer->AttachBox(box);
        }
    }
    visServer->EndAttachBoxes();
    return true;
}
} // namespace Loader
