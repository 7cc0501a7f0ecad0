//------------------------------------------------------------------------------
//  tests/engine/scene/ntransformanimatortest.cc
//
//  The transform animator (translation, Euler and scale keys on a transform
//  node) and the uv animator (per-layer keys on a shader node's uv
//  transforms): what they write, degrees on commands, a missing channel,
//  bad layers, and saving through object files.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "scene/nabstractshadernode.h"
#include "scene/nrendercontext.h"
#include "scene/ntransformanimator.h"
#include "scene/nuvanimator.h"
#include "support/printcapture.h"
#include "variable/nvariableserver.h"

#include <cmath>

namespace
{
// Feeds keys to the two key animators, runs them on a node and reads back what the node then
// holds. A test usually creates the node and the animator, adds keys, puts a time into the shared
// render context and calls Animate; one test lets Attach run the animator instead. The context
// starts without a time variable, so SetTime must come before Animate wherever interpolated values
// are expected, and the warning tests leave it out. The saving tests add keys through script
// commands, write the animator to an object file, load it and compare the decoded text.
class TransformAnimatorTest : public SceneTest
{
protected:
    /// put "time" into the render context
    void SetTime(float t)
    {
        // The variable is stored under the handle of the name "time", the channel the animators
        // use unless SetChannel names another.
        this->context.AddVariable(nVariable(nVariableServer::Instance()->GetVariableHandleByName("time"), t));
    }

    nRenderContext context;
};

/// the formats of the transform animator's key commands
const char* const TransformFormats = "\"ADPK\": \"ffff\", \"ADEK\": \"ffff\", \"ADSK\": \"ffff\"";
/// the formats of the uv animator's key commands
const char* const UvFormats = "\"ADPK\": \"ifff\", \"ADEK\": \"ifff\", \"ADSK\": \"ifff\"";
} // namespace

TEST_F(TransformAnimatorTest, OnlyArraysWithKeysChangeTheirPartAndEulerKeysSelectEulerMode)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    // A quaternion holds half the angle, so this is a turn of 1 radian about z. It is no identity,
    // which lets the checks below notice if the animator overwrites it.
    const quaternion turned(0.0f, 0.0f, std::sin(0.5f), std::cos(0.5f));
    node->SetQuat(turned);
    node->SetScale(vector3(3, 3, 3));
    nTransformAnimator* animator = this->New<nTransformAnimator>("ntransformanimator", "/anim");
    EXPECT_EQ(animator->GetAnimatorType(), nAnimator::Transform);
    animator->AddPosKey(0.0f, vector3(0, 0, 0));
    // At time 0.5 a quarter of the 2 second span has passed: x = 4 * 0.25 = 1 and z = -2 * 0.25 =
    // -0.5. These values are exact in binary, so the checks need no tolerance.
    animator->AddPosKey(2.0f, vector3(4, 0, -2));
    this->SetTime(0.5f);

    animator->Animate(node, &this->context);
    EXPECT_EQ(node->GetPosition().x, 1.0f);
    EXPECT_EQ(node->GetPosition().z, -0.5f);
    // With only position keys, the node must stay in quaternion mode and keep both its rotation
    // and its scale of 3.
    EXPECT_FALSE(node->GetNodeTransform().IsEuler());
    EXPECT_EQ(node->GetQuat().z, turned.z);
    EXPECT_EQ(node->GetScale().x, 3.0f);

    animator->AddEulerKey(0.0f, vector3(0, 0, 0));
    // Half way through the 1 second span, Euler y is 2 * 0.5 = 1, and the scale keys below give z
    // = 1 + (7 - 1) * 0.5 = 4.
    animator->AddEulerKey(1.0f, vector3(0, 2, 0));
    animator->AddScaleKey(0.0f, vector3(1, 1, 1));
    animator->AddScaleKey(1.0f, vector3(3, 5, 7));
    animator->Animate(node, &this->context);
    EXPECT_TRUE(node->GetNodeTransform().IsEuler());
    EXPECT_EQ(node->GetEuler().y, 1.0f);
    EXPECT_EQ(node->GetScale().z, 4.0f);
    // a quaternion set between frames is replaced by Euler mode again
    node->SetQuat(turned);
    animator->Animate(node, &this->context);
    EXPECT_TRUE(node->GetNodeTransform().IsEuler());
}

TEST_F(TransformAnimatorTest, MissingChannelWarnsEachRunAndShowsTimeZero)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    nTransformAnimator* animator = this->New<nTransformAnimator>("ntransformanimator", "/anim");
    animator->AddPosKey(0.0f, vector3(7, 0, 0));
    animator->AddPosKey(1.0f, vector3(9, 0, 0));
    // Capturing begins after the objects and keys exist, so the exact comparison below covers only
    // what the two Animate calls print.
    PrintCapture capture;
    animator->Animate(node, &this->context);
    // The second run must warn again: the warning is not limited to the first miss.
    animator->Animate(node, &this->context);
    const std::string warning = "Warning: nTransformAnimator::Animate() ChannelVariable 'time' not found!\n";
    EXPECT_EQ(capture.Text(), warning + warning);
    // Without the channel the animator still writes the node, using time 0, where the first key
    // gives x = 7.
    EXPECT_EQ(node->GetPosition().x, 7.0f);
}

