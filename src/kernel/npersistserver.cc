//------------------------------------------------------------------------------
//  npersistserver.cc
//------------------------------------------------------------------------------
#include "kernel/npersistserver.h"
#include "io/ioserver.h"
#include "kernel/nclassmodule.h"
#include "kernel/ncmd.h"

#include <cstring>

// Saves objects to files, clones them in memory and loads them back. A save brackets each object
// with BeginObject and EndObject and sends its commands through GetCmd and PutCmd; saveMode
// decides whether they are written by the script server in saverRef or dispatched to a live clone.
// Loading reads the parser and class names from the file's header, creates the object and lets
// that parser run the file on it. objStack tracks nesting in both modes but holds different
// things, so the mode must stay the same between a begin and its end.
nImplementEngineClass(nPersistServer, "nroot");

namespace
{
/// the four bytes of a code, lowest first
nString
CodeToText(uint code)
{
    // The byte order matches n_strtofourcc: 0x64636261 gives "abcd".
    char text[5] = { (char)(code & 0xff), (char)((code >> 8) & 0xff), (char)((code >> 16) & 0xff),
                     (char)((code >> 24) & 0xff), 0 };
    return nString(text);
}

/// the registered name of the script server base class
const char* const ScriptServerClass = "nscriptserver";

/// true when an object's class is a script server class
bool
IsScriptServer(const nRoot* obj)
{
    return obj->GetClass()->IsA(ScriptServerClass);
}

/// the index of the '$' that ends a header value, InvalidIndex when the text ends first
int
FindValueEnd(const nString& header, int valueStart)
{
    // A tag at the very end of the header puts valueStart at the length, where there is nothing
    // left to search.
    return (valueStart < header.Length()) ? header.FindCharIndex('$', valueStart) : InvalidIndex;
}
} // namespace

nPersistServer::nPersistServer() :
    saverRef("/sys/servers/script"),
    objStack(0, 8),
    saveMode(SAVEMODE_FILE),
    cloneTarget(nullptr),
    origCwd(nullptr)
{
}

nPersistServer::~nPersistServer()
{
    // A file save must have reached its outermost EndObject, which clears the stream, before the
    // server goes away.
    n_assert(!this->stream.isvalid());
}

bool
nPersistServer::BeginObject(nRoot* obj, const char* name)
{
    switch (this->saveMode)
    {
        case SAVEMODE_FILE: return this->BeginFileObject(obj, name);
        case SAVEMODE_CLONE: return this->BeginCloneObject(obj, name);
        default: return false;
    }
}

bool
nPersistServer::EndObject()
{
    switch (this->saveMode)
    {
        case SAVEMODE_FILE: return this->EndFileObject();
        case SAVEMODE_CLONE: return this->EndCloneObject();
        default: return false;
    }
}

bool
nPersistServer::BeginFileObject(nRoot* obj, const char* name)
{
    n_assert(obj);
    n_assert(name);
    // An empty stack marks the outermost object: its name is the file name and opens the stream.
    // Nested objects go into the same stream, under the object at the top of the stack, and their
    // name argument is just checked for null.
    if (this->objStack.IsEmpty())
    {
        n_assert(!this->stream.isvalid());
        this->stream = this->saverRef->WriteBegin(name, obj);
        if (!this->stream.isvalid())
        {
            n_printf("nPersistServer: could not open file '%s' for writing!\n", name);
            // Nothing has been pushed at this point, so a caller that gets false must not call
            // EndObject.
            return false;
        }
    }
    else
    {
        n_assert(this->stream.isvalid());
        this->saverRef->WriteNewObject(this->stream, obj, this->objStack.Back());
    }
    this->objStack.Append(obj);
    return true;
}

bool
nPersistServer::EndFileObject()
{
    nRoot* obj = this->objStack.IsEmpty() ? nullptr : this->objStack.Back();
    n_assert(obj);
    // Popped before the test, so that Back() below is the parent of obj and an empty stack means
    // the file is complete.
    this->objStack.EraseIndex(this->objStack.Size() - 1);
    if (this->objStack.IsEmpty())
    {
        n_assert(this->stream.isvalid());
        this->saverRef->WriteFileEnd(this->stream);
        this->stream = nullptr;
    }
    else
    {
        this->saverRef->WriteObjectEnd(this->stream, obj, this->objStack.Back());
    }
    return true;
}

