//------------------------------------------------------------------------------
//  physics/meshcache.cc
//------------------------------------------------------------------------------
#include "physics/meshcache.h"

namespace Physics
{
// Keeps a dictionary from file name to reference-counted mesh, which NewMesh searches first and
// extends on a miss. Closing drops the cache's own references, so a mesh that a shape still holds
// lives on until that shape lets go.
FrameworkImplementClass(Physics::MeshCache, Foundation::RefCounted);
ImplementSingleton(Physics::MeshCache);

MeshCache::MeshCache() :
    isOpen(false)
{
    ConstructSingleton;
}

MeshCache::~MeshCache()
{
    if (this->IsOpen())
    {
        this->Close();
    }
    DestructSingleton;
}

void
MeshCache::Open()
{
    if (this->IsOpen())
    {
        this->Close();
    }
    this->isOpen = true;
}

void
MeshCache::Close()
{
    n_assert(this->IsOpen());
    this->meshes.Clear();
    this->isOpen = false;
}

bool
MeshCache::IsOpen() const
{
    return this->isOpen;
}

Ptr<Mesh>
MeshCache::NewMesh(const nString& filename)
{
    // The name is compared as given, so two spellings of one path load two separate meshes.
    IndexT index = this->meshes.FindIndex(filename);
    if (InvalidIndex != index)
    {
        return this->meshes.ValueAtIndex(index);
    }
    Ptr<Mesh> mesh = Mesh::Create();
    mesh->SetFilename(filename);
    if (!mesh->Load())
    {
        n_error("Physics::MeshCache: failed to load mesh file '%s'!", filename.Get());
    }
    // Added after loading, so a lookup never finds a mesh that is still empty.
    this->meshes.Add(filename, mesh);
    return mesh;
}

int
MeshCache::GetNumMeshes() const
{
    return this->meshes.Size();
}
} // namespace Physics
