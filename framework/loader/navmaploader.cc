//------------------------------------------------------------------------------
//  loader/navmaploader.cc
//------------------------------------------------------------------------------
#include "loader/navmaploader.h"
#include "core/ptr.h"
#include "kernel/nfileserver2.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/meshshape.h"
#include "physics/server.h"

namespace Loader
{
/// true when a map name ends in the extension "map"
static bool
IsMapFileName(const nString& name)
{
    // An empty name is refused before its extension is looked at.
    return name.IsValid() && (name.GetExtension() == "map");
}

// A name with the extension "map" is returned unchanged. Anything else, an empty name included, is
// ignored: level "town" then gives "export:navigation/town.map".
nString
NavMapLoader::GetNavMapPath(const nString& levelName, const nString& navMeshName)
{
    if (IsMapFileName(navMeshName))
    {
        return navMeshName;
    }
    return nString("export:navigation/") + levelName + ".map";
}

// For "export:navigation/town.map" and index 2 the result is "export:navigation/town_2.nvx2". The
// name is cut at its first dot, so "town.v2.map" also gives "town_2.nvx2". No slash is added, as
// the directory part has to bring its own.
nString
NavMapLoader::GetBorderMeshPath(const nString& navMapFile, int index)
{
    nString baseName = navMapFile.ExtractFileName();
    int dotIndex = baseName.FindCharIndex('.');
    if (dotIndex >= 0)
    {
        baseName.TerminateAtIndex(dotIndex);
    }
    nString path;
    path.Format("%s%s_%d%s", navMapFile.ExtractDirName().Get(), baseName.Get(), index, ".nvx2");
    return path;
}

bool
NavMapLoader::Load(const nString& levelName, const nString& navMeshName)
{
    nString path = GetNavMapPath(levelName, navMeshName);
    if (nFileServer2::Instance()->FileExists(path))
    {
        Ptr<Navigation::Map> map = Navigation::Map::Create();
        if (map->Load(path))
        {
            // The map becomes current only after a successful load; otherwise the navigation
            // server is left as it was.
            Navigation::NavigationServer::Instance()->SetMap(map);
        }
        else
        {
            n_printf("No navmap loaded for level '%s'\n", levelName.Get());
        }
        // Border meshes depend only on the map file existing, so they are attached even if reading
        // the map failed.
        LoadBorderMeshes(path);
    }
    else if (IsMapFileName(navMeshName))
    {
        // Only a map named explicitly is reported as missing; a level without a default map is
        // passed over silently.
        n_printf("Navmap file '%s' not exist!\n", path.Get());
    }
    return true;
}

// Without a physics server there is nothing to attach to and the call returns. With one, a physics
// level must already be set.
void
NavMapLoader::LoadBorderMeshes(const nString& navMapFile)
{
    n_assert(navMapFile.IsValid());
    if (!Physics::Server::HasInstance())
    {
        return;
    }
    Physics::Server* physicsServer = Physics::Server::Instance();
    n_assert(0 != physicsServer->GetLevel());
    int material = Physics::MaterialTable::StringToMaterialType("NavMapBorder");
    // Numbering starts at 0 and the first missing file ends the loop. With files 0, 1 and 3, only
    // 0 and 1 are loaded.
    for (int n = 0;; n++)
    {
        nString meshPath = GetBorderMeshPath(navMapFile, n);
        if (!nFileServer2::Instance()->FileExists(meshPath))
        {
            return;
        }
        Ptr<Physics::MeshShape> shape = physicsServer->CreateMeshShape(matrix44::identity, material, meshPath, 0, 5);
        // Category and collide bits are set before the shape is attached to the level.
        shape->SetCategoryBits(Physics::NavMapBorder);
        shape->SetCollideBits(Physics::GetCollideMaskForCategory(Physics::NavMapBorder));
        shape->Attach();
        physicsServer->GetLevel()->AttachShape(shape);
    }
}
} // namespace Loader
