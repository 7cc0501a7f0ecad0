//------------------------------------------------------------------------------
//  managers/layermanager.cc
//------------------------------------------------------------------------------
#include "managers/layermanager.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "attr/attribute.h"
#include "db2/column.h"
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "db2/writer.h"
#include "managers/setupmanager.h"

namespace Managers
{
// Keeps the names of the active layers in memory and stores them in one database row as a single
// string joined with semicolons. OnLoad fills the list and passes it through the two lock lists;
// switching layers then edits it and raises isDirty when the list really changes. That flag
// decides whether OnSave writes and whether ApplyLayerChanges requests the game state again, and a
// load or a save lowers it.
FrameworkImplementClass(Managers::LayerManager, Game::Manager);
ImplementSingleton(Managers::LayerManager);

namespace
{
const char* const LevelTable = "_Instance_Levels";
}

LayerManager::LayerManager() :
    isDirty(false)
{
    ConstructSingleton;
}

LayerManager::~LayerManager()
{
    DestructSingleton;
}

void
LayerManager::OnLoad()
{
    static const Attr::AttrId idAttr("Id");
    static const Attr::AttrId layersAttr("_Layers");
    this->activeLayers.Clear();
    Ptr<Db2::Reader> reader = Db2::Reader::Create();
    reader->SetDatabase(Db2::DbServer::Instance()->GetGameDatabase());
    reader->SetTableName(LevelTable);
    // Selects the row by the current level's name, so SetupManager must have that name before
    // OnLoad runs.
    reader->AddFilterAttr(Attr::Attribute(idAttr, SetupManager::Instance()->GetCurrentLevelName()));
    if (reader->Open())
    {
        reader->SetToRow(0);
        // A stored "a;b" is split into a and b; with c always active and a always inactive, the
        // list becomes b, c.
        this->activeLayers = this->ApplyLayerLocks(reader->GetString(layersAttr).Tokenize(";"));
        reader->Close();
    }
    // The locks may have altered the list, but that does not count as a change, so the stored row
    // stays as it is until something raises the flag.
    this->isDirty = false;
}

void
LayerManager::OnSave()
{
    static const Attr::AttrId idAttr("Id");
    static const Attr::AttrId layersAttr("_Layers");
    if (!this->isDirty)
    {
        return;
    }
    // The separator goes between names only: a and b give "a;b", and an empty list gives an empty
    // string. A layer name must not contain a semicolon, or OnLoad would split it in two.
    nString layers;
    for (IndexT i = 0; i < this->activeLayers.Size(); i++)
    {
        if (i > 0)
        {
            layers.Append(";");
        }
        layers.Append(this->activeLayers[i]);
    }
    Ptr<Db2::Writer> writer = Db2::Writer::Create();
    writer->SetDatabase(Db2::DbServer::Instance()->GetGameDatabase());
    writer->SetTableName(LevelTable);
    writer->AddColumn(Db2::Column(idAttr, Db2::Column::Primary));
    writer->AddColumn(Db2::Column(layersAttr, Db2::Column::Default));
    if (writer->Open())
    {
        writer->BeginRow();
        writer->SetString(idAttr, SetupManager::Instance()->GetCurrentLevelName());
        writer->SetString(layersAttr, layers);
        writer->EndRow();
        writer->Close();
    }
    this->isDirty = false;
}

// OnSave lowers the flag once it has run, so without this the next OnSave would return early and
// the refused list would not be written.
void
LayerManager::OnSaveRefused()
{
    this->isDirty = true;
}

bool
LayerManager::IsLayerActive(const nString& layerName) const
{
    n_assert(layerName.IsValid());
    return InvalidIndex != this->activeLayers.FindIndex(layerName);
}

void
LayerManager::ActivateLayer(const nString& layerName)
{
    n_assert(layerName.IsValid());
    // Both cases leave isDirty alone, so a call without effect causes no write and no reload. The
    // first also keeps a name from entering the list twice.
    if (this->IsLayerActive(layerName) || InvalidIndex != this->alwaysInactiveLayers.FindIndex(layerName))
    {
        return;
    }
    this->activeLayers.Append(layerName);
    this->isDirty = true;
}

void
LayerManager::DeactivateLayer(const nString& layerName)
{
    n_assert(layerName.IsValid());
    IndexT index = this->activeLayers.FindIndex(layerName);
    if (InvalidIndex == index || InvalidIndex != this->alwaysActiveLayers.FindIndex(layerName))
    {
        return;
    }
    this->activeLayers.EraseIndex(index);
    this->isDirty = true;
}

// A name in both lists ends up inactive unless it is always active, because the deactivations run
// last.
void
LayerManager::ActivateAndDeactivateLayers(const Util::Array<nString>& activate,
                                          const Util::Array<nString>& deactivate)
{
    for (IndexT i = 0; i < activate.Size(); i++)
    {
        this->ActivateLayer(activate[i]);
    }
    for (IndexT i = 0; i < deactivate.Size(); i++)
    {
        this->DeactivateLayer(deactivate[i]);
    }
}

// Works on a copy and leaves the active list untouched. The removals come last, so a name in both
// lock lists ends up off.
Util::Array<nString>
LayerManager::ApplyLayerLocks(const Util::Array<nString>& layers) const
{
    Util::Array<nString> result = layers;
    for (IndexT i = 0; i < this->alwaysActiveLayers.Size(); i++)
    {
        if (InvalidIndex == result.FindIndex(this->alwaysActiveLayers[i]))
        {
            result.Append(this->alwaysActiveLayers[i]);
        }
    }
    for (IndexT i = 0; i < this->alwaysInactiveLayers.Size(); i++)
    {
        IndexT index = result.FindIndex(this->alwaysInactiveLayers[i]);
        if (InvalidIndex != index)
        {
            result.EraseIndex(index);
        }
    }
    return result;
}

void
LayerManager::ApplyLayerChanges()
{
    if (!this->isDirty)
    {
        return;
    }
    Application::StateHandler* handler = Application::App::Instance()->GetCurrentStateHandler();
    if (!handler->IsA(Application::GameStateHandler::RTTI))
    {
        return;
    }
    Application::GameStateHandler* gameState = static_cast<Application::GameStateHandler*>(handler);
    // The current state is requested again with its own name, now set to load the same level. The
    // flag stays raised here, so a later OnSave still writes the list.
    gameState->SetSetupMode(Application::GameStateHandler::LoadLevel);
    gameState->SetLevelName(SetupManager::Instance()->GetCurrentLevelName());
    Application::App::Instance()->RequestState(gameState->GetName());
}
} // namespace Managers
