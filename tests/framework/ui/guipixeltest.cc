//------------------------------------------------------------------------------
//  tests/framework/ui/guipixeltest.cc
//
//  A GUI window drawn into its layer's render target on the OpenGL device
//  (EGL surfaceless, Mesa): a red quad from (-1, -1) to (1, 1) in GUI view
//  space covers the middle half of the 64 × 48 target, the rest stays
//  transparent black; a button shows the texture of the state it is in, a
//  progress bar crops its texture, and an open drop-down list shows its entries.
//  The render path declares the layer targets "GuiLayer1" to "GuiLayer3"
//  and draws the scene (cleared blue) into "SceneColor"; its compose passes
//  lay the layers over the scene into the back buffer with the test data's
//  "composescene" effect; only "compose_gui" starts switched on.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "gfx/device.h"
#include "gfx/image/ddswriter.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9texture.h"
#include "graphics/guioffscreenrenderer.h"
#include "guifixture.h"
#include "posteffects/posteffectcomposeflags.h"
#include "posteffects/posteffectsserver.h"
#include "resource/nresourceserver.h"
#include "scene/nshapenode.h"
#include "support/glgfx.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/dropdownlist.h"
#include "ui/guilayer.h"
#include "ui/progressbar.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
/// an effect that projects the vertices by Model and the GUI's orthographic matrix, in MatDiffuse
const char* GuiEffect = R"(shared float4x4 Model;
float4 MatDiffuse = {1, 1, 1, 1};

vertexshader vsGui
{
    in vec4 position : POSITION;
    void main()
    {
        // the columns of the row-vector matrix rows (0.5 0 0 0) (0 0.6667 0 0) (0 0 -0.5 0) (0 0 0.5 1)
        mat4 ortho = mat4(0.5, 0.0, 0.0, 0.0,
                          0.0, 0.6667, 0.0, 0.0,
                          0.0, 0.0, -0.5, 0.5,
                          0.0, 0.0, 0.0, 1.0);
        gl_Position = position * Model * ortho;
    }
}

pixelshader psGui
{
    out vec4 color;
    void main()
    {
        color = MatDiffuse;
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsGui;
        PixelShader = psGui;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}
)";

/// the same projection, the texture point-sampled through TextureTransform0
const char* GuiTexturedEffect = R"(shared float4x4 Model;
float4 MatDiffuse = {1, 1, 1, 1};
float4x4 TextureTransform0 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
texture DiffMap0;

sampler GuiSampler
{
    Texture = <DiffMap0>;
    MinFilter = Point;
    MagFilter = Point;
    MipFilter = None;
    AddressU = Clamp;
    AddressV = Clamp;
};

vertexshader vsGuiTextured
{
    in vec4 position : POSITION;
    in vec2 uv0 : TEXCOORD0;
    out vec2 uv;
    void main()
    {
        mat4 ortho = mat4(0.5, 0.0, 0.0, 0.0,
                          0.0, 0.6667, 0.0, 0.0,
                          0.0, 0.0, -0.5, 0.5,
                          0.0, 0.0, 0.0, 1.0);
        gl_Position = position * Model * ortho;
        uv = (vec4(uv0, 0.0, 1.0) * TextureTransform0).xy;
    }
}

pixelshader psGuiTextured
{
    in vec2 uv;
    out vec4 color;
    void main()
    {
        color = texture(GuiSampler, uv) * MatDiffuse;
    }
}

technique t0
{
    pass p0
    {
        VertexShader = vsGuiTextured;
        PixelShader = psGuiTextured;
        CullMode = None;
        ZEnable = False;
        ZWriteEnable = False;
        AlphaBlendEnable = False;
    }
}
)";

