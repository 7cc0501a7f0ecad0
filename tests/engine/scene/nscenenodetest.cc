//------------------------------------------------------------------------------
//  tests/engine/scene/nscenenodetest.cc
//
//  The scene node base: its commands, saving (decoded independently) and
//  loading back, the last-reference unload, resource preloading through the
//  tree and running animators.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "kernel/nclassmodule.h"
#include "scene/nrendercontext.h"
#include "scene/nscenenode.h"

namespace
{
/// a node that counts its resource calls
class nCountingNode : public nSceneNode
{
public:
    // Counts the call and then hands over to the base, so the node's resource state changes as it
    // would for a plain scene node.
    virtual bool LoadResources() override
    {
        loads++;
        return nSceneNode::LoadResources();
    }
    virtual void UnloadResources() override
    {
        unloads++;
        nSceneNode::UnloadResources();
    }

    // The counters are static, so they add up calls over all nodes of a tree, and they also
    // outlive a test. SetUp therefore puts them back to zero.
    static int loads;
    static int unloads;
};
int nCountingNode::loads = 0;
int nCountingNode::unloads = 0;
} // namespace

// Names nscenenode as the parent class, matching the C++ base class.
nImplementEngineClass(nCountingNode, "nscenenode");

static void
RegisterCountingNode()
{
    nRegisterEngineClass(nCountingNode, "ncountingnode");
}

namespace
{
class SceneNodeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        RegisterCountingNode();
        nCountingNode::loads = 0;
        nCountingNode::unloads = 0;
    }
};
} // namespace

// Saving writes only state that differs from the defaults, so a fresh node decodes to an empty
// string.
TEST_F(SceneNodeTest, NewNodeHasDefaultsAndSavesNothingOfItsOwn)
{
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/node");
    EXPECT_EQ(this->Run(node, "getlocalbox"), "0 0 0 0 0 0");
    EXPECT_EQ(node->GetRenderPri(), 0);
    EXPECT_EQ(node->GetUseCount(), 0);
    EXPECT_EQ(node->GetHints(), 0);
    EXPECT_EQ(node->GetNumAnimators(), 0);
    EXPECT_FALSE(node->AreResourcesValid());
    EXPECT_EQ(this->SaveAndDecode(node, "node.hx2"), "");
}

TEST_F(SceneNodeTest, CommandsSetAndReadBoxHintsPriorityAndAttributes)
{
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/node");
    struct CmdCase
    {
        const char* cmd;
        std::vector<TestArg> in;
        const char* out;
    };
    // The rows run from top to bottom on one node, so a row depends on the ones before it. A hint
    // query needs all its bits to be set: 0 asks for none and gives 1, while 5 fails when only 4
    // is set. Adding 1 makes the hints 5, and clearing 4 leaves 1.
    const CmdCase cases[] = {
        { "setlocalbox", { 1.0f, 2.0f, 3.0f, 1.0f, 1.0f, 1.0f }, "" },
        { "getlocalbox", {}, "1 2 3 1 1 1" },
        { "hashints", { 0 }, "1" },
        { "addhints", { 4 }, "" },
        { "hashints", { 5 }, "0" },
        { "hashints", { 4 }, "1" },
        { "addhints", { 1 }, "" },
        { "clearhints", { 4 }, "" },
        { "gethints", {}, "1" },
        { "setrenderpri", { -127 }, "" },
        { "getrenderpri", {}, "-127" },
        { "setintattr", { "weight", 3 }, "" },
        { "getintattr", { "weight" }, "3" },
        // setting it again changes its type in place
        { "setfloatattr", { "weight", 0.5f }, "" },
        { "getfloatattr", { "weight" }, "0.5" },
        { "setboolattr", { "flag", true }, "" },
        { "getboolattr", { "flag" }, "1" },
        { "setstringattr", { "label", "tower" }, "" },
        { "getstringattr", { "label" }, "tower" },
        { "setvector3attr", { "v3", 1.0f, 2.0f, 3.0f }, "" },
        { "getvector3attr", { "v3" }, "1 2 3" },
        { "setvector4attr", { "v4", 1.0f, 2.0f, 3.0f, 4.0f }, "" },
        { "getvector4attr", { "v4" }, "1 2 3 4" },
        { "addanimator", { "../anim" }, "" },
        { "getnumanimators", {}, "1" },
        { "getanimatorat", { 0 }, "../anim" },
        { "loadresources", {}, "1" },
    };
    for (const CmdCase& c : cases)
    {
        // Run gives the command's result as text, with an empty string for commands that return
        // nothing. The command name is added so that a failure shows which row it came from.
        EXPECT_EQ(this->Run(node, c.cmd, c.in), c.out) << c.cmd;
    }
    // The command takes a centre and half extents, not two corners. Centre 1 2 3 with extents 1 1
    // 1 gives corners (0, 1, 2) and (2, 3, 4).
    const bbox3& box = node->GetLocalBox();
    EXPECT_EQ(box.vmin.x, 0.0f);
    EXPECT_EQ(box.vmin.z, 2.0f);
    EXPECT_EQ(box.vmax.y, 3.0f);
    // Holds because the last row of the table loaded the resources.
    EXPECT_TRUE(node->AreResourcesValid());
}

