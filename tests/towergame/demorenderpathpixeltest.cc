//------------------------------------------------------------------------------
//  tests/towergame/demorenderpathpixeltest.cc
//
//  The demo's render path on the OpenGL device (EGL surfaceless, Mesa) at
//  32 × 16: its scene pass draws into the scene target with the "static"
//  shader, then one compose pass lays the frame into the back buffer. The
//  camera sits at the origin looking down -z with a 90° vertical view, so at
//  a distance z the frame spans x from -2z to 2z and y from -z to z. A red
//  quad 10 units away covers columns 4 to 11 and rows 2 to 9, a green quad
//  200 units away columns 20 to 27 and rows 6 to 13; the clear colour lies
//  behind both, where nothing was drawn: the sky. The depth of field is
//  focused at 10 with a focus length of 40 and a filter size of 4 pixels:
//  the red quad is in focus, the green quad far out, the sky is not blurred.
//  Between the scene and the compose pass the blur pass draws the blurred
//  copy of the scene, as the scene server runs every enabled pass; a GUI
//  layer reaches the frame through the pass named after its target. The far
//  quad may take its first light from a point light above it instead. The
//  post effects' values reach the compose and bloom passes as engine
//  variables, the fog layers through the fog server; a frame may be drawn
//  with the camera raised (the quads raised with it, so they stay where
//  they were on the picture) to show that the fog finds heights in the
//  world. A GUI effect may draw a layer itself, after the particles' effect
//  left its states.
//------------------------------------------------------------------------------
#include "gfx2/nfogserver.h"
#include "gfx2/ncamera2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "renderpath.h"
#include "renderpath/nrenderpath2.h"
#include "support/enginegfxservers.h"
#include "support/glgfx.h"
#include "support/tempfolder.h"
#include "variable/nvariableserver.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
const int Width = 32;
const int Height = 16;
/// floats per vertex: position, normal, uv
const int VertexWidth = 8;

/// a pixel's B, G, R, A bytes
using Pixel = std::vector<uint8_t>;

/// what a frame draws: the near and the far quad's colours and how high the camera stands
struct Scene
{
    vector4 nearColour = vector4(1.0f, 0.0f, 0.0f, 1.0f);
    vector4 farColour = vector4(0.0f, 1.0f, 0.0f, 1.0f);
    float eyeHeight = 0.0f;
};

/// set an engine variable the render path binds
void
SetVariable(const char* name, float value)
{
    nVariableServer::Instance()->SetFloatVariable(nVariableServer::Instance()->GetVariableHandleByName(name), value);
}

void
SetVariable(const char* name, const vector4& value)
{
    nVariableServer::Instance()->SetVectorVariable(nVariableServer::Instance()->GetVariableHandleByName(name), value);
}

class DemoRenderPathPixelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->kernel = std::make_unique<nKernelServer>();
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        ASSERT_TRUE(this->files.Enter("demorenderpath"));
        this->gl = std::make_unique<GLGfx>(this->kernel.get());
        ASSERT_TRUE(this->gl->Open(Width, Height)) << "no GL device: " << this->gl->LastError();
        const std::string folder = this->files.Path().string();
        // the demo's effects, written as the generator writes them
        ASSERT_TRUE(DemoData::RenderPath::Write(this->files.Path() / "shaders", TEST_DATA_DIR "/shaders"));
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", ("file:///" + folder + "/shaders").c_str()));
        std::ofstream(folder + "/renderpath.xml") << DemoData::RenderPath::Xml();
        this->renderPath.SetFilename(("file:///" + folder + "/renderpath.xml").c_str());
        ASSERT_TRUE(this->renderPath.OpenXml());
        ASSERT_TRUE(this->renderPath.Open());
        EngineGfxServers::WriteWhiteTexture(this->files.Path());
        this->white = this->gl->Get()->NewTexture("demorenderpath_white");
        this->white->SetFilename(("file:///" + folder + "/system/white.dds").c_str());
        ASSERT_TRUE(this->white->Load());
        this->quads = this->Quads();
        ASSERT_NE(this->quads, nullptr);
    }

    void TearDown() override
    {
        if (this->quads)
        {
            this->quads->Release();
        }
        if (this->white)
        {
            this->white->Release();
        }
        if (this->renderPath.IsOpen())
        {
            this->renderPath.Close();
        }
        this->renderPath.CloseXml();
        this->gl.reset();
        this->kernel.reset();
    }

    /// the red near quad (vertices 0 to 3) and the green far one (4 to 7), facing the camera, normals up
    nMesh2* Quads()
    {
        nMesh2* mesh = this->gl->Get()->NewMesh("demorenderpath_quads");
        mesh->SetVertexUsage(nMesh2::DynamicWrite);
        mesh->SetIndexUsage(nMesh2::DynamicWrite);
        mesh->SetNumVertices(8);
        mesh->SetNumIndices(12);
        mesh->SetVertexComponents(nMesh2::Coord | nMesh2::Normal | nMesh2::Uv0);
        if (!mesh->Load())
        {
            mesh->Release();
            return nullptr;
        }
        // left, right, bottom, top and z of each quad
        const float rects[2][5] = { { -15.0f, -5.0f, -2.5f, 7.5f, -10.0f }, { 100.0f, 300.0f, -150.0f, 50.0f, -200.0f } };
        float* v = mesh->LockVertices(nMesh2::LockDiscard);
        for (const auto& r : rects)
        {
            const float corners[4][2] = { { r[0], r[2] }, { r[1], r[2] }, { r[1], r[3] }, { r[0], r[3] } };
            for (const auto& c : corners)
            {
                const float vertex[VertexWidth] = { c[0], c[1], r[4], 0.0f, 1.0f, 0.0f, 0.5f, 0.5f };
                for (float f : vertex)
                {
                    *v++ = f;
                }
            }
        }
        mesh->UnlockVertices();
        const ushort indices[12] = { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 };
        ushort* i = mesh->LockIndices(nMesh2::LockDiscard);
        for (ushort index : indices)
        {
            *i++ = index;
        }
        mesh->UnlockIndices();
        return mesh;
    }

    /// draw one quad of the mesh in a colour with a variant of the render path's "static" shader, as a shape's first
    /// light draws it
    void DrawQuad(int first, const vector4& colour, nRpShader::Variant variant = nRpShader::Base)
    {
        nD3D9Server* gfx = this->gl->Get();
        nShader2* shader = this->renderPath.GetShader(this->renderPath.FindShaderIndex("static")).GetShader(variant);
        shader->SetTexture(nShaderState::DiffMap0, this->white);
        shader->SetVector4(nShaderState::MatDiffuse, colour);
        shader->SetBool(nShaderState::AlphaBlendEnable, false);
        if (nRpShader::PointLight == variant)
        {
            shader->SetVector4(nShaderState::LightPos, vector4(200.0f, 100.0f, -200.0f, 1.0f));
            shader->SetVector4(nShaderState::LightDiffuse, vector4(1.0f, 1.0f, 1.0f, 1.0f));
            shader->SetFloat(nShaderState::LightRange, 1000.0f);
        }
        gfx->SetShader(shader);
        ASSERT_EQ(shader->Begin(false), 1);
        shader->BeginPass(0);
        gfx->SetMesh(this->quads, this->quads);
        gfx->SetVertexRange(first, 4);
        gfx->SetIndexRange(first / 4 * 6, 6);
        gfx->DrawIndexedNS(nGfxServer2::TriangleList);
        gfx->SetMesh(nullptr, nullptr);
        shader->EndPass();
        shader->End();
        gfx->SetShader(nullptr);
    }

    /// a render target of the render path
    nTexture2* Target(const char* name)
    {
        return this->renderPath.GetRenderTarget(this->renderPath.FindRenderTargetIndex(name)).GetTexture();
    }

    /// run the "particle" effect's pass without drawing, leaving its device states as a battle frame's last draws do
    void LeaveParticleStates()
    {
        nShader2* particle = this->renderPath.GetShader(this->renderPath.FindShaderIndex("particle")).GetShader(nRpShader::Base);
        ASSERT_GE(particle->Begin(false), 1);
        particle->BeginPass(0);
        particle->EndPass();
        particle->End();
    }

    /// draw the near quad, stretched over the whole target, with a GUI effect of the render path
    void DrawGuiQuad(nShader2* shader)
    {
        nD3D9Server* gfx = this->gl->Get();
        // the quad spans x -15 to -5 and y -2.5 to 7.5: onto the GUI view's 4 × 3 units, flat
        matrix44 model;
        model.m[0][0] = 0.4f;
        model.m[1][1] = 0.3f;
        model.m[2][2] = 0.0f;
        model.m[3][0] = 4.0f;
        model.m[3][1] = -0.75f;
        gfx->SetTransform(nGfxServer2::Model, model);
        gfx->SetShader(shader);
        ASSERT_EQ(shader->Begin(false), 1);
        shader->BeginPass(0);
        gfx->SetMesh(this->quads, this->quads);
        gfx->SetVertexRange(0, 4);
        gfx->SetIndexRange(0, 6);
        gfx->DrawIndexedNS(nGfxServer2::TriangleList);
        gfx->SetMesh(nullptr, nullptr);
        shader->EndPass();
        shader->End();
        gfx->SetShader(nullptr);
    }

    /// the frame one compose pass lays from the scene, the GUI layers cleared transparent except the one a layer pass
    /// lays over it, which holds half-transparent green unless fillLayer draws into it; B, G, R, A, top row first
    std::vector<uint8_t> Frame(const char* composePass, const char* layerPass = nullptr,
                               nRpShader::Variant farVariant = nRpShader::Base, const Scene& scene = Scene(),
                               const std::function<void()>& fillLayer = nullptr)
    {
        nD3D9Server* gfx = this->gl->Get();
        nRpSection& section = this->renderPath.GetSection(this->renderPath.FindSectionIndex("default"));
        EXPECT_TRUE(gfx->BeginFrame());
        EXPECT_TRUE(gfx->BeginScene());
        for (const char* layer : { "GuiLayer1", "GuiLayer2", "GuiLayer3" })
        {
            gfx->SetRenderTarget(this->Target(layer));
            const bool filled = layerPass && (0 == std::strcmp(layerPass, layer));
            const float green = (filled && !fillLayer) ? 0.5f : 0.0f;
            gfx->Clear(nGfxServer2::ColorBuffer, 0.0f, green, 0.0f, green, 1.0f, 0);
            if (filled && fillLayer)
            {
                fillLayer();
            }
        }
        gfx->SetRenderTarget(nullptr);
        nCamera2 camera(90.0f, (float)Width / (float)Height, 0.1f, 1000.0f);
        matrix44 raised;
        raised.SetPosition(vector3(0.0f, scene.eyeHeight, 0.0f));
        matrix44 view;
        view.SetPosition(vector3(0.0f, -scene.eyeHeight, 0.0f));
        gfx->SetTransform(nGfxServer2::Model, raised);
        gfx->SetTransform(nGfxServer2::View, view);
        gfx->SetTransform(nGfxServer2::Projection, camera.GetProjection());
        nRpPass& scenePass = section.GetPass(section.FindPassIndex("scene"));
        scenePass.Begin();
        this->DrawQuad(0, scene.nearColour);
        this->DrawQuad(4, scene.farColour, farVariant);
        scenePass.End();
        for (const char* name : { "dof_blur", "bloom_bright", "bloom_blur" })
        {
            nRpPass& pass = section.GetPass(section.FindPassIndex(name));
            pass.Begin();
            pass.End();
        }
        nRpPass& compose = section.GetPass(section.FindPassIndex(composePass));
        compose.Begin();
        compose.End();
        if (layerPass)
        {
            nRpPass& layer = section.GetPass(section.FindPassIndex(layerPass));
            layer.Begin();
            layer.End();
        }
        gfx->EndScene();
        std::vector<uint8_t> pixels = this->gl->Read();
        gfx->EndFrame();
        return pixels;
    }

    static Pixel At(const std::vector<uint8_t>& pixels, int column, int row)
    {
        const size_t at = (size_t)(row * Width + column) * 4;
        return Pixel(pixels.begin() + at, pixels.begin() + at + 4);
    }

    std::unique_ptr<nKernelServer> kernel;
    TempFolder files;
    std::unique_ptr<GLGfx> gl;
    nRenderPath2 renderPath;
    nTexture2* white = nullptr;
    nMesh2* quads = nullptr;
};
} // namespace

