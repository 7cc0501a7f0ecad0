//------------------------------------------------------------------------------
//  loader/levelloader.cc
//------------------------------------------------------------------------------
#include "loader/levelloader.h"
#include "attr/attribute.h"
#include "attr/typedattrid.h"
#include "db2/database.h"
#include "db2/dbserver.h"
#include "db2/reader.h"
#include "forest2/treeserver.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/entityloaderbase.h"
#include "loader/loaderserver.h"
#include "loader/navmaploader.h"
#include "managers/categorymanager.h"
#include "managers/layermanager.h"
#include "physics/level.h"
#include "physics/server.h"
#include "util/nquadtree.h"

namespace Loader
{
/// the cell of a quad tree node and, recursively, its children
static Ptr<Graphics::Cell>
CreateQuadTreeCell(const nQuadTree& quadTree, int level, int col, int row, int& numCells)
{
    // The cell is placed at the centre of its node and takes the node's box unchanged. Level 0
    // with column 0 and row 0 is the root.
    const bbox3& box = quadTree.GetNodeByIndex(quadTree.GetNodeIndex(level, col, row)).Box();
    Ptr<Graphics::Cell> cell = Graphics::Cell::Create();
    matrix44 transform;
    transform.Translate(box.Center());
    cell->SetTransform(transform);
    cell->SetBox(box);
    // Recursion ends at the last level, so cells there get no children. With a depth of 5 the
    // levels run from 0 to 4.
    if ((level + 1) < quadTree.GetDepth())
    {
        cell->SetNumChildCells(4);
        for (int i = 0; i < 4; i++)
        {
            // Bit 0 of i picks the column and bit 1 the row. The node at column 1, row 0 therefore
            // gets the children (2,0), (3,0), (2,1) and (3,1) of the next level, in that order.
            int childCol = 2 * col + (i & 1);
            int childRow = 2 * row + ((i >> 1) & 1);
            cell->SetChildCellAt(i, CreateQuadTreeCell(quadTree, level + 1, childCol, childRow, numCells));
        }
        // The check runs once all four child slots are filled.
        cell->CheckChildCells();
    }
    // Each call adds one for its own node, the children having added theirs already. A depth of 5
    // counts 1 + 4 + 16 + 64 + 256 = 341 cells.
    numCells++;
    return cell;
}

// The count is reset here, so whatever the caller had in numCells is lost. The depth is narrowed
// to uchar and must fit in 0 to 255.
Ptr<Graphics::Cell>
LevelLoader::CreateQuadTreeCells(int depth, const bbox3& box, int& numCells)
{
    nQuadTree quadTree;
    quadTree.Initialize((uchar)depth, box);
    numCells = 0;
    return CreateQuadTreeCell(quadTree, 0, 0, 0, numCells);
}

/// the box of a level's row with its y range replaced by -5000 to 5000
static bbox3
FullHeightBox(const bbox3& box)
{
    // Only y is replaced; the x and z limits stay those of the row. Load gives this box to the
    // graphics cells and the tree server, while physics keeps the box as read.
    bbox3 result = box;
    result.vmin.y = -5000.0f;
    result.vmax.y = 5000.0f;
    return result;
}

/// show a progress text and present it
static void
ReportProgress(const char* text)
{
    // Both calls assert that the loader server is open. Without a loading screen they do nothing.
    LoaderServer* loaderServer = LoaderServer::Instance();
    loaderServer->SetProgressText(text);
    loaderServer->UpdateProgressIndicator();
}

// A function-local static holds the one error, shared by all callers and created on first use. The
// next Load clears it, so read it before loading again.
Db2::DataError&
LevelLoader::LastError()
{
    static Db2::DataError error;
    return error;
}

const Db2::DataError&
LevelLoader::GetError()
{
    return LastError();
}

bool
LevelLoader::Fail(const Db2::DataError& error)
{
    LastError() = error;
    return false;
}

// LoaderServer::LoadEntities drops the loaders' return values, so refusals are collected here from
// the loaders themselves. When several hold an error, the one attached first wins.
Db2::DataError
LevelLoader::EntityLoadersError()
{
    const Util::Array<Ptr<EntityLoaderBase>>& loaders = LoaderServer::Instance()->GetEntityLoaders();
    for (int i = 0; i < loaders.Size(); i++)
    {
        if (loaders[i]->GetError().IsSet())
        {
            return loaders[i]->GetError();
        }
    }
    return Db2::DataError();
}

// The order of steps matters: the physics level must be current before the navigation map, whose
// border meshes are attached to it, and the instances must be loaded before the entity loaders
// read them. A failure after the levels are set does not take them back.
bool
LevelLoader::Load(const nString& levelName)
{
    static const Attr::StringAttrId idId("Id");
    static const Attr::Vector3AttrId centerId("Center");
    static const Attr::Vector3AttrId extentsId("Extents");
    static const Attr::StringAttrId navMeshId("NavMesh");
    static const Attr::StringAttrId layersId("_Layers");
    LoaderServer* loaderServer = LoaderServer::Instance();
    LastError().Clear();

    ReportProgress("Query Database...");
    Ptr<Db2::Reader> reader = Db2::Reader::Create();
    const Ptr<Db2::Database>& database = Db2::DbServer::Instance()->GetGameDatabase();
    reader->SetDatabase(database);
    reader->SetTableName("_Instance_Levels");
    reader->AddFilterAttr(Attr::Attribute(idId, levelName));
    if (!reader->Open())
    {
        return Fail(Db2::DataError(database->GetFilename(), reader->GetError()));
    }
    // The id must match exactly one row; none and several are both failures, told apart only in
    // the message.
    if (1 != reader->GetNumRows())
    {
        nString reason;
        reason.Format("LevelLoader::Load(): %s level '%s' in world database!",
                      (0 == reader->GetNumRows()) ? "no" : "more than one", levelName.Get());
        return Fail(Db2::DataError(database->GetFilename(), reason));
    }
    reader->SetToRow(0);
    bbox3 levelBox(reader->GetVector3(centerId), reader->GetVector3(extentsId));
    // NavMesh and _Layers are optional columns, and a missing one reads as empty. An empty navMesh
    // makes NavMapLoader fall back to the path built from the level name.
    nString navMesh = reader->HasAttr(navMeshId) ? reader->GetString(navMeshId) : nString();
    nString layers = reader->HasAttr(layersId) ? reader->GetString(layersId) : nString();
    reader->Close();

    Ptr<Physics::Level> physicsLevel = Physics::Level::Create();
    physicsLevel->SetBoundingBox(levelBox);
    Physics::Server::Instance()->SetLevel(physicsLevel);

    bbox3 gfxLevelBox = FullHeightBox(levelBox);
    Ptr<Graphics::Level> graphicsLevel = Graphics::Level::Create();
    int numCells = 0;
    graphicsLevel->SetRootCell(CreateQuadTreeCells(5, gfxLevelBox, numCells));
    Graphics::Server::Instance()->SetLevel(graphicsLevel);

    Forest2::TreeServer::Instance()->OpenLevel(gfxLevelBox);

    Util::Array<nString> levelLayers;
    // "a;b" gives the two layers "a" and "b". The entity loaders receive what the layer manager
    // returns for this list, not the list itself.
    layers.Tokenize(";", levelLayers);
    Util::Array<nString> activeLayers = Managers::LayerManager::Instance()->ApplyLayerLocks(levelLayers);

    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    if (!categoryManager->LoadLevelInstances(levelName))
    {
        return Fail(categoryManager->GetError());
    }
    // the loading screen refuses a maximum of 0: a level without instances keeps the previous one
    int numInstances = categoryManager->GetNumInstances();
    if (numInstances > 0)
    {
        loaderServer->SetMaxProgress(numInstances);
    }
    loaderServer->LoadEntities(activeLayers);
    // The error is taken now but returned only at the end, so a refused row does not keep the
    // navigation map from loading.
    const Db2::DataError entitiesError = EntityLoadersError();

    ReportProgress("Loading Navigation Map...");
    // A missing or unreadable navigation map does not fail the level: this call returns true in
    // each case.
    NavMapLoader::Load(levelName, navMesh);

    ReportProgress("Level Loader Done...");
    return entitiesError.IsSet() ? Fail(entitiesError) : true;
}
} // namespace Loader
