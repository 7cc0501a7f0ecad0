//------------------------------------------------------------------------------
//  character/ncharskinrenderer.cc
//------------------------------------------------------------------------------
#include "character/ncharskinrenderer.h"
#include "character/ncharskeleton.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nmeshgroup.h"
#include "gfx2/nshader2.h"

namespace
{
/// the skin matrices of the fragment being drawn; identity until written
matrix44 JointPalette[nCharSkinRenderer::maxJointPaletteSize];
} // namespace

// Feeds a skeleton's skin matrices to the current shader and draws mesh groups with them.
// Initialize runs once, then Begin and End bracket the Render calls of one skeleton. The skin
// matrices are read as they stand, so the skeleton must have been evaluated beforehand.
nCharSkinRenderer::nCharSkinRenderer() :
    initialized(false),
    inBegin(false),
    charSkeleton(nullptr)
{
}

bool
nCharSkinRenderer::Initialize(nMesh2* srcMesh)
{
    n_assert(!this->initialized);
    n_assert(srcMesh);
    // Weights and joint indices must come as a matching pair; a mesh with only Weights and
    // JIndicesUB4 fails both tests.
    n_assert(srcMesh->HasAllVertexComponents(nMesh2::Weights | nMesh2::JIndices) ||
             srcMesh->HasAllVertexComponents(nMesh2::WeightsUB4N | nMesh2::JIndicesUB4));
    this->initialized = true;
    this->refMesh = srcMesh;
    this->charSkeleton = nullptr;
    return true;
}

void
nCharSkinRenderer::Begin(const nCharSkeleton* skel)
{
    n_assert(!this->inBegin);
    n_assert(skel);
    this->charSkeleton = skel;
    this->inBegin = true;
    nMesh2* mesh = this->refMesh.get();
    nGfxServer2::Instance()->SetMesh(mesh, mesh);
}

void
nCharSkinRenderer::Render(int meshGroupIndex, const Util::FixedArray<int>& jointPalette)
{
    n_assert(this->inBegin);
    const int paletteSize = jointPalette.Size();
    // Guards the fixed array: 72 joints fit, 73 assert.
    n_assert(paletteSize <= maxJointPaletteSize);
    for (int i = 0; i < paletteSize; i++)
    {
        // Slots are local to the fragment: a palette of {5, 9} puts joint 5 in slot 0 and joint 9
        // in slot 1.
        JointPalette[i] = this->charSkeleton->GetJointAt(jointPalette[i]).GetSkinMatrix();
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    nShader2* shd = gfx->GetShader();
    n_assert(shd);
    // A shader that does not use the palette still draws the group.
    if (shd->IsParameterUsed(nShaderState::JointPalette))
    {
        shd->SetMatrixArray(nShaderState::JointPalette, JointPalette, paletteSize);
    }
    const nMeshGroup& group = this->refMesh->GetGroup(meshGroupIndex);
    gfx->SetVertexRange(group.firstVertex, group.numVertices);
    gfx->SetIndexRange(group.firstIndex, group.numIndices);
    gfx->DrawIndexedNS(nGfxServer2::TriangleList);
}

void
nCharSkinRenderer::End()
{
    n_assert(this->inBegin);
    this->inBegin = false;
}