TEST_F(DemoRenderPathPixelTest, TheDepthOfFieldBlursTheFarQuadAndKeepsTheFocusedEdgeAndTheSkyCrisp)
{
    nVariableServer::Instance()->SetVectorVariable(nVariableServer::Instance()->GetVariableHandleByName("DOFDistances"),
                                                   vector4(10.0f, 40.0f, 4.0f, 0.0f));
    const Pixel red{ 0, 0, 255, 255 };
    const Pixel green{ 0, 255, 0, 255 };
    const struct
    {
        const char* pass;
        bool depthOfField;
    } passes[] = { { "compose", false }, { "compose_gui", false }, { "compose_dof", true }, { "compose_gui_dof", true } };
    for (const auto& p : passes)
    {
        SCOPED_TRACE(p.pass);
        const std::vector<uint8_t> pixels = this->Frame(p.pass);
        ASSERT_EQ(pixels.size(), (size_t)Width * Height * 4);
        const Pixel background = At(pixels, 0, 0);
        EXPECT_NE(background, red);
        // the in-focus quad's edges, on both sides, in every pass
        EXPECT_EQ(At(pixels, 3, 8), background);
        EXPECT_EQ(At(pixels, 4, 8), red);
        EXPECT_EQ(At(pixels, 11, 8), red);
        EXPECT_EQ(At(pixels, 12, 8), background);
        EXPECT_EQ(At(pixels, 7, 1), background);
        EXPECT_EQ(At(pixels, 7, 2), red);
        const Pixel outside = At(pixels, 19, 8);
        const Pixel inside = At(pixels, 20, 8);
        if (!p.depthOfField)
        {
            EXPECT_EQ(outside, background);
            EXPECT_EQ(inside, green);
            EXPECT_EQ(At(pixels, 24, 5), background);
            EXPECT_EQ(At(pixels, 24, 6), green);
            continue;
        }
        // the far quad's edge takes in the background, the sky around it stays as drawn
        EXPECT_LT(inside[1], 255) << "the background spreads into the far quad";
        EXPECT_GT(inside[0] + inside[2], 0) << "the background spreads into the far quad";
        EXPECT_GT(At(pixels, 24, 10)[1], 128) << "the far quad stays green inside";
        EXPECT_EQ(outside, background) << "the sky is not blurred";
        EXPECT_EQ(At(pixels, 24, 5), background) << "the sky is not blurred";
    }
}

