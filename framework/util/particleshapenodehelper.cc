//------------------------------------------------------------------------------
//  util/particleshapenodehelper.cc
//------------------------------------------------------------------------------
#include "util/particleshapenodehelper.h"
#include "graphics/entity.h"
#include "graphics/resource.h"
#include "kernel/nkernelserver.h"
#include "particle/nparticleshapenode2.h"
#include "particle/nparticleskinshapenode2.h"

namespace Util
{
ParticleShapeNodeHelper::ParticleShapeNodeHelper() :
    skinNodes(0, 8),
    shapeNodes(0, 8)
{
}

ParticleShapeNodeHelper::~ParticleShapeNodeHelper()
{
    this->ReleaseNodes();
}

// Only stores the entity. Nodes collected earlier stay in the lists until Setup runs again, and
// EmitterOf looks up their emitters with the render context of the entity set here.
void
ParticleShapeNodeHelper::SetGraphicsEntity(Graphics::Entity* e)
{
    this->entity = e;
}

// Gives back the one reference Collect took per node. Emptying the lists afterwards keeps a later
// Setup or the destructor from releasing the same nodes twice.
void
ParticleShapeNodeHelper::ReleaseNodes()
{
    for (IndexT i = 0; i < this->shapeNodes.Size(); i++)
    {
        this->shapeNodes[i]->Release();
    }
    for (IndexT i = 0; i < this->skinNodes.Size(); i++)
    {
        this->skinNodes[i]->Release();
    }
    this->shapeNodes.Clear();
    this->skinNodes.Clear();
}

// Walks the node and its whole subtree depth first, parents before children. A null class matches
// nothing, so the list stays empty.
template<class NODE> void
ParticleShapeNodeHelper::Collect(nRoot* node, const nClass* cl, Util::Array<NODE*>& nodes)
{
    if (cl && node->IsA(cl))
    {
        node->AddRef();
        // The cast is unchecked and relies on the caller passing a class that corresponds to NODE.
        nodes.Append(static_cast<NODE*>(node));
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        Collect(child, cl, nodes);
    }
}

// Requires an entity with a resource. Old nodes are dropped before the load check, so an unloaded
// resource leaves both lists empty and Setup has to be called again once it is loaded.
void
ParticleShapeNodeHelper::Setup()
{
    n_assert(this->entity->GetResource() != 0);
    this->ReleaseNodes();
    Graphics::Resource* resource = this->entity->GetResource();
    if (!resource->IsLoaded())
    {
        return;
    }
    nRoot* root = resource->GetNode();
    nKernelServer* kernelServer = nKernelServer::Instance();
    Collect(root, kernelServer->FindClass("nparticleshapenode2"), this->shapeNodes);
    Collect(root, kernelServer->FindClass("nparticleskinshapenode2"), this->skinNodes);
}

// The emitter is looked up by the entity's render context, not by the node alone. The result may
// be null, which the callbacks below check for.
nParticle2Emitter*
ParticleShapeNodeHelper::EmitterOf(nParticleSettings2* settings) const
{
    return settings->GetEmitter(&this->entity->GetRenderContext());
}

template<class FUNC> void
ParticleShapeNodeHelper::ForEachEmitter(FUNC func) const
{
    for (IndexT i = 0; i < this->shapeNodes.Size(); i++)
    {
        func(this->EmitterOf(this->shapeNodes[i]));
    }
    for (IndexT i = 0; i < this->skinNodes.Size(); i++)
    {
        func(this->EmitterOf(this->skinNodes[i]));
    }
}

double
ParticleShapeNodeHelper::GetMaxParticleAge() const
{
    double maxAge = 0.0;
    this->ForEachEmitter([&maxAge](nParticle2Emitter* emitter) {
        if (emitter && (emitter->GetNumParticles() > 0))
        {
            // Only the first particle of each emitter is read, which counts on it being the oldest
            // one there. First ages of 1.5 and 3.0 give 3.0; null or empty emitters add nothing.
            double age = emitter->GetParticleAt(0).age;
            if (age > maxAge)
            {
                maxAge = age;
            }
        }
    });
    return maxAge;
}

bool
ParticleShapeNodeHelper::HasLivingParticles() const
{
    return this->GetMaxParticleAge() > 0.0;
}

// Reports the state found on entry: an emitter stopped by this call isn't counted as finished.
// With one null, one finished and one running emitter the count is 2 of 3, so the result is false
// and the caller has to ask again.
bool
ParticleShapeNodeHelper::StopEmitters()
{
    int numFinished = 0;
    this->ForEachEmitter([&numFinished](nParticle2Emitter* emitter) {
        if (0 == emitter || emitter->IsFinished())
        {
            numFinished++;
        }
        else
        {
            emitter->Stop();
        }
    });
    // With no nodes collected this compares 0 with 0 and returns true.
    return numFinished == (this->shapeNodes.Size() + this->skinNodes.Size());
}

int
ParticleShapeNodeHelper::GetNumShapeNodes() const
{
    return this->shapeNodes.Size();
}

int
ParticleShapeNodeHelper::GetNumSkinNodes() const
{
    return this->skinNodes.Size();
}
} // namespace Util
