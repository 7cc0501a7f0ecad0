//------------------------------------------------------------------------------
//  tests/engine/scene/nanimatortest.cc
//
//  The animator base: channel and loop type, their commands and saving.
//------------------------------------------------------------------------------
#include "scenetest.h"
#include "scene/nrendercontext.h"
#include "variable/nvariableserver.h"

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, NewAnimatorReadsTimeAndLoops)
{
    nAnimator* animator = this->New<nAnimator>("nanimator", "/anim");
    EXPECT_EQ(this->Run(animator, "getchannel"), "time");
    EXPECT_EQ(this->Run(animator, "getlooptype"), "loop");
    EXPECT_EQ(animator->GetAnimatorType(), nAnimator::InvalidType);
    this->Run(animator, "setchannel", { "wind" });
    EXPECT_EQ(this->Run(animator, "getchannel"), "wind");
    // The Find call can answer InvalidHandle for a name, so a valid handle shows that setchannel
    // itself made "wind" known to the variable server.
    EXPECT_NE(nVariableServer::Instance()->FindVariableHandleByName("wind"), nVariable::InvalidHandle);
}

TEST_F(AnimatorTest, OnlyLoopInLowerCaseLoops)
{
    nAnimator* animator = this->New<nAnimator>("nanimator", "/anim");
    struct LoopCase
    {
        const char* text;
        const char* read;
    };
    // "Loop" follows directly after "loop" on the same animator, so reading "clamp" shows that
    // unknown text sets clamping and does not just keep the former type.
    for (LoopCase c : { LoopCase{ "clamp", "clamp" }, LoopCase{ "loop", "loop" }, LoopCase{ "Loop", "clamp" },
                        LoopCase{ "", "clamp" }, LoopCase{ "pingpong", "clamp" } })
    {
        this->Run(animator, "setlooptype", { c.text });
        EXPECT_EQ(this->Run(animator, "getlooptype"), c.read) << "'" << c.text << "'";
    }
}

TEST_F(AnimatorTest, SavesChannelAndLoopTypeAfterTheNodeCommands)
{
    nAnimator* animator = this->New<nAnimator>("nanimator", "/anim");
    // Gives the scene node part something to save, so the order of the saved commands can be seen.
    animator->SetRenderPri(2);
    EXPECT_EQ(this->SaveAndDecode(animator, "anim.hx2"), "SRPR 2\nSCHN time\nSLPT loop\n");
    // These changes come after the save and never reach the file. The "time" read from the loaded
    // animator must therefore come from the file.
    this->Run(animator, "setchannel", { "wind" });
    this->Run(animator, "setlooptype", { "clamp" });
    animator->Release();
    nRoot* loaded = this->kernel->Load(this->TempPath("anim.hx2").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(this->Run(loaded, "getchannel"), "time");
    this->Run(loaded, "setchannel", { "wind" });
    this->Run(loaded, "setlooptype", { "clamp" });
    // Saves the loaded object under a second name, which shows that it also writes changed values
    // and kept its render priority.
    EXPECT_EQ(this->SaveAndDecode(loaded, "anim2.hx2"), "SRPR 2\nSCHN wind\nSLPT clamp\n");
}

TEST_F(AnimatorTest, ChannelTimeComesFromTheRenderContext)
{
    nTestAnimator* animator = this->New<nTestAnimator>("ntestanimator", "/anim");
    nSceneNode* node = this->New<nSceneNode>("nscenenode", "/node");
    nRenderContext context;
    float time = -1.0f;
    // The context holds no "time" variable yet, so there is nothing to read and the call reports
    // false.
    EXPECT_FALSE(animator->ReadTime(node, &context, time));
    nVariable::Handle handle = nVariableServer::Instance()->GetVariableHandleByName("time");
    // The variable is tied to the channel by its handle, which is the one that the name "time"
    // gives.
    context.AddVariable(nVariable(handle, 2.5f));
    EXPECT_TRUE(animator->ReadTime(node, &context, time));
    // An exact comparison is enough, as 2.5 has an exact float value and is passed on without
    // arithmetic.
    EXPECT_EQ(time, 2.5f);
}
