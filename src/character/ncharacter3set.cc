//------------------------------------------------------------------------------
//  character/ncharacter3set.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3set.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "gfx2/ntexture2.h"

// Holds one character's choice of skins, body variation and replacement textures. Init ties the
// set to a loaded nCharacter3Node and sizes one state per skin; a skin list file can then choose
// skins and variation, and nCharacter3Node::RenderTransform reads the visibility. A variation is
// only recorded by SetVariation and reaches the joints when ApplyVariation runs. The set owns a
// reference on its character and one on each texture override, which the destructor and Clear give
// back.
nCharacter3Set::nCharacter3Set() :
    valid(false),
    variationDirty(false),
    character(nullptr),
    variationIndex(-1)
{
}

nCharacter3Set::~nCharacter3Set()
{
    this->ReleaseTextures();
    this->SetCharacter(nullptr);
}

// Copies the choices but not the character: this set keeps the one it already has.
nCharacter3Set&
nCharacter3Set::operator=(const nCharacter3Set& rhs)
{
    if (this != &rhs)
    {
        // The old textures must be released before the table is overwritten, since afterwards
        // nothing would lead to them any more.
        this->ReleaseTextures();
        this->valid = rhs.valid;
        this->refCharNode = rhs.refCharNode;
        this->refSkinAnimator = rhs.refSkinAnimator;
        this->skinStates = rhs.skinStates;
        this->skinListIndices = rhs.skinListIndices;
        // both sets release the override textures they hold
        this->skinCategoryTextures = rhs.skinCategoryTextures;
        // Copying the table does not count the textures again. A texture held once by the other
        // set goes from 1 to 2 here, which matches the later release by each set.
        this->AddTextureRefs();
        this->variationIndex = rhs.variationIndex;
        this->skinListFileName = rhs.skinListFileName;
    }
    // The copied variation has not been applied to this set's own character yet, so it is marked
    // for ApplyVariation.
    this->variationDirty = true;
    return *this;
}

void
nCharacter3Set::SetCharacter(nCharacter2* newCharacter)
{
    // The new reference is taken before the old one is dropped. Passing the character already held
    // moves its count from 1 to 2 and back to 1; the other order would reach 0 and destroy it.
    if (newCharacter)
    {
        newCharacter->AddRef();
    }
    if (this->character)
    {
        this->character->Release();
    }
    this->character = newCharacter;
}

nCharacter3Node*
nCharacter3Set::GetCharacterNode() const
{
    return this->refCharNode.isvalid() ? this->refCharNode.get() : nullptr;
}

void
nCharacter3Set::Init(nCharacter3Node* charNode, nCharacter2* halCharacter)
{
    n_assert(charNode);
    // The number of skins and the skin animator read below exist only after the node has loaded
    // its resources.
    n_assert(charNode->AreResourcesValid());
    n_assert(halCharacter);
    this->refCharNode = charNode;
    this->refSkinAnimator = charNode->GetSkinAnimator();
    this->SetCharacter(halCharacter);
    this->skinListIndices.SetSize(0);
    this->variationIndex = -1;
    // The set must count as valid, and the states must have their size, before LoadSkinList runs:
    // it asserts the first and indexes the second.
    this->valid = true;
    this->skinStates.SetSize(charNode->GetNumSkins());
    this->skinStates.Fill(SkinState());
    if (this->skinListFileName.IsValid())
    {
        this->LoadSkinList();
    }
}

bool
nCharacter3Set::LoadSkinList()
{
    n_assert(this->IsValid());
    n_assert(this->skinListFileName.IsValid());
    n_assert(0 != this->refCharNode.get());
    // Everything is hidden before the file is read, so a failed read returns false with no skin
    // visible.
    this->HideAllSkins();
    n_assert(this->refCharNode->GetNumSkins() == this->GetNumSkins());
    Util::Array<nString> skinNames;
    nString variation;
    if (!nCharacter3Node::ReadSkinList(this->skinListFileName, skinNames, variation))
    {
        return false;
    }
    // A list without a variation leaves the current one unchanged.
    if (variation.IsValid())
    {
        this->SetVariation(variation);
    }
    this->skinListIndices.SetSize(skinNames.Size());
    this->skinListIndices.Fill(-1);
    for (int i = 0; i < skinNames.Size(); i++)
    {
        const int index = this->refCharNode->GetSkinIndex(skinNames[i]);
        // The index goes straight into the skin states below, so the code depends on n_error not
        // returning for an unknown skin.
        if (-1 == index)
        {
            n_error("Invalid skin in skin list (skin doesn't exist): skin=%s, skinList=%s!", skinNames[i].Get(),
                    this->skinListFileName.Get());
        }
        this->SetSkinVisibleAt(index, true);
        // The indices follow the order of the file: a list naming skins 3 and 0 gives 3, 0, while
        // GetVisibleSkins reports 0, 3.
        this->skinListIndices[i] = index;
    }
    return true;
}

