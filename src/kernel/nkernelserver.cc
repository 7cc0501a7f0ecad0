//------------------------------------------------------------------------------
//  nkernelserver.cc
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "core/coreserver.h"
#include "io/ioserver.h"
#include "kernel/nclasspackage.h"
#include "kernel/nenv.h"
#include "kernel/nfileserver2.h"
#include "kernel/npersistserver.h"
#include "kernel/nroot.h"
#include "kernel/ntimeserver.h"

#include <cstring>

// Starts and stops the engine, keeps the class registry and builds and searches the object tree.
// Creation goes from a path through CheckCreatePath to CreateObject, which finds the class by
// name, and then to LinkNewObject. Paths starting with '/' begin at root and others at cwd, so
// SetCwd, PushCwd and PopCwd change what relative paths mean. Classes must be registered before
// objects of them are made, and objects must be gone before the classes are destroyed.
nKernelServer* nKernelServer::Singleton = nullptr;

namespace
{
/// copy a path into a buffer, cut at MaxPathLength characters
void
CopyPath(char (&buf)[nKernelServer::MaxPathLength + 1], const char* path)
{
    // A 600-character path gives len 511, which leaves the last element of buf for the terminator.
    size_t len = strnlen(path, nKernelServer::MaxPathLength);
    memcpy(buf, path, len);
    buf[len] = 0;
}

/// the next path component at or after pos, terminated in place; null when none is left
char*
NextComponent(char*& pos)
{
    // Skipping runs of '/' makes "/a//b/" yield "a", then "b", then null.
    while ('/' == *pos)
    {
        pos++;
    }
    if (0 == *pos)
    {
        return nullptr;
    }
    char* start = pos;
    while (*pos && ('/' != *pos))
    {
        pos++;
    }
    // At the end of the text pos stays on the terminator, so the next call returns null instead of
    // reading past the buffer.
    if (*pos)
    {
        *pos++ = 0;
    }
    return start;
}
} // namespace

nKernelServer::nKernelServer() :
    fileServer(nullptr),
    persistServer(nullptr),
    timeServer(nullptr),
    classList(64),
    root(nullptr),
    cwd(nullptr),
    cwdStack(0, 8),
    memHighWaterSize(nullptr),
    memTotalSize(nullptr),
    memTotalCount(nullptr)
{
    // Set first, so that code called from this constructor already gets this server from
    // Instance().
    Singleton = this;

    this->coreServer = Core::CoreServer::Create();
    this->coreServer->Open();
    this->ioServer = IO::IoServer::Create();

    // CreateObject gives null for an unregistered class, so the package has to run before the root
    // is made.
    this->RegisterPackage(nClassPackage);

    // The root can't come from New, which needs an existing root or cwd to start walking from.
    this->root = this->CreateObject("nroot");
    n_assert(this->root);
    this->root->SetName("/");
    this->cwd = this->root;

    // The first of these calls also makes "/sys" and "/sys/servers" as plain nroot objects; the
    // later ones find them there.
    this->fileServer = static_cast<nFileServer2*>(this->New("nfileserver2", "/sys/servers/file2"));
    this->persistServer = static_cast<nPersistServer*>(this->New("npersistserver", "/sys/servers/persist"));
    this->timeServer = static_cast<nTimeServer*>(this->New("ntimeserver", "/sys/servers/time"));
    this->memHighWaterSize = static_cast<nEnv*>(this->New("nenv", "/sys/var/mem_highwatersize"));
    this->memTotalSize = static_cast<nEnv*>(this->New("nenv", "/sys/var/mem_totalsize"));
    this->memTotalCount = static_cast<nEnv*>(this->New("nenv", "/sys/var/mem_totalcount"));
}

nKernelServer::~nKernelServer()
{
    this->timeServer->Release();
    this->timeServer = nullptr;
    this->persistServer->Release();
    this->persistServer = nullptr;
    this->fileServer->Release();
    this->fileServer = nullptr;
    // These pointers are just cleared, since the variables are objects in the tree under root.
    this->memHighWaterSize = nullptr;
    this->memTotalSize = nullptr;
    this->memTotalCount = nullptr;
    this->root->Release();
    this->root = nullptr;
    this->cwd = nullptr;

    // Objects refer to their class through GetClass(), so the classes go after the tree.
    this->DestroyClasses();

    this->ioServer = nullptr;
    this->coreServer->Close();
    this->coreServer = nullptr;
    nRoot::kernelServer = nullptr;
    Singleton = nullptr;
    this->cwdStack.Clear();
}

void
nKernelServer::DestroyClasses()
{
    bool destroyedOne = true;
    // A class still referenced in one pass may be free in a later one, so passes repeat until the
    // list is empty or a pass deletes nothing.
    while (!this->classList.IsEmpty() && destroyedOne)
    {
        destroyedOne = false;
        nHashNode* node = this->classList.GetHead();
        while (node)
        {
            // The successor is read before the node may be deleted.
            nHashNode* next = node->GetSucc();
            nClass* cl = static_cast<nClass*>(node);
            if (0 == cl->GetRefCount())
            {
                cl->Remove();
                delete cl;
                destroyedOne = true;
            }
            node = next;
        }
    }
    if (!this->classList.IsEmpty())
    {
        n_printf("~nKernelServer(): ref_count error cleaning up class list!\n");
        n_printf("Offending classes:\n");
        for (nHashNode* node = this->classList.GetHead(); node; node = node->GetSucc())
        {
            nClass* cl = static_cast<nClass*>(node);
            n_printf("%s: refcount %d\n", cl->GetName(), cl->GetRefCount());
        }
        n_error("nKernelServer: Refcount errors occured during cleanup, check log for details!\n");
    }
}

