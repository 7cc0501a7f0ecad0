//------------------------------------------------------------------------------
//  particle/nparticleskinshapenode2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleskinshapenode2.h"
#include "character/ncharskeleton.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmeshgroup.h"
#include "kernel/nclassmodule.h"
#include "scene/nsceneserver.h"

#include <cstring>

// Turns one group of a skinned mesh into a moving particle source by posing its vertices on the
// CPU. LoadResources finds or builds a second mesh with the same groups and indices, under a name
// derived from the skin's file name. In each frame RenderTransform animates the skeleton, rewrites
// this node's group in that mesh and runs the context's emitter on it; RenderGeometry later draws
// the particles. Nodes with the same skin file write to the same mesh, so posing and triggering
// have to stay together in one call.
nImplementEngineClassWithCmds(nParticleSkinShapeNode2, "ncharacter3skinshapenode");

//------------------------------------------------------------------------------
nParticleSkinShapeNode2::~nParticleSkinShapeNode2()
{
    // Does nothing when UnloadResources has already dropped the mesh, as the reference is empty by
    // then.
    this->ReleaseEmitterMesh();
}

//------------------------------------------------------------------------------
int
nParticleSkinShapeNode2::GetMeshUsage() const
{
    return nMesh2::CpuOnly;
}

//------------------------------------------------------------------------------
nMesh2*
nParticleSkinShapeNode2::GetEmitterMesh() const
{
    return this->refEmitterMesh.isvalid() ? this->refEmitterMesh.get() : nullptr;
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::LoadResources()
{
    // The parent loads the skin mesh into refMesh, from which everything below is derived; when
    // that fails no emitter mesh is requested.
    if (!nShapeNode::LoadResources())
    {
        return false;
    }
    // Loading twice without an unload between would overwrite a counted reference and lose its
    // count, so the reference has to be empty here.
    n_assert(!this->refEmitterMesh.isvalid());
    nMesh2* srcMesh = this->refMesh.get();
    nString name = srcMesh->GetFilename();
    // The suffix keeps the emitter mesh apart from the skin mesh: "a.n2" gives "a.n2_pssn2". Nodes
    // with the same skin file arrive at the same name and so share one mesh.
    name.Append("_pssn2");
    nMesh2* dstMesh = nGfxServer2::Instance()->NewMesh(name);
    n_assert(dstMesh);
    this->refEmitterMesh = dstMesh;
    // a shared mesh whose contents are gone has lost its groups too: build it again
    if (nResource::Empty == dstMesh->GetState())
    {
        dstMesh->Unload();
    }
    // A mesh that another node has already built is taken as it is; its positions are rewritten
    // each time a visible node renders its transform.
    if (!dstMesh->IsLoaded())
    {
        this->BuildEmitterMesh(srcMesh, dstMesh);
    }
    return true;
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::BuildEmitterMesh(nMesh2* srcMesh, nMesh2* dstMesh)
{
    dstMesh->SetVertexUsage(nMesh2::CpuOnly);
    dstMesh->SetIndexUsage(nMesh2::CpuOnly);
    // The layout is a position of three floats and a normal packed into one word, which gives the
    // width of 4 that UpdateEmitterMesh asserts. Usage, layout and counts are set before Load,
    // which needs them to create the buffers.
    dstMesh->SetVertexComponents(nMesh2::Coord | nMesh2::NormalUB4N);
    dstMesh->SetNumVertices(srcMesh->GetNumVertices());
    dstMesh->SetNumIndices(srcMesh->GetNumIndices());
    dstMesh->Load();
    const int numGroups = srcMesh->GetNumGroups();
    dstMesh->SetNumGroups(numGroups);
    for (int i = 0; i < numGroups; i++)
    {
        // Copying the groups unchanged lets the same groupIndex select the same vertices and
        // indices in both meshes.
        dstMesh->GetGroup(i) = srcMesh->GetGroup(i);
    }
    const ushort* from = srcMesh->LockIndices(0);
    ushort* to = dstMesh->LockIndices(0);
    n_assert(0 != from);
    n_assert(0 != to);
    n_assert(from != to);
    // Indices can be copied as they are because both meshes have the same number of vertices in
    // the same order. 300 indices make 600 bytes. The vertices are not filled here but in
    // UpdateEmitterMesh.
    memcpy(to, from, (size_t)srcMesh->GetNumIndices() * sizeof(ushort));
    dstMesh->UnlockIndices();
    srcMesh->UnlockIndices();
    // Marked valid last, once groups and indices are in place, because RenderTransform takes the
    // Empty state as a sign to load again.
    dstMesh->SetState(nResource::Valid);
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::UnloadResources()
{
    nShapeNode::UnloadResources();
    this->ReleaseEmitterMesh();
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::ReleaseEmitterMesh()
{
    if (this->refEmitterMesh.isvalid())
    {
        // Release gives back just this node's count, and the mesh may live on under other nodes.
        // Emptying the reference afterwards prevents a second release and satisfies the assertion
        // in LoadResources.
        this->refEmitterMesh->Release();
        this->refEmitterMesh.invalidate();
    }
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::RenderContextCreated(nRenderContext* renderContext)
{
    nCharacter3SkinShapeNode::RenderContextCreated(renderContext);
    // Another context may have loaded the resources already; a second LoadResources would then run
    // into its assertion.
    if (!this->AreResourcesValid())
    {
        this->LoadResources();
    }
    this->CreateEmitter(renderContext, this->GetFullName());
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::RenderContextDestroyed(nRenderContext* renderContext)
{
    nCharacter3SkinShapeNode::RenderContextDestroyed(renderContext);
    this->DeleteEmitter(renderContext);
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext,
                                         const matrix44& parentMatrix)
{
    n_assert(sceneServer);
    n_assert(renderContext);
    // Animation has to come before UpdateEmitterMesh, which reads the joints' skin matrices. It
    // also runs while the node is hidden.
    this->Animate(renderContext);
    if (!this->invisible)
    {
        if (nResource::Empty == this->refEmitterMesh->GetState())
        {
            // Both steps are needed: LoadResources asserts that the emitter mesh reference is
            // empty, and UnloadResources is what empties it.
            this->UnloadResources();
            this->LoadResources();
        }
        const float curTime = this->GetTime(renderContext);
        nParticle2Emitter* emitter = this->GetEmitter(renderContext);
        n_assert(0 != emitter);
        // Posing comes right before the emitter is triggered, since another node on the same skin
        // file may have written its own pose into the shared mesh in the meantime.
        this->UpdateEmitterMesh();
        const matrix44 world = this->transform.GetMatrix() * parentMatrix;
        this->TransferSettings(renderContext, emitter, world, parentMatrix, this->refEmitterMesh.get(), this->groupIndex);
        emitter->Trigger(curTime);
        emitter->Render(curTime);
    }
    // the particles are in world space already; children see the identity too
    sceneServer->GetCurrentGroup().modelTransform = matrix44::identity;
    return true;
}

//------------------------------------------------------------------------------
void
nParticleSkinShapeNode2::UpdateEmitterMesh()
{
    const nCharSkeleton* charSkeleton = this->charSkeleton;
    n_assert(0 != charSkeleton);
    nMesh2* srcMesh = this->refMesh.get();
    nMesh2* dstMesh = this->refEmitterMesh.get();
    // Both groups are looked up by the same index, and their vertex counts have to match because
    // the loop below walks them in step.
    const nMeshGroup& srcGroup = srcMesh->GetGroup(this->groupIndex);
    const nMeshGroup& dstGroup = dstMesh->GetGroup(this->groupIndex);
    const int numSrcVertices = srcGroup.numVertices;
    const int numDstVertices = dstGroup.numVertices;
    n_assert(numSrcVertices == numDstVertices);
    // skin vertex: position, copied word, unused word, joint index in the low byte
    n_assert(srcMesh->GetVertexWidth() == 6);
    // emitter vertex: position, copied word
    n_assert(dstMesh->GetVertexWidth() == 4);

    // Pointers count in floats, so the first vertex is scaled by the vertex width. A group
    // starting at vertex 100 begins 600 floats into the skin mesh and 400 floats into the emitter
    // mesh.
    const float* src = srcMesh->LockVertices(0) + srcGroup.firstVertex * 6;
    float* dst = dstMesh->LockVertices(0) + dstGroup.firstVertex * 4;
    for (int i = 0; i < numSrcVertices; i++)
    {
        uint jointWord;
        // The joint word is an integer stored among floats, so its bytes are copied and not
        // converted. For a word of 0x00020105 the mask below leaves 0x05, joint 5; one byte can
        // name joints 0 to 255.
        memcpy(&jointWord, src + 5, sizeof(jointWord));
        const matrix44& skinMatrix = charSkeleton->GetJointAt((int)(jointWord & 0xff)).GetSkinMatrix();
        const vector3 pos = skinMatrix.TransformPoint(vector3(src[0], src[1], src[2]));
        dst[0] = pos.x;
        dst[1] = pos.y;
        dst[2] = pos.z;
        // The packed normal is moved as raw bytes, because as a float its bits would have no
        // meaning.
        memcpy(dst + 3, src + 3, sizeof(float));
        src += 6;
        dst += 4;
    }
    dstMesh->UnlockVertices();
    srcMesh->UnlockVertices();
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::ApplyGeometry(nSceneServer* /*sceneServer*/)
{
    return true;
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::RenderGeometry(nSceneServer* /*sceneServer*/, nRenderContext* renderContext)
{
    n_assert(renderContext);
    nParticle2Emitter* emitter = this->GetEmitter(renderContext);
    n_assert(0 != emitter);
    if (!this->invisible)
    {
        // The emitter has been advanced in RenderTransform already; this just issues the drawing.
        emitter->Draw();
    }
    return true;
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::RenderShader(nSceneServer* sceneServer, nShader2* shader, nRenderContext* renderContext)
{
    n_assert(0 != shader);
    n_assert(sceneServer);
    n_assert(renderContext);
    this->ApplyShaderParams(shader, renderContext);
    return nCharacter3SkinShapeNode::RenderShader(sceneServer, shader, renderContext);
}

//------------------------------------------------------------------------------
bool
nParticleSkinShapeNode2::SaveCmds(nPersistServer* ps)
{
    if (!nCharacter3SkinShapeNode::SaveCmds(ps))
    {
        return false;
    }
    // The particle settings follow the parent's commands, and none of them are written when the
    // parent fails.
    this->SaveSettingsCmds(ps, this, false);
    return true;
}
