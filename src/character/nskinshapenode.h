#pragma once
//------------------------------------------------------------------------------
//  nSkinShapeNode
//
//  A shape node whose mesh is deformed by a character's skeleton. The mesh
//  is drawn in fragments, each a mesh group with its own joint palette.
//  Before drawing, the node lets its skin animator evaluate the render
//  context's character, which hands the node that character's skeleton.
//------------------------------------------------------------------------------
#include "character/ncharskinrenderer.h"
#include "kernel/nautoref.h"
#include "scene/nanimator.h"
#include "scene/nshapenode.h"
#include "util/fixedarray.h"

class nCharSkeleton;

class nSkinShapeNode : public nShapeNode
{
public:
    /// one mesh group drawn with its own joint palette
    struct Fragment
    {
        int groupIndex = 0;
        Util::FixedArray<int> jointPalette;
    };

    /// no skin animator, skeleton or fragments
    nSkinShapeNode();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// false: the pose moves the skin out of its context's box
    virtual bool KeepsGeometryInBox() const override;
    /// hand the loaded mesh to the skin renderer once
    virtual bool ApplyGeometry(nSceneServer* sceneServer) override;
    /// animate the character, then draw every fragment
    virtual bool RenderGeometry(nSceneServer* sceneServer, nRenderContext* renderContext) override;
    /// animate the character, then draw its bones as lines
    virtual void RenderDebug(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& modelMatrix) override;
    /// always static usage with the vertex shader bit
    virtual int GetMeshUsage() const override;

    /// set the path of the skin animator, relative to this node
    void SetSkinAnimator(const char* path);
    /// the path of the skin animator, null when none
    const char* GetSkinAnimator() const;
    /// set the skeleton to draw with; called by the skin animator
    void SetCharSkeleton(const nCharSkeleton* charSkeleton);
    /// the skeleton of the last animation, null before it
    const nCharSkeleton* GetCharSkeleton() const;

    /// replace the fragments by a number of empty ones
    void BeginFragments(int num);
    /// set a fragment's mesh group
    void SetFragGroupIndex(int fragIndex, int groupIndex);
    /// a fragment's mesh group
    int GetFragGroupIndex(int fragIndex) const;
    /// give a fragment a palette of a size
    void BeginJointPalette(int fragIndex, int num);
    /// set up to eight palette entries from a start; entries past the palette are dropped
    void SetJointIndices(int fragIndex, int paletteIndex, int ji0, int ji1, int ji2, int ji3, int ji4, int ji5, int ji6,
                         int ji7);
    /// set one palette entry
    void SetJointIndex(int fragIndex, int paletteIndex, int jointIndex);
    /// finish a fragment's palette
    void EndJointPalette(int fragIndex);
    /// finish the fragments
    void EndFragments();
    /// number of fragments
    int GetNumFragments() const;
    /// the size of a fragment's palette
    int GetJointPaletteSize(int fragIndex) const;
    /// a palette entry
    int GetJointIndex(int fragIndex, int paletteIndex) const;

protected:
    /// run the skin animator with this node as the current object
    void Animate(nRenderContext* renderContext);

    nAutoRef<nAnimator> refSkinAnimator;
    const nCharSkeleton* charSkeleton;
    Util::FixedArray<Fragment> fragments;
    nCharSkinRenderer charSkinRenderer;
};

inline const nCharSkeleton*
nSkinShapeNode::GetCharSkeleton() const
{
    return this->charSkeleton;
}

inline int
nSkinShapeNode::GetNumFragments() const
{
    return this->fragments.Size();
}
