#pragma once
//------------------------------------------------------------------------------
//  nAnimationServer
//
//  Creates the animation resources through the resource server, so that
//  every user of one animation name shares one loaded copy. A singleton.
//------------------------------------------------------------------------------
#include "kernel/nautoref.h"
#include "kernel/nroot.h"
#include "util/nstring.h"

class nAnimation;
class nResourceServer;

class nAnimationServer : public nRoot
{
public:
    /// become the singleton
    nAnimationServer();
    /// unload every animation resource and stop being the singleton
    virtual ~nAnimationServer();
    /// the singleton
    static nAnimationServer* Instance();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// the shared memory animation of a name (a new one for an empty name), one more reference
    virtual nAnimation* NewMemoryAnimation(const nString& rsrcName);
    /// a new streaming animation; no such class exists, so this is the kernel's fatal error
    virtual nAnimation* NewStreamingAnimation();

private:
    static nAnimationServer* Singleton;

    nAutoRef<nResourceServer> refResourceServer;
};

inline nAnimationServer*
nAnimationServer::Instance()
{
    n_assert(Singleton);
    return Singleton;
}
