//------------------------------------------------------------------------------
//  video/nvideoserver.cc
//------------------------------------------------------------------------------
#include "video/nvideoserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nVideoServer, "nroot");

nVideoServer* nVideoServer::Singleton = nullptr;

nVideoServer::nVideoServer() :
    isOpen(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nVideoServer::~nVideoServer()
{
    n_assert(!this->isOpen);
    n_assert(Singleton);
    Singleton = nullptr;
}

bool
nVideoServer::Open()
{
    n_assert(!this->isOpen);
    this->isOpen = true;
    return true;
}

void
nVideoServer::Close()
{
    n_assert(this->isOpen);
    this->isOpen = false;
}
