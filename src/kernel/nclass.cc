//------------------------------------------------------------------------------
//  nclass.cc
//------------------------------------------------------------------------------
#include "kernel/nclass.h"
#include "kernel/nroot.h"

#include <cstring>

// Holds one class's runtime description, which the module's init function fills in from inside the
// constructor. Native commands are declared between BeginCmds and EndCmds; EndCmds then gathers
// those of the whole superclass chain into one id table. Script commands sit in a separate list
// that only the name lookups search. Each list owns its prototypes, while the table merely points
// at them, those of superclasses included, so a superclass must outlive its subclasses; refCount
// guards that.
nClass::nClass(const char* name, nKernelServer* ks, InitFunction initFunc, NewFunction newFunc) :
    nHashNode(name),
    kernelServer(ks),
    superClass(nullptr),
    cmdList(nullptr),
    cmdTable(nullptr),
    scriptCmdList(nullptr),
    refCount(0),
    instanceSize(0),
    initFunction(initFunc),
    newFunction(newFunc)
{
    // Runs after every member is set, because the init function calls back into this object and
    // BeginCmds asserts that cmdList and cmdTable are still null.
    this->initFunction(this, this->kernelServer);
}

nClass::~nClass()
{
    if (this->superClass)
    {
        this->superClass->RemSubClass();
        this->superClass = nullptr;
    }
    n_assert(0 == this->superClass);
    // A remaining subclass would keep a superClass pointer to this object and a table pointing at
    // the prototypes destroyed below.
    n_assert(0 == this->refCount);
    DeleteCmdList(this->cmdList);
    delete this->cmdTable;
    this->cmdTable = nullptr;
    DeleteCmdList(this->scriptCmdList);
}

void
nClass::DeleteCmdList(nHashList*& list)
{
    if (list)
    {
        // RemHead unlinks the node before it is deleted, as the prototype's destructor asserts
        // that it is no longer in a list.
        while (nHashNode* node = list->RemHead())
        {
            delete static_cast<nCmdProto*>(node);
        }
        delete list;
        list = nullptr;
    }
}

nRoot*
nClass::NewObject()
{
    nRoot* obj = this->newFunction();
    n_assert(obj);
    // Set only after the constructor has returned, so an object's constructor cannot rely on
    // instanceClass.
    obj->instanceClass = this;
    return obj;
}

void
nClass::SetSuperClass(nClass* super)
{
    // Leaves the superclass's count alone; AddSubClass must be called on it as well, or the
    // RemSubClass in the destructor has nothing to take back.
    this->superClass = super;
}

void
nClass::AddSubClass()
{
    this->refCount++;
}

void
nClass::RemSubClass()
{
    n_assert(this->refCount > 0);
    this->refCount--;
}

void
nClass::BeginCmds()
{
    n_assert(0 == this->cmdTable);
    n_assert(0 == this->cmdList);
    int numBuckets = 0;
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        // Sixteen buckets per class in the chain: a class with two ancestors gets 48. The
        // superclass must therefore be linked before commands are declared.
        numBuckets += 16;
    }
    this->cmdList = new nHashList(numBuckets);
}

void
nClass::AddCmd(const char* proto_def, uint id, nCmdProtoNative::Proc cmd_proc)
{
    n_assert(proto_def);
    n_assert(id);
    n_assert(cmd_proc);
    n_assert(this->cmdList);
    nCmdProtoNative* cp = new nCmdProtoNative(proto_def, id, cmd_proc);
    n_assert(cp);
    this->AddCmd(cp);
}

void
nClass::AddCmd(nCmdProto* cmdProto)
{
    n_assert(cmdProto);
    n_assert(this->cmdList);
    this->cmdList->AddTail(cmdProto);
}

void
nClass::EndCmds()
{
    n_assert(0 == this->cmdTable);
    n_assert(this->cmdList);

    int numCmds = 0;
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        for (nHashNode* node = cl->cmdList ? cl->cmdList->GetHead() : nullptr; node; node = node->GetSucc())
        {
            numCmds++;
        }
    }
    // The table is a snapshot: a command added to a superclass after this point is not found by id
    // through this class.
    this->cmdTable = new nKeyArray<nCmdProto*>(numCmds);
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        for (nHashNode* node = cl->cmdList ? cl->cmdList->GetHead() : nullptr; node; node = node->GetSucc())
        {
            nCmdProto* proto = static_cast<nCmdProto*>(node);
            // An id of 0x80000000 or more becomes a negative key; FindCmdById applies the same
            // cast, so it still matches.
            this->cmdTable->Add((int32_t)proto->GetId(), proto);
        }
    }
    // Sorting puts equal ids side by side, so comparing neighbours is enough: 5, 9, 9 is caught at
    // index 2. A subclass that reuses an ancestor's id collides too, even under the same command
    // name.
    for (int index = 1; index < this->cmdTable->Size(); index++)
    {
        if (this->cmdTable->GetKeyAt(index - 1) == this->cmdTable->GetKeyAt(index))
        {
            nCmdProto* first = this->cmdTable->GetElementAt(index - 1);
            nCmdProto* second = this->cmdTable->GetElementAt(index);
            n_error("Command id collision in class '%s'\ncmd '%s' and cmd '%s' both have id '0x%x'\n",
                    this->GetName(), first->GetName(), second->GetName(), first->GetId());
        }
    }
}

void
nClass::BeginScriptCmds(int numBuckets)
{
    n_assert(!this->scriptCmdList);
    this->scriptCmdList = new nHashList(numBuckets);
}

void
nClass::AddScriptCmd(nCmdProto* cmdProto)
{
    n_assert(this->scriptCmdList);
    n_assert(cmdProto);
    this->scriptCmdList->AddTail(cmdProto);
}

void
nClass::EndScriptCmds()
{
}

nCmdProto*
nClass::FindCmdById(uint id) const
{
    // A class with a table never asks its superclass, since the table already covers the chain;
    // one without native commands passes the query up.
    if (this->cmdTable)
    {
        nCmdProto* proto = nullptr;
        return this->cmdTable->Find((int32_t)id, proto) ? proto : nullptr;
    }
    return this->superClass ? this->superClass->FindCmdById(id) : nullptr;
}

nCmdProto*
nClass::FindCmdByName(const char* name) const
{
    n_assert(name);
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        nHashNode* node = cl->cmdList ? cl->cmdList->Find(name) : nullptr;
        // Within one class a native command hides a script command of the same name, but either
        // one hides whatever a superclass declares.
        if (!node && cl->scriptCmdList)
        {
            node = cl->scriptCmdList->Find(name);
        }
        if (node)
        {
            return static_cast<nCmdProto*>(node);
        }
    }
    return nullptr;
}

nCmdProto*
nClass::FindNativeCmdByName(const char* name) const
{
    n_assert(name);
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        if (nHashNode* node = cl->cmdList ? cl->cmdList->Find(name) : nullptr)
        {
            return static_cast<nCmdProto*>(node);
        }
    }
    return nullptr;
}

nCmdProto*
nClass::FindScriptCmdByName(const char* name) const
{
    n_assert(name);
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        if (nHashNode* node = cl->scriptCmdList ? cl->scriptCmdList->Find(name) : nullptr)
        {
            return static_cast<nCmdProto*>(node);
        }
    }
    return nullptr;
}

bool
nClass::IsA(const char* className) const
{
    n_assert(className);
    for (const nClass* cl = this; cl; cl = cl->superClass)
    {
        if (0 == strcmp(cl->GetName(), className))
        {
            return true;
        }
    }
    return false;
}