// Once the node reference is gone, GetSkinIndex and HasSkin find no name, and no variation is
// found without the skin animator.
void
nCharacter3Set::Clear()
{
    this->SetCharacter(nullptr);
    this->refCharNode.invalidate();
    this->refSkinAnimator.invalidate();
    this->skinStates.SetSize(0);
    this->variationIndex = -1;
    this->ReleaseTextures();
}

void
nCharacter3Set::SetSkinVisible(const nString& name, bool visible)
{
    const int index = this->GetSkinIndex(name);
    if (-1 == index)
    {
        n_error("nCharacter3Set::SetSkinVisible(): skin '%s' not found!", name.Get());
    }
    this->SetSkinVisibleAt(index, visible);
}

void
nCharacter3Set::SetSkinVisibleAt(int index, bool visible)
{
    // A skin is loaded the first time it is shown. Hiding it keeps it loaded, so showing it again
    // costs no further load.
    if (visible && !this->skinStates[index].loaded)
    {
        this->LoadSkinAt(index);
    }
    this->skinStates[index].visible = visible;
}

void
nCharacter3Set::LoadSkin(const nString& name)
{
    n_assert(name.IsValid());
    n_assert(this->HasSkin(name));
    this->LoadSkinAt(this->GetSkinIndex(name));
}

void
nCharacter3Set::LoadSkinAt(int index)
{
    n_assert_text(this->refCharNode.isvalid(), "0 != this->char3Node");
    if (this->skinStates[index].loaded)
    {
        return;
    }
    // The flag only records that this set has asked for the skin. Another set on the same node has
    // its own flag and asks again.
    this->skinStates[index].loaded = true;
    this->refCharNode->PreloadSkin(this->refCharNode->GetSkinAt(index).name);
}

bool
nCharacter3Set::HasSkin(const nString& name) const
{
    return -1 != this->GetSkinIndex(name);
}

int
nCharacter3Set::GetSkinIndex(const nString& name) const
{
    return this->refCharNode.isvalid() ? this->refCharNode->GetSkinIndex(name) : -1;
}

void
nCharacter3Set::HideAllSkins()
{
    for (SkinState& state : this->skinStates)
    {
        state.visible = false;
    }
}

Util::Array<int>
nCharacter3Set::GetVisibleSkins() const
{
    Util::Array<int> visibleSkins;
    for (int i = 0; i < this->skinStates.Size(); i++)
    {
        if (this->skinStates[i].visible)
        {
            visibleSkins.Append(i);
        }
    }
    return visibleSkins;
}

int
nCharacter3Set::GetVariationIndex(const nString& name) const
{
    return this->refSkinAnimator.isvalid() ? this->refSkinAnimator->GetVariationIndex(name) : -1;
}

const nCharacter3SkinAnimator::Variation&
nCharacter3Set::GetCurrentVariation() const
{
    // A static object lets the function return a reference even when no variation is chosen, and
    // that reference stays valid after the call.
    static const nCharacter3SkinAnimator::Variation NoVariation;
    if (-1 == this->variationIndex)
    {
        return NoVariation;
    }
    return this->refSkinAnimator->GetVariationAt(this->variationIndex);
}

