#pragma once
//------------------------------------------------------------------------------
//  nCharacter3SkinAnimator
//
//  The skin animator of characters made of exchangeable skins. Besides the
//  character it keeps one character set per render context in the object
//  variable "charSetPointer", and named variations: per-joint values built
//  once from the groups of a variation animation (variation i from group
//  i, evaluated at time 0), whose joint scales a character set applies to
//  its character's skeleton.
//------------------------------------------------------------------------------
#include "character/ncharjoint.h"
#include "character/nskinanimator.h"

class nCharacter3SkinAnimator : public nSkinAnimator
{
public:
    /// one named variation: its group as set, and one joint per skeleton joint once built
    struct Variation
    {
        nString name;
        int animGroup = 0;
        Util::FixedArray<nCharJoint> joints;
    };

    /// no variation file, no variations
    nCharacter3SkinAnimator();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the animation, then build the variations from the variation file
    virtual bool LoadResources() override;
    /// give the render context a character and a character set
    virtual void RenderContextCreated(nRenderContext* renderContext) override;
    /// release the render context's character and character set
    virtual void RenderContextDestroyed(nRenderContext* renderContext) override;
    /// evaluate the character, apply a newly chosen variation, hand the skeleton to the skinned node
    virtual void Animate(nSceneNode* sceneNode, nRenderContext* renderContext) override;

    /// set the file name of the variation animation
    void SetVariationsFile(const nString& name);
    /// the file name of the variation animation
    const nString& GetVariationsFile() const;
    /// replace the variations by a number of new ones
    void BeginVariations(int num);
    /// name a variation and keep its group number; its joints are emptied
    void SetVariation(int index, int animGroup, const nString& name);
    /// finish the variations
    void EndVariations();
    /// number of variations
    int GetNumVariations() const;
    /// the variation at an index
    const Variation& GetVariationAt(int index) const;
    /// the index of a named variation, -1 when there is none
    int GetVariationIndex(const nString& name) const;

private:
    /// evaluate variation i from group i of the variation animation
    void BuildVariations(nAnimation* varAnim);

    nString variationsFile;
    Util::FixedArray<Variation> variations;
    Util::Dictionary<nString, int> variationIndexMap;
    nVariable::Handle charSetVarHandle;
};

inline const nString&
nCharacter3SkinAnimator::GetVariationsFile() const
{
    return this->variationsFile;
}

inline int
nCharacter3SkinAnimator::GetNumVariations() const
{
    return this->variations.Size();
}

inline const nCharacter3SkinAnimator::Variation&
nCharacter3SkinAnimator::GetVariationAt(int index) const
{
    return this->variations[index];
}
