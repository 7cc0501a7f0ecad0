//------------------------------------------------------------------------------
//  nroot_main.cc
//------------------------------------------------------------------------------
#include "kernel/nroot.h"
#include "kernel/nchildindex.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/npersistserver.h"
#include "kernel/nrefbase.h"
#include "memory/memory.h"

#include <algorithm>
#include <cstring>

// Null until nRoot_Init() runs. The destructor tolerates null, but SaveAs() and Clone()
// dereference it without a check.
nKernelServer* nRoot::kernelServer = nullptr;

void nRoot_InitCmds(nClass* cl);

bool
nRoot_Init(nClass* cl, nKernelServer* kernelServer)
{
    nRoot::kernelServer = kernelServer;
    return nClassModule::Init(cl, kernelServer, "nRoot", (int)sizeof(nRoot), nullptr, nRoot_InitCmds);
}

nRoot*
nRoot_New()
{
    // With std::nothrow a failed allocation gives the caller null instead of an exception.
    return new (std::nothrow) nRoot;
}

// The count of 1 is the creator's reference, so a single Release() destroys a fresh object;
// nRefCounted starts at 0 instead. The class pointer must be set before GetInstanceSize() is
// called, which dereferences it.
nRoot::nRoot() :
    instanceClass(nullptr),
    parent(nullptr),
    childIndex(nullptr),
    refCount(1),
    saveModeFlags(0)
{
}

nRoot::~nRoot()
{
    n_assert(this->refCount == 0);
    // Without this the kernel server would keep a dead object as its working object.
    if (kernelServer && (kernelServer->GetCwd() == this))
    {
        kernelServer->SetCwd(nullptr);
    }
    while (nRoot* child = this->GetHead())
    {
        // Children die with their parent whatever their count: one with a count of 3 is released
        // three times. Its own destructor then unlinks it, which moves GetHead() on to the next
        // child.
        while (!child->Release())
        {
        }
    }
    while (nNode* node = this->refList.RemHead())
    {
        // The node is already off the list, so the target is cleared directly; invalidate() would
        // try to unlink it again.
        static_cast<nRefBase*>(node)->targetObject = nullptr;
    }
    if (this->parent)
    {
        // Must come before the name is cleared, since the parent's index still holds this object
        // under that name.
        this->Remove();
    }
    n_assert_text(this->childList.IsEmpty() && this->refList.IsEmpty(), "0 == this->head->succ");
    this->name.Clear();
    n_assert_text(!this->IsLinked(), "!this->succ");
    // Deleted after the children are gone, because each dying child takes itself out of this
    // index.
    delete this->childIndex;
}

void
nRoot::Initialize()
{
}

bool
nRoot::Release()
{
    n_assert(refCount > 0);
    // After the delete no member may be touched, hence the constant return values.
    if (--this->refCount == 0)
    {
        delete this;
        return true;
    }
    return false;
}

bool
nRoot::SaveCmds(nPersistServer*)
{
    return true;
}

int
nRoot::GetInstanceSize() const
{
    return this->instanceClass->GetInstanceSize();
}

bool
nRoot::DerivesFrom(const nClass* cl) const
{
    // Starts at the object's own class, so a class counts as deriving from itself. A null argument
    // matches nothing and gives false.
    for (const nClass* cur = this->instanceClass; cur; cur = cur->GetSuperClass())
    {
        if (cur == cl)
        {
            return true;
        }
    }
    return false;
}

bool
nRoot::IsA(const nClass* cl) const
{
    return this->DerivesFrom(cl);
}

bool
nRoot::IsInstanceOf(const nClass* cl) const
{
    return cl && (this->instanceClass == cl);
}

void
nRoot::SetName(const char* str)
{
    if (this->parent)
    {
        // The index entry has to go while the old name is still in place, and is added again under
        // the new one. Within is passed because the child keeps its position among its siblings.
        this->parent->ChildIndex()->Remove(this);
        this->name = str;
        this->parent->ChildIndex()->Add(this->parent, this, nChildIndex::Within);
    }
    else
    {
        this->name = str;
    }
}

void
nRoot::AddHead(nRoot* child)
{
    n_assert(child);
    child->parent = this;
    this->childList.AddHead(child);
    this->ChildIndex()->Add(this, child, nChildIndex::Head);
}

void
nRoot::AddTail(nRoot* child)
{
    n_assert(child);
    child->parent = this;
    this->childList.AddTail(child);
    this->ChildIndex()->Add(this, child, nChildIndex::Tail);
}

