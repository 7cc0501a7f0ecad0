//------------------------------------------------------------------------------
//  physics/stateentity.cc
//------------------------------------------------------------------------------
#include "physics/stateentity.h"
#include "physics/composite.h"
#include "physics/compositeloader.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "xml/nstream.h"

namespace Physics
{
FrameworkImplementClass(Physics::StateEntity, Physics::Entity);

StateEntity::StateEntity()
{
}

StateEntity::~StateEntity()
{
}

void
StateEntity::OnActivate()
{
    n_assert(!this->IsActive());
    n_assert(this->GetResourceName().IsValid());
    // The composites are loaded on the first activation and kept for later ones. Each activation
    // starts again in state 0, the first composite loaded, which is why an empty list is an error.
    if (this->composites.IsEmpty())
    {
        this->composites = CompositeLoader::Load(this->GetResourceName());
        if (this->composites.IsEmpty())
        {
            n_error("Physics::StateEntity: 'physics:%s.xml' holds no composite!", this->GetResourceName().Get());
        }
    }
    this->SetActive(true);
    this->SwitchState(0);
}

// The first match wins, so a later composite with the same name cannot be reached by name. An
// unknown name gives -1, which the callers rule out with HasState before they use the index.
int
StateEntity::FindStateIndex(const nString& stateName) const
{
    for (int i = 0; i < this->composites.Size(); i++)
    {
        if (this->composites[i]->GetName() == stateName)
        {
            return i;
        }
    }
    return -1;
}

void
StateEntity::SetState(const nString& stateName)
{
    n_assert2(this->HasState(stateName), stateName.Get());
    this->SwitchState(this->FindStateIndex(stateName));
}

Composite*
StateEntity::GetComposite(const nString& stateName) const
{
    n_assert2(this->HasState(stateName), stateName.Get());
    return this->composites[this->FindStateIndex(stateName)];
}

void
StateEntity::SwitchState(int index)
{
    // The transform is copied before the composites change, so the new state can be put where the
    // entity stood.
    const matrix44 transform = this->GetTransform();
    // The Entity:: qualifier asks for the composite in use, not for the lookup by state name
    // above.
    Composite* current = Entity::GetComposite();
    // The old composite leaves the world before the new one enters, so the two states never
    // collide with each other. Switching to the state already in use detaches its composite and
    // attaches it again.
    if (current && current->IsAttached())
    {
        current->Detach();
    }
    Composite* next = this->composites[index];
    this->SetComposite(next);
    if (!next->IsAttached())
    {
        Server* server = Server::Instance();
        next->Attach(server->GetOdeWorldId(), server->GetOdeDynamicSpaceId(), server->GetOdeStaticSpaceId());
    }
    next->SetTransform(transform);
}

Util::Array<Ptr<Shape>>
LoadEnvironmentCollideShapes(const nString& name, const matrix44& transform, int shapeTag)
{
    Util::Array<Ptr<Shape>> shapes;
    nString path;
    path.Format("physics:%s.xml", name.Get());
    nStream stream(path);
    // A file that cannot be opened gives an empty array and no error, unlike a file without the
    // Physics node.
    if (!stream.Open(nStream::Read))
    {
        return shapes;
    }
    if (!stream.HasNode("/Physics"))
    {
        n_error("Not a valid physics file: '%s'!", path.Get());
    }
    stream.SetToNode("/Physics/Composite");
    int numBodies = stream.GetInt("numBodies");
    int numJoints = stream.GetInt("numJoints");
    int numMeshes = stream.GetInt("numMeshes");
    // Only a composite made purely of meshes counts as environment. With 2 meshes and no bodies or
    // joints its mesh shapes are loaded; with 2 meshes and 1 body the result is empty.
    if ((numMeshes > 0) && (0 == numBodies) && (0 == numJoints) && stream.SetToFirstChild("MeshShape"))
    {
        // SetToFirstChild has already selected the first mesh node, so the body runs before moving
        // on. The nodes found, not numMeshes, decide how many shapes are returned.
        do
        {
            shapes.Append(CompositeLoader::LoadMeshShape(stream, path, transform, shapeTag));
        } while (stream.SetToNextChild("MeshShape"));
    }
    stream.Close();
    return shapes;
}
} // namespace Physics
