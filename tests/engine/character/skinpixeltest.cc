//------------------------------------------------------------------------------
//  tests/engine/character/skinpixeltest.cc
//
//  A bar of two joints skinned on the OpenGL device: the Python writer's
//  "bend" clip turns the upper joint by 90 degrees, and the vertex shader
//  moves the upper half of the bar with the joint palette the skin
//  renderer hands it through a uniform block of 72 matrices (more than the
//  plain uniform space GLSL 3.30 guarantees). The bar is drawn in clip
//  space on a 16 x 16 target.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "character/ncharacter2.h"
#include "character/ncharskinrenderer.h"
#include "character/nskinanimator.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nmeshgroup.h"
#include "gfx2/nshader2.h"
#include "support/glgfx.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace
{
class SkinPixelTest : public testing::Test
{
protected:
    static constexpr int Size = 16;

    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("skinpixel"));
        int status = -1;
        TestSupport::RunCommand("python3 " NAX2_WRITER " '" + this->folder.Path().string() + "' bend", &status);
        ASSERT_EQ(status, 0);
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        ASSERT_TRUE(this->gl.Open(Size, Size)) << "cannot get an OpenGL context (EGL surfaceless, Mesa llvmpipe): "
                                              << this->gl.LastError();
        this->kernel.New("nanimationserver", "/sys/servers/anim");
        this->animator = static_cast<nSkinAnimator*>(this->kernel.New("nskinanimator", "/skin"));
        this->animator->SetAnim((this->folder.Path() / "bend.nax2").string().c_str());
        this->animator->BeginJoints(2);
        this->animator->SetJoint(0, -1, vector3(0, -0.5f, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "lower");
        this->animator->SetJoint(1, 0, vector3(0, 0.5f, 0), quaternion(0, 0, 0, 1), vector3(1, 1, 1), "upper");
        ASSERT_TRUE(this->animator->LoadResources());
        this->character = new nCharacter2;
        this->character->Setup(this->animator, this->animator->GetAnimation());
        this->shader = this->gl.Get()->NewShader("skinned");
        this->shader->SetFilename("shaders:skinned.fx");
        ASSERT_TRUE(this->shader->Load());
        this->shader->SetMatrix(nShaderState::ModelViewProjection, matrix44());
        this->mesh = this->BarMesh();
    }

    void TearDown() override
    {
        if (this->character)
        {
            this->character->Release();
        }
        if (this->mesh)
        {
            this->mesh->Release();
        }
        if (this->shader)
        {
            this->shader->Release();
        }
        if (this->animator)
        {
            this->animator->Release();
        }
    }

    /// a bar 0.3 wide from y = -0.5 to 0.5 at z 0.5: the lower half follows palette entry 0, the upper half entry 1
    nMesh2* BarMesh()
    {
        nMesh2* bar = this->gl.Get()->NewMesh("bar");
        bar->SetVertexComponents(nMesh2::Coord | nMesh2::Weights | nMesh2::JIndices);
        bar->SetNumVertices(8);
        bar->SetNumIndices(12);
        EXPECT_TRUE(bar->Load());
        bar->SetNumGroups(1);
        bar->GetGroup(0).numVertices = 8;
        bar->GetGroup(0).numIndices = 12;
        float* v = bar->LockVertices(0);
        const float ys[4] = { -0.5f, 0.0f, 0.0f, 0.5f };
        for (int i = 0; i < 8; i++)
        {
            const float joint = (i < 4) ? 0.0f : 1.0f;
            const float vertex[11] = { (i % 2) ? 0.15f : -0.15f, ys[i / 2], 0.5f, 1, 0, 0, 0, joint, 0, 0, 0 };
            std::copy(vertex, vertex + 11, v + 11 * i);
        }
        bar->UnlockVertices();
        ushort* indices = bar->LockIndices(0);
        const ushort quads[12] = { 0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6 };
        std::copy(quads, quads + 12, indices);
        bar->UnlockIndices();
        bar->SetState(nResource::Valid);
        return bar;
    }

    /// evaluate the character at a time and draw the bar; the pixels, top row first
    std::vector<uint8_t> Draw(float time, int frameId)
    {
        this->character->EvaluateSkeleton(time, frameId, false);
        nGfxServer2* gfx = this->gl.Get();
        EXPECT_TRUE(gfx->BeginFrame());
        EXPECT_TRUE(gfx->BeginScene());
        gfx->Clear(nGfxServer2::ColorBuffer, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
        gfx->SetShader(this->shader);
        Util::FixedArray<int> palette(2);
        palette[0] = 0;
        palette[1] = 1;
        nCharSkinRenderer renderer;
        renderer.Initialize(this->mesh);
        this->shader->Begin(false);
        this->shader->BeginPass(0);
        renderer.Begin(&this->character->GetSkeleton());
        renderer.Render(0, palette);
        renderer.End();
        this->shader->EndPass();
        this->shader->End();
        gfx->EndScene();
        gfx->PresentScene();
        gfx->EndFrame();
        gfx->SetMesh(nullptr, nullptr);
        gfx->SetShader(nullptr);
        return this->gl.Read();
    }

    /// true when the pixel whose centre lies at a clip-space position is white
    static bool Lit(const std::vector<uint8_t>& pixels, float x, float y)
    {
        const int col = (int)((x + 1.0f) * 0.5f * Size);
        const int row = (int)((1.0f - y) * 0.5f * Size);
        return 255 == pixels[(row * Size + col) * 4];
    }

    TempFolder folder;
    nKernelServer kernel;
    GLGfx gl{ &kernel };
    nSkinAnimator* animator = nullptr;
    nCharacter2* character = nullptr;
    nShader2* shader = nullptr;
    nMesh2* mesh = nullptr;
};

TEST_F(SkinPixelTest, BentClipMovesTheUpperArmWithItsJoint)
{
    // the first evaluation shows the clip's first key: the bar stands straight
    std::vector<uint8_t> straight = this->Draw(0.0f, 1);
    ASSERT_EQ(straight.size(), (size_t)(Size * Size * 4));
    EXPECT_TRUE(Lit(straight, 0.0f, -0.3f)) << "lower arm";
    EXPECT_TRUE(Lit(straight, 0.0f, 0.3f)) << "upper arm, straight";
    EXPECT_FALSE(Lit(straight, -0.3f, 0.0f)) << "where the bent arm will be";

    // at key 1 the upper joint has turned by 90 degrees about z: its arm points along -x
    std::vector<uint8_t> bent = this->Draw(1.0f, 2);
    EXPECT_TRUE(Lit(bent, 0.0f, -0.3f)) << "lower arm";
    EXPECT_TRUE(Lit(bent, -0.3f, 0.0f)) << "upper arm, bent";
    EXPECT_TRUE(Lit(bent, -0.45f, 0.0f)) << "upper arm's end, bent";
    EXPECT_FALSE(Lit(bent, 0.0f, 0.3f)) << "where the straight arm was";
    EXPECT_FALSE(Lit(bent, 0.3f, 0.0f)) << "the other side";
}
} // namespace
