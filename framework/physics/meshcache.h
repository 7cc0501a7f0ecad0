#pragma once
//------------------------------------------------------------------------------
//  Physics::MeshCache
//
//  Shares the collide meshes read from files: one loaded mesh per exact
//  file name. Opening and closing drop every cached mesh.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "physics/mesh.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Physics
{
class MeshCache : public Foundation::RefCounted
{
    FrameworkDeclareClass(MeshCache);
    DeclareSingleton(MeshCache);

public:
    /// constructor: closed
    MeshCache();

    /// drop every cached mesh (closing first when open) and open
    void Open();
    /// drop every cached mesh and close
    void Close();
    /// true while open
    bool IsOpen() const;
    /// the shared mesh of a file, loaded on the first request; a file that cannot be loaded is fatal
    Ptr<Mesh> NewMesh(const nString& filename);
    /// the number of cached meshes
    int GetNumMeshes() const;

protected:
    /// destructor: closes when open
    virtual ~MeshCache();

private:
    bool isOpen;
    Util::Dictionary<nString, Ptr<Mesh>> meshes;
};
} // namespace Physics
