#pragma once
//------------------------------------------------------------------------------
//  nCharacter3Set
//
//  One character's choice among the skins of a character node: which skins
//  are visible, which have had their resources requested, which variation
//  of the joint scales applies, and which textures replace others per skin
//  category. A skin list file, when named, chooses the visible skins and
//  the variation at Init.
//------------------------------------------------------------------------------
#include "character/ncharacter3skinanimator.h"
#include "gfx2/nshaderstate.h"
#include "kernel/nref.h"
#include "kernel/nrefcounted.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/fixedarray.h"
#include "util/nstring.h"

class nCharacter2;
class nCharacter3Node;
class nTexture2;

class nCharacter3Set : public nRefCounted
{
public:
    /// a texture that replaces another on the shaders of a skin category
    struct TextureOverride
    {
        nShaderState::ParamId shaderParameter = nShaderState::NoParameter;
        nRef<nTexture2> refTexture;
    };

    /// invalid, no skins, no variation
    nCharacter3Set();
    /// releases the character and the override textures
    virtual ~nCharacter3Set();
    /// copy everything but the character; the copy's variation is dirty
    nCharacter3Set& operator=(const nCharacter3Set& rhs);

    /// bind to a character node with loaded resources and a character; shows the skin list's skins
    void Init(nCharacter3Node* charNode, nCharacter2* halCharacter);
    /// unbind from node, animator and character; forget skin states, variation and overrides
    void Clear();
    /// true after Init
    bool IsValid() const;

    /// set the path of the skin list file, empty for none
    void SetSkinListFileName(const nString& name);
    /// the path of the skin list file
    const nString& GetSkinListFileName() const;
    /// the node's skin indices of the skin list's entries, in file order
    const Util::FixedArray<int>& GetSkinListIndices() const;

    /// show or hide a skin by name; an unknown name is fatal
    void SetSkinVisible(const nString& name, bool visible);
    /// show or hide a skin by index, requesting its resources when first shown
    void SetSkinVisibleAt(int index, bool visible);
    /// request the resources of a skin by name
    void LoadSkin(const nString& name);
    /// request the resources of a skin by index, once
    void LoadSkinAt(int index);
    /// true when the node has a skin of the name
    bool HasSkin(const nString& name) const;
    /// the node's index of a skin, -1 when there is none
    int GetSkinIndex(const nString& name) const;
    /// true when a skin is visible
    bool IsSkinVisible(int index) const;
    /// true when a skin's resources were requested
    bool IsSkinLoaded(int index) const;
    /// number of skin states
    int GetNumSkins() const;
    /// hide every skin; loaded flags stay
    void HideAllSkins();
    /// the indices of the visible skins, ascending
    Util::Array<int> GetVisibleSkins() const;

    /// choose a variation by name (empty: none); applied by ApplyVariation
    void SetVariation(const nString& name);
    /// write the chosen variation's joint scales into the character's skeleton and evaluate it
    void ApplyVariation();
    /// the skin animator's index of a variation, -1 when there is none
    int GetVariationIndex(const nString& name) const;
    /// the index of the chosen variation, -1 for none
    int GetCurrentVariationIndex() const;
    /// the chosen variation, an empty one when none is chosen
    const nCharacter3SkinAnimator::Variation& GetCurrentVariation() const;
    /// true when a chosen variation waits to be applied
    bool IsVariationDirty() const;
    /// set or clear the variation dirty flag
    void SetVariationDirty(bool b);

    /// add a texture override for a skin category; the list holds a reference of the texture
    void AddSkinCategoryTexture(const nString& skinCategory, nShaderState::ParamId shaderParameter, nTexture2* tex);
    /// the overrides of a skin category, null when it has none
    const Util::Array<TextureOverride>* GetSkinCategoryTextures(const nString& skinCategory) const;

    /// the character, null when none
    nCharacter2* GetCharacter() const;
    /// the character node, null when none
    nCharacter3Node* GetCharacterNode() const;

private:
    /// whether a skin is shown and whether its resources were requested
    struct SkinState
    {
        bool visible = false;
        bool loaded = false;
    };

    nCharacter3Set(const nCharacter3Set&) = delete;

    /// read the skin list file and show its skins; false when it cannot be read
    bool LoadSkinList();
    /// hold a character, releasing the previous one
    void SetCharacter(nCharacter2* character);
    /// release every override texture and empty the dictionary
    void ReleaseTextures();
    /// add a reference to every override texture
    void AddTextureRefs();

    bool valid;
    bool variationDirty;
    nRef<nCharacter3Node> refCharNode;
    nRef<nCharacter3SkinAnimator> refSkinAnimator;
    nCharacter2* character;
    Util::FixedArray<SkinState> skinStates;
    Util::FixedArray<int> skinListIndices;
    Util::Dictionary<nString, Util::Array<TextureOverride>> skinCategoryTextures;
    int variationIndex;
    nString skinListFileName;
};

inline bool
nCharacter3Set::IsValid() const
{
    return this->valid;
}

inline void
nCharacter3Set::SetSkinListFileName(const nString& name)
{
    this->skinListFileName = name;
}

inline const nString&
nCharacter3Set::GetSkinListFileName() const
{
    return this->skinListFileName;
}

inline const Util::FixedArray<int>&
nCharacter3Set::GetSkinListIndices() const
{
    return this->skinListIndices;
}

inline int
nCharacter3Set::GetNumSkins() const
{
    return this->skinStates.Size();
}

inline bool
nCharacter3Set::IsSkinVisible(int index) const
{
    return this->skinStates[index].visible;
}

inline bool
nCharacter3Set::IsSkinLoaded(int index) const
{
    return this->skinStates[index].loaded;
}

inline int
nCharacter3Set::GetCurrentVariationIndex() const
{
    return this->variationIndex;
}

inline bool
nCharacter3Set::IsVariationDirty() const
{
    return this->variationDirty;
}

inline void
nCharacter3Set::SetVariationDirty(bool b)
{
    this->variationDirty = b;
}

inline nCharacter2*
nCharacter3Set::GetCharacter() const
{
    return this->character;
}