void
nCharacter3Set::SetVariation(const nString& name)
{
    // The choice is reset first, so an empty or unknown name both end with no variation; the
    // unknown one also prints a message.
    this->variationIndex = -1;
    if (name.IsValid())
    {
        const int index = this->GetVariationIndex(name);
        if (-1 == index)
        {
            const char* nodeName = this->refCharNode.isvalid() ? this->refCharNode->GetName() : "";
            n_printf("*** RESOURCE ERROR: missing variation '%s' on character '%s'!\n", name.Get(), nodeName);
        }
        else
        {
            this->variationIndex = index;
        }
    }
    // This is set in every case, because going back to no variation must also be applied to the
    // joints.
    this->variationDirty = true;
}

// Call this only while the variation is dirty and a character is set; both are asserted.
void
nCharacter3Set::ApplyVariation()
{
    n_assert(this->IsVariationDirty());
    n_assert(this->character);
    nCharSkeleton& skeleton = this->character->GetSkeleton();
    if (-1 == this->variationIndex)
    {
        for (int i = 0; i < skeleton.GetNumJoints(); i++)
        {
            // Without a variation the scales go back to 1, which undoes an earlier variation still
            // stored in the joints.
            skeleton.GetJointAt(i).SetVariationScale(vector3(1.0f, 1.0f, 1.0f));
        }
    }
    else
    {
        const Util::FixedArray<nCharJoint>& varJoints = this->GetCurrentVariation().joints;
        // Scales are matched by index, joint i to joint i, so both skeletons need the same number
        // of joints. Only the scale of a variation joint is used.
        n_assert(varJoints.Size() == skeleton.GetNumJoints());
        for (int i = 0; i < skeleton.GetNumJoints(); i++)
        {
            skeleton.GetJointAt(i).SetVariationScale(varJoints[i].GetScale());
        }
    }
    // Evaluating here brings the new scales into the skeleton without waiting for the next
    // animation step.
    skeleton.Evaluate();
    this->variationDirty = false;
}

void
nCharacter3Set::AddSkinCategoryTexture(const nString& skinCategory, nShaderState::ParamId shaderParameter,
                                       nTexture2* tex)
{
    n_assert(skinCategory.IsValid());
    n_assert(0 != tex);
    // The category needs its entry before the indexed access below. Later overrides for the same
    // category join the same array, and duplicates are kept.
    if (!this->skinCategoryTextures.Contains(skinCategory))
    {
        this->skinCategoryTextures.Add(skinCategory, Util::Array<TextureOverride>());
    }
    TextureOverride textureOverride;
    textureOverride.shaderParameter = shaderParameter;
    textureOverride.refTexture = tex;
    // This reference belongs to the new entry and is given back by ReleaseTextures.
    tex->AddRef();
    this->skinCategoryTextures[skinCategory].Append(textureOverride);
}

// The pointer leads into the set's own table, so do not keep it across a call that adds, copies or
// releases textures.
const Util::Array<nCharacter3Set::TextureOverride>*
nCharacter3Set::GetSkinCategoryTextures(const nString& skinCategory) const
{
    n_assert(skinCategory.IsValid());
    const IndexT i = this->skinCategoryTextures.FindIndex(skinCategory);
    return (InvalidIndex == i) ? nullptr : &this->skinCategoryTextures.ValueAtIndex(i);
}

void
nCharacter3Set::ReleaseTextures()
{
    for (int i = 0; i < this->skinCategoryTextures.Size(); i++)
    {
        for (TextureOverride& textureOverride : this->skinCategoryTextures.ValueAtIndex(i))
        {
            if (textureOverride.refTexture.isvalid())
            {
                // The pointer is fetched before the reference is cleared, and the reference is
                // cleared before the release, so no entry refers to a texture that the release may
                // destroy.
                nTexture2* tex = textureOverride.refTexture.get();
                textureOverride.refTexture.invalidate();
                tex->Release();
            }
        }
    }
    // With the table empty, a second call, such as the destructor after Clear, releases nothing
    // twice.
    this->skinCategoryTextures.Clear();
}

// Takes one reference per entry, even if two entries share a texture, because ReleaseTextures also
// releases per entry. It must run exactly once after the table is copied.
void
nCharacter3Set::AddTextureRefs()
{
    for (int i = 0; i < this->skinCategoryTextures.Size(); i++)
    {
        for (TextureOverride& textureOverride : this->skinCategoryTextures.ValueAtIndex(i))
        {
            if (textureOverride.refTexture.isvalid())
            {
                textureOverride.refTexture->AddRef();
            }
        }
    }
}
