//------------------------------------------------------------------------------
//  shadow2/nshadowserver2.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowserver2.h"
#include "kernel/nclassmodule.h"

// Keeps one shadow server alive at a time and tracks whether it is open: the constructor claims
// the Singleton pointer, the destructor gives it up, and Open and Close, which must alternate,
// flip a flag.
nImplementEngineClass(nShadowServer2, "nroot");

nShadowServer2* nShadowServer2::Singleton = nullptr;

nShadowServer2::nShadowServer2() :
    enableShadows(true),
    isOpen(false),
    maxShadowDistance(30.0f)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nShadowServer2::~nShadowServer2()
{
    n_assert(Singleton);
    Singleton = nullptr;
}

bool
nShadowServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

void
nShadowServer2::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
}

void
nShadowServer2::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}