void
nKernelServer::RegisterPackage(PackageFunction packageFunction)
{
    n_assert(packageFunction);
    packageFunction();
}

void
nKernelServer::RegisterClass(const char* className, nClass::InitFunction initFunction, nClass::NewFunction newFunction)
{
    n_assert(className && initFunction && newFunction);
    // The first registration of a name wins; a repeat is ignored and its functions are not stored.
    if (this->FindClass(className))
    {
        return;
    }
    nClass* cl = new nClass(className, this, initFunction, newFunction);
    this->classList.AddTail(cl);
}

void
nKernelServer::AddClass(const char* superClassName, nClass* cl)
{
    n_assert(superClassName);
    n_assert(cl);
    nClass* superClass = this->FindClass(superClassName);
    if (!superClass)
    {
        n_error("nKernelServer::AddClass(): Could not open super class '%s'\n", superClassName);
    }
    superClass->AddSubClass();
    cl->SetSuperClass(superClass);
}

nClass*
nKernelServer::FindClass(const char* className) const
{
    n_assert(className);
    // The downcast holds because RegisterClass, which fills the list, adds nothing but nClass
    // nodes.
    return static_cast<nClass*>(this->classList.Find(className));
}

nRoot*
nKernelServer::CreateObject(const char* className)
{
    nClass* cl = this->FindClass(className);
    return cl ? cl->NewObject() : nullptr;
}

void
nKernelServer::LinkNewObject(nRoot* parent, nRoot* obj, const char* name)
{
    // Name and parent are in place before Initialize runs, so an object can rely on both there.
    obj->SetName(name);
    parent->AddTail(obj);
    obj->Initialize();
}

nRoot*
nKernelServer::CheckCreatePath(const char* className, const char* path, bool dieOnError)
{
    n_assert(className);
    n_assert(path);
    auto report = dieOnError ? &Core::Error : &Core::Print;

    char buf[MaxPathLength + 1];
    CopyPath(buf, path);
    nRoot* cur = ('/' == buf[0]) ? this->root : this->cwd;
    char* pos = buf;
    char* component = NextComponent(pos);
    // An empty path or one made of slashes alone has no component to name the object.
    if (!component)
    {
        report("nKernelServer: Empty name for new object of class '%s'!\n", className);
        return nullptr;
    }
    // Reading one component ahead tells parents from the final name: for "/sys/var/x", "sys" and
    // "var" are handled in the loop and "x" is left in component. Parents made here stay in the
    // tree if a later step fails.
    while (char* next = NextComponent(pos))
    {
        nRoot* child = cur->Find(component);
        if (!child)
        {
            child = this->CreateObject("nroot");
            if (!child)
            {
                report("nKernelServer: Couldn't create object '%s' in path '%s'.\n", component, path);
                return nullptr;
            }
            LinkNewObject(cur, child, component);
        }
        cur = child;
        component = next;
    }
    // An object already at the path is returned as it is, whatever its class, and Initialize is
    // not run again.
    if (nRoot* existing = cur->Find(component))
    {
        return existing;
    }
    nRoot* obj = this->CreateObject(className);
    if (!obj)
    {
        report("nKernelServer: Couldn't create object '%s' of class '%s'.\n", path, className);
        return nullptr;
    }
    LinkNewObject(cur, obj, component);
    return obj;
}

nRoot*
nKernelServer::New(const char* className, const char* path)
{
    n_assert(className && path);
    nRoot* o = this->CheckCreatePath(className, path, true);
    n_assert(o);
    return o;
}

nRoot*
nKernelServer::TryNew(const char* className, const char* path)
{
    n_assert(className && path);
    nRoot* o = this->CheckCreatePath(className, path, false);
    if (!o)
    {
        n_printf("nKernelServer: Couldn't create object of class '%s'.\n", className);
    }
    return o;
}

nRoot*
nKernelServer::Lookup(const char* path) const
{
    n_assert(path);
    // An empty path finds nothing, while "/" has no components either but gives the root.
    if (0 == path[0])
    {
        return nullptr;
    }
    char buf[MaxPathLength + 1];
    CopyPath(buf, path);
    nRoot* cur = ('/' == buf[0]) ? this->root : this->cwd;
    char* pos = buf;
    // The walk ends at the first missing component with null; unlike CheckCreatePath it creates
    // nothing.
    while (cur)
    {
        char* component = NextComponent(pos);
        if (!component)
        {
            break;
        }
        cur = cur->Find(component);
    }
    return cur;
}

nRoot*
nKernelServer::Load(const char* path)
{
    n_assert(path);
    return this->persistServer->LoadFile(path, "");
}

nRoot*
nKernelServer::LoadNamed(const char* path, const char* name)
{
    n_assert(path && name);
    return this->persistServer->LoadFile(path, name);
}

void
nKernelServer::SetCwd(nRoot* o)
{
    this->cwd = o ? o : this->root;
}

void
nKernelServer::PushCwd(nRoot* o)
{
    // The stack holds plain pointers, so a pushed object must stay alive until its PopCwd. With
    // cwd A, PushCwd(B) saves A, and PopCwd restores A and returns B.
    this->cwdStack.Append(this->cwd);
    this->SetCwd(o);
}

nRoot*
nKernelServer::PopCwd()
{
    n_assert(!this->cwdStack.IsEmpty());
    nRoot* prev = this->cwd;
    this->cwd = this->cwdStack.Back();
    this->cwdStack.EraseIndex(this->cwdStack.Size() - 1);
    return prev;
}