TEST_F(DemoRenderPathPixelTest, ALayerPassLaysItsLayerOverTheFrame)
{
    for (const char* layer : { "GuiLayer1", "GuiLayer2", "GuiLayer3" })
    {
        SCOPED_TRACE(layer);
        const Pixel background = At(this->Frame("compose_gui"), 0, 0);
        const Pixel covered = At(this->Frame("compose_gui", layer), 0, 0);
        // premultiplied half green over the background
        EXPECT_NEAR(covered[0], background[0] / 2, 2);
        EXPECT_NEAR(covered[1], 128 + background[1] / 2, 2);
        EXPECT_NEAR(covered[2], background[2] / 2, 2);
    }
}

TEST_F(DemoRenderPathPixelTest, AnOpaqueGuiQuadCoversTheFrameWhateverMaskTheParticlesLeft)
{
    const vector4 grey(0.25f, 0.25f, 0.25f, 1.0f);
    for (const char* effect : { "gui", "guitext" })
    {
        SCOPED_TRACE(effect);
        nShader2* shader = this->renderPath.GetShader(this->renderPath.FindShaderIndex(effect)).GetShader(nRpShader::Base);
        shader->SetTexture(nShaderState::DiffMap0, this->white);
        // "GuiLayer2" serves as the rendered text
        shader->SetTexture(nShaderState::DiffMap1, this->Target("GuiLayer2"));
        shader->SetVector4(nShaderState::MatDiffuse, grey);
        shader->SetFloat(nShaderState::MatTransparency, 0.0f);
        shader->SetFloat(nShaderState::Intensity0, 1.0f);
        const Pixel background = At(this->Frame("compose_gui"), 16, 8);
        ASSERT_GT(background[0], 20) << "a background that shows where the layer lets it through";
        const Pixel covered = At(this->Frame("compose_gui", "GuiLayer1", nRpShader::Base, Scene(), [&] {
            nD3D9Server* gfx = this->gl->Get();
            gfx->SetRenderTarget(this->Target("GuiLayer2"));
            gfx->Clear(nGfxServer2::ColorBuffer, grey.x, grey.y, grey.z, grey.w, 1.0f, 0);
            gfx->SetRenderTarget(this->Target("GuiLayer1"));
            this->LeaveParticleStates();
            this->DrawGuiQuad(shader);
        }), 16, 8);
        for (int channel = 0; channel < 3; channel++)
        {
            EXPECT_NEAR(covered[channel], 64, 2) << "channel " << channel;
        }
    }
}

