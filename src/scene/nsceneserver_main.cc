//------------------------------------------------------------------------------
//  scene/nsceneserver_main.cc
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "gfx2/nocclusionquery.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "io/assignregistry.h"
#include "kernel/nclassmodule.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "particle/nparticleserver2.h"
#include "scene/nrendercontext.h"
#include "scene/nscenenode.h"
#include "shadow2/nshadowserver2.h"

#include <cstring>
#include <utility>

// Runs the life of the scene server and the frame around its render passes. After Open, a frame
// goes through BeginScene, Attach for the render contexts, EndScene and finally PresentScene.
// Attaching flattens the node hierarchy: BeginGroup appends records to groupArray and links them
// to their parents through groupStack, and the light, shadow and root arrays refer to those
// records by index. KeepPicture copies the back buffer and can compare it with the copy read
// before, which tells whether the picture has changed.
nImplementEngineClass(nSceneServer, "nroot");

nSceneServer* nSceneServer::Singleton = nullptr;

nSceneServer::nSceneServer() :
    isOpen(false),
    occlusionQuery(nullptr),
    lightNodeClass(nKernelServer::Instance()->FindClass("nlightnode")),
    particleShapeClass(nKernelServer::Instance()->FindClass("nparticleshapenode2")),
    inBeginScene(false),
    obeyLightLinks(false),
    clipPlaneFencing(true),
    occlusionQueryEnabled(true),
    pictureKept(false),
    pictureCompared(false),
    keptPicture(nullptr),
    keptSection(-1),
    readPicture(nullptr),
    lastReadPicture(nullptr),
    lastReadSection(-1),
    keptPictureUnchanged(false),
    stackDepth(0),
    renderPathSection("default"),
    groupStack(MaxHierarchyDepth),
    groupArray(0, 8),
    lightArray(0, 8),
    shadowLightArray(0, 8),
    rootArray(0, 8),
    shadowArray(0, 8),
    shapeBucket(NumBuckets),
    sortScratch(0, 1024)
{
    // One server may exist at a time; the destructor clears the pointer so that another can be
    // made.
    n_assert(0 == Singleton);
    Singleton = this;
    // This only names the file; it is read in Open.
    this->renderPath.SetFilename("renderpath:dx9hdr_renderpath.xml");
    this->groupStack.Fill(0);
    for (int i = 0; i < NumBuckets; i++)
    {
        this->shapeBucket[i] = Util::Array<int>(0, 1024);
    }
}

nSceneServer::~nSceneServer()
{
    n_assert(!this->inBeginScene);
    n_assert(Singleton);
    Singleton = nullptr;
}

bool
nSceneServer::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

// The order matters: the render path's XML supplies the shader path, the "shaders" assign is set
// from it in both the file server and the assign registry, and only then are the display, the
// shadow server and the render path opened. A display that fails to open returns false with isOpen
// still unset.
bool
nSceneServer::Open()
{
    n_assert(!this->isOpen);
    if (!this->renderPath.OpenXml())
    {
        n_error("nSceneServer could not open render path file '%s'!", this->renderPath.GetFilename().Get());
    }
    const nString& shaderPath = this->renderPath.GetShaderPath();
    nFileServer2::Instance()->SetAssign("shaders", shaderPath);
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", shaderPath.Get()));
    if (!nGfxServer2::Instance()->OpenDisplay())
    {
        return false;
    }
    nShadowServer2::Instance()->Open();
    // Called outside the assert, so it still runs in a build where asserts are compiled out.
    bool renderPathOpened = this->renderPath.Open();
    n_assert(renderPathOpened);
    this->renderPath.CloseXml();
    this->occlusionQuery = nGfxServer2::Instance()->NewOcclusionQuery();
    this->isOpen = true;
    return true;
}

// Undoes Open in reverse: the query and the picture textures are released while the display that
// made them is still open.
void
nSceneServer::Close()
{
    n_assert(this->isOpen);
    n_assert(this->occlusionQuery);
    this->occlusionQuery->Release();
    this->occlusionQuery = nullptr;
    this->ReleaseKeptPicture();
    this->renderPath.Close();
    nShadowServer2::Instance()->Close();
    nGfxServer2::Instance()->CloseDisplay();
    this->isOpen = false;
}

