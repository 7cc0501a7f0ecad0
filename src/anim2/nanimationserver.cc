//------------------------------------------------------------------------------
//  anim2/nanimationserver.cc
//------------------------------------------------------------------------------
#include "anim2/nanimationserver.h"
#include "anim2/nanimation.h"
#include "kernel/nclassmodule.h"
#include "resource/nresourceserver.h"

// Hands out animations by asking the resource server for them by class name, under the shared
// Animation resource type. The constructor and destructor maintain the static instance pointer, so
// one server may exist at a time.
nImplementEngineClass(nAnimationServer, "nroot");

nAnimationServer* nAnimationServer::Singleton = nullptr;

nAnimationServer::nAnimationServer() :
    refResourceServer("/sys/servers/resource")
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nAnimationServer::~nAnimationServer()
{
    // The resource server may already be gone at shutdown, so the reference is tested before use.
    if (this->refResourceServer.isvalid())
    {
        this->refResourceServer->UnloadResources(nResource::Animation);
    }
    n_assert(0 != Singleton);
    Singleton = nullptr;
}

bool
nAnimationServer::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

nAnimation*
nAnimationServer::NewMemoryAnimation(const nString& rsrcName)
{
    // The cast is unchecked and relies on the named class deriving from nAnimation.
    return static_cast<nAnimation*>(
        this->refResourceServer->NewResource("nmemoryanimation", rsrcName, nResource::Animation));
}

nAnimation*
nAnimationServer::NewStreamingAnimation()
{
    return static_cast<nAnimation*>(
        this->refResourceServer->NewResource("nstreaminganimation", nString(), nResource::Animation));
}