// The commands are given in a mixed order on purpose, because the file must not depend on it. The
// attribute weight is set twice with different types and must be saved once, as the float it ended
// up as.
TEST_F(SceneNodeTest, SavesStateInOrderWithAttributesByNameAndLoadsBack)
{
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/node");
    this->Run(node, "setstringattr", { "zeta", "last" });
    this->Run(node, "setintattr", { "weight", 3 });
    this->Run(node, "setfloatattr", { "weight", 0.5f });
    this->Run(node, "setboolattr", { "alpha", true });
    this->Run(node, "setvector4attr", { "mid", 1.0f, 2.0f, 3.0f, 4.0f });
    this->Run(node, "setvector3attr", { "beta", -1.0f, 0.0f, 1.0f });
    this->Run(node, "setrenderpri", { 5 });
    this->Run(node, "addhints", { 3 });
    this->Run(node, "addanimator", { "../a" });
    this->Run(node, "addanimator", { "../b" });
    this->Run(node, "setlocalbox", { 1.0f, 2.0f, 3.0f, 1.0f, 1.0f, 1.0f });
    // The node's own state comes first in a fixed order, then the attributes sorted by name:
    // alpha, beta, mid, weight, zeta. The animators keep the order in which they were added.
    const char* expected = "SRPR 5\n"
                           "SLCB 1 2 3 1 1 1\n"
                           "ADDH 3\n"
                           "ADDA ../a\n"
                           "ADDA ../b\n"
                           "SBOA alpha 1\n"
                           "SV3A beta -1 0 1\n"
                           "SV4A mid 1 2 3 4\n"
                           "SFLA weight 0.5\n"
                           "SSTA zeta last\n";
    EXPECT_EQ(this->SaveAndDecode(node, "node.hx2"), expected);

    // The node is released before its file is loaded, so the values read below can only come from
    // the file.
    node->Release();
    nSceneNode* loaded = static_cast<nSceneNode*>(this->kernel->Load(this->TempPath("node.hx2").c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(this->Run(loaded, "getfloatattr", { "weight" }), "0.5");
    EXPECT_EQ(this->Run(loaded, "getlocalbox"), "1 2 3 1 1 1");
    EXPECT_EQ(loaded->GetNumAnimators(), 2);
    // Saving the loaded node must give the same text again, which also covers the state that is
    // not queried one by one above.
    EXPECT_EQ(this->SaveAndDecode(loaded, "again.hx2"), expected);
}

TEST_F(SceneNodeTest, BoxIsSavedWhenEitherCornerIsOffTheOrigin)
{
    struct BoxCase
    {
        vector3 vmin;
        vector3 vmax;
        const char* saved;
    };
    // The saved form is centre and half extents, so corners -1 and 0 become -0.5 and 0.5. The
    // first row has only vmin off the origin and the second only vmax. The comparison has a
    // tolerance: a component 2e-6 away is saved, while in the last row nothing is more than 1e-6
    // away and no box is written.
    const BoxCase cases[] = {
        { vector3(-1.0f, -1.0f, -1.0f), vector3(0.0f, 0.0f, 0.0f), "SLCB -0.5 -0.5 -0.5 0.5 0.5 0.5\n" },
        { vector3(0.0f, 0.0f, 0.0f), vector3(0.0f, 2e-6f, 0.0f), "SLCB 0 1e-06 0 0 1e-06 0\n" },
        { vector3(-1e-6f, 0.0f, -5e-7f), vector3(1e-6f, 5e-7f, 0.0f), "" },
    };
    for (const BoxCase& c : cases)
    {
        nSceneNode* node = this->New<nSceneNode>("nscenenode", "/box");
        bbox3 box;
        box.vmin = c.vmin;
        box.vmax = c.vmax;
        node->SetLocalBox(box);
        EXPECT_EQ(this->SaveAndDecode(node, "box.hx2"), c.saved);
        // Frees the path so that the next round can create its node under the same name.
        node->Release();
    }
}

// AddRef brings the count to 2. The first Release returns false and must leave the resources
// loaded, as another holder still uses them; the second returns true and unloads once. A virtual
// call from the nSceneNode destructor would not reach the counting override, so a count of 1 also
// shows that the unload comes before that point.
TEST_F(SceneNodeTest, ReleaseUnloadsOnlyAtTheLastReference)
{
    nSceneNode* node = this->New<nSceneNode>("ncountingnode", "/node");
    node->LoadResources();
    node->AddRef();
    EXPECT_FALSE(node->Release());
    EXPECT_EQ(nCountingNode::unloads, 0);
    EXPECT_TRUE(node->Release());
    EXPECT_EQ(nCountingNode::unloads, 1);
}

TEST_F(SceneNodeTest, PreloadLoadsWhatIsNotLoadedThroughTheTree)
{
    nSceneNode* top = this->New<nSceneNode>("ncountingnode", "/top");
    nSceneNode* loadedChild = this->New<nSceneNode>("ncountingnode", "/top/a");
    this->New<nSceneNode>("ncountingnode", "/top/a/b");
    this->New<nSceneNode>("ncountingnode", "/top/c");
    // Loading the child by hand makes the count 1. The preload then adds top, b and c for a total
    // of 4: it skips the loaded child itself but still goes on to the node below it.
    loadedChild->LoadResources();
    top->PreloadResources();
    EXPECT_EQ(nCountingNode::loads, 4);
    // Everything is loaded now, so a second pass must not load anything again.
    top->PreloadResources();
    EXPECT_EQ(nCountingNode::loads, 4);
}

// Animator paths are resolved from the node that holds them, so "../move" on /obj/node is
// /obj/move, and "color" is the node's own child. Each log entry is the animator's name, a colon
// and the node it ran on.
TEST_F(SceneNodeTest, InvokeAnimatorsRunsTheAnimatorsOfTheTypeRelativeToTheNode)
{
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/obj/node");
    nTestAnimator* t = this->New<nTestAnimator>("ntestanimator", "/obj/move");
    t->type = nAnimator::Transform;
    this->New<nTestAnimator>("ntestanimator", "/obj/node/color")->type = nAnimator::Shader;
    this->New<nTestAnimator>("ntestanimator", "/obj/never");
    node->AddAnimator("../move");
    node->AddAnimator("color");
    node->AddAnimator("../never");
    nRenderContext context;
    // Remembered because resolving relative paths must not leave the kernel in another directory.
    nRoot* cwd = this->kernel->GetCwd();

    node->InvokeAnimators(nAnimator::Transform, &context);
    node->InvokeAnimators(nAnimator::Shader, &context);
    // Asking for the invalid type runs nothing, so the log below ends after the two real calls.
    node->InvokeAnimators(nAnimator::InvalidType, &context);
    EXPECT_EQ(nTestAnimator::log, "move:node color:node ");
    EXPECT_EQ(this->kernel->GetCwd(), cwd);

    // without animators the render context is not looked at
    nSceneNode* plain = this->New<nSceneNode>("nscenenode", "/plain");
    plain->InvokeAnimators(nAnimator::Transform, nullptr);
}

// The walk goes depth first. The plain top node opens no group, so the three transform nodes fill
// groups 0 to 2: a, then b with parent index 0, then c. As c has no group above it, its parent
// index is -1.
TEST_F(SceneNodeTest, AttachWalksTheChildrenInTreeOrder)
{
    nSceneNode* top = this->New<nSceneNode>("nscenenode", "/top");
    nSceneNode* child = this->New<nSceneNode>("ntransformnode", "/top/a");
    this->New<nSceneNode>("ntransformnode", "/top/a/b");
    this->New<nSceneNode>("ntransformnode", "/top/c");
    nRenderContext context;
    top->Attach(this->sceneServer, &context);
    ASSERT_EQ(this->sceneServer->GetNumGroups(), 3);
    EXPECT_EQ(this->sceneServer->GetGroupAt(0).sceneNode, child);
    EXPECT_EQ(this->sceneServer->GetGroupAt(1).parentIndex, 0);
    EXPECT_EQ(this->sceneServer->GetGroupAt(2).parentIndex, -1);
}

using SceneNodeDeathTest = SceneNodeTest;

TEST_F(SceneNodeDeathTest, MisuseIsFatal)
{
    // EXPECT_DEATH runs its statement in a child process, so a fatal call leaves this node as it
    // was for the checks that follow. The expected message is a regular expression, which is why
    // the brackets of the first one are escaped.
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/node");
    // The priority may run from -127 to 127, both included, so 128 is the first value too high.
    EXPECT_DEATH(node->SetRenderPri(128), "\\(pri >= -127\\) && \\(pri <= 127\\)");
    // A new node has a use count of 0, which may not go below zero.
    EXPECT_DEATH(node->DecUseCount(), "this->useCount > 0");
    EXPECT_DEATH(node->AddAnimator(nullptr), "relPath");
    EXPECT_DEATH(node->Attach(nullptr, nullptr), "sceneServer");
    EXPECT_DEATH(node->RenderContextCreated(nullptr), "renderContext");
    EXPECT_DEATH(node->GetIntAttr("missing"), "InvalidIndex != keyValuePairIndex");
    // An attribute is read by the type it was last set with; asking for an int where a string is
    // stored is fatal, not converted.
    node->SetStringAttr("text", "x");
    EXPECT_DEATH(node->GetIntAttr("text"), "Int == this->type");
    // Adding a path with no target is accepted, since the path is looked up only when animators
    // are invoked. The null context is reported first, before that lookup; with a valid context
    // the missing target becomes the error.
    node->AddAnimator("../nothing");
    EXPECT_DEATH(node->InvokeAnimators(nAnimator::Transform, nullptr), "renderContext");
    nRenderContext context;
    EXPECT_DEATH(node->InvokeAnimators(nAnimator::Transform, &context), "nAutoRef: no target object '../nothing'!");
}

TEST_F(SceneNodeTest, TreeBuiltByCommandsSavesAndReloads)
{
    nRoot* scene = this->New<nRoot>("ntransformnode", "/scene");
    nRoot* mat = this->New<nRoot>("nmaterialnode", "/scene/mat");
    nRoot* anim = this->New<nRoot>("ntestanimator", "/scene/mat/pulse");
    this->Run(scene, "setposition", { 0.0f, 1.0f, 0.0f });
    this->Run(mat, "setshader", { "flat" });
    this->Run(mat, "setfloat", { "MatSpecularPower", 4.0f });
    this->Run(mat, "addanimator", { "pulse" });
    this->Run(mat, "setintattr", { "lod", 2 });
    this->Run(anim, "setlooptype", { "clamp" });
    // A child is written as a "new" line that also selects it, its own state, and a "sel .." that
    // returns to its parent. The two closing lines thus lead from pulse to mat and from mat to the
    // scene. The "ADDA pulse" line comes before pulse exists, which works because animator paths
    // are resolved late.
    const char* expected = "SPOS 0 1 0\n"
                           "new nmaterialnode mat\n"
                           "ADDA pulse\n"
                           "SINA lod 2\n"
                           "SFLT MatSpecularPower 4\n"
                           "SSHD flat\n"
                           "new ntestanimator pulse\n"
                           "SCHN time\n"
                           "SLPT clamp\n"
                           "sel ..\n"
                           "sel ..\n";
    EXPECT_EQ(this->SaveAndDecode(scene, "scene.hx2"), expected);

    scene->Release();
    // Releasing the scene takes its children along. The empty path proves that the lookups after
    // loading find newly built nodes.
    ASSERT_EQ(this->kernel->Lookup("/scene"), nullptr);
    nRoot* loaded = this->kernel->Load(this->TempPath("scene.hx2").c_str());
    ASSERT_NE(loaded, nullptr);
    nRoot* loadedMat = this->kernel->Lookup("/scene/mat");
    ASSERT_NE(loadedMat, nullptr);
    EXPECT_EQ(this->Run(loadedMat, "getshader"), "flat");
    EXPECT_EQ(this->Run(this->kernel->Lookup("/scene/mat/pulse"), "getlooptype"), "clamp");
    EXPECT_EQ(this->SaveAndDecode(loaded, "again.hx2"), expected);
}
