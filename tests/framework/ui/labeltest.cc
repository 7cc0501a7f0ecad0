//------------------------------------------------------------------------------
//  tests/framework/ui/labeltest.cc
//
//  The label on the recording device: the texture and colours it reads
//  from the first active shader node, what its setters change on which
//  nodes, the blink pulse and the missing-texture assertion.
//------------------------------------------------------------------------------
#include "guifixture.h"
#include "io/assignregistry.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/label.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Opens a label over two shape nodes with different looks and checks which node its getters read
// and which its setters write. OpenLabel creates the textures, saves the resource and loads it
// through a window, so a test calls it before anything else. Node then returns the loaded nodes by
// name, which lets a test compare what the label reports with what its nodes hold. The blink test
// also moves the fixture's clock and calls OnFrame itself, so the pulse is sampled at exact times.
class LabelTest : public GuiTest
{
protected:
    /// a window holding a label whose subtree is an inactive and an active shape node
    void OpenLabel(bool withTexture)
    {
        // resources stay cached by name across tests: every test uses its own names
        static int run = 0;
        // The counter restarts with the process, so files of the same names may remain from an
        // earlier run; this is why the copy below overwrites existing ones.
        run++;
        this->hiddenTexture = "textures:hidden" + std::to_string(run) + ".dds";
        this->shownTexture = "textures:shown" + std::to_string(run) + ".dds";
        const std::string resource = "labels" + std::to_string(run);
        // the engine's textures folder, which holds the white texture
        const std::filesystem::path textures =
            std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
        // Both textures are copies of the white one under unique names, so a test can tell by name
        // which node a texture came from. substr(9) drops "textures:", turning
        // "textures:shown1.dds" into "shown1.dds".
        for (const std::string& name : { this->hiddenTexture, this->shownTexture })
        {
            std::filesystem::copy_file(textures / "system/white.dds", textures / name.substr(9),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        nTransformNode* root = this->NewResource(resource.c_str());
        nTransformNode* node =
            this->GuiNode(root->Find("canvas"), "label", "Label", vector2(0.0f, 0.0f), vector2(0.5f, 0.5f));
        this->kernel->PushCwd(node);
        // The inactive node is created first, so a label that simply took its first shape node
        // would report the wrong texture and the colour of nines.
        nShapeNode* hidden = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "hidden"));
        nShapeNode* shown = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shown"));
        this->kernel->PopCwd();
        hidden->SetActive(false);
        hidden->SetTexture(nShaderState::DiffMap0, this->hiddenTexture.c_str());
        hidden->SetVector(nShaderState::MatDiffuse, vector4(9.0f, 9.0f, 9.0f, 9.0f));
        // Without this texture the inactive node still has one, so the death test also shows that
        // the label does not fall back to it.
        if (withTexture)
        {
            shown->SetTexture(nShaderState::DiffMap0, this->shownTexture.c_str());
        }
        shown->SetVector(nShaderState::MatDiffuse, vector4(0.2f, 0.4f, 0.6f, 0.8f));
        // Saving comes after all node changes, because the window is built from the saved
        // resource.
        this->Save(root);
        this->window = this->OpenWindow(resource.c_str());
        this->label = static_cast<UI::Label*>(this->window->GetCanvas()->FindChildElement("label"));
        ASSERT_NE(this->label, nullptr);
        ASSERT_TRUE(this->label->IsA(UI::Label::RTTI));
    }

    void TearDown() override
    {
        // The window stays null in the death test, whose parent process never runs OpenLabel.
        if (this->window.isvalid())
        {
            this->window->Close();
            this->window = nullptr;
        }
        GuiTest::TearDown();
    }

    /// a shader node of the label's subtree
    nShapeNode* Node(const char* name) const
    {
        // The name is looked up below the label's own graphics node, so this gives the nodes on
        // display and not those OpenLabel built for saving.
        return static_cast<nShapeNode*>(this->label->GetGfxNode()->Find(name));
    }

