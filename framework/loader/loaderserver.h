// Minimal: open, close and the entity loaders in attach order; no user profile, level loading or loading screen yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::LoaderServer
//
//  Loads a level: holds the current user profile, the entity loaders that
//  turn the level's instance rows into objects, and the loading screen.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "loader/entityloaderbase.h"
#include "util/array.h"

namespace Loader
{
class LoaderServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(LoaderServer);
    DeclareSingleton(LoaderServer);

public:
    /// constructor
    LoaderServer();

    /// open the server
    virtual bool Open();
    /// remove the entity loaders and close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;

    /// append an entity loader
    void AttachEntityLoader(EntityLoaderBase* loader);
    /// remove an entity loader when it is attached
    void RemoveEntityLoader(EntityLoaderBase* loader);
    /// remove every entity loader
    void RemoveAllEntityLoaders();
    /// the entity loaders in attach order
    const Util::Array<Ptr<EntityLoaderBase>>& GetEntityLoaders() const;

protected:
    /// destructor
    virtual ~LoaderServer();

private:
    bool isOpen;
    Util::Array<Ptr<EntityLoaderBase>> entityLoaders;
};

//------------------------------------------------------------------------------
inline bool
LoaderServer::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<Ptr<EntityLoaderBase>>&
LoaderServer::GetEntityLoaders() const
{
    return this->entityLoaders;
}
} // namespace Loader
