#pragma once
//------------------------------------------------------------------------------
//  nKernelServer
//
//  The engine kernel: the registry of engine classes and the named object
//  tree rooted at "/". Objects are created by class name at a path, found by
//  path, or loaded from object files. A stack of working objects gives
//  relative paths their meaning. One instance, used from the main thread.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "kernel/nclass.h"
#include "util/array.h"
#include "util/nhashlist.h"

namespace Core
{
class CoreServer;
}
namespace IO
{
class IoServer;
}
class nEnv;
class nFileServer2;
class nPersistServer;
class nRoot;
class nTimeServer;

class nKernelServer
{
public:
    /// a class package: registers classes with RegisterClass
    typedef void (*PackageFunction)();

    /// open the foundation, register the class package and create the standard objects
    nKernelServer();
    /// destroy the object tree and the classes, close the foundation
    ~nKernelServer();
    /// the one kernel server, null when none exists
    static nKernelServer* Instance();

    /// call a package function
    void RegisterPackage(PackageFunction packageFunction);
    /// register a class unless one of that name exists
    void RegisterClass(const char* className, nClass::InitFunction initFunction, nClass::NewFunction newFunction);
    /// link a class to its superclass; fatal when the superclass is unknown
    void AddClass(const char* superClassName, nClass* cl);
    /// the class of a registered name, or null
    nClass* FindClass(const char* className) const;
    /// the registered classes
    const nHashList* GetClassList() const;
    /// a new unnamed, unlinked object of a class, or null
    nRoot* CreateObject(const char* className);

    /// the object at a path, created with missing parents; failure is fatal
    nRoot* New(const char* className, const char* path);
    /// as New, but failures are printed and give null
    nRoot* TryNew(const char* className, const char* path);
    /// the object at a path, or null
    nRoot* Lookup(const char* path) const;
    /// load an object file, naming the object after the file
    nRoot* Load(const char* path);
    /// load an object file under a name
    nRoot* LoadNamed(const char* path, const char* name);

    /// make an object (null: the root) the current working object
    void SetCwd(nRoot* o);
    /// the current working object
    nRoot* GetCwd() const;
    /// save the current working object and make another one (null: the root) current
    void PushCwd(nRoot* o);
    /// make the last pushed object current again, returns the one that was current
    nRoot* PopCwd();

    /// the persist server
    nPersistServer* GetPersistServer() const;
    /// the engine file server
    nFileServer2* GetFileServer() const;
    /// the time server
    nTimeServer* GetTimeServer() const;

    /// a path is used up to this many characters
    static const int MaxPathLength = 511;

private:
    nKernelServer(const nKernelServer&) = delete;
    nKernelServer& operator=(const nKernelServer&) = delete;

    /// create an object along a path; failures are fatal or printed
    nRoot* CheckCreatePath(const char* className, const char* path, bool dieOnError);
    /// name, link and initialize a new object under a parent
    static void LinkNewObject(nRoot* parent, nRoot* obj, const char* name);
    /// destroy the classes, subclasses first
    void DestroyClasses();

    static nKernelServer* Singleton;

    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
    nFileServer2* fileServer;
    nPersistServer* persistServer;
    nTimeServer* timeServer;
    nHashList classList;
    nRoot* root;
    nRoot* cwd;
    Util::Array<nRoot*> cwdStack;
    nEnv* memHighWaterSize;
    nEnv* memTotalSize;
    nEnv* memTotalCount;
};

inline nKernelServer*
nKernelServer::Instance()
{
    return Singleton;
}

inline const nHashList*
nKernelServer::GetClassList() const
{
    return &this->classList;
}

inline nRoot*
nKernelServer::GetCwd() const
{
    return this->cwd;
}

inline nPersistServer*
nKernelServer::GetPersistServer() const
{
    return this->persistServer;
}

inline nFileServer2*
nKernelServer::GetFileServer() const
{
    return this->fileServer;
}

inline nTimeServer*
nKernelServer::GetTimeServer() const
{
    return this->timeServer;
}