TEST_F(DemoRenderPathPixelTest, TheDepthOfFieldBlursAFarQuadLitFirstByAPointLight)
{
    nVariableServer::Instance()->SetVectorVariable(nVariableServer::Instance()->GetVariableHandleByName("DOFDistances"),
                                                   vector4(10.0f, 40.0f, 4.0f, 0.0f));
    const std::vector<uint8_t> sharp = this->Frame("compose", nullptr, nRpShader::PointLight);
    const std::vector<uint8_t> blurred = this->Frame("compose_dof", nullptr, nRpShader::PointLight);
    const Pixel background = At(sharp, 0, 0);
    const Pixel lit = At(sharp, 24, 10);
    ASSERT_GT(lit[1], 64) << "the point light lights the far quad";
    EXPECT_EQ(lit[0], 0) << "the far quad replaces the background";
    // a far quad that kept the sky's alpha would stay as sharp as the sky
    EXPECT_NE(At(blurred, 20, 8), At(sharp, 20, 8)) << "the background spreads into the far quad";
    EXPECT_EQ(At(blurred, 19, 8), background) << "the sky is not blurred";
    EXPECT_EQ(At(blurred, 4, 8), At(sharp, 4, 8)) << "the near quad stays in focus";
}

TEST_F(DemoRenderPathPixelTest, SaturationAndBalanceGradeEveryPixel)
{
    const struct
    {
        float saturation;
        vector4 balance;
        // the near quad's red, green and blue, drawn pure red
        int red, green, blue;
    } cases[] = {
        // grey of the red's brightness
        { 0.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), 76, 76, 76 },
        { 0.5f, vector4(1.0f, 1.0f, 1.0f, 1.0f), 166, 38, 38 },
        { 1.0f, vector4(0.5f, 1.0f, 1.0f, 1.0f), 128, 0, 0 },
        // the night's look: grey, tinted blue
        { 0.0f, vector4(0.5f, 0.5f, 1.0f, 1.0f), 38, 38, 76 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "saturation " << c.saturation << ", balance red " << c.balance.x
                                        << ", blue " << c.balance.z);
        SetVariable("Saturation", c.saturation);
        SetVariable("Balance", c.balance);
        for (const char* pass : { "compose_gui", "compose_gui_dof" })
        {
            SCOPED_TRACE(pass);
            const Pixel near = At(this->Frame(pass), 8, 6);
            EXPECT_NEAR(near[2], c.red, 1);
            EXPECT_NEAR(near[1], c.green, 1);
            EXPECT_NEAR(near[0], c.blue, 1);
        }
    }
    // grey everywhere, the sky too
    SetVariable("Saturation", 0.0f);
    SetVariable("Balance", vector4(1.0f, 1.0f, 1.0f, 1.0f));
    const std::vector<uint8_t> grey = this->Frame("compose_gui");
    for (const std::pair<int, int>& at : { std::pair<int, int>{ 24, 10 }, std::pair<int, int>{ 0, 0 } })
    {
        const Pixel p = At(grey, at.first, at.second);
        EXPECT_NEAR(p[0], p[1], 1) << at.first << ", " << at.second;
        EXPECT_NEAR(p[1], p[2], 1) << at.first << ", " << at.second;
    }
}