void
nRoot::Remove()
{
    if (this->parent)
    {
        this->parent->ChildIndex()->Remove(this);
        nNode::Remove();
        this->parent = nullptr;
    }
}

void
nRoot::MoveTo(nRoot* newParent)
{
    n_assert(newParent);
    // AddTail() needs an unlinked object. Moving to the current parent is allowed and makes the
    // object the last child.
    this->Remove();
    newParent->AddTail(this);
}

nRoot*
nRoot::Find(const char* str) const
{
    n_assert(str);
    if ('.' == str[0])
    {
        if (0 == str[1])
        {
            return const_cast<nRoot*>(this);
        }
        if (('.' == str[1]) && (0 == str[2]))
        {
            return this->parent;
        }
    }
    // No index means that no child was ever added; this const method does not create one. Names
    // that merely start with a dot, such as ".x", also end up here.
    return this->childIndex ? this->childIndex->Find(str) : nullptr;
}

nString
nRoot::GetFullName() const
{
    const int maxDepth = 128;
    const nRoot* chain[maxDepth];
    int depth = 0;
    for (const nRoot* cur = this; cur && (depth < maxDepth); cur = cur->parent)
    {
        chain[depth++] = cur;
    }
    nString path;
    for (int index = depth - 1; index >= 0; index--)
    {
        const char* name = chain[index]->GetName();
        path.Append(name);
        // The root's name may itself be the separator: "/", "sys", "servers" becomes
        // "/sys/servers", not "//sys/servers". The last name gets no trailing slash.
        if ((index > 0) && ('/' != name[0]))
        {
            path.Append("/");
        }
    }
    return path;
}

nString
nRoot::GetRelPath(const nRoot* other) const
{
    n_assert(other);
    if (other == this)
    {
        return nString(".");
    }
    if (other == this->parent)
    {
        return nString("..");
    }
    if (other->parent == this)
    {
        return nString(other->GetName());
    }

    // ancestors from the root down, each list ending with the object itself
    Util::Array<const nRoot*> thisChain;
    Util::Array<const nRoot*> otherChain;
    for (const nRoot* cur = this; cur; cur = cur->parent)
    {
        thisChain.Insert(0, cur);
    }
    for (const nRoot* cur = other; cur; cur = cur->parent)
    {
        otherChain.Insert(0, cur);
    }
    // Counts the common ancestors. From /a/b to /a/c/d the chains share the root and "a", so
    // shared is 2: one "../" climbs out of "b", then "c/" and "d/" are appended and the trim
    // leaves "../c/d".
    int shared = 0;
    while ((shared < thisChain.Size()) && (shared < otherChain.Size()) && (thisChain[shared] == otherChain[shared]))
    {
        shared++;
    }
    nString path;
    for (int index = shared; index < thisChain.Size(); index++)
    {
        path.Append("../");
    }
    for (int index = shared; index < otherChain.Size(); index++)
    {
        path.Append(otherChain[index]->GetName());
        path.Append("/");
    }
    path.TrimRight("/");
    return path;
}

void
nRoot::Sort()
{
    int num = 0;
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        num++;
    }
    // Leaves before a zero-sized allocation, whose result the assert below might reject.
    if (0 == num)
    {
        return;
    }
    nRoot** c_array = static_cast<nRoot**>(Memory::Alloc(Memory::DefaultHeap, num * sizeof(nRoot*)));
    n_assert(c_array);
    int index = 0;
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        c_array[index++] = child;
    }
    // descending here; inserting each at the head leaves the list ascending
    std::sort(c_array, c_array + num, [](const nRoot* a, const nRoot* b) {
        return strcmp(a->GetName(), b->GetName()) > 0;
    });
    for (index = 0; index < num; index++)
    {
        nRoot* child = c_array[index];
        // The base class version is called on purpose: nRoot::Remove() would also clear the parent
        // and drop the index entry, while here just the list order changes.
        child->nNode::Remove();
        this->childList.AddHead(child);
    }
    Memory::Free(Memory::DefaultHeap, c_array);
    // a shared name may now have another first child
    this->ChildIndex()->Rebuild(this);
}

int
nRoot::GetTreeSize() const
{
    int size = this->GetInstanceSize();
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        size += child->GetTreeSize();
    }
    return size;
}