// Starts a frame and drops all group records, so indexes from the frame before are void. On false
// no frame is running: inBeginScene stays unset and BeginScene may be called again.
bool
nSceneServer::BeginScene(const matrix44& viewer)
{
    n_assert(this->isOpen);
    n_assert(!this->inBeginScene);
    this->stackDepth = 0;
    this->groupStack.Fill(0);
    this->groupArray.Reset();
    this->rootArray.Reset();
    this->keptPictureUnchanged = false;
    // The argument places the viewer in the world and the view transform is its inverse: an
    // unrotated viewer at (0, 0, 10) gives a translation of (0, 0, -10).
    matrix44 view = viewer;
    view.InvertSimple();
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetTransform(nGfxServer2::View, view);
    this->inBeginScene = gfx->BeginFrame();
    if (!this->inBeginScene)
    {
        return false;
    }
    gfx->BeginScene();
    nParticleServer2::Instance()->BeginParticles();
    return true;
}

bool
nSceneServer::Attach(nRenderContext* renderContext)
{
    n_assert(renderContext);
    nSceneNode* rootNode = renderContext->GetRootNode();
    n_assert(rootNode);
    const int firstGroup = this->groupArray.Size();
    // Clears last frame's result, which would otherwise keep the context hidden when no occlusion
    // query runs this frame.
    renderContext->SetFlag(nRenderContext::Occluded, false);
    bool result = rootNode->Attach(this, renderContext);
    // a root that opened no group has no entry: it would name another context's group
    if (this->groupArray.Size() > firstGroup)
    {
        // With 7 groups present, a root that opens three fills 7, 8 and 9, and 7 is recorded.
        this->rootArray.Append(firstGroup);
    }
    return result;
}

// The depth must be back at zero, so each BeginGroup needs its EndGroup before this. The gfx
// server's scene stays open until PresentScene.
void
nSceneServer::EndScene()
{
    n_assert(0 == this->stackDepth);
    this->inBeginScene = false;
    nParticleServer2::Instance()->EndParticles();
}

void
nSceneServer::SetPictureKept(bool on)
{
    this->pictureKept = on;
    if (!on)
    {
        this->ReleaseKeptPicture();
    }
}

// Tries the existing copy first and, if there is none or the copying fails, makes a new one and
// tries once more. Returns false only when that fails too.
bool
nSceneServer::KeepPicture()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    bool kept = this->keptPicture && gfx->CopyRenderTarget(nullptr, this->keptPicture);
    if (!kept)
    {
        // lost with the device, or the back buffer changed its size
        this->ReleaseKeptPicture();
        this->keptPicture = gfx->NewBackBufferCopy("nSceneServer_keptPicture");
        kept = this->keptPicture && gfx->CopyRenderTarget(nullptr, this->keptPicture);
    }
    if (kept && this->pictureCompared)
    {
        this->keptPictureUnchanged = this->ReadBackKeptPicture();
    }
    else
    {
        this->keptPictureUnchanged = false;
        // Forgets the section of the last read picture, so a picture from before the gap is not
        // taken for the previous one.
        this->lastReadSection = -1;
    }
    return kept;
}

namespace
{
/// a plain surface in memory of a texture's size and format
nTexture2*
NewPlainCopy(const char* name, const nTexture2& of)
{
    nTexture2* copy = nGfxServer2::Instance()->NewTexture(name);
    // A texture already loaded under this name is used as it is; size and format are set only on a
    // new one.
    if (!copy->IsLoaded())
    {
        copy->SetType(nTexture2::TEXTURE_PLAINSURFACE);
        copy->SetUsage(nTexture2::CreateEmpty);
        copy->SetFormat(of.GetFormat());
        copy->SetWidth(of.GetWidth());
        copy->SetHeight(of.GetHeight());
        copy->Load();
    }
    return copy;
}

/// true when two plain surfaces of one size and a four-byte format hold the same texels; their pitches may
/// differ from the rows' bytes
bool
SameTexels(nTexture2& a, nTexture2& b)
{
    nTexture2::LockInfo lockA;
    nTexture2::LockInfo lockB;
    if (!a.LockSurface(nTexture2::ReadOnly, lockA))
    {
        return false;
    }
    // The result is kept so that b is unlocked only if it was locked. A failed lock counts as a
    // difference.
    const bool lockedB = b.LockSurface(nTexture2::ReadOnly, lockB);
    bool same = lockedB;
    // Only the texels are compared, not the padding: at width 100 that is 400 bytes a row, even if
    // the pitch is 512.
    const size_t rowBytes = (size_t)a.GetWidth() * 4;
    for (int row = 0; same && (row < a.GetHeight()); row++)
    {
        same = 0 == std::memcmp((const uint8_t*)lockA.data + (size_t)row * (size_t)lockA.pitch,
                                (const uint8_t*)lockB.data + (size_t)row * (size_t)lockB.pitch, rowBytes);
    }
    if (lockedB)
    {
        b.UnlockSurface();
    }
    a.UnlockSurface();
    return same;
}
} // namespace

