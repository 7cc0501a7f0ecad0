//------------------------------------------------------------------------------
//  character/ncharacter3node.cc
//------------------------------------------------------------------------------
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/ncharacter3skinanimator.h"
#include "io/ioserver.h"
#include "io/xmlreader.h"
#include "io/xmlwriter.h"
#include "kernel/nclassmodule.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

// Manages the skins below a character's root node and the files that list them. LoadResources
// gathers the skin children, computes the bounding box and finds the skin animator; the index
// given to each skin there is the one nCharacter3Set uses for its own states. RenderTransform
// connects the two: it initialises the context's set on first use and copies the set's visibility
// into the skin nodes. The static skin list functions need no node and share the reading helpers
// above.
nImplementEngineClass(nCharacter3Node, "ntransformnode");

namespace
{
/// a reader open on a skin list file, null when the file does not open
Ptr<IO::XmlReader>
OpenSkinList(const nString& fileName)
{
    Ptr<IO::XmlReader> reader = IO::XmlReader::Create();
    reader->SetStream(IO::IoServer::Instance()->CreateStream(IO::URI(fileName.Get())));
    if (!reader->Open())
    {
        return Ptr<IO::XmlReader>();
    }
    return reader;
}

/// append the names of every entry of "skins": all three levels or only the innermost; false when a level is missing
bool
ReadEntries(IO::XmlReader* reader, bool allLevels, Util::Array<nString>& names)
{
    if (!reader->HasNode("/skins"))
    {
        return false;
    }
    reader->SetToNode("/skins");
    // An empty "skins" element is a valid list without names.
    if (!reader->SetToFirstChild(""))
    {
        return true;
    }
    do
    {
        const nString entryName = reader->GetCurrentNodeName().AsCharPtr();
        // A missing level ends the whole read. Nothing of the broken entry is appended, but names
        // from complete entries before it stay in the array.
        if (!reader->SetToFirstChild(""))
        {
            return false;
        }
        const nString middleName = reader->GetCurrentNodeName().AsCharPtr();
        if (!reader->SetToFirstChild(""))
        {
            return false;
        }
        if (allLevels)
        {
            names.Append(entryName);
            names.Append(middleName);
        }
        // For an entry a with child b and grandchild c, this appends c, preceded by a and b when
        // all levels are wanted. Only the first child on each level is looked at.
        names.Append(reader->GetCurrentNodeName().AsCharPtr());
        // Two steps up bring the reader back to the entry itself, so that the loop condition moves
        // on to the next entry and not to a sibling deeper down.
        reader->SetToParent();
        reader->SetToParent();
    } while (reader->SetToNextChild(""));
    return true;
}

/// the name of the first child of "variation", empty when there is none
nString
ReadVariation(IO::XmlReader* reader)
{
    // The path is absolute because the reader still stands inside "skins" when this is called.
    if (reader->HasNode("/variation"))
    {
        reader->SetToNode("/variation");
        if (reader->SetToFirstChild(""))
        {
            return reader->GetCurrentNodeName().AsCharPtr();
        }
    }
    return nString();
}
} // namespace

// The classes and variable handles are looked up by name once here, so that loading and every
// render can use them directly.
nCharacter3Node::nCharacter3Node() :
    transformNodeClass(nKernelServer::Instance()->FindClass("ntransformnode")),
    char3SkinAnimatorClass(nKernelServer::Instance()->FindClass("ncharacter3skinanimator")),
    charSetVarHandle(nVariableServer::Instance()->GetVariableHandleByName("charSetPointer")),
    charVarHandle(nVariableServer::Instance()->GetVariableHandleByName("charPointer"))
{
}

bool
nCharacter3Node::LoadResources()
{
    // A second call on a loaded node must stop here, or CollectSkins would append every skin
    // again.
    if (this->AreResourcesValid() || !nSceneNode::LoadResources())
    {
        return true;
    }
    // The skins have to be collected first, since the bounding box is built from them.
    this->CollectSkins();
    this->ComputeBoundingBox();
    nRoot* skinAnimator = this->Find("skinanimator");
    n_assert_text(skinAnimator && skinAnimator->IsA(this->char3SkinAnimatorClass),
                  "this->refSkinAnimator.isvalid() && this->refSkinAnimator->IsA(this->char3SkinAnimatorClass)");
    this->refSkinAnimator = static_cast<nCharacter3SkinAnimator*>(skinAnimator);
    return true;
}