TEST_F(TransformAnimatorTest, TransformNodeRunsItsAnimatorBeforeItsMatrix)
{
    nTransformNode* node = this->New<nTransformNode>("ntransformnode", "/node");
    nTransformAnimator* animator = this->New<nTransformAnimator>("ntransformanimator", "/node/move");
    animator->AddPosKey(0.0f, vector3(0, 0, 0));
    animator->AddPosKey(1.0f, vector3(0, 10, 0));
    // The animator sits below the node in the name tree and is added by its bare name.
    node->AddAnimator("move");
    this->SetTime(0.25f);
    // Animate is not called here. The group can only hold y = 10 * 0.25 = 2.5 if Attach runs the
    // animator before it computes the matrix.
    node->Attach(this->sceneServer, &this->context);
    // This has to be an ASSERT, because the next line reads group 0.
    ASSERT_EQ(this->sceneServer->GetNumGroups(), 1);
    EXPECT_EQ(this->sceneServer->GetGroupAt(0).modelTransform.GetPosition().y, 2.5f);
}

TEST_F(TransformAnimatorTest, TransformKeyCommandsUseDegreesAndSaveInGroups)
{
    nTransformAnimator* animator = this->New<nTransformAnimator>("ntransformanimator", "/anim");
    // The first argument is the time and stays as it is; only the three angles are converted, here
    // 90 degrees to 1.5707964 radians. GetEulerKeyAt returns the stored radians, while the
    // geteulerkeyat command converts back to degrees.
    this->Run(animator, "addeulerkey", { 0.0f, 90.0f, 0.0f, 0.0f });
    float time;
    vector3 key;
    animator->GetEulerKeyAt(0, time, key);
    EXPECT_EQ(key.x, 1.5707964f);
    EXPECT_EQ(this->Run(animator, "geteulerkeyat", { 0 }), "0 90 0 0");
    this->Run(animator, "addscalekey", { 0.0f, 1.0f, 1.0f, 1.0f });
    // The position key is added after a scale key and between two Euler keys, so that the saved
    // order below can be told apart from the order of the calls.
    this->Run(animator, "addposkey", { 1.5f, 1.0f, 2.0f, 3.0f });
    this->Run(animator, "addeulerkey", { 1.0f, 0.0f, -45.0f, 0.0f });
    EXPECT_EQ(this->Run(animator, "getnumposkeys"), "1");
    EXPECT_EQ(this->Run(animator, "getnumeulerkeys"), "2");
    EXPECT_EQ(this->Run(animator, "getnumscalekeys"), "1");
    EXPECT_EQ(this->Run(animator, "getposkeyat", { 0 }), "1.5 1 2 3");
    // Keys are written by kind: positions, then Euler angles in degrees, then scales. Within a
    // kind they keep their time order, and each line starts with the key's time.
    const char* saved = "SCHN time\nSLPT loop\nADPK 1.5 1 2 3\nADEK 0 90 0 0\nADEK 1 0 -45 0\nADSK 0 1 1 1\n";
    EXPECT_EQ(this->SaveAndDecodeWith(animator, "anim.hx2", TransformFormats), saved);
    animator->Release();
    nRoot* loaded = this->kernel->Load(this->TempPath("anim.hx2").c_str());
    ASSERT_NE(loaded, nullptr);
    // Saving the loaded animator must give the same text, which shows that the degrees written to
    // the file are turned back into radians on loading.
    EXPECT_EQ(this->SaveAndDecodeWith(loaded, "again.hx2", TransformFormats), saved);
}

