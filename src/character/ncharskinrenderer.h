#pragma once
//------------------------------------------------------------------------------
//  nCharSkinRenderer
//
//  Draws the fragments of a skinned mesh: per fragment it copies the skin
//  matrices of the fragment's joint palette into a palette shared by every
//  renderer, hands exactly that many matrices to the current shader's
//  JointPalette and draws the fragment's mesh group inside the shader pass
//  already begun. The vertex shader does the skinning. The shared palette
//  makes drawing non-reentrant.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "util/fixedarray.h"

class nCharSkeleton;
class nMesh2;

class nCharSkinRenderer
{
public:
    /// the most joints one fragment may use
    static constexpr int maxJointPaletteSize = 72;

    /// not initialised, outside Begin
    nCharSkinRenderer();

    /// take the skinned mesh, which carries weights and joint indices
    bool Initialize(nMesh2* srcMesh);
    /// true after Initialize
    bool IsInitialized() const;
    /// begin drawing a skeleton's pose: sets the mesh on the graphics server
    void Begin(const nCharSkeleton* skel);
    /// draw one mesh group with the skin matrices of a joint palette
    void Render(int meshGroupIndex, const Util::FixedArray<int>& jointPalette);
    /// end drawing
    void End();

private:
    bool initialized;
    bool inBegin;
    nRef<nMesh2> refMesh;
    const nCharSkeleton* charSkeleton;
};

inline bool
nCharSkinRenderer::IsInitialized() const
{
    return this->initialized;
}
