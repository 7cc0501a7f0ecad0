//------------------------------------------------------------------------------
//  graphics/resource.cc
//------------------------------------------------------------------------------
#include "graphics/resource.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"

namespace Graphics
{
// Resolves a slash-separated name to a scene node in the shared pool, loading the file behind it
// when the pool has no such node. The first two parts name the category and the file, and further
// parts walk down to a child. Use is counted on the file's root node, so resources that name
// different children of one file share it. Each Load must be matched by an Unload before the
// object dies.
FrameworkImplementClass(Graphics::Resource, Foundation::RefCounted);

/// the graphics resource pool
static nRoot*
Pool()
{
    nRoot* pool = nKernelServer::Instance()->Lookup("/res/gfx");
    n_assert(pool);
    return pool;
}

Resource::Resource() :
    preload(true)
{
}

Resource::~Resource()
{
    // Destroying a loaded resource would leave the root's use count one too high, so Unload has to
    // come first.
    n_assert(!this->IsLoaded());
    this->refNode.invalidate();
    this->refRootNode.invalidate();
    this->name.Clear();
}

void
Resource::SetName(const nString& n)
{
    this->name = n;
}

nSceneNode*
Resource::FindRootNode() const
{
    Util::Array<nString> tokens = this->name.Tokenize("/");
    n_assert(tokens.Size() >= 2);
    nString path;
    // Only the first two parts matter here: "trees/oak/trunk" looks for "trees/oak". The result is
    // null when the pool lacks that root.
    path.Format("%s/%s", tokens[0].Get(), tokens[1].Get());
    nKernelServer* kernel = nKernelServer::Instance();
    kernel->PushCwd(Pool());
    nRoot* rootNode = kernel->Lookup(path.Get());
    kernel->PopCwd();
    if (rootNode)
    {
        n_assert(rootNode->IsA(nKernelServer::Instance()->FindClass("nscenenode")));
    }
    return static_cast<nSceneNode*>(rootNode);
}

void
Resource::Load()
{
    n_assert(!this->name.IsEmpty());
    n_assert(!this->IsLoaded());
    Util::Array<nString> tokens = this->name.Tokenize("/");
    n_assert2(tokens.Size() >= 2, ("Resource::Load: Error in resource name: " + this->name).Get());
    nKernelServer* kernel = nKernelServer::Instance();
    kernel->PushCwd(Pool());
    // The lookup is relative to the pool, hence the push and pop of the working directory around
    // it. A hit shares the loaded node and does no preloading.
    this->refNode = static_cast<nSceneNode*>(kernel->Lookup(this->name.Get()));
    kernel->PopCwd();
    if (this->refNode.isvalid())
    {
        n_assert(!this->refRootNode.isvalid());
        this->refRootNode = this->FindRootNode();
        n_assert(this->refRootNode.isvalid());
    }
    else
    {
        this->LoadFromFile(tokens);
    }
    this->refRootNode->IncUseCount();
}

void
Resource::LoadFromFile(const Util::Array<nString>& tokens)
{
    nKernelServer* kernel = nKernelServer::Instance();
    nRoot* pool = Pool();
    nRoot* category = pool->Find(tokens[0].Get());
    if (!category)
    {
        kernel->PushCwd(pool);
        category = kernel->New("nroot", tokens[0].Get());
        kernel->PopCwd();
    }
    n_assert(category);

    // a root whose child path did not resolve is stale: load it afresh
    while (nSceneNode* stale = this->FindRootNode())
    {
        // Release gives up one reference at a time, so the loop repeats until the root is no
        // longer found by name.
        stale->Release();
    }

    const nString fileName = FileName(tokens);
    kernel->PushCwd(category);
    nRoot* obj = kernel->Load(fileName.Get());
    kernel->PopCwd();
    n_assert(0 != obj);
    this->refRootNode = static_cast<nSceneNode*>(obj);
    this->refNode = static_cast<nSceneNode*>(obj);

    // Starts at the third part: "trees/oak" skips the loop and keeps the root, while
    // "trees/oak/trunk" goes on to the child "trunk". A missing child ends the walk.
    for (int i = 2; (i < tokens.Size()) && this->refNode.isvalid(); i++)
    {
        this->refNode = static_cast<nSceneNode*>(this->refNode->Find(tokens[i].Get()));
    }
    if (!this->refNode.isvalid())
    {
        n_error("Graphics::Resource: failed to resolve deep object hierarchy in '%s'\n", this->name.Get());
    }
    if (this->preload)
    {
        this->refNode->PreloadResources();
    }
}

nString
Resource::FileName(const Util::Array<nString>& tokens)
{
    nString fileName;
    fileName.Format("gfxlib:%s/%s.hx2", tokens[0].Get(), tokens[1].Get());
    return fileName;
}

bool
Resource::Exists(const nString& name)
{
    Util::Array<nString> tokens = name.Tokenize("/");
    // Two parts are needed because FileName reads both; an empty name fails here as well.
    if ((tokens.Size() < 2) || !IsSafeName(name))
    {
        return false;
    }
    nKernelServer* kernel = nKernelServer::Instance();
    kernel->PushCwd(Pool());
    const bool inPool = (0 != kernel->Lookup(name.Get()));
    kernel->PopCwd();
    // Outside the pool only the file is checked, not whether it contains the child that further
    // parts name.
    return inPool || nFileServer2::Instance()->FileExists(FileName(tokens));
}

bool
Resource::IsSafeName(const nString& name)
{
    // The name becomes part of a file path, so parent steps, colons and backslashes are refused.
    // The test for ".." matches anywhere, so "a..b/c" fails too.
    return (-1 == name.FindStringIndex("..")) && (-1 == name.FindCharIndex(':')) && (-1 == name.FindCharIndex('\\'));
}

void
Resource::Unload(bool releaseWhenUnused)
{
    n_assert(this->IsLoaded());
    // Kept in a local, as the references are dropped before the count is tested.
    nSceneNode* root = this->refRootNode.get();
    root->DecUseCount();
    this->refNode.invalidate();
    this->refRootNode.invalidate();
    // With two users the first Unload leaves a count of 1 and the root stays; the second reaches 0
    // and may release it. Without releaseWhenUnused the root remains in the pool for a later Load.
    if (releaseWhenUnused && (0 == root->GetUseCount()))
    {
        root->Release();
    }
}
} // namespace Graphics