nString
nCharacter3Node::SkinCategoryOf(nRoot* skinNode)
{
    nSceneNode* model = static_cast<nSceneNode*>(skinNode->Find("model"));
    if (model && model->HasAttr("SkinCategory"))
    {
        return model->GetStringAttr("SkinCategory");
    }
    return nString();
}

void
nCharacter3Node::CollectSkins()
{
    for (nRoot* child = this->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(this->transformNodeClass))
        {
            continue;
        }
        Skin skin;
        skin.node = static_cast<nTransformNode*>(child);
        skin.name = child->GetName();
        skin.category = SkinCategoryOf(child);
        // The map stores the position in the array, so the append must come first: the first skin
        // makes the size 1 and gets index 0. Children that are not transform nodes take no index.
        this->skins.Append(skin);
        this->skinIndexMap.Add(skin.name, this->skins.Size() - 1);
    }
}

void
nCharacter3Node::ComputeBoundingBox()
{
    bbox3 box;
    for (const Skin& skin : this->skins)
    {
        nTransformNode* skinNode = skin.node.get();
        bbox3 skinBox = skinNode->GetLocalBox();
        // A box whose diagonal reaches 100000 is left out, so that one broken skin cannot blow up
        // the character's box. A corner that is not a number fails the comparison too and also
        // ends in the warning.
        if (vector3::Distance(skinBox.vmin, skinBox.vmax) < 100000.0f)
        {
            // The skin's own transform brings its box into the space of this node before the boxes
            // are joined.
            skinBox.Transform(skinNode->GetTransform());
            box.Extend(skinBox);
        }
        else
        {
            n_printf("WARNING: nCharacter3Node invalid skin bounding box in skin %s, character %s!\n", skin.name.Get(),
                     this->GetName());
        }
    }
    this->SetLocalBox(box);
    // The walk ends at the first ancestor that is not a transform node. Boxes above only grow
    // here; unloading does not shrink them again.
    for (nRoot* parent = this->GetParent(); parent && parent->IsA(this->transformNodeClass); parent = parent->GetParent())
    {
        nSceneNode* parentNode = static_cast<nSceneNode*>(parent);
        bbox3 parentBox = parentNode->GetLocalBox();
        parentBox.Extend(box);
        parentNode->SetLocalBox(parentBox);
    }
}

void
nCharacter3Node::UnloadResources()
{
    nSceneNode::UnloadResources();
    // The skins must be dropped because the next LoadResources appends to these containers.
    this->skins.Clear();
    this->skinIndexMap.Clear();
    this->refSkinAnimator.invalidate();
}

void
nCharacter3Node::PreloadResources()
{
    // The skin animator reference used below is set by LoadResources, so this node has to be
    // loaded first.
    if (!this->AreResourcesValid())
    {
        this->LoadResources();
    }
    this->refSkinAnimator->LoadResources();
}

// An unknown name is ignored without a message. The skins must have been collected, or no name is
// found.
void
nCharacter3Node::PreloadSkin(const nString& name)
{
    const int index = this->GetSkinIndex(name);
    if (-1 != index)
    {
        this->skins[index].node->PreloadResources();
    }
}

int
nCharacter3Node::GetSkinIndex(const nString& name) const
{
    const IndexT i = this->skinIndexMap.FindIndex(name);
    // The map's own position i is not the skin index. With skins "head" at 0 and "body" at 1,
    // "body" gives 1 wherever the map keeps it.
    return (InvalidIndex == i) ? -1 : this->skinIndexMap.ValueAtIndex(i);
}

nCharacter3SkinAnimator*
nCharacter3Node::GetSkinAnimator() const
{
    return this->refSkinAnimator.get();
}

