//------------------------------------------------------------------------------
//  tests/engine/character/ncharacter3settest.cc
//
//  Character nodes, skin list files and character sets on a character of
//  three skins (body with a category, head, and one with an implausible
//  box) under a transform node, with a character skin animator whose
//  variations come from the Python writer's three-group nax2 file.
//------------------------------------------------------------------------------
#include "engine/scene/scenetest.h"
#include "character/ncharacter2.h"
#include "character/ncharacter3node.h"
#include "character/ncharacter3set.h"
#include "character/ncharacter3skinanimator.h"
#include "character/nskinshapenode.h"
#include "gfx2/ntexture2.h"
#include "scene/nrendercontext.h"
#include "support/printcapture.h"
#include "support/python.h"
#include "variable/nvariableserver.h"

namespace
{
// Compares within 1e-5 per component, and the label tells which of several boxes or scales failed.
void
ExpectVectorNear(const vector3& actual, const vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Builds /scene with the character node below it, and the skins and the skin animator below that.
// Nodes are set up but not loaded, so each test decides when resources arrive. The nCharacter2 is
// made on demand by Character.
class Character3Test : public SceneTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: it provides the kernel that the next lines create their
        // servers in.
        SceneTest::SetUp();
        this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->kernel->New("nanimationserver", "/sys/servers/anim");
        // Starts as a failure, so the assertion cannot pass on a status that the command did not
        // set.
        int status = -1;
        TestSupport::RunCommand("python3 " NAX2_WRITER " " + this->tempDir + " base three-groups", &status);
        ASSERT_EQ(status, 0);
        this->scene = this->New<nTransformNode>("ntransformnode", "/scene");
        // The box is given by centre and half size, here -0.5 to 0.5. It is smaller than the
        // skins' boxes, so growth by the character node is visible.
        this->scene->SetLocalBox(bbox3(vector3(0, 0, 0), vector3(0.5f, 0.5f, 0.5f)));
        this->node = this->New<nCharacter3Node>("ncharacter3node", "/scene/char");
        // The order of creation fixes the skin indices that the tests use: body 0, head 1, huge 2.
        this->body = this->Skin("body", bbox3(vector3(0, 0, 0), vector3(1, 1, 1)));
        this->body->SetPosition(vector3(2, 0, 0));
        // The category sits on a child of the skin, and the character node reports it as the
        // category of the skin "body".
        this->New<nTransformNode>("ntransformnode", "/scene/char/body/model")->SetStringAttr("SkinCategory", "cloth");
        this->head = this->Skin("head", bbox3(vector3(0, 3, 0), vector3(0.5f, 0.5f, 0.5f)));
        this->Skin("huge", bbox3(vector3(0, 0, 0), vector3(100000, 0, 0)));
        this->animator = this->New<nCharacter3SkinAnimator>("ncharacter3skinanimator", "/scene/char/skinanimator");
        this->animator->SetAnim(this->TempPath("base.nax2").c_str());
        this->animator->BeginJoints(2);
        this->animator->SetJoint(0, -1, vector3(0, 0, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "root");
        this->animator->SetJoint(1, 0, vector3(0, 1, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "child");
        this->animator->SetVariationsFile(this->TempPath("three-groups.nax2").c_str());
        this->animator->BeginVariations(2);
        // Arguments are variation index, animation group and name. The index is what a set reports
        // as its current variation.
        this->animator->SetVariation(0, 0, "thin");
        this->animator->SetVariation(1, 1, "heavy");
    }

    void TearDown() override
    {
        // The character exists only in tests that called Character. It goes before the scene,
        // since it was set up with the animator that lives in there; releasing the scene covers
        // the nodes below it.
        if (this->character)
        {
            this->character->Release();
        }
        this->scene->Release();
        SceneTest::TearDown();
    }

    /// a skin of the character with a local box
    nTransformNode* Skin(const char* name, const bbox3& box)
    {
        nTransformNode* skin = this->New<nTransformNode>("ntransformnode", ("/scene/char/" + std::string(name)).c_str());
        skin->SetLocalBox(box);
        return skin;
    }

    /// a character of the animator for a set
    nCharacter2* Character()
    {
        // Repeated calls in a test return the same character, so several Init calls and later
        // checks look at one skeleton. The animator's resources are loaded before Setup because
        // GetAnimation is passed to it.
        if (!this->character)
        {
            this->node->LoadResources();
            this->animator->LoadResources();
            this->character = new nCharacter2;
            this->character->Setup(this->animator, this->animator->GetAnimation());
        }
        return this->character;
    }

    /// a skin list file in the temporary folder
    std::string SkinList(const char* name, const std::string& xml)
    {
        // A second call with the same name replaces the content, which lets a loop reuse one file.
        const std::string path = this->TempPath(name);
        WriteFile(path, xml);
        return path;
    }

    nTransformNode* scene = nullptr;
    nCharacter3Node* node = nullptr;
    nTransformNode* body = nullptr;
    nTransformNode* head = nullptr;
    nCharacter3SkinAnimator* animator = nullptr;
    nCharacter2* character = nullptr;
};

// Two elements at top level, text next to an element, and a second innermost element. The reader
// has to cope with the first two and take just the first innermost element, "c".
const char* const HeavyList = "<?xml version=\"1.0\"?>\n"
                              "<skins>\n"
                              "    <a>text<b><c/><ignored/></b></a>\n"
                              "</skins>\n"
                              "<variation><heavy/></variation>\n";

TEST_F(Character3Test, NodeCollectsItsTransformChildrenAsSkinsAndBoundsThem)
{
    // Has to exist before LoadResources, which prints the warning while it gathers the boxes.
    PrintCapture capture;
    EXPECT_TRUE(this->node->LoadResources());
    ASSERT_EQ(this->node->GetNumSkins(), 3);
    EXPECT_EQ(this->node->GetSkinAt(0).name, nString("body"));
    EXPECT_EQ(this->node->GetSkinAt(0).category, nString("cloth"));
    EXPECT_EQ(this->node->GetSkinAt(1).category, nString(""));
    EXPECT_EQ(this->node->GetSkinIndex("head"), 1);
    EXPECT_EQ(this->node->GetSkinIndex("skinanimator"), -1) << "the animator is no transform node";
    EXPECT_EQ(this->node->GetSkinAnimator(), this->animator);

    // the zero box grown by the moved body and the head; the huge skin only warns
    EXPECT_TRUE(capture.Contains("WARNING: nCharacter3Node invalid skin bounding box in skin huge, character char!"))
        << capture.Text();
    // The body spans x from 1 to 3 after its move by 2, and the head spans y from 2.5 to 3.5.
    // Joined with the point at the origin this gives (-0.5, -1, -1) to (3, 3.5, 1). The 100000 of
    // the huge skin does not enter.
    ExpectVectorNear(this->node->GetLocalBox().vmin, vector3(-0.5f, -1, -1), "node min");
    ExpectVectorNear(this->node->GetLocalBox().vmax, vector3(3, 3.5f, 1), "node max");
    // Loading also grows the parent's box, which was -0.5 to 0.5 before, so the parent encloses
    // the whole character.
    ExpectVectorNear(this->scene->GetLocalBox().vmin, vector3(-0.5f, -1, -1), "parent min");
    ExpectVectorNear(this->scene->GetLocalBox().vmax, vector3(3, 3.5f, 1), "parent max");

    this->node->UnloadResources();
    EXPECT_EQ(this->node->GetNumSkins(), 0);
    EXPECT_EQ(this->node->GetSkinIndex("body"), -1);
}

TEST_F(Character3Test, NodeWithoutSkinsHasTheZeroBoxAndNeedsItsAnimator)
{
    nCharacter3Node* bare = this->New<nCharacter3Node>("ncharacter3node", "/bare");
    // The death runs in a child process, so the node here is untouched and can be completed with
    // an animator and loaded below.
    EXPECT_DEATH(bare->LoadResources(), "this->refSkinAnimator.isvalid\\(\\) && ");
    this->New<nCharacter3SkinAnimator>("ncharacter3skinanimator", "/bare/skinanimator");
    // A box away from the origin shows that loading replaces the old box: had it been extended,
    // the maximum would stay at 6.
    bare->SetLocalBox(bbox3(vector3(5, 5, 5), vector3(1, 1, 1)));
    EXPECT_TRUE(bare->LoadResources());
    EXPECT_EQ(bare->GetNumSkins(), 0);
    ExpectVectorNear(bare->GetLocalBox().vmin, vector3(0, 0, 0), "min");
    ExpectVectorNear(bare->GetLocalBox().vmax, vector3(0, 0, 0), "max");
    bare->Release();
}

TEST_F(Character3Test, PreloadingTheNodeLoadsTheAnimatorButNoSkin)
{
    this->node->PreloadResources();
    EXPECT_TRUE(this->node->AreResourcesValid());
    EXPECT_TRUE(this->animator->AreResourcesValid());
    EXPECT_FALSE(this->body->AreResourcesValid());
    this->node->PreloadSkin("body");
    // An unknown name is passed over without ending the program, unlike in
    // nCharacter3Set::SetSkinVisible.
    this->node->PreloadSkin("nothing");
    EXPECT_TRUE(this->body->AreResourcesValid());
    // Preloading a skin reaches the nodes below it too, while the other skins stay unloaded.
    EXPECT_TRUE(static_cast<nSceneNode*>(this->body->Find("model"))->AreResourcesValid());
    EXPECT_FALSE(this->head->AreResourcesValid());
}

TEST_F(Character3Test, SkinListGivesTheInnermostNamesAndTheVariation)
{
    Util::Array<nString> names;
    nString variation;
    ASSERT_TRUE(nCharacter3Node::ReadSkinList(this->SkinList("heavy.xml", HeavyList).c_str(), names, variation));
    ASSERT_EQ(names.Size(), 1);
    EXPECT_EQ(names[0], nString("c"));
    EXPECT_EQ(variation, nString("heavy"));

    nString all;
    // The string form keeps the names of all three levels, with a space after each one, the last
    // included.
    ASSERT_TRUE(nCharacter3Node::ReadSkinListAsString(this->TempPath("heavy.xml").c_str(), all, variation));
    EXPECT_EQ(all, nString("a b c "));

    // an entry without its second level, and a list without "skins"
    const char* const broken[] = { "<skins><a><b><c/></b></a><d/></skins>", "<other/>" };
    for (const char* xml : broken)
    {
        names.Clear();
        EXPECT_FALSE(nCharacter3Node::ReadSkinList(this->SkinList("broken.xml", xml).c_str(), names, variation)) << xml;
        EXPECT_FALSE(nCharacter3Node::ReadSkinListAsString(this->TempPath("broken.xml").c_str(), all, variation)) << xml;
    }

    PrintCapture capture;
    EXPECT_FALSE(nCharacter3Node::ReadSkinList(this->TempPath("missing.xml").c_str(), names, variation));
    EXPECT_TRUE(capture.Contains("*** RESOURCE ERROR: failed to load skin list '")) << capture.Text();
    // The variable held "heavy" after the good read above; after the failed reads no old name is
    // left in it.
    EXPECT_TRUE(variation.IsEmpty());
}

TEST_F(Character3Test, WrittenSkinListHasBothTopLevelElementsAndReadsBack)
{
    const std::string path = this->TempPath("written.xml");
    // Names are taken in threes, one for each level, so six names make two entries: a with b with
    // c, and d with e with f.
    ASSERT_TRUE(nCharacter3Node::WriteSkinList(path.c_str(), "a b c d e f", "heavy"));
    const std::string xml = ReadFile(path);
    EXPECT_NE(xml.find("</skins>\n<variation>\n    <heavy />\n</variation>"), std::string::npos) << xml;
    nString names;
    nString variation;
    ASSERT_TRUE(nCharacter3Node::ReadSkinListAsString(path.c_str(), names, variation));
    // The space at the end comes from reading, so the string differs from the one written by that
    // space.
    EXPECT_EQ(names, nString("a b c d e f "));
    EXPECT_EQ(variation, nString("heavy"));

    // Overwrites the same file. An empty variation leaves the element out altogether instead of
    // writing an empty one.
    ASSERT_TRUE(nCharacter3Node::WriteSkinList(path.c_str(), "a b c", ""));
    EXPECT_EQ(ReadFile(path).find("variation"), std::string::npos);
}

TEST_F(Character3Test, MalformedSkinListEndsTheProgramInTheReader)
{
    Util::Array<nString> names;
    nString variation;
    // The innermost element is closed by the wrong tag. A list that is well-formed but incomplete
    // makes the read return false; one that is not XML ends the process.
    const std::string path = this->SkinList("bad.xml", "<skins><a><b><c></b></a></skins>");
    EXPECT_DEATH(nCharacter3Node::ReadSkinList(path.c_str(), names, variation), "XmlReader::Open\\(\\): failed to open stream");
}

TEST_F(Character3Test, InitShowsTheListedSkinsOnceAndChoosesTheVariation)
{
    nCharacter3Set set;
    // Without a list file the set knows the node's three skins but shows and loads none of them.
    set.Init(this->node, this->Character());
    EXPECT_TRUE(set.IsValid());
    EXPECT_EQ(set.GetNumSkins(), 3);
    EXPECT_EQ(set.GetVisibleSkins().Size(), 0);
    EXPECT_FALSE(set.IsSkinLoaded(0));

    // The head is listed twice and before the body, to tell the two results apart: visible skins
    // come once and by index (0, 1), while the list indices keep the order and repeats of the file
    // (1, 0, 1).
    const std::string list = "<skins><x><y><head/></y></x><x><y><body/></y></x><x><y><head/></y></x></skins>"
                             "<variation><heavy/></variation>";
    // The name has to be set before Init, which is where the list is read.
    set.SetSkinListFileName(this->SkinList("list.xml", list).c_str());
    set.Init(this->node, this->Character());
    const Util::Array<int> visible = set.GetVisibleSkins();
    ASSERT_EQ(visible.Size(), 2);
    EXPECT_EQ(visible[0], 0);
    EXPECT_EQ(visible[1], 1);
    ASSERT_EQ(set.GetSkinListIndices().Size(), 3);
    EXPECT_EQ(set.GetSkinListIndices()[0], 1);
    EXPECT_EQ(set.GetSkinListIndices()[2], 1);
    EXPECT_TRUE(this->head->AreResourcesValid());
    EXPECT_EQ(set.GetCurrentVariationIndex(), 1);
    // Init has chosen the variation but not applied it; the flag stays up until ApplyVariation or
    // the animator does so.
    EXPECT_TRUE(set.IsVariationDirty());

    // hidden and shown again: the resources are not requested a second time
    this->head->UnloadResources();
    set.HideAllSkins();
    EXPECT_TRUE(set.IsSkinLoaded(1));
    set.SetSkinVisible("head", true);
    EXPECT_FALSE(this->head->AreResourcesValid());
    EXPECT_TRUE(set.IsSkinVisible(1));
}

TEST_F(Character3Test, UnknownSkinsAreFatal)
{
    nCharacter3Set set;
    set.Init(this->node, this->Character());
    EXPECT_DEATH(set.SetSkinVisible("tail", true), "nCharacter3Set::SetSkinVisible\\(\\): skin 'tail' not found!");
    set.SetSkinListFileName(this->SkinList("tail.xml", "<skins><x><y><tail/></y></x></skins>").c_str());
    // The same unknown skin in a list is fatal in Init, with a message that names both skin and
    // file.
    EXPECT_DEATH(set.Init(this->node, this->Character()),
                 "Invalid skin in skin list \\(skin doesn't exist\\): skin=tail, skinList=.*tail.xml!");
    set.SetSkinListFileName(this->SkinList("incomplete.xml", "<skins><x/></skins>").c_str());
    // An entry without its inner levels makes the list unreadable, which is not fatal: Init
    // carries on and no skin is shown.
    set.Init(this->node, this->Character());
    EXPECT_EQ(set.GetVisibleSkins().Size(), 0);
}

TEST_F(Character3Test, VariationScalesTheSkeletonUntilItIsCleared)
{
    nCharacter3Set set;
    set.Init(this->node, this->Character());
    set.SetVariation("heavy");
    // Writes the joint scales into the skeleton, evaluates it and lowers the dirty flag.
    set.ApplyVariation();
    EXPECT_FALSE(set.IsVariationDirty());
    // A reference into the character's skeleton, so the checks further down see the scales as they
    // change.
    const nCharJoint& child = this->Character()->GetSkeleton().GetJointAt(1);
    // heavy is built from group 1: joint 1 scales by (1 + 1 + 1, 2 + 1 + 1, 3 + 1 + 1)
    ExpectVectorNear(child.GetVariationScale(), vector3(3, 4, 5), "heavy");
    EXPECT_FALSE(child.IsMatrixDirty()) << "evaluated at once";

    PrintCapture capture;
    set.SetVariation("giant");
    EXPECT_TRUE(capture.Contains("*** RESOURCE ERROR: missing variation 'giant' on character 'char'!")) << capture.Text();
    // An unknown name does not keep the previous choice: the index falls to -1 and the joint list
    // is empty.
    EXPECT_EQ(set.GetCurrentVariationIndex(), -1);
    EXPECT_EQ(set.GetCurrentVariation().joints.Size(), 0);
    // The empty name also marks the variation dirty, so that the next ApplyVariation brings the
    // joint scales back to 1.
    set.SetVariation("");
    EXPECT_TRUE(set.IsVariationDirty());
    set.ApplyVariation();
    ExpectVectorNear(child.GetVariationScale(), vector3(1, 1, 1), "none");
}

TEST_F(Character3Test, ClearKeepsTheFileNameAndInitResizesForAnotherNode)
{
    nCharacter3Set set;
    set.SetSkinListFileName(this->SkinList("list.xml", "<skins><x><y><body/></y></x></skins>").c_str());
    set.Init(this->node, this->Character());
    set.SetVariation("thin");
    set.Clear();
    EXPECT_EQ(set.GetNumSkins(), 0);
    EXPECT_EQ(set.GetCharacter(), nullptr);
    EXPECT_EQ(set.GetCurrentVariationIndex(), -1);
    EXPECT_TRUE(set.IsValid());
    EXPECT_TRUE(set.IsVariationDirty());
    // Clear drops skins, character and variation, but the indices read from the list stay, as does
    // the file name that the next Init reads from.
    EXPECT_EQ(set.GetSkinListIndices().Size(), 1);

    nCharacter3Node* other = this->New<nCharacter3Node>("ncharacter3node", "/other");
    this->New<nTransformNode>("ntransformnode", "/other/body");
    this->New<nCharacter3SkinAnimator>("ncharacter3skinanimator", "/other/skinanimator");
    // Loading collects the skins of the new node, so it has to come before Init, which sizes the
    // set by them: one skin here instead of three.
    other->LoadResources();
    set.Init(other, this->Character());
    EXPECT_EQ(set.GetNumSkins(), 1);
    EXPECT_TRUE(set.IsSkinVisible(0));
    // The set lets go of the other node's data before that node is released.
    set.Clear();
    other->Release();
}

TEST_F(Character3Test, AssignmentCopiesAllButTheCharacterAndMarksTheVariation)
{
    nCharacter3Set set;
    set.SetSkinListFileName(this->SkinList("list.xml", "<skins><x><y><body/></y></x></skins>").c_str());
    set.Init(this->node, this->Character());
    // Lowered on the source so that the raised flag on the copy can only come from the assignment.
    set.SetVariationDirty(false);
    nTexture2* tex = static_cast<nTexture2*>(this->kernel->New("ntexture2", "/tex"));
    set.AddSkinCategoryTexture("cloth", nShaderState::DiffMap0, tex);
    ASSERT_NE(set.GetSkinCategoryTextures("cloth"), nullptr);
    EXPECT_EQ(set.GetSkinCategoryTextures("hair"), nullptr);
    // Taken after the texture was added, so it already contains the reference held by the set. The
    // copy raises it to refs + 1, and clearing both sets leaves refs - 1, which includes the
    // test's own reference released at the end.
    const int refs = tex->GetRefCount();

    nCharacter3Set copy;
    copy = set;
    EXPECT_EQ(copy.GetCharacter(), nullptr);
    EXPECT_TRUE(copy.IsVariationDirty());
    EXPECT_TRUE(copy.IsSkinVisible(0));
    EXPECT_EQ(copy.GetSkinListFileName(), set.GetSkinListFileName());
    EXPECT_EQ(tex->GetRefCount(), refs + 1) << "each list holds its own reference";
    copy.Clear();
    set.Clear();
    EXPECT_EQ(tex->GetRefCount(), refs - 1);
    tex->Release();
}
TEST_F(Character3Test, AnimatorAppliesAChosenVariationOnceAndIgnoresTheEnabledFlag)
{
    auto* shape = this->New<nSkinShapeNode>("nskinshapenode", "/scene/char/body/mesh");
    nRenderContext context;
    context.SetRootNode(this->scene);
    // Fills the context's variables with a set and a character for this context. The test works on
    // those, so the fixture's own character is not created.
    this->scene->RenderContextCreated(&context);
    const nVariable::Handle charSet = nVariableServer::Instance()->GetVariableHandleByName("charSetPointer");
    const nVariable::Handle charPointer = nVariableServer::Instance()->GetVariableHandleByName("charPointer");
    auto* set = static_cast<nCharacter3Set*>(context.GetVariable(charSet)->GetObj());
    auto* character = static_cast<nCharacter2*>(context.GetVariable(charPointer)->GetObj());
    ASSERT_NE(set, nullptr);
    // The node must have collected its skins before Init asks for them.
    this->node->LoadResources();
    set->Init(this->node, character);
    set->SetVariation("heavy");
    this->animator->SetAnimEnabled(false);

    // A frame id not yet evaluated is needed, or the character would skip the unforced evaluation.
    context.SetFrameId(1);
    this->animator->Animate(shape, &context);
    EXPECT_FALSE(set->IsVariationDirty());
    nCharJoint& child = character->GetSkeleton().GetJointAt(1);
    ExpectVectorNear(child.GetVariationScale(), vector3(3, 4, 5), "applied");
    EXPECT_EQ(character->GetLastEvaluationFrameId(), 1) << "evaluated although animation is disabled on the animator";

    // applied once: a scale written since stays until another variation is chosen
    child.SetVariationScale(vector3(7, 7, 7));
    context.SetFrameId(2);
    this->animator->Animate(shape, &context);
    ExpectVectorNear(child.GetVariationScale(), vector3(7, 7, 7), "not applied again");
    // Compares addresses: the shape points at the character's own skeleton and does not hold a
    // copy.
    EXPECT_EQ(shape->GetCharSkeleton(), &character->GetSkeleton());
    this->scene->RenderContextDestroyed(&context);
    // The context no longer hands out the set, so the local pointers are not used beyond this
    // point.
    EXPECT_EQ(context.GetVariable(charSet)->GetObj(), nullptr);
}
} // namespace