TEST_F(TransformAnimatorTest, UvAnimatorChangesOnlyLayersWithKeys)
{
    nAbstractShaderNode* node = this->New<nAbstractShaderNode>("nabstractshadernode", "/node");
    // Layer 0 gets a value but no keys, so it must still read 0.5 0.5 after the run.
    node->SetUvPos(0, vector2(0.5f, 0.5f));
    nUvAnimator* animator = this->New<nUvAnimator>("nuvanimator", "/anim");
    EXPECT_EQ(animator->GetAnimatorType(), nAnimator::Shader);
    // Layer 2 has two keys of each kind. Half way between them the position is (0.5, 1), the Euler
    // pair (0, 2) and the scale (2, 1).
    animator->AddPosKey(2, 0.0f, vector2(0, 0));
    animator->AddPosKey(2, 1.0f, vector2(1, 2));
    animator->AddEulerKey(2, 0.0f, vector2(0, 0));
    animator->AddEulerKey(2, 1.0f, vector2(0, 4));
    animator->AddScaleKey(2, 0.0f, vector2(1, 1));
    animator->AddScaleKey(2, 1.0f, vector2(3, 1));
    // Layer 1 gets a single scale key. The last check still reads 1 1 and not 5 5, so a lone key
    // does not reach the node.
    animator->AddScaleKey(1, 0.0f, vector2(5, 5));
    this->SetTime(0.5f);
    animator->Animate(node, &this->context);
    EXPECT_EQ(this->Run(node, "getuvpos", { 2 }), "0.5 1");
    // The 2 is half of the 4 passed to AddEulerKey; this node command prints it without conversion
    // to degrees.
    EXPECT_EQ(this->Run(node, "getuveuler", { 2 }), "0 2");
    EXPECT_EQ(this->Run(node, "getuvscale", { 2 }), "2 1");
    EXPECT_EQ(this->Run(node, "getuvpos", { 0 }), "0.5 0.5");
    EXPECT_EQ(this->Run(node, "getuvscale", { 1 }), "1 1");
}

TEST_F(TransformAnimatorTest, UvAnimatorWarnsOnMissingChannelAndBadLayers)
{
    nAbstractShaderNode* node = this->New<nAbstractShaderNode>("nabstractshadernode", "/node");
    nUvAnimator* animator = this->New<nUvAnimator>("nuvanimator", "/anim");
    // The context holds no variable "wind", so the warning must name the chosen channel, and the
    // sample falls back to time 0, where the first key is (2, 2).
    animator->SetChannel("wind");
    animator->AddPosKey(0, 0.0f, vector2(2, 2));
    animator->AddPosKey(0, 1.0f, vector2(4, 4));
    PrintCapture capture;
    animator->Animate(node, &this->context);
    EXPECT_EQ(capture.Text(), "Warning: nUvAnimator::Animate() ChannelVariable 'wind' not found!\n");
    EXPECT_EQ(this->Run(node, "getuvpos", { 0 }), "2 2");

    capture.Clear();
    // Layers 0 to 3 are usable, so 4 is the first one past the end. The -1 below is treated as
    // unsigned and shows up in the warning as 4294967295.
    this->Run(animator, "addposkey", { 4, 0.0f, 1.0f, 1.0f });
    this->Run(animator, "addscalekey", { -1, 0.0f, 1.0f, 1.0f });
    EXPECT_EQ(this->Run(animator, "getnumposkeys", { 4 }), "0");
    // Reading from a bad layer yields zeros for the time and both components, and the count above
    // is 0.
    EXPECT_EQ(this->Run(animator, "getscalekeyat", { 7, 0 }), "0 0 0");
    EXPECT_TRUE(capture.Contains("WARNING: nUvAnimator: texture layer 4 out of range in object 'anim'\n"));
    EXPECT_TRUE(capture.Contains("WARNING: nUvAnimator: texture layer 4294967295 out of range in object 'anim'\n"));
    // The rejected keys must not land in another layer: layer 0 still has its own two.
    EXPECT_EQ(this->Run(animator, "getnumposkeys", { 0 }), "2");
}

TEST_F(TransformAnimatorTest, UvKeysSaveLayerByLayerInDegreesAndLoadBack)
{
    nUvAnimator* animator = this->New<nUvAnimator>("nuvanimator", "/anim");
    // Layers are filled in the order 3, 1, 1, 0, and layer 1 gets its Euler key before its
    // position key.
    this->Run(animator, "addscalekey", { 3, 0.0f, 2.0f, 2.0f });
    this->Run(animator, "addeulerkey", { 1, 0.5f, 90.0f, 0.0f });
    this->Run(animator, "addposkey", { 1, 0.0f, 0.25f, 0.0f });
    this->Run(animator, "addposkey", { 0, 1.0f, 0.0f, 1.0f });
    EXPECT_EQ(this->Run(animator, "geteulerkeyat", { 1, 0 }), "0.5 90 0");
    EXPECT_EQ(this->Run(animator, "getnumeulerkeys", { 1 }), "1");
    // The output runs through layers 0, 1 and 3, with the position of layer 1 ahead of its Euler
    // key. Each line holds layer, time and two components; layer 2 has no keys and writes nothing.
    const char* saved = "SCHN time\nSLPT loop\nADPK 0 1 0 1\nADPK 1 0 0.25 0\nADEK 1 0.5 90 0\nADSK 3 0 2 2\n";
    EXPECT_EQ(this->SaveAndDecodeWith(animator, "uv.hx2", UvFormats), saved);
    animator->Release();
    nRoot* loaded = this->kernel->Load(this->TempPath("uv.hx2").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(this->SaveAndDecodeWith(loaded, "again.hx2", UvFormats), saved);
}