// The render context must carry both variables as objects. The checks only establish that an
// object is stored, so the casts rely on the caller having put a nCharacter3Set and a nCharacter2
// there.
bool
nCharacter3Node::RenderTransform(nSceneServer* sceneServer, nRenderContext* renderContext, const matrix44& parentMatrix)
{
    nVariable* charSetVar = renderContext->GetVariable(this->charSetVarHandle);
    n_assert(0 != charSetVar);
    n_assert_text(nVariable::Object == charSetVar->GetType(), "Object == this->type");
    nCharacter3Set* characterSet = static_cast<nCharacter3Set*>(charSetVar->GetObj());
    n_assert(0 != characterSet);
    nVariable* charVar = renderContext->GetVariable(this->charVarHandle);
    n_assert(0 != charVar);
    n_assert_text(nVariable::Object == charVar->GetType(), "Object == this->type");
    nCharacter2* character = static_cast<nCharacter2*>(charVar->GetObj());
    n_assert(0 != character);
    if (!characterSet->IsValid())
    {
        // Init asserts that the node's resources are valid, so they are loaded before it. Init may
        // in turn load the skins named by the set's skin list.
        if (!this->AreResourcesValid())
        {
            this->LoadResources();
        }
        characterSet->Init(this, character);
    }
    for (int i = 0; i < this->skins.Size(); i++)
    {
        // The active flag sits in the skin node and not in the set, so it is written for every
        // skin on each render, before the base class runs. Skin i needs a state i in the set.
        this->skins[i].node->SetActive(characterSet->IsSkinVisible(i));
    }
    return nTransformNode::RenderTransform(sceneServer, renderContext, parentMatrix);
}

// Names are appended to skinNames without clearing it, so the caller passes an empty array. The
// variation is cleared first and stays empty on failure.
bool
nCharacter3Node::ReadSkinList(const nString& fileName, Util::Array<nString>& skinNames, nString& variation)
{
    variation.Clear();
    if (!IO::IoServer::Instance()->FileExists(IO::URI(fileName.Get())))
    {
        n_printf("*** RESOURCE ERROR: failed to load skin list '%s'!\n", fileName.Get());
        return false;
    }
    Ptr<IO::XmlReader> reader = OpenSkinList(fileName);
    if (!reader.isvalid())
    {
        return true;
    }
    if (!ReadEntries(reader.get(), false, skinNames))
    {
        return false;
    }
    variation = ReadVariation(reader.get());
    reader->Close();
    return true;
}

bool
nCharacter3Node::ReadSkinListAsString(const nString& fileName, nString& names, nString& variation)
{
    names.Clear();
    variation.Clear();
    if (!IO::IoServer::Instance()->FileExists(IO::URI(fileName.Get())))
    {
        return false;
    }
    Ptr<IO::XmlReader> reader = OpenSkinList(fileName);
    // The names go through an array first, so the output string is still empty when an entry turns
    // out to be incomplete.
    Util::Array<nString> entryNames;
    if (!reader.isvalid() || !ReadEntries(reader.get(), true, entryNames))
    {
        return false;
    }
    for (const nString& name : entryNames)
    {
        names.Append(name);
        // An entry a, b, c becomes "a b c ", the order in threes that WriteSkinList expects.
        names.Append(" ");
    }
    variation = ReadVariation(reader.get());
    reader->Close();
    return true;
}

bool
nCharacter3Node::WriteSkinList(const nString& fileName, const nString& names, const nString& variation)
{
    Util::Array<nString> tokens;
    names.Tokenize(" ", tokens);
    // Each entry needs exactly three tokens, so a name must not contain a space. The test comes
    // before the file is opened for writing.
    n_assert(0 == (tokens.Size() % 3));
    Ptr<IO::XmlWriter> writer = IO::XmlWriter::Create();
    writer->SetStream(IO::IoServer::Instance()->CreateStream(IO::URI(fileName.Get())));
    if (!writer->Open())
    {
        return false;
    }
    writer->BeginNode("skins");
    // Six tokens make two entries, starting at tokens 0 and 3, each nested three deep and closed
    // by three EndNode calls.
    for (int i = 0; i < tokens.Size(); i += 3)
    {
        writer->BeginNode(tokens[i].Get());
        writer->BeginNode(tokens[i + 1].Get());
        writer->BeginNode(tokens[i + 2].Get());
        writer->EndNode();
        writer->EndNode();
        writer->EndNode();
    }
    // "skins" is closed first because ReadVariation looks for "variation" at the top level.
    // Without a variation the element is left out and reads back as an empty name.
    writer->EndNode();
    if (variation.IsValid())
    {
        writer->BeginNode("variation");
        writer->BeginNode(variation.Get());
        writer->EndNode();
        writer->EndNode();
    }
    writer->Close();
    return true;
}
