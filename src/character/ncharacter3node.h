#pragma once
//------------------------------------------------------------------------------
//  nCharacter3Node
//
//  The root node of a character made of exchangeable skins. Its direct
//  transform-node children are the skins, its child "skinanimator" the
//  character skin animator. On every render it shows the skins that the
//  render context's character set chooses and hides the others. Skins
//  load their resources on demand, when a set first shows them.
//
//  The class also reads and writes skin list files: a top-level element
//  "skins" whose entries are three nested elements (the innermost names a
//  skin), optionally followed by a second top-level element "variation"
//  whose first child names the variation.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "scene/ntransformnode.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "variable/nvariable.h"

class nCharacter3SkinAnimator;
class nClass;

class nCharacter3Node : public nTransformNode
{
public:
    /// one skin: its node, its name and its category
    struct Skin
    {
        nRef<nTransformNode> node;
        nString name;
        nString category;
    };

    /// no skins; looks up the classes and the variable handles
    nCharacter3Node();
    /// collect the skins, the box and the skin animator; always true
    virtual bool LoadResources() override;
    /// forget the skins and the skin animator
    virtual void UnloadResources() override;
    /// load this node and the skin animator, not the skins
    virtual void PreloadResources() override;
    /// show the skins the render context's character set chooses, then compute the transform
    virtual bool RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext,
                                 const matrix44& parentMatrix) override;
    /// load the resources of a named skin's subtree
    virtual void PreloadSkin(const nString& name);

    /// number of skins
    int GetNumSkins() const;
    /// the skin at an index
    const Skin& GetSkinAt(int index) const;
    /// the index of a named skin, -1 when there is none
    int GetSkinIndex(const nString& name) const;
    /// the skin animator, set while the resources are loaded
    nCharacter3SkinAnimator* GetSkinAnimator() const;

    /// read the skin names and the variation of a skin list file; false when it is missing or incomplete
    static bool ReadSkinList(const nString& fileName, Util::Array<nString>& skinNames, nString& variation);
    /// read every entry's three names, each followed by a space, and the variation
    static bool ReadSkinListAsString(const nString& fileName, nString& names, nString& variation);
    /// write a skin list from names in threes separated by spaces, and a variation unless empty
    static bool WriteSkinList(const nString& fileName, const nString& names, const nString& variation);

private:
    /// collect the transform-node children as skins
    void CollectSkins();
    /// the box around the skins' boxes; parents grow to contain it
    void ComputeBoundingBox();
    /// the category a skin declares through its "model" child, empty when none
    static nString SkinCategoryOf(nRoot* skinNode);

    nClass* transformNodeClass;
    nClass* char3SkinAnimatorClass;
    nVariable::Handle charSetVarHandle;
    nVariable::Handle charVarHandle;
    Util::Array<Skin> skins;
    Util::Dictionary<nString, int> skinIndexMap;
    nRef<nCharacter3SkinAnimator> refSkinAnimator;
};

inline int
nCharacter3Node::GetNumSkins() const
{
    return this->skins.Size();
}

inline const nCharacter3Node::Skin&
nCharacter3Node::GetSkinAt(int index) const
{
    return this->skins[index];
}