void
nRoot::GetCmdProtos(nHashList* cmdList) const
{
    n_assert(cmdList);
    for (const nClass* cl = this->instanceClass; cl; cl = cl->GetSuperClass())
    {
        nHashList* protos = cl->GetCmdList();
        for (nHashNode* node = protos ? protos->GetHead() : nullptr; node; node = node->GetSucc())
        {
            // A prototype is already linked in its class's list, so a new node carries it, and the
            // caller must delete that node. Commands of the object's own class come first; one
            // that a superclass also defines appears once for each.
            nHashNode* entry = new nHashNode(node->GetName());
            entry->SetPtr(static_cast<nCmdProto*>(node));
            cmdList->AddTail(entry);
        }
    }
}

bool
nRoot::Dispatch(nCmd* cmd)
{
    n_assert(cmd->GetProto());
    // The handler must start at the first argument, and the second rewind lets the caller read the
    // results from the start.
    cmd->Rewind();
    cmd->GetProto()->Dispatch(this, cmd);
    cmd->Rewind();
    return true;
}

bool
nRoot::Save()
{
    return this->SaveAs(this->GetName());
}

bool
nRoot::SaveAs(const char* name)
{
    n_assert(name);
    nPersistServer* ps = kernelServer->GetPersistServer();
    n_assert(ps);
    if (!ps->BeginObject(this, name))
    {
        n_error("nRoot::SaveAs(%s): BeginObject() failed!", name);
    }
    // The two flags are independent. With both set no child is written, and SaveCmds() simply runs
    // in the later of its two places.
    bool childrenFirst = 0 != (this->saveModeFlags & SaveChildrenFirst);
    bool withChildren = 0 == (this->saveModeFlags & SaveNoChildren);
    bool result = true;
    if (!childrenFirst)
    {
        result = this->SaveCmds(ps);
    }
    if (withChildren)
    {
        for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
        {
            // Recurses through SaveAs() with the child's own name, so the child's begin and end
            // calls nest inside this object's pair.
            child->Save();
        }
    }
    if (childrenFirst)
    {
        result = this->SaveCmds(ps);
    }
    ps->EndObject();
    return result;
}

nRoot*
nRoot::Clone(const char* name)
{
    n_assert(name);
    nPersistServer* ps = kernelServer->GetPersistServer();
    n_assert(ps);
    int oldMode = ps->GetSaveMode();
    // In this mode the calls that SaveCmds() puts are run on the new object instead of written to
    // a file, so one SaveCmds() serves both saving and cloning. The previous mode is restored
    // afterwards.
    ps->SetSaveMode(nPersistServer::SAVEMODE_CLONE);
    nRoot* clone = this->CloneTree(ps, name, nullptr);
    ps->SetSaveMode(oldMode);
    return clone;
}

nRoot*
nRoot::CloneTree(nPersistServer* ps, const char* name, const nRoot* topClone)
{
    if (!ps->BeginObject(this, name))
    {
        n_error("nRoot::Clone(): BeginObject() failed!");
        return nullptr;
    }
    // the top clone may lie inside the tree being copied: the walk never enters it
    if (!topClone)
    {
        // Set at the outermost level and handed down unchanged. If the working object is this
        // object, the clone joins the very child list walked below, and without the check it would
        // be copied into itself.
        topClone = ps->GetClone();
    }
    bool childrenFirst = 0 != (this->saveModeFlags & SaveChildrenFirst);
    bool withChildren = 0 == (this->saveModeFlags & SaveNoChildren);
    if (!childrenFirst)
    {
        this->SaveCmds(ps);
    }
    if (withChildren)
    {
        for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
        {
            if (child != topClone)
            {
                child->CloneTree(ps, child->GetName(), topClone);
            }
        }
    }
    if (childrenFirst)
    {
        this->SaveCmds(ps);
    }
    ps->EndObject();
    // Read after EndObject(), when the persist server reports the top clone; the recursive calls
    // ignore this value.
    return ps->GetClone();
}

nChildIndex*
nRoot::ChildIndex()
{
    if (!this->childIndex)
    {
        // Created on demand, so objects that never get a child carry no index.
        this->childIndex = new nChildIndex;
    }
    return this->childIndex;
}

void
nRoot::AddObjectRef(nRefBase* ref)
{
    this->refList.AddTail(ref);
}

void
nRoot::RemObjectRef(nRefBase* ref)
{
    // Unlinks the reference but leaves its target set; nRefBase::invalidate() clears that right
    // after this call.
    ref->nNode::Remove();
}