    static void ExpectVector(const vector4& v, float x, float y, float z, float w)
    {
        EXPECT_NEAR(v.x, x, 1e-6);
        EXPECT_NEAR(v.y, y, 1e-6);
        EXPECT_NEAR(v.z, z, 1e-6);
        EXPECT_NEAR(v.w, w, 1e-6);
    }

    Ptr<UI::Window> window;
    UI::Label* label = nullptr;
    std::string hiddenTexture;
    std::string shownTexture;
};
} // namespace

TEST_F(LabelTest, ReadsTheLookOfTheFirstActiveShaderNode)
{
    this->OpenLabel(true);
    EXPECT_EQ(this->label->GetTexture().Get(), this->shownTexture);
    ExpectVector(this->label->GetColor(), 0.2f, 0.4f, 0.6f, 0.8f);
    // a node without the parameter reads as zeros
    ExpectVector(this->label->GetEmissiveColor(), 0.0f, 0.0f, 0.0f, 0.0f);
}

TEST_F(LabelTest, TexturesGoToActiveNodesAndColoursToAll)
{
    this->OpenLabel(true);
    this->label->SetTexture(" ");
    // Both sides are C strings, so EXPECT_STREQ is needed to compare text rather than addresses. A
    // blank name selects the white texture.
    EXPECT_STREQ(this->label->GetTexture().Get(), "textures:system/white.dds");
    EXPECT_STREQ(this->Node("shown")->GetTexture(nShaderState::DiffMap0), "textures:system/white.dds");
    EXPECT_EQ(this->Node("hidden")->GetTexture(nShaderState::DiffMap0), this->hiddenTexture);
    this->label->SetColor(vector4(1.0f, 0.5f, 0.25f, 1.0f));
    // The inactive node takes the colour too, although the texture change above passed it by.
    ExpectVector(this->Node("hidden")->GetVector(nShaderState::MatDiffuse), 1.0f, 0.5f, 0.25f, 1.0f);
    ExpectVector(this->Node("shown")->GetVector(nShaderState::MatDiffuse), 1.0f, 0.5f, 0.25f, 1.0f);
    this->label->SetEmissiveColor(vector4(0.1f, 0.1f, 0.1f, 1.0f));
    ExpectVector(this->Node("hidden")->GetVector(nShaderState::MatEmissive), 0.1f, 0.1f, 0.1f, 1.0f);
}

TEST_F(LabelTest, BlinkPulsesEmissiveAndAlpha)
{
    this->OpenLabel(true);
    this->SetTime(10.0);
    this->label->SetBlinking(true);
    // Times are absolute: with blinking started at 10.0, the samples fall 0.15, 0.45 and 0.61
    // seconds in. The last two share alpha 0.5 while the grey drops from 0.5 to 0, so the two
    // values do not move together.
    const struct
    {
        double t;
        float grey;
        float alpha;
    } steps[] = { { 10.15, 0.5f, 1.0f }, { 10.45, 0.5f, 0.5f }, { 10.61, 0.0f, 0.5f } };
    for (const auto& step : steps)
    {
        // The clock must be set before OnFrame, which works out the pulse from the current time.
        this->SetTime(step.t);
        this->label->OnFrame();
        ExpectVector(this->Node("shown")->GetVector(nShaderState::MatEmissive), step.grey, step.grey, step.grey, 1.0f);
        EXPECT_NEAR(this->Node("shown")->GetVector(nShaderState::MatDiffuse).w, step.alpha, 1e-6) << step.t;
    }
    this->label->SetBlinking(false);
    // The red, green and blue values survive the blinking, but alpha ends at 1.0, not at the 0.8
    // the label was opened with.
    ExpectVector(this->label->GetColor(), 0.2f, 0.4f, 0.6f, 1.0f);
}

TEST_F(LabelTest, ALabelWithoutTextureIsAResourceError)
{
    // The threadsafe style runs the test binary again for the child process instead of carrying on
    // from a plain fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is a regular expression matched against the child's error output, so the
    // parentheses are escaped.
    EXPECT_DEATH(this->OpenLabel(false), "this->textureName.IsValid\\(\\)");
}
