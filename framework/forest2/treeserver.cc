//------------------------------------------------------------------------------
//  forest2/treeserver.cc
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "physics/level.h"
#include "physics/mesh.h"
#include "physics/meshshape.h"
#include "physics/server.h"

namespace Forest2
{
// Owns the trees of the open level: a registry of templates shared by resource name, the instances
// by id, the cluster pool, the billboard renderer and one merged collide shape. Calls nest: Setup,
// OpenLevel, then placing trees and rendering frames, then CloseLevel and Discard, with asserts
// guarding most of these steps. Placing an instance enters it both in the id dictionary and in the
// cluster pool, so removal has to undo both. The server also supplies the frame count and a clock
// that can be pinned.
CoreImplementClass(Forest2::TreeServer, 'TRES', Core::RefCounted);
ImplementThreadLocalSingleton(Forest2::TreeServer);

TreeServer::TreeServer() :
    isValid(false),
    frameCount(0),
    pointOfInterest(0.0f, 0.0f, 0.0f),
    fixedTime(-1.0)
{
    ConstructSingleton;
}

// Discard asserts that no level is open, so CloseLevel must run before the last reference to a
// valid server goes away.
TreeServer::~TreeServer()
{
    if (this->isValid)
    {
        this->Discard();
    }
    DestructSingleton;
}

void
TreeServer::Setup()
{
    n_assert(!this->IsValid());
    n_assert(!this->treeClusterPool.isvalid());
    this->billboardRenderer = TreeBillboardRenderer::Create();
    this->billboardRenderer->Setup();
    this->timer.Reset();
    this->timer.Start();
    this->frameCount = 0;
    this->isValid = true;
}

void
TreeServer::Discard()
{
    n_assert(this->IsValid());
    // CloseLevel establishes these three conditions by dropping the pool and emptying both
    // dictionaries.
    n_assert(!this->treeClusterPool.isvalid());
    n_assert(this->treeInstances.IsEmpty());
    n_assert(this->treeRegistry.IsEmpty());
    this->billboardRenderer->Discard();
    this->billboardRenderer = nullptr;
    this->timer.Stop();
    this->isValid = false;
}

void
TreeServer::OpenLevel(const bbox3& box)
{
    n_assert(this->IsValid());
    n_assert(!this->treeClusterPool.isvalid());
    this->treeClusterPool = TreeClusterPool::Create();
    this->treeClusterPool->Setup(box);
    this->billboardRenderer->OpenLevel();
}

void
TreeServer::CloseLevel()
{
    n_assert(this->IsValid());
    n_assert(this->treeClusterPool.isvalid());
    this->billboardRenderer->CloseLevel();
    // Needs the pool, so it runs before the pool is discarded.
    this->DiscardTrees();
    this->treeClusterPool->Discard();
    this->treeClusterPool = nullptr;
    if (this->collideShape.isvalid())
    {
        Physics::Level* physicsLevel = Physics::Server::Instance()->GetLevel();
        // The physics level may be gone already; the server's own reference is dropped either way.
        if (physicsLevel)
        {
            physicsLevel->RemoveShape(this->collideShape);
        }
        this->collideShape = nullptr;
    }
}

//------------------------------------------------------------------------------
//  Trees and instances
//------------------------------------------------------------------------------
Ptr<TreeInstance>
TreeServer::CreateTreeInstance(const Util::StringAtom& resourceName, const Util::StringAtom& id,
                               const matrix44& transform, const Util::StringAtom& collideId)
{
    n_assert(this->IsValid());
    n_assert(this->treeClusterPool.isvalid());
    Ptr<Tree> tree;
    // The first instance of a resource creates its template and later ones share it. The collide
    // id is therefore read only on that first call for a resource name.
    if (!this->treeRegistry.Find(resourceName, tree))
    {
        tree = Tree::Create();
        tree->Setup(resourceName, collideId);
        this->treeRegistry.Add(resourceName, tree);
    }
    Ptr<TreeInstance> instance = TreeInstance::Create();
    // A refused instance gets into neither the dictionary nor the pool, but the template stays
    // registered until DiscardTrees.
    if (!instance->Setup(tree, id, transform))
    {
        return Ptr<TreeInstance>();
    }
    this->treeInstances.Add(id, instance);
    this->treeClusterPool->AddTreeInstance(instance);
    return instance;
}

bool
TreeServer::HasTreeInstance(const Util::StringAtom& id) const
{
    n_assert(this->IsValid());
    return this->treeInstances.Contains(id);
}

const Ptr<TreeInstance>&
TreeServer::GetTreeInstance(const Util::StringAtom& id) const
{
    n_assert(this->IsValid());
    return this->treeInstances[id];
}

void
TreeServer::RemoveTreeInstance(const Util::StringAtom& id)
{
    n_assert(this->IsValid());
    n_assert(this->HasTreeInstance(id));
    // The local reference keeps the instance alive through the Erase, which matters when the
    // caller passed the id by reference from the instance itself.
    Ptr<TreeInstance> instance = this->treeInstances[id];
    if (this->treeClusterPool.isvalid())
    {
        this->treeClusterPool->RemoveTreeInstance(instance);
    }
    else
    {
        instance->Discard();
    }
    this->treeInstances.Erase(id);
}

// Works from the outside in: clusters let go of the instances, instances release their trees, and
// only then are the templates discarded. The pool and the collide shape are left for CloseLevel.
void
TreeServer::DiscardTrees()
{
    n_assert(this->IsValid());
    n_assert(this->treeClusterPool.isvalid());
    this->treeClusterPool->RemoveAllTreeInstances();
    for (int i = 0; i < this->treeInstances.Size(); i++)
    {
        this->treeInstances.ValueAtIndex(i)->Discard();
    }
    this->treeInstances.Clear();
    for (int i = 0; i < this->treeRegistry.Size(); i++)
    {
        this->treeRegistry.ValueAtIndex(i)->Discard();
    }
    this->treeRegistry.Clear();
}

// Runs in two passes over the instances, since BeginAppend needs the totals up front. Three
// instances of a tree whose collide mesh has 100 vertices and 300 indices reserve 300 vertices and
// 900 indices.
void
TreeServer::CreateCollideShape()
{
    n_assert(!this->collideShape.isvalid());
    int numVertices = 0;
    int numIndices = 0;
    int vertexWidth = 0;
    for (int i = 0; i < this->treeInstances.Size(); i++)
    {
        Physics::Mesh* collMesh = this->treeInstances.ValueAtIndex(i)->GetTree()->GetCollideMesh();
        if (0 == collMesh)
        {
            continue;
        }
        // The first collide mesh sets the vertex width; the rest must match it because they share
        // one buffer.
        if (0 == vertexWidth)
        {
            vertexWidth = collMesh->GetVertexWidth();
        }
        n_assert(collMesh->GetVertexWidth() == vertexWidth);
        numVertices += collMesh->GetNumVertices();
        numIndices += collMesh->GetNumIndices();
    }
    // Without collision the shape stays null, and the method may be called again.
    if (0 == numVertices)
    {
        return;
    }
    Ptr<Physics::Mesh> mesh = Physics::Mesh::Create();
    mesh->BeginAppend(numVertices, numIndices, vertexWidth);
    for (int i = 0; i < this->treeInstances.Size(); i++)
    {
        const Ptr<TreeInstance>& instance = this->treeInstances.ValueAtIndex(i);
        Physics::Mesh* collMesh = instance->GetTree()->GetCollideMesh();
        if (collMesh)
        {
            // Each instance adds its own copy of the mesh with its world transform, so both passes
            // must visit the same instances.
            mesh->Append(collMesh, instance->GetTransform());
        }
    }
    mesh->EndAppend();

    this->collideShape = Physics::MeshShape::Create();
    this->collideShape->SetMesh(mesh);
    this->collideShape->SetShapeTag(CollideShapeTag);
    this->collideShape->Attach();
    // A physics level must exist by now; unlike in CloseLevel, the pointer is used unchecked.
    Physics::Server::Instance()->GetLevel()->AttachShape(this->collideShape);
}

Physics::MeshShape*
TreeServer::GetCollideShape() const
{
    return this->collideShape.GetRaw();
}

//------------------------------------------------------------------------------
//  The frame and the clock
//------------------------------------------------------------------------------
void
TreeServer::BeginRender()
{
    this->billboardRenderer->Begin();
}

void
TreeServer::EndRender()
{
    this->billboardRenderer->End();
    // Counted after End, so the billboards are still drawn under the number of the frame they
    // belong to.
    this->frameCount++;
}

double
TreeServer::GetTime() const
{
    // Zero counts as a pinned time; only a negative value selects the timer.
    return (this->fixedTime >= 0.0) ? this->fixedTime : this->timer.GetTime();
}

// The timer keeps running while the clock is pinned, so returning to it with a negative value
// jumps to the time elapsed since Setup.
void
TreeServer::SetTime(double seconds)
{
    this->fixedTime = seconds;
}
} // namespace Forest2
