//------------------------------------------------------------------------------
//  nresourceserver.cc
//------------------------------------------------------------------------------
#include "resource/nresourceserver.h"
#include "kernel/nclassmodule.h"

// Keeps one pool object per resource type and finds or creates members in it by an id derived from
// the resource name. Bulk operations such as loading, unloading, device events and statistics go
// through VisitResources, which walks the pools chosen by a type mask and hands each resource to a
// small function. The kernel server must exist before the constructor runs, since the pools and
// the class lookup come from it.
nImplementEngineClass(nResourceServer, "nroot");

nResourceServer* nResourceServer::Singleton = nullptr;

namespace
{
/// pool paths, one per type bit from nResource::Mesh upward
const char* const PoolPaths[] = {
    "/sys/share/rsrc/mesh",
    "/sys/share/rsrc/tex",
    "/sys/share/rsrc/shd",
    "/sys/share/rsrc/anim",
    "/sys/share/rsrc/sndrsrc",
    "/sys/share/rsrc/sndinst",
    "/sys/share/rsrc/font",
    "/sys/share/rsrc/db",
    "/sys/share/rsrc/other",
};
} // namespace

nResourceServer::nResourceServer() :
    uniqueId(0),
    resourceClass(nullptr)
{
    // A path's index is its type's bit number, so the order must follow the enum: Texture is 1 <<
    // 1 and takes entry 1, the tex pool.
    static_assert(sizeof(PoolPaths) / sizeof(PoolPaths[0]) == NumPools);
    n_assert(0 == Singleton);
    Singleton = this;
    for (int i = 0; i < NumPools; i++)
    {
        this->pools[i] = kernelServer->New("nroot", PoolPaths[i]);
    }
    // AsResource compares pool members with this class, so no walk may run before it is set.
    this->resourceClass = kernelServer->FindClass("nresource");
    n_assert(this->resourceClass);
}

nResourceServer::~nResourceServer()
{
    n_assert(Singleton);
    Singleton = nullptr;
    this->UnloadResources(nResource::AllResourceTypes);
    for (int i = 0; i < NumPools; i++)
    {
        this->pools[i].invalidate();
    }
}

nResource*
nResourceServer::AsResource(nRoot* obj) const
{
    return obj->IsA(this->resourceClass) ? static_cast<nResource*>(obj) : nullptr;
}

template<class VISITOR>
void
nResourceServer::VisitResources(int typeMask, VISITOR visit)
{
    // The walk goes bit by bit and ends before InvalidResourceType. A mask of 5 visits pools 0
    // (Mesh) and 2 (Shader); a set bit above Other has no pool and ends in the assert of
    // GetResourcePool.
    for (int type = 1; type < nResource::InvalidResourceType; type <<= 1)
    {
        if (0 == (typeMask & type))
        {
            continue;
        }
        nRoot* rsrcPool = this->GetResourcePool((nResource::Type)type);
        n_assert(rsrcPool);
        // a visit may release other members of the pool (a resource unloading the resources it made), so the
        // visited member is held while the visit runs and its successor is taken only afterwards
        nRoot* cur = rsrcPool->GetHead();
        if (cur)
        {
            cur->AddRef();
        }
        while (cur)
        {
            if (nResource* res = this->AsResource(cur))
            {
                visit(res);
            }
            nRoot* next = cur->GetSucc();
            if (next)
            {
                // The successor is held before the current member is released, because that
                // release may be the last one and destroy more than the member itself.
                next->AddRef();
            }
            cur->Release();
            cur = next;
        }
    }
}

nRoot*
nResourceServer::FindResource(const nString& name, nResource::Type rsrcType)
{
    n_assert(nResource::InvalidResourceType != rsrcType);
    nString rsrcName = this->GetResourceId(name);
    nRoot* rsrcPool = this->GetResourcePool(rsrcType);
    n_assert(rsrcPool);
    return rsrcPool->Find(rsrcName.Get());
}

nRoot*
nResourceServer::NewResource(const char* className, const nString& name, nResource::Type rsrcType)
{
    n_assert(className);
    n_assert(nResource::InvalidResourceType != rsrcType);
    nString rsrcName = this->GetResourceId(name);
    nRoot* rsrcPool = this->GetResourcePool(rsrcType);
    n_assert(rsrcPool);
    // The lookup uses the converted id, and an object found this way is returned whatever
    // className says. Each call hands out one reference that the caller must release.
    nRoot* obj = rsrcPool->Find(rsrcName.Get());
    if (obj)
    {
        obj->AddRef();
        return obj;
    }
    // The new object gets a relative name, so the pool has to be the current directory for it to
    // land where the next Find looks. The pop follows at once to keep the directory stack
    // balanced, even when creation failed.
    kernelServer->PushCwd(rsrcPool);
    obj = kernelServer->TryNew(className, rsrcName.Get());
    kernelServer->PopCwd();
    n_assert(obj);
    return obj;
}

void
nResourceServer::UnloadResources(int typeMask)
{
    this->VisitResources(typeMask, [](nResource* res) { res->Unload(); });
}

bool
nResourceServer::LoadResources(int typeMask)
{
    bool allLoaded = true;
    this->VisitResources(typeMask, [&allLoaded](nResource* res) {
        // A failed load only clears the flag; the walk goes on, so one bad resource does not keep
        // the others from loading.
        if (!res->IsLoaded() && !res->Load())
        {
            allLoaded = false;
        }
    });
    return allLoaded;
}

void
nResourceServer::OnLost(int typeMask)
{
    this->VisitResources(typeMask, [](nResource* res) { res->OnLost(); });
}

void
nResourceServer::OnRestored(int typeMask)
{
    this->VisitResources(typeMask, [](nResource* res) { res->OnRestored(); });
}

nString
nResourceServer::GetResourceId(const nString& name)
{
    nString id;
    if (name.IsEmpty())
    {
        id.Format("unique%d", this->uniqueId++);
        return id;
    }
    int len = name.Length();
    // The end of a long name is kept: with 130 characters, start is 2 and the last 128 remain.
    // Names that differ only before that point share one id.
    int start = (len > MaxResourceIdLength) ? (len - MaxResourceIdLength) : 0;
    id.Set(name.Get() + start, len - start);
    // A name such as "tex/a.dds" becomes "tex_a_dds", so names differing only in these characters
    // also meet in one object.
    id.ReplaceCharacters("\\/:*?\"<>|.", '_');
    return id;
}

nRoot*
nResourceServer::GetResourcePool(nResource::Type rsrcType)
{
    for (int i = 0; i < NumPools; i++)
    {
        // Only a single bit can match, for example Shader (4) at i = 2. A combined mask matches no
        // pool and reaches the assert.
        if ((1 << i) == rsrcType)
        {
            return this->pools[i].get();
        }
    }
    n_assert(false);
    return nullptr;
}

int
nResourceServer::GetNumResources(nResource::Type rsrcType)
{
    int num = 0;
    this->VisitResources(rsrcType, [&num](nResource*) { num++; });
    return num;
}

int
nResourceServer::GetResourceByteSize(nResource::Type rsrcType)
{
    int size = 0;
    this->VisitResources(rsrcType, [&size](nResource* res) { size += res->GetByteSize(); });
    return size;
}