/// a quad from (-1, -1) to (1, 1) in the plane z = 0, one group; with texture coordinates v = 0 at the top
void
WriteQuadMesh(const std::string& file, bool withUv)
{
    // x, y, z, then u, v when asked for
    const float vertices[4][5] = { { -1.0f, -1.0f, 0.0f, 0.0f, 1.0f }, { 1.0f, -1.0f, 0.0f, 1.0f, 1.0f },
                                   { 1.0f, 1.0f, 0.0f, 1.0f, 0.0f }, { -1.0f, 1.0f, 0.0f, 0.0f, 0.0f } };
    // Counts the floats of one vertex and has to agree with the component mask below: three
    // coordinates, plus two texture coordinates when bit 8 is set.
    const int32_t width = withUv ? 5 : 3;
    // The two triangles share the diagonal from vertex 0 (bottom left) to vertex 2 (top right).
    // The indices are 16 bits wide and count from the first vertex of the file.
    const uint16_t triangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
    // after the magic: groups, vertices, vertex width, triangles, edges, then the component mask (coordinates, uv0)
    const int32_t header[5] = { 1, 4, width, 2, 0 };
    const uint32_t mask = withUv ? (1u | 8u) : 1u;
    // first vertex, vertices, first triangle, triangles, first edge, edges
    const int32_t group[6] = { 0, 4, 0, 2, 0, 0 };
    std::ofstream out(file, std::ios::binary);
    out.write("\x32\x58\x56\x4e", 4);
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&mask), sizeof(mask));
    out.write(reinterpret_cast<const char*>(group), sizeof(group));
    for (const auto& vertex : vertices)
    {
        // The table rows are always five floats long, but only the first width floats are written.
        // Without texture coordinates that is 12 bytes per vertex instead of 20, and u and v are
        // left out.
        out.write(reinterpret_cast<const char*>(vertex), width * sizeof(float));
    }
    out.write(reinterpret_cast<const char*>(triangles), sizeof(triangles));
}