bool
nPersistServer::BeginCloneObject(nRoot* obj, const char* name)
{
    n_assert(obj);
    n_assert(name);
    // New returns an object that already exists at that name, and a relative name is resolved
    // against the current working object, which for a nested clone is its parent's clone.
    this->cloneTarget = kernelServer->New(obj->GetClass()->GetName(), name);
    if (!this->cloneTarget)
    {
        return false;
    }
    n_assert(this->cloneTarget->GetRefCount() == 1);
    nRoot* cwd = kernelServer->GetCwd();
    if (this->objStack.IsEmpty())
    {
        this->origCwd = cwd;
    }
    // In clone mode the stack keeps the previous working objects, not the objects being saved as
    // in file mode.
    this->objStack.Append(cwd);
    kernelServer->SetCwd(this->cloneTarget);
    return true;
}

bool
nPersistServer::EndCloneObject()
{
    n_assert(!this->objStack.IsEmpty());
    nRoot* prev = this->objStack.Back();
    this->objStack.EraseIndex(this->objStack.Size() - 1);
    // cloneTarget goes back to the parent clone, except at the outermost end, where it stays on
    // the finished clone. Cloning A with child B from working object X pushes X, then A; ending B
    // sets the target to A, and ending A pops X and leaves the target at A.
    if (prev != this->origCwd)
    {
        this->cloneTarget = prev;
    }
    kernelServer->SetCwd(prev);
    return true;
}

nCmd*
nPersistServer::GetCmd(nRoot* o, uint id)
{
    n_assert(o);
    nClass* cl = o->GetClass();
    nCmdProto* proto = cl->FindCmdById(id);
    if (!proto)
    {
        n_error("nPersistServer::GetCmd(): unknown command '%s' for object '%s' of class %s\n",
                CodeToText(id).Get(), o->GetFullName().Get(), cl->GetName());
    }
    // The command is handed back to its prototype by PutCmd, so each GetCmd needs a matching
    // PutCmd.
    return proto->NewCmd();
}

bool
nPersistServer::PutCmd(nCmd* cmd)
{
    n_assert(cmd);
    bool result;
    if (SAVEMODE_CLONE == this->saveMode)
    {
        n_assert(this->cloneTarget);
        result = this->cloneTarget->Dispatch(cmd);
    }
    else
    {
        result = this->saverRef->WriteCmd(this->stream, cmd);
    }
    // Released whether or not the command succeeded; the caller must not use cmd afterwards.
    cmd->GetProto()->RelCmd(cmd);
    return result;
}

nScriptServer*
nPersistServer::FindScriptServer(const char* className)
{
    nRoot* scriptServer = kernelServer->Lookup("/sys/servers/script");
    // The shared script server is used when its class name matches exactly; a server of a derived
    // class does not count.
    if (scriptServer && (0 == strcmp(scriptServer->GetClass()->GetName(), className)) && IsScriptServer(scriptServer))
    {
        return static_cast<nScriptServer*>(scriptServer);
    }
    nRoot* localServer = this->Find(className);
    if (!localServer)
    {
        // only a script server class is made; a name that is no class, or a path, creates nothing
        nClass* cl = kernelServer->FindClass(className);
        if (!cl || !cl->IsA(ScriptServerClass))
        {
            return nullptr;
        }
        // With this server as working object the relative name makes the new script server its
        // child, where Find(className) gets it next time.
        kernelServer->PushCwd(this);
        localServer = kernelServer->New(className, className);
        kernelServer->PopCwd();
    }
    // The child was found by name alone, so its class is checked before the cast.
    return IsScriptServer(localServer) ? static_cast<nScriptServer*>(localServer) : nullptr;
}

void
nPersistServer::UseSaverClass(const nString& saverClass)
{
    n_assert(!saverClass.IsEmpty());
    nScriptServer* localServer = this->FindScriptServer(saverClass.Get());
    n_assert(localServer);
    this->saverRef.SetName(nullptr);
    this->saverRef = localServer;
}