TEST_F(DemoRenderPathPixelTest, FogCoversFarPixelsBelowItsHeightWhereverTheCameraStands)
{
    nRoot* fogServer = this->kernel->New("nfogserver", "/sys/servers/fog");
    const std::vector<uint8_t> clear = this->Frame("compose_gui");
    const Pixel red{ 0, 0, 255, 255 };
    const Pixel green{ 0, 255, 0, 255 };
    // the far quad's rows 6 and 12 show points 37 above and 112 below the camera's height, the sky's row 0 looks
    // up steeply, its row 8 a little down; the near quad lies before the fog begins
    for (float eyeHeight : { 0.0f, 100.0f })
    {
        for (float intensity : { 1.0f, 0.5f })
        {
            SCOPED_TRACE(testing::Message() << "camera at " << eyeHeight << ", intensity " << intensity);
            nFogParams fog;
            fog.nearDist = 50.0f;
            fog.farDist = 150.0f;
            fog.height = eyeHeight + 25.0f;
            fog.intensity = intensity;
            fog.color = vector4(0.0f, 0.0f, 1.0f, 1.0f);
            nFogParams off;
            off.farDist = off.nearDist;
            // either layer alone
            for (int layer : { 0, 1 })
            {
                SCOPED_TRACE(testing::Message() << "layer " << layer);
                nFogServer::Instance()->SetFogParams(layer, fog);
                nFogServer::Instance()->SetFogParams(1 - layer, off);
                nFogServer::Instance()->ApplyFog();
                Scene scene;
                scene.eyeHeight = eyeHeight;
                const std::vector<uint8_t> fogged = this->Frame("compose_gui", nullptr, nRpShader::Base, scene);
                EXPECT_EQ(At(fogged, 8, 6), red) << "the near quad is fogged";
                EXPECT_EQ(At(fogged, 24, 6), green) << "the far quad above the fog is fogged";
                const Pixel low = At(fogged, 24, 12);
                EXPECT_NEAR(low[0], 255 * intensity, 1) << "the far quad in the fog keeps its colour";
                EXPECT_NEAR(low[1], 255 * (1.0f - intensity), 1) << "the far quad in the fog keeps its colour";
                EXPECT_EQ(At(fogged, 16, 0), At(clear, 16, 0)) << "the sky high above is fogged";
                EXPECT_GT(At(fogged, 16, 8)[0], At(clear, 16, 8)[0] + 20) << "the horizon is clear";
            }
        }
    }
    fogServer->Release();
}

TEST_F(DemoRenderPathPixelTest, BrightPartsAboveTheirThresholdGlowOntoTheirDarkNeighbours)
{
    // a white near quad beside the dark sky, a dark far quad
    Scene scene;
    scene.nearColour = vector4(1.0f, 1.0f, 1.0f, 1.0f);
    scene.farColour = vector4(0.1f, 0.1f, 0.1f, 1.0f);
    const std::vector<uint8_t> plain = this->Frame("compose_gui", nullptr, nRpShader::Base, scene);
    const struct
    {
        float threshold, scale, skyThreshold, skyScale, skyFade;
        vector4 colour;
        // whether the sky beside the white quad and the dark far quad brighten
        bool skyGlows, farGlows;
    } cases[] = {
        { 0.5f, 0.0f, 1.0f, 0.0f, 1.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), false, false },
        { 0.5f, 1.0f, 1.0f, 0.0f, 1.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), true, true },
        // nothing lies above the threshold
        { 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), false, false },
        // the sky's own threshold and scale: its glow reaches over the drawn quads unless faded
        { 1.0f, 0.0f, 0.05f, 1.0f, 1.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), true, true },
        { 1.0f, 0.0f, 0.05f, 1.0f, 0.0f, vector4(1.0f, 1.0f, 1.0f, 1.0f), true, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", scale " << c.scale << ", sky threshold "
                                        << c.skyThreshold << ", sky scale " << c.skyScale << ", fade " << c.skyFade);
        SetVariable("HdrBrightPassThreshold", c.threshold);
        SetVariable("HdrBloomScale", c.scale);
        SetVariable("SkyHdrBrightPassThreshold", c.skyThreshold);
        SetVariable("SkyHdrBloomScale", c.skyScale);
        SetVariable("SkyHdrBloomFade", c.skyFade);
        SetVariable("HdrBloomColor", c.colour);
        const std::vector<uint8_t> frame = this->Frame("compose_gui", nullptr, nRpShader::Base, scene);
        const int skyGain = At(frame, 13, 6)[1] - At(plain, 13, 6)[1];
        const int farGain = At(frame, 21, 12)[1] - At(plain, 21, 12)[1];
        EXPECT_EQ(skyGain > 4, c.skyGlows) << skyGain;
        EXPECT_EQ(farGain > 4, c.farGlows) << farGain;
        EXPECT_GE(skyGain, 0);
        EXPECT_GE(farGain, 0);
    }
    // the glow takes the bloom colour
    SetVariable("HdrBrightPassThreshold", 0.5f);
    SetVariable("HdrBloomScale", 1.0f);
    SetVariable("SkyHdrBloomScale", 0.0f);
    SetVariable("HdrBloomColor", vector4(0.0f, 0.0f, 1.0f, 1.0f));
    const Pixel blue = At(this->Frame("compose_gui", nullptr, nRpShader::Base, scene), 13, 6);
    const Pixel sky = At(plain, 13, 6);
    EXPECT_GT(blue[0], sky[0] + 4);
    EXPECT_EQ(blue[1], sky[1]);
    EXPECT_EQ(blue[2], sky[2]);
}
