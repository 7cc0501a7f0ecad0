//------------------------------------------------------------------------------
//  loader/loaderserver.cc
//------------------------------------------------------------------------------
#include "loader/loaderserver.h"
#include "foundation/calllog.h"

namespace Loader
{
FrameworkImplementClass(Loader::LoaderServer, Foundation::RefCounted);
ImplementSingleton(Loader::LoaderServer);

LoaderServer::LoaderServer() :
    isOpen(false),
    entityLoaders(0, 8)
{
    ConstructSingleton;
}

LoaderServer::~LoaderServer()
{
    DestructSingleton;
}

bool
LoaderServer::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Loader::LoaderServer::Open");
    this->isOpen = true;
    return true;
}

void
LoaderServer::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Loader::LoaderServer::Close");
    this->RemoveAllEntityLoaders();
    this->isOpen = false;
}

void
LoaderServer::AttachEntityLoader(EntityLoaderBase* loader)
{
    n_assert(0 != loader);
    this->entityLoaders.Append(loader);
}

void
LoaderServer::RemoveEntityLoader(EntityLoaderBase* loader)
{
    n_assert(0 != loader);
    for (int i = 0; i < this->entityLoaders.Size(); i++)
    {
        if (this->entityLoaders[i] == loader)
        {
            this->entityLoaders.EraseIndex(i);
            return;
        }
    }
}

void
LoaderServer::RemoveAllEntityLoaders()
{
    this->entityLoaders.Clear();
}
} // namespace Loader
