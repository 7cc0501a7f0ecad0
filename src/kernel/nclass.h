#pragma once
//------------------------------------------------------------------------------
//  nClass
//
//  An engine class: its registered lower-case name, proper name, superclass,
//  instance size, the module's init and new functions and its script
//  commands. The command table holds the commands of the whole class chain
//  sorted by id.
//------------------------------------------------------------------------------
#include "kernel/ncmdprotonative.h"
#include "util/nhashlist.h"
#include "util/nkeyarray.h"
#include "util/nstring.h"

class nKernelServer;
class nRoot;

class nClass : public nHashNode
{
public:
    /// a class module's init function
    typedef bool (*InitFunction)(nClass* cl, nKernelServer* kernelServer);
    /// a class module's creator of one instance, null when out of memory
    typedef nRoot* (*NewFunction)();

    /// name the class, keep the module's functions and run the init function
    nClass(const char* name, nKernelServer* kernelServer, InitFunction initFunction, NewFunction newFunction);
    /// unlinks from the superclass and destroys the command prototypes
    ~nClass();

    /// a new object of this class (no name, no parent)
    nRoot* NewObject();

    /// the registered (lower-case) name
    const char* GetName() const;
    /// set the mixed-case name
    void SetProperName(const char* name);
    /// the mixed-case name
    const char* GetProperName() const;
    /// set the size of one instance
    void SetInstanceSize(int size);
    /// the size of one instance
    int GetInstanceSize() const;
    /// the superclass, null for the root class
    nClass* GetSuperClass() const;
    /// number of registered classes derived directly from this one
    int GetRefCount() const;
    /// the kernel server that registered the class
    nKernelServer* GetKernelServer() const;

    /// begin declaring native commands
    void BeginCmds();
    /// declare a native command from its definition, id and handler
    void AddCmd(const char* proto_def, uint id, nCmdProtoNative::Proc cmd_proc);
    /// declare a native command from an existing prototype
    void AddCmd(nCmdProto* cmdProto);
    /// build the id table of the class chain; equal ids are fatal
    void EndCmds();
    /// begin declaring script-defined commands
    void BeginScriptCmds(int numBuckets);
    /// declare a script-defined command
    void AddScriptCmd(nCmdProto* cmdProto);
    /// end declaring script-defined commands
    void EndScriptCmds();

    /// the prototype of an id in the class chain, or null
    nCmdProto* FindCmdById(uint id) const;
    /// the prototype of a command name in the class chain, or null
    nCmdProto* FindCmdByName(const char* name) const;
    /// the native prototype of a command name in the class chain, or null
    nCmdProto* FindNativeCmdByName(const char* name) const;
    /// the script-defined prototype of a command name in the class chain, or null
    nCmdProto* FindScriptCmdByName(const char* name) const;
    /// the class's own native commands, null before BeginCmds
    nHashList* GetCmdList() const;
    /// true when the class or a superclass has this registered name
    bool IsA(const char* className) const;

private:
    friend class nKernelServer;

    nClass(const nClass&) = delete;
    nClass& operator=(const nClass&) = delete;

    /// set the superclass (from nKernelServer::AddClass)
    void SetSuperClass(nClass* superClass);
    /// count a derived class
    void AddSubClass();
    /// uncount a derived class
    void RemSubClass();
    /// remove and destroy every prototype of a list, then the list
    static void DeleteCmdList(nHashList*& list);

    nKernelServer* kernelServer;
    nClass* superClass;
    nString properName;
    nHashList* cmdList;
    nKeyArray<nCmdProto*>* cmdTable;
    nHashList* scriptCmdList;
    int refCount;
    int instanceSize;
    InitFunction initFunction;
    NewFunction newFunction;
};

inline const char*
nClass::GetName() const
{
    return nHashNode::GetName();
}

inline void
nClass::SetProperName(const char* name)
{
    this->properName = name;
}

inline const char*
nClass::GetProperName() const
{
    return this->properName.Get();
}

inline void
nClass::SetInstanceSize(int size)
{
    this->instanceSize = size;
}

inline int
nClass::GetInstanceSize() const
{
    return this->instanceSize;
}

inline nClass*
nClass::GetSuperClass() const
{
    return this->superClass;
}

inline int
nClass::GetRefCount() const
{
    return this->refCount;
}

inline nKernelServer*
nClass::GetKernelServer() const
{
    return this->kernelServer;
}

inline nHashList*
nClass::GetCmdList() const
{
    return this->cmdList;
}