/// a 2 x 2 A8R8G8B8 texture of one colour, given as B, G, R, A
void
WriteSolidTexture(const std::filesystem::path& file, const std::vector<uint8_t>& bgra)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 2, 2, 1, false, &bytes);
    // Four texels of four bytes make the 16 bytes that a 2 x 2 picture needs. The colour passed in
    // must therefore have exactly four bytes, or the data would not fit the size given in the
    // header.
    for (int i = 0; i < 4; i++)
    {
        bytes.insert(bytes.end(), bgra.begin(), bgra.end());
    }
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // file is complete when the function returns.
    std::ofstream(file, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

/// a 4 x 4 A8R8G8B8 texture of four vertical stripes: red, green, blue, yellow from the left
void
WriteStripeTexture(const std::string& file)
{
    // The bytes run B, G, R, A, so { 0, 0, 255, 255 } is opaque red and { 0, 255, 255, 255 }
    // opaque yellow.
    const uint8_t stripes[4][4] = { { 0, 0, 255, 255 }, { 0, 255, 0, 255 }, { 255, 0, 0, 255 }, { 0, 255, 255, 255 } };
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 4, 4, 1, false, &bytes);
    for (int row = 0; row < 4; row++)
    {
        for (const auto& texel : stripes)
        {
            // Every row repeats the same four texels, which gives upright stripes each a quarter
            // of the picture wide, and 64 bytes of pixels in all.
            bytes.insert(bytes.end(), texel, texel + 4);
        }
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// Tests draw windows through the GUI server and then compare single pixels. The GUI view spans x
// from -2 to 2 and y from -1.5 to 1.5 on a target of 64 by 48, so a view position falls on column
// 32 + 16x and row 24 - 16y. For example (-1, 1) is column 16, row 8. All pixel positions in the
// tests below come from this rule.
class GuiPixelTest : public GuiTest
{
protected:
    // Writes the effects, meshes, the stripe texture and the render path to disk first, and only
    // then starts the engine through GuiTest::SetUp, because the render path names files that must
    // exist by the time they are loaded.
    void SetUp() override
    {
        ASSERT_TRUE(this->files.Enter("guipixel"));
        const std::string dir = this->files.Path().string();
        // The render path asks for "gui.fx" and "guitex.fx", while the files on disk carry the
        // same stem with the vertex and pixel shader versions in place of the extension. Both
        // stems have to change together.
        std::ofstream(dir + "/gui_vs_3_0_ps_3_0") << GuiEffect;
        std::ofstream(dir + "/guitex_vs_3_0_ps_3_0") << GuiTexturedEffect;
        WriteQuadMesh(dir + "/quad.nvx2", false);
        WriteQuadMesh(dir + "/quaduv.nvx2", true);
        WriteStripeTexture(dir + "/stripes.dds");
        // TEST_DATA_DIR is a string literal that the compiler joins with its neighbours, whereas
        // the folder is only known at run time and is added with +. The + binds tighter than <<,
        // so the stream receives one finished string. The order of the sequences in the "gui"
        // phase matters to the test of overlapping windows.
        std::ofstream(dir + "/guipath.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="guipixel" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="gui" file="file:///)" + dir + R"(/gui.fx"/>
        <Shader name="guitex" file="file:///)" + dir + R"(/guitex.fx"/>
        <Shader name="guifx" file="shaders:gui.fx"/>
        <Shader name="composescene" file="shaders:composescene.fx"/>
    </Shaders>
    <RenderTarget name="SceneColor" format="A8R8G8B8"/>
    <RenderTarget name="GuiLayer1" format="A8R8G8B8"/>
    <RenderTarget name="GuiLayer2" format="A8R8G8B8"/>
    <RenderTarget name="GuiLayer3" format="A8R8G8B8"/>
    <Float4 name="DOFDistances" value="0 0 0 0"/>
    <Section name="default">
        <Pass name="scene" renderTarget="SceneColor" clearColor="0 0 1 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
        <Pass name="compose" shader="composescene" technique="tScene" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_gui" shader="composescene" technique="tSceneGui" drawQuad="true">
            <Texture name="DiffMap0" value="GuiLayer1"/>
            <Texture name="DiffMap1" value="GuiLayer2"/>
            <Texture name="DiffMap2" value="GuiLayer3"/>
            <Texture name="DiffMap3" value="SceneColor"/>
        </Pass>
        <Pass name="compose_dof" shader="composescene" technique="tDof" drawQuad="true" enabled="false">
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
        <Pass name="compose_gui_dof" shader="composescene" technique="tDofGui" drawQuad="true" enabled="false">
            <Texture name="DiffMap0" value="GuiLayer1"/>
            <Texture name="DiffMap1" value="GuiLayer2"/>
            <Texture name="DiffMap2" value="GuiLayer3"/>
            <Texture name="DiffMap3" value="SceneColor"/>
            <Float4 name="DOFDistances" variable="DOFDistances"/>
        </Pass>
    </Section>
    <Section name="guiOffscreen" mainRenderTarget="gui">
        <Pass name="gui3d" renderTarget="gui" clearColor="1 1 1 1" clearDepth="1">
            <Phase name="gui" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="gui"/>
                <Sequence shader="guitex"/>
                <Sequence shader="guifx"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";
        // The path and the device system are set before GuiTest::SetUp, since the device has to
        // exist when that call returns, as the next check demands.
        this->renderPath = "file:///" + dir + "/guipath.xml";
        this->deviceSystem = &this->glSystem;
        GuiTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
        // Lets the tests name the two quads as "meshes:quad.nvx2" and "meshes:quaduv.nvx2".
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("meshes", ("file:///" + dir).c_str()));
    }

    /// a render target's pixels as B, G, R, A bytes, top row first
    std::vector<uint8_t> ReadTarget(nTexture2* target)
    {
        Gfx::Device* device = this->engine->Gfx()->GetD3D9Device();
        Gfx::Surface* surface = static_cast<nD3D9Texture*>(target)->GetRenderTargetSurface();
        const int width = target->GetWidth();
        const int height = target->GetHeight();
        Gfx::Surface* plain = nullptr;
        std::vector<uint8_t> pixels;
        // The target cannot be read directly, so it is copied into a surface in system memory,
        // which must have the same size and format. The checks here are EXPECT and not ASSERT,
        // because ASSERT needs a function that returns void.
        EXPECT_EQ(device->CreateOffscreenPlainSurface(width, height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
        EXPECT_EQ(device->GetRenderTargetData(surface, plain), Gfx::Ok);
        Gfx::LockedRect locked;
        // When the lock fails the result stays empty, which is why several tests check the number
        // of bytes before they look at a pixel.
        if (Gfx::Succeeded(plain->LockRect(&locked, Gfx::LockReadOnly)))
        {
            for (int row = 0; row < height; row++)
            {
                // The pitch may be larger than the visible part of a row, so rows are copied one
                // at a time. For a width of 64 each row gives 256 bytes, and the result has no
                // gaps.
                const uint8_t* line = (const uint8_t*)locked.bits + row * locked.pitch;
                pixels.insert(pixels.end(), line, line + 4 * width);
            }
            plain->UnlockRect();
        }
        plain->Release();
        return pixels;
    }

    /// the B, G, R, A bytes of a pixel of a 64-wide picture
    static std::vector<uint8_t> Pixel(const std::vector<uint8_t>& pixels, int column, int row)
    {
        // Rows follow each other without gaps, four bytes per pixel: column 32, row 24 starts at
        // (24 * 64 + 32) * 4 = 6272. The column must be below 64 and the picture must be filled,
        // as nothing is checked here.
        const size_t at = (size_t)(row * 64 + column) * 4;
        return std::vector<uint8_t>(pixels.begin() + at, pixels.begin() + at + 4);
    }

    // The fixture hands out the address of this member as its device system, so it has to last
    // until GuiTest::TearDown is done. As a member it does, since the fixture is destroyed after
    // that.
    HeadlessGLSystem glSystem;
    TempFolder files;
};
} // namespace

TEST_F(GuiPixelTest, WindowIsDrawnIntoItsLayerTarget)
{
    nTransformNode* root = this->NewResource("picture");
    // The quad must hang below the canvas node to be part of the window. Each PushCwd needs its
    // PopCwd, or later nodes would be created in the wrong place.
    this->kernel->PushCwd(root->Find("canvas"));
    nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
    this->kernel->PopCwd();
    quad->SetMesh("meshes:quad.nvx2");
    quad->SetShader("gui");
    quad->SetVector(nShaderState::MatDiffuse, vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // The box is given as centre and half extents, and matches the mesh, which reaches from -1 to
    // 1 in x and y and is flat in z.
    quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
    this->Save(root);
    Ptr<UI::Window> window = this->OpenWindow("picture");

    // The layer's picture changes only when a frame is drawn, so the target is read after this
    // call.
    this->ui->OnFrame();
    nTexture2* target = this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget();
    ASSERT_EQ(target->GetWidth(), 64);
    ASSERT_EQ(target->GetHeight(), 48);
    std::vector<uint8_t> pixels = this->ReadTarget(target);
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(Pixel(pixels, 32, 24), (std::vector<uint8_t>{ 0, 0, 255, 255 }));
    EXPECT_EQ(Pixel(pixels, 4, 4), (std::vector<uint8_t>{ 0, 0, 0, 0 })) << "cleared to transparent black";
    EXPECT_EQ(Pixel(pixels, 14, 24), (std::vector<uint8_t>{ 0, 0, 0, 0 })) << "left of the quad (x 16 to 48)";
    // The quad starts at column 16 and row 8, so (17, 13) is just inside its left edge, as (14,
    // 24) above is just outside it.
    EXPECT_EQ(Pixel(pixels, 17, 13), (std::vector<uint8_t>{ 0, 0, 255, 255 })) << "inside the top left corner";
    window->Close();
}

TEST_F(GuiPixelTest, ALaterWindowIsDrawnOverTheEarlierOnesWhateverTheirShaders)
{
    // "textured" draws in the second shader sequence, "plain" in the first: a window opened later covers the
    // earlier one in either order
    const std::filesystem::path textures =
        std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
    WriteSolidTexture(textures / "green.dds", { 0, 255, 0, 255 });
    const struct
    {
        const char* name;
        const char* shader;
        const char* mesh;
        vector4 diffuse;
        std::vector<uint8_t> colour;
    } looks[] = { { "plain", "gui", "meshes:quad.nvx2", vector4(1.0f, 0.0f, 0.0f, 1.0f), { 0, 0, 255, 255 } },
                  { "textured", "guitex", "meshes:quaduv.nvx2", vector4(1.0f, 1.0f, 1.0f, 1.0f), { 0, 255, 0, 255 } } };
    for (const auto& look : looks)
    {
        nTransformNode* root = this->NewResource(look.name);
        this->kernel->PushCwd(root->Find("canvas"));
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        this->kernel->PopCwd();
        quad->SetMesh(look.mesh);
        quad->SetShader(look.shader);
        quad->SetVector(nShaderState::MatDiffuse, look.diffuse);
        // Both quads get the texture, but only the "guitex" effect samples it. It multiplies the
        // texel by the white diffuse colour and shows green, while "gui" shows its red diffuse
        // colour alone.
        quad->SetTexture(nShaderState::DiffMap0, "textures:green.dds");
        quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
        this->Save(root);
    }
    nTexture2* target = this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget();
    // In the first round "textured" is opened before "plain" and red must win; in the second the
    // order is reversed and green must win. If the order of the shader sequences decided, "guitex"
    // would cover "gui" in both rounds and the first would fail.
    for (int top = 0; top < 2; top++)
    {
        Ptr<UI::Window> lower = this->OpenWindow(looks[1 - top].name);
        Ptr<UI::Window> upper = this->OpenWindow(looks[top].name);
        this->ui->OnFrame();
        const std::vector<uint8_t> pixels = this->ReadTarget(target);
        EXPECT_EQ(Pixel(pixels, 32, 24), looks[top].colour) << looks[top].name << " opened last";
        EXPECT_EQ(Pixel(pixels, 4, 4), (std::vector<uint8_t>{ 0, 0, 0, 0 })) << "cleared once, before the first";
        // Both windows are closed so that the next round starts with an empty layer and opens them
        // in the other order.
        upper->Close();
        lower->Close();
    }
}

TEST_F(GuiPixelTest, AQuarterBarAnchoredRightShowsTheRightmostStripeInTheRightQuarter)
{
    nTransformNode* root = this->NewResource("bar");
    nTransformNode* bar = this->GuiNode(root->Find("canvas"), "bar", "ProgressBar", vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    bar->SetStringAttr("olGuiProgressDirection", "Horizontal");
    bar->SetStringAttr("olGuiHAlignment", "Right");
    bar->SetStringAttr("olGuiVAlignment", "VCenter");
    // Two nodes are entered one after the other, so the quad ends up as "bar/visual/quad", and two
    // PopCwd calls lead back out.
    this->kernel->PushCwd(bar);
    this->kernel->PushCwd(this->kernel->New("ntransformnode", "visual"));
    nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
    this->kernel->PopCwd();
    this->kernel->PopCwd();
    quad->SetMesh("meshes:quaduv.nvx2");
    quad->SetShader("guitex");
    quad->SetTexture(nShaderState::DiffMap0, ("file:///" + this->files.Path().string() + "/stripes.dds").c_str());
    quad->SetVector(nShaderState::MatDiffuse, vector4(1.0f, 1.0f, 1.0f, 1.0f));
    quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
    this->Save(root);
    Ptr<UI::Window> window = this->OpenWindow("bar");
    // The full bar is 32 columns wide, so a quarter is 8 columns, kept at the right edge. The
    // texture must be cropped to u from 0.75 to 1, which is the yellow stripe. If it were squeezed
    // instead, all four stripes would show, two columns each.
    static_cast<UI::ProgressBar*>(window->GetCanvas()->FindChildElement("bar"))->SetProgress(0.25f);

    this->ui->OnFrame();
    std::vector<uint8_t> pixels = this->ReadTarget(this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget());
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    // the full bar covers columns 16 to 48 and rows 8 to 40; its right quarter is columns 40 to 48
    const std::vector<uint8_t> yellow{ 0, 255, 255, 255 };
    const std::vector<uint8_t> clear{ 0, 0, 0, 0 };
    int inked = 0;
    for (int row = 0; row < 48; row++)
    {
        for (int column = 0; column < 64; column++)
        {
            const bool inside = (column >= 40) && (column < 48) && (row >= 8) && (row < 40);
            // Each pixel of the target is compared, so a stray pixel outside the bar fails as
            // well. ASSERT stops at the first mismatch instead of reporting up to 3072 of them.
            ASSERT_EQ(Pixel(pixels, column, row), inside ? yellow : clear) << column << ", " << row;
            inked += inside ? 1 : 0;
        }
    }
    // Confirms that the loop expected yellow on 256 pixels, so the test cannot pass with an empty
    // bar area.
    EXPECT_EQ(inked, 8 * 32);
    window->Close();
}

TEST_F(GuiPixelTest, AButtonShowsTheColourOfItsStateAfterEachEvent)
{
    const std::filesystem::path textures =
        std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
    // The names and the colours below are both indexed with the UI::Button state values further
    // down, so their order has to follow that enumeration.
    const char* const states[] = { "normal", "pressed", "mouseover", "disabled" };
    const std::vector<uint8_t> colours[] = { { 0, 0, 255, 255 }, { 0, 255, 0, 255 }, { 255, 0, 0, 255 },
                                             { 128, 128, 128, 255 } };
    nTransformNode* root = this->NewResource("button");
    nTransformNode* button =
        this->GuiNode(root->Find("canvas"), "button", "Button", vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    button->SetStringAttr("olGuiEvent", "Go");
    for (int state = 0; state < 4; state++)
    {
        const std::string texture = std::string("buttonstate") + states[state] + ".dds";
        WriteSolidTexture(textures / texture, colours[state]);
        // Each state has its own child node named after it, holding a quad with the texture of
        // that state. All four quads have the same size and place, so the colour in the middle
        // tells which one is drawn.
        this->kernel->PushCwd(button);
        this->kernel->PushCwd(this->kernel->New("ntransformnode", states[state]));
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        this->kernel->PopCwd();
        this->kernel->PopCwd();
        quad->SetMesh("meshes:quaduv.nvx2");
        quad->SetShader("guitex");
        quad->SetTexture(nShaderState::DiffMap0, ("textures:" + texture).c_str());
        quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
    }
    this->Save(root);
    Ptr<UI::Window> window = this->OpenWindow("button");
    // The log is set on the window before any input, so it records every event the steps below
    // send to it.
    Ptr<EventLog> log = EventLog::Create();
    window->SetEventHandler(log);
    UI::Element* element = window->GetCanvas()->FindChildElement("button");
    ASSERT_TRUE(element && element->IsA(UI::Button::RTTI));
    UI::Button* b = static_cast<UI::Button*>(element);
    nTexture2* target = this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget();
    const vector2 centre(0.5f, 0.5f);

    // each step's event, then the colour in the middle of the screen
    const struct
    {
        // The actions capture the button and the position by reference and run later in the loop,
        // while both are still in scope. The first one does nothing and checks the look right
        // after opening.
        std::function<void()> act;
        int state;
    } steps[] = {
        { [] {}, UI::Button::Normal },
        { [&] { b->OnMouseMove(centre); }, UI::Button::MouseOver },
        { [&] { b->OnLeftButtonDown(centre); }, UI::Button::Pressed },
        { [&] { b->OnLeftButtonUp(centre); }, UI::Button::MouseOver },
        { [&] { b->SetEnabled(false); }, UI::Button::Disabled },
    };
    for (const auto& step : steps)
    {
        step.act();
        // The state changes at once, but its colour reaches the target only with the next drawn
        // frame.
        this->ui->OnFrame();
        EXPECT_EQ(Pixel(this->ReadTarget(target), 32, 24), colours[step.state]) << states[step.state];
    }
    // Entering the button sends "BTN_MOUSEOVER" and releasing the mouse button over it sends the
    // "Go" from its attribute. Pressing and disabling add nothing, nor does the return to the
    // mouse-over state after the release.
    EXPECT_EQ(log->names, (std::vector<std::string>{ "BTN_MOUSEOVER", "Go" }));
    window->Close();
}

TEST_F(GuiPixelTest, AnOpenDropDownListShowsEachEntryBelowThePlane)
{
    nTransformNode* root = this->NewResource("dropdown");
    nTransformNode* list =
        this->GuiNode(root->Find("canvas"), "list", "DropDownList", vector2(0.0f, 0.0f), vector2(0.0f, 0.0f));
    list->SetBoolAttr("olGuiHorizontal", false);
    list->SetStringAttr("olGuiDirection", "Down");
    list->SetStringAttr("olGuiListAlignment", "Left/Bottom");
    // a quad of a colour filling a node's box (labels need a texture, which the effect ignores)
    auto addQuad = [this](nTransformNode* node, const vector4& colour)
    {
        this->kernel->PushCwd(node);
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        this->kernel->PopCwd();
        quad->SetMesh("meshes:quad.nvx2");
        quad->SetShader("gui");
        quad->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        quad->SetVector(nShaderState::MatDiffuse, colour);
        quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
    };
    const vector4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    // the button covers columns 24 to 32 and rows 4 to 12, the plane columns 8 to 24 and rows 4 to 12
    nTransformNode* button =
        this->GuiNode(list, "button", "CheckButton", vector2(-0.25f, 1.0f), vector2(1.0f, 1.0f));
    // The half extents of 1 are scaled to 0.25. Around the centre (-0.25, 1) that gives x from
    // -0.5 to 0 and y from 0.75 to 1.25, hence columns 24 to 32 and rows 4 to 12.
    button->SetScale(vector3(0.25f, 0.25f, 1.0f));
    button->SetStringAttr("olGuiEvent", "Drop");
    addQuad(button, grey);
    nTransformNode* plane = this->GuiNode(list, "plane", "Label", vector2(-1.0f, 1.0f), vector2(1.0f, 1.0f));
    plane->SetScale(vector3(0.5f, 0.25f, 1.0f));
    addQuad(plane, grey);
    // entries of the plane's size, in red, green, blue, parked below the screen
    const char* const names[] = { "red", "green", "blue" };
    const vector4 colours[] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 } };
    for (int i = 0; i < 3; i++)
    {
        // At y = -3 the centre falls on row 72, and the entry covers rows 68 to 76 of a screen
        // with 48 rows. An entry can therefore show only after the list has moved it.
        nTransformNode* entry = this->GuiNode(list, names[i], "Label", vector2(0.0f, -3.0f), vector2(1.0f, 1.0f));
        entry->SetScale(vector3(0.5f, 0.25f, 1.0f));
        addQuad(entry, colours[i]);
    }
    this->Save(root);
    Ptr<UI::Window> window = this->OpenWindow("dropdown");
    UI::Element* element = window->GetCanvas()->FindChildElement("list");
    ASSERT_TRUE(element && element->IsA(UI::DropDownList::RTTI));
    UI::DropDownList* dropDown = static_cast<UI::DropDownList*>(element);
    nTexture2* target = this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget();
    const std::vector<uint8_t> red{ 0, 0, 255, 255 };
    const std::vector<uint8_t> green{ 0, 255, 0, 255 };
    const std::vector<uint8_t> blue{ 255, 0, 0, 255 };
    const std::vector<uint8_t> clear{ 0, 0, 0, 0 };

    // closed: the copy of the first entry in the plane alone; the entries run down 8 rows each from there
    this->ui->OnFrame();
    std::vector<uint8_t> pixels = this->ReadTarget(target);
    // Column 16, row 8 is the centre of the plane.
    EXPECT_EQ(Pixel(pixels, 16, 8), red);
    EXPECT_EQ(Pixel(pixels, 16, 16), clear);
    EXPECT_EQ(Pixel(pixels, 16, 24), clear);

    // Releasing the mouse button over the drop button is enough to open the list. The position
    // comes from the button itself, so the test does not depend on its place on the screen.
    EXPECT_TRUE(dropDown->OnLeftButtonUp(dropDown->GetDropButton()->GetScreenCenter()));
    ASSERT_TRUE(dropDown->IsDropped());
    this->ui->OnFrame();
    pixels = this->ReadTarget(target);
    // Red comes twice: first the copy in the plane at row 8, then the first entry itself at row
    // 16. Green follows at row 24 and blue at row 32, each probe in the middle of an entry 8 rows
    // high.
    const std::vector<uint8_t> expected[] = { red, red, green, blue };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(Pixel(pixels, 16, 8 + 8 * i), expected[i]) << "entry " << i;
    }
    // The three entries start under the plane at row 12 and end at row 36.
    EXPECT_EQ(Pixel(pixels, 16, 40), clear) << "below the last entry";
    EXPECT_EQ(Pixel(pixels, 28, 16), clear) << "right of the entries";
    window->Close();
}

TEST_F(GuiPixelTest, TheComposePassesLayTheThreeLayersOverTheFrameInTheirOrder)
{
    // one window per layer, each a coloured quad 48 rows high (rows 12 to 36): "Back" red over
    // columns 0 to 32, "Default" green over 16 to 48, "Front" yellow over 40 to 64
    const struct
    {
        const char* layer;
        // The edges are x positions in the view, which turn into columns by 32 + 16x: 0.5 becomes
        // column 40 and 2 becomes column 64. Neighbours overlap on purpose, by 16 columns at the
        // first border and by 8 at the second.
        float left;
        float right;
        vector4 colour;
    } windows[] = {
        { "Back", -2.0f, 0.0f, vector4(1.0f, 0.0f, 0.0f, 1.0f) },
        { "Default", -1.0f, 1.0f, vector4(0.0f, 1.0f, 0.0f, 1.0f) },
        { "Front", 0.5f, 2.0f, vector4(1.0f, 1.0f, 0.0f, 1.0f) },
    };
    std::vector<Ptr<UI::Window>> open;
    for (const auto& w : windows)
    {
        nTransformNode* root = this->NewResource(w.layer);
        this->kernel->PushCwd(root->Find("canvas"));
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        this->kernel->PopCwd();
        quad->SetMesh("meshes:quaduv.nvx2");
        quad->SetShader("guifx");
        quad->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        quad->SetVector(nShaderState::MatDiffuse, w.colour);
        // The unit quad is moved to the middle of its range and scaled to half the width. For
        // "Front" that is a centre of 1.25 and a scale of 0.75, which covers 0.5 to 2. The height
        // scale of 0.75 gives rows 12 to 36.
        quad->SetPosition(vector3((w.left + w.right) * 0.5f, 0.0f, 0.0f));
        quad->SetScale(vector3((w.right - w.left) * 0.5f, 0.75f, 1.0f));
        quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
        this->Save(root);
        Ptr<UI::Window> window = UI::Window::Create();
        window->SetResource(nString("gui/") + w.layer);
        // The layer is chosen before Open, which is why the window is made here and not with
        // OpenWindow.
        window->SetGuiLayer(w.layer);
        window->Open();
        // The list keeps a reference to each window until the loop at the end closes them.
        open.push_back(window);
    }
    ASSERT_EQ((nRoot*)this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget(),
              nResourceServer::Instance()->FindResource("GuiLayer2", nResource::Texture))
        << "the layer draws into the render path's target of its name";
    this->NewLevel(1, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    // This is the clear colour of the "scene" pass, in B, G, R, A order; it shows wherever no
    // layer is laid over the scene.
    const std::vector<uint8_t> blue{ 255, 0, 0, 255 };
    const std::vector<uint8_t> red{ 0, 0, 255, 255 };
    const std::vector<uint8_t> green{ 0, 255, 0, 255 };
    const std::vector<uint8_t> yellow{ 0, 255, 255, 255 };
    // a pixel of each region: the layers in front cover those behind
    const struct
    {
        int column;
        int row;
        // Column 24 lies in both "Back" and "Default" and must be green; column 44 lies in both
        // "Default" and "Front" and must be yellow. The last two probes are above and below the
        // quads, where the scene shows through.
        std::vector<uint8_t> withGui;
    } probes[] = {
        { 8, 24, red }, { 24, 24, green }, { 36, 24, green }, { 44, 24, yellow }, { 56, 24, yellow },
        { 8, 4, blue }, { 44, 44, blue },
    };
    // the post effects choose the compose pass: before they open "compose_gui" shows, then by mask
    Ptr<PostEffects::PostEffectsServer> postEffects = PostEffects::PostEffectsServer::Create();
    // -1 stands for the time before the post effects open and is never passed on as a mask. The
    // Gui mask comes again at the end, to check that the passes can be switched back after the
    // depth of field one.
    const int masks[] = { -1, 0, PostEffects::PostEffectComposeFlags::Gui,
                          PostEffects::PostEffectComposeFlags::Gui | PostEffects::PostEffectComposeFlags::DepthOfField,
                          PostEffects::PostEffectComposeFlags::Gui };
    for (int mask : masks)
    {
        if (mask >= 0)
        {
            // Opened in the first round with a real mask and left open for the rest, so that the
            // round with -1 sees the render path as it was loaded.
            if (!postEffects->IsOpen())
            {
                postEffects->Open();
            }
            postEffects->SetComposePass(mask);
        }
        // The layers have to be drawn before the scene is rendered, because the compose pass reads
        // their targets during Render.
        this->ui->OnFrame();
        ASSERT_TRUE(this->server->BeginRender());
        this->server->Render();
        this->server->EndRender();
        const std::vector<uint8_t> pixels = ReadBackBuffer(this->engine->Gfx());
        ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
        // Before the post effects open, "compose_gui" is the enabled pass, so the layers are
        // expected with -1 too. With mask 0 the plain "compose" pass leaves them out, and every
        // probe must be blue.
        const bool gui = (mask < 0) || (0 != (mask & PostEffects::PostEffectComposeFlags::Gui));
        for (const auto& probe : probes)
        {
            EXPECT_EQ(Pixel(pixels, probe.column, probe.row), gui ? probe.withGui : blue)
                << "mask " << mask << " at " << probe.column << ", " << probe.row;
        }
    }
    postEffects->Close();
    for (const Ptr<UI::Window>& window : open)
    {
        window->Close();
    }
}