nString
nPersistServer::GetSaverClass()
{
    return nString(this->saverRef->GetClass()->GetName());
}

nScriptServer*
nPersistServer::FindLoader(const char* loaderClass)
{
    n_assert(loaderClass);
    nScriptServer* loaderServer = this->FindScriptServer(loaderClass);
    n_assert(loaderServer);
    return loaderServer;
}

void
nPersistServer::ReadHeader(const char* filename, nString& loaderClass, nString& objClass)
{
    Ptr<IO::Stream> file = IO::IoServer::Instance()->CreateStream(IO::URI(filename));
    file->SetAccessMode(IO::Stream::ReadAccess);
    if (!file->Open())
    {
        return;
    }
    char buf[128];
    int numRead = 0;
    // Read may deliver less than asked for, so it is repeated until 127 bytes are in or the file
    // ends; the last byte of buf is for the terminator.
    while (numRead < 127)
    {
        int n = file->Read(buf + numRead, 127 - numRead);
        if (n <= 0)
        {
            break;
        }
        numRead += n;
    }
    file->Close();
    // A zero byte would end the string early and hide any tag after it, so zeros become spaces.
    for (int index = 0; index < numRead; index++)
    {
        if (0 == buf[index])
        {
            buf[index] = ' ';
        }
    }
    buf[numRead] = 0;

    nString header(buf);
    int parserIndex = header.FindStringIndex("$parser:");
    int classIndex = header.FindStringIndex("$class:");
    // Both results are left untouched when a tag is missing or the file can't be opened; LoadFile
    // passes empty strings and takes empty as no valid header.
    if ((InvalidIndex == parserIndex) || (InvalidIndex == classIndex))
    {
        return;
    }
    // 8 and 7 are the lengths of the tags. In "$parser:abc$ $class:nroot$" the parser value runs
    // from 8 to 11, giving "abc", and the class value from 20 to 25, giving "nroot".
    int parserStart = parserIndex + 8;
    int classStart = classIndex + 7;
    int parserEndIndex = FindValueEnd(header, parserStart);
    int classEndIndex = FindValueEnd(header, classStart);
    n_assert(parserEndIndex != InvalidIndex);
    n_assert(classEndIndex != InvalidIndex);
    loaderClass = header.ExtractRange(parserStart, parserEndIndex - parserStart);
    objClass = header.ExtractRange(classStart, classEndIndex - classStart);
}

nRoot*
nPersistServer::LoadFile(const char* filename, const char* objName)
{
    n_assert(filename);
    nString actualObjName(objName);
    if (actualObjName.IsEmpty())
    {
        actualObjName = nString(filename).ExtractFileName();
        actualObjName.StripExtension();
    }
    n_assert(actualObjName.IsValid());

    // New would quietly return an existing object and the script would then run on it, so a taken
    // name is stopped here.
    if (nRoot* existing = kernelServer->Lookup(actualObjName.Get()))
    {
        n_error("nPersistServer: trying to overwrite existing object '%s'!\n", existing->GetFullName().Get());
    }

    nString loaderClass;
    nString objClass;
    ReadHeader(filename, loaderClass, objClass);
    if (loaderClass.IsEmpty() || objClass.IsEmpty())
    {
        n_error("%s is not a Halcyr2 hx2 file!", filename);
    }

    // the parser is chosen by the file: it must name a script server
    nScriptServer* loader = this->FindScriptServer(loaderClass.Get());
    // Checked before New, so an unusable parser leaves no half-made object in the tree.
    if (!loader)
    {
        n_printf("nPersistServer::LoadFile(): '%s' names '%s' as its parser, which is not a script server!\n",
                 filename, loaderClass.Get());
        return nullptr;
    }
    nRoot* obj = kernelServer->New(objClass.Get(), actualObjName.Get());
    // The script runs with the new object as working object, so relative paths in it start there;
    // PopCwd restores the caller's.
    kernelServer->PushCwd(obj);
    nString result;
    loader->RunScript(filename, result);
    kernelServer->PopCwd();
    return obj;
}
