#pragma once
//------------------------------------------------------------------------------
//  nResourceServer
//
//  Creates and finds resources in one pool per resource type under
//  /sys/share/rsrc and drives loading, unloading and the graphics device's
//  lost and restored events over sets of types. A resource of an existing
//  name is shared: asking for it again adds a reference.
//
//  Pools may also hold named objects that are not resources (the video
//  players live in the Other pool); the walks over a pool pass them over.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "resource/nresource.h"
#include "util/nstring.h"

class nClass;

class nResourceServer : public nRoot
{
public:
    /// become the singleton and create the pools
    nResourceServer();
    /// unload every resource; the pools stay in the object tree
    virtual ~nResourceServer();
    /// the singleton
    static nResourceServer* Instance();

    /// the object of a name in a pool, or null; adds no reference
    virtual nRoot* FindResource(const nString& name, nResource::Type rsrcType);
    /// the shared object of a name with one more reference, or a new object of a class
    virtual nRoot* NewResource(const char* className, const nString& name, nResource::Type rsrcType);
    /// unload the resources of every type in the mask
    virtual void UnloadResources(int typeMask);
    /// load the unloaded resources of every type in the mask; true when every load succeeded
    virtual bool LoadResources(int typeMask);
    /// tell the resources of every type in the mask that the device was lost
    virtual void OnLost(int typeMask);
    /// tell the resources of every type in the mask that the device was restored
    virtual void OnRestored(int typeMask);

    /// the object name of a resource name in its pool
    nString GetResourceId(const nString& name);
    /// the pool of exactly one type
    nRoot* GetResourcePool(nResource::Type rsrcType);
    /// number of resources in one pool
    int GetNumResources(nResource::Type rsrcType);
    /// bytes used by the resources of one pool
    int GetResourceByteSize(nResource::Type rsrcType);

    /// a resource name is identified by this many of its last characters
    static constexpr int MaxResourceIdLength = 128;

private:
    /// the resource of a pool member, null when the member is not a resource
    nResource* AsResource(nRoot* obj) const;
    /// call visit(nResource*) on every resource of every pool in the mask
    template<class VISITOR> void VisitResources(int typeMask, VISITOR visit);

    static nResourceServer* Singleton;
    static constexpr int NumPools = 9;

    int uniqueId;
    nRef<nRoot> pools[NumPools];
    nClass* resourceClass;
};

inline nResourceServer*
nResourceServer::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}