// Reads the kept picture into memory and returns whether it equals the one read before, for the
// same render path section. A failed read counts as changed. SameTexels relies on the four-byte
// formats asserted here.
bool
nSceneServer::ReadBackKeptPicture()
{
    // the formats of a back buffer copy
    n_assert((nTexture2::X8R8G8B8 == this->keptPicture->GetFormat()) ||
             (nTexture2::A8R8G8B8 == this->keptPicture->GetFormat()));
    // The two copies are made and released together, so testing one is enough.
    if (!this->readPicture)
    {
        this->readPicture = NewPlainCopy("nSceneServer_readPicture", *this->keptPicture);
        this->lastReadPicture = NewPlainCopy("nSceneServer_lastReadPicture", *this->keptPicture);
        this->lastReadSection = -1;
    }
    const int section = this->renderPath.FindSectionIndex(this->renderPathSection);
    if (!nGfxServer2::Instance()->CopyToPlainSurface(this->keptPicture, this->readPicture))
    {
        this->lastReadSection = -1;
        return false;
    }
    const bool same = (section == this->lastReadSection) && SameTexels(*this->readPicture, *this->lastReadPicture);
    // Swapping saves a copy: the first read fills A, which becomes the last picture; the second
    // fills B and is compared with A; the third overwrites A.
    std::swap(this->readPicture, this->lastReadPicture);
    this->lastReadSection = section;
    return same;
}

// Can be called with nothing kept. All three textures go together because the two read copies take
// their size and format from the kept picture.
void
nSceneServer::ReleaseKeptPicture()
{
    for (nTexture2** texture : { &this->keptPicture, &this->readPicture, &this->lastReadPicture })
    {
        if (*texture)
        {
            (*texture)->Release();
            *texture = nullptr;
        }
    }
    this->keptSection = -1;
    this->lastReadSection = -1;
    this->keptPictureUnchanged = false;
}

bool
nSceneServer::HasKeptPicture() const
{
    // The test for -1 must come first: it guards keptPicture, which may be null while no section
    // is recorded.
    return (-1 != this->keptSection) && this->keptPicture->IsLoaded() &&
           (this->keptSection == this->renderPath.FindSectionIndex(this->renderPathSection));
}

// Takes effect at the next KeepPicture.
void
nSceneServer::SetPictureCompared(bool on)
{
    this->pictureCompared = on;
}

// Holds the outcome of this frame's KeepPicture; it is false from BeginScene until then, and
// whenever comparing is off.
bool
nSceneServer::IsKeptPictureUnchanged() const
{
    return this->keptPictureUnchanged;
}

// Text is drawn while the scene is still open; then scene and frame are closed in the reverse of
// the order BeginScene opened them.
void
nSceneServer::PresentScene()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->DrawTextBuffer();
    gfx->EndScene();
    gfx->PresentScene();
    gfx->EndFrame();
}

bool
nSceneServer::BeginGroup(nSceneNode* sceneNode, nRenderContext* renderContext)
{
    n_assert(sceneNode);
    n_assert(renderContext);
    n_assert(this->stackDepth < MaxHierarchyDepth);
    Group group;
    // The parent is the group on top of the stack: with depth 2 and a stack of 4, 5 it is 5. A
    // root gets -1 and starts from the context's transform.
    group.parentIndex = (this->stackDepth > 0) ? this->groupStack[this->stackDepth - 1] : -1;
    group.renderContext = renderContext;
    group.sceneNode = sceneNode;
    this->groupArray.Append(group);
    this->groupStack[this->stackDepth] = this->groupArray.Size() - 1;
    this->stackDepth++;
    // the parent's matrix is copied: the append above may move the records
    const matrix44 parentMatrix = (group.parentIndex >= 0) ? this->groupArray[group.parentIndex].modelTransform
                                                           : renderContext->GetTransform();
    return sceneNode->RenderTransform(this, renderContext, parentMatrix);
}

// Only the stack shrinks; the record stays in groupArray for the passes that follow.
void
nSceneServer::EndGroup()
{
    n_assert(this->stackDepth > 0);
    this->stackDepth--;
}
