#pragma once
//------------------------------------------------------------------------------
//  nRoot
//
//  Base of every object in the kernel's named object tree: a name, a parent,
//  ordered children, a reference count, the object's class and the
//  references that point at it. Objects save themselves as the script
//  commands that rebuild them.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/nlist.h"
#include "util/nstring.h"

class nChildIndex;
class nClass;
class nCmd;
class nHashList;
class nKernelServer;
class nPersistServer;
class nRefBase;

class nRoot : public nNode
{
public:
    /// children are written before the object's own commands
    static const ushort SaveChildrenFirst = (1 << 0);
    /// children are not written
    static const ushort SaveNoChildren = (1 << 1);

    /// unnamed, unlinked object with a reference count of 1
    nRoot();
    /// called once after the kernel has named and linked the object
    virtual void Initialize();
    /// drop a reference; true when the object was destroyed
    virtual bool Release();
    /// write the object's state as script commands through the persist server
    virtual bool SaveCmds(nPersistServer* ps);
    /// the instance size of the object's class
    virtual int GetInstanceSize() const;
    /// destroys the children, empties the references, unlinks from the parent
    virtual ~nRoot();

    /// add a reference, returns the new count
    int AddRef();
    /// the reference count
    int GetRefCount() const;
    /// the object's class
    nClass* GetClass() const;
    /// true when the class is the object's class or one of its superclasses
    bool DerivesFrom(const nClass* cl) const;
    /// same as DerivesFrom
    bool IsA(const nClass* cl) const;
    /// true when the class is exactly the object's class
    bool IsInstanceOf(const nClass* cl) const;

    /// set the name; a linked object is found under its new name
    void SetName(const char* str);
    /// the name
    const char* GetName() const;
    /// the parent, null for the root and unlinked objects
    nRoot* GetParent() const;
    /// the first child or null
    nRoot* GetHead() const;
    /// the last child or null
    nRoot* GetTail() const;
    /// the next sibling or null
    nRoot* GetSucc() const;
    /// the previous sibling or null
    nRoot* GetPred() const;
    /// make an unlinked object the first child
    void AddHead(nRoot* child);
    /// make an unlinked object the last child
    void AddTail(nRoot* child);
    /// unlink from the parent, keeping the reference count
    void Remove();
    /// unlink from the parent and append to a new parent's children
    void MoveTo(nRoot* newParent);
    /// a child by name, "." this object, ".." the parent; null when none
    nRoot* Find(const char* str) const;
    /// the absolute path
    nString GetFullName() const;
    /// the path from this object to another
    nString GetRelPath(const nRoot* other) const;
    /// order the children by name (unsigned bytes, ascending)
    void Sort();
    /// instance size of the object and all its descendants
    int GetTreeSize() const;
    /// append one node per native command of the class chain, its payload the prototype
    void GetCmdProtos(nHashList* cmdList) const;
    /// run a call on this object
    bool Dispatch(nCmd* cmd);
    /// save to an object file named like the object
    bool Save();
    /// save to an object file
    bool SaveAs(const char* name);
    /// a deep copy under the current working object
    nRoot* Clone(const char* name);

    /// the save mode flags
    ushort GetSaveModeFlags() const;
    /// set the save mode flags
    void SetSaveModeFlags(ushort flags);

    /// link a reference into the reference list
    void AddObjectRef(nRefBase* ref);
    /// unlink a reference from the reference list
    void RemObjectRef(nRefBase* ref);

    /// the kernel server, set by the init function of the root class
    static nKernelServer* kernelServer;

private:
    friend class nClass;

    nRoot(const nRoot&) = delete;
    nRoot& operator=(const nRoot&) = delete;

    /// clone this object and its children under the working object, skipping the top clone
    nRoot* CloneTree(nPersistServer* ps, const char* name, const nRoot* topClone);
    /// the index of the children by name, made on first use
    nChildIndex* ChildIndex();

    nString name;
    nList refList;
    nClass* instanceClass;
    nRoot* parent;
    nList childList;
    nChildIndex* childIndex;
    int refCount;
    ushort saveModeFlags;
};

inline int
nRoot::AddRef()
{
    return ++this->refCount;
}

inline int
nRoot::GetRefCount() const
{
    return this->refCount;
}

inline nClass*
nRoot::GetClass() const
{
    return this->instanceClass;
}

inline const char*
nRoot::GetName() const
{
    return this->name.Get();
}

inline nRoot*
nRoot::GetParent() const
{
    return this->parent;
}

inline nRoot*
nRoot::GetHead() const
{
    return static_cast<nRoot*>(this->childList.GetHead());
}

inline nRoot*
nRoot::GetTail() const
{
    return static_cast<nRoot*>(this->childList.GetTail());
}

inline nRoot*
nRoot::GetSucc() const
{
    return this->IsLinked() ? static_cast<nRoot*>(nNode::GetSucc()) : nullptr;
}

inline nRoot*
nRoot::GetPred() const
{
    return this->IsLinked() ? static_cast<nRoot*>(nNode::GetPred()) : nullptr;
}

inline ushort
nRoot::GetSaveModeFlags() const
{
    return this->saveModeFlags;
}

inline void
nRoot::SetSaveModeFlags(ushort flags)
{
    this->saveModeFlags = flags;
}
