//------------------------------------------------------------------------------
//  tests/framework/ui/guipixeltest.cc
//
//  A GUI window drawn into its layer's render target on the OpenGL device
//  (EGL surfaceless, Mesa): a red quad from (-1, -1) to (1, 1) in GUI view
//  space covers the middle half of the 64 × 48 target, the rest stays
//  transparent black.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9texture.h"
#include "graphics/guioffscreenrenderer.h"
#include "guifixture.h"
#include "scene/nshapenode.h"
#include "support/headlessglsystem.h"
#include "support/tempfolder.h"
#include "ui/guilayer.h"

#include <cstdint>
#include <fstream>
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

/// a quad from (-1, -1) to (1, 1) in the plane z = 0, one group
void
WriteQuadMesh(const std::string& file)
{
    const float positions[4][3] = { { -1.0f, -1.0f, 0.0f }, { 1.0f, -1.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, { -1.0f, 1.0f, 0.0f } };
    const uint16_t triangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
    // after the magic: groups, vertices, vertex width, triangles, edges, then the component mask (coordinates)
    const int32_t header[5] = { 1, 4, 3, 2, 0 };
    const uint32_t mask = 1;
    // first vertex, vertices, first triangle, triangles, first edge, edges
    const int32_t group[6] = { 0, 4, 0, 2, 0, 0 };
    std::ofstream out(file, std::ios::binary);
    out.write("\x32\x58\x56\x4e", 4);
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    out.write(reinterpret_cast<const char*>(&mask), sizeof(mask));
    out.write(reinterpret_cast<const char*>(group), sizeof(group));
    out.write(reinterpret_cast<const char*>(positions), sizeof(positions));
    out.write(reinterpret_cast<const char*>(triangles), sizeof(triangles));
}

class GuiPixelTest : public GuiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->files.Enter("guipixel"));
        const std::string dir = this->files.Path().string();
        std::ofstream(dir + "/gui_vs_3_0_ps_3_0") << GuiEffect;
        WriteQuadMesh(dir + "/quad.nvx2");
        std::ofstream(dir + "/guipath.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="guipixel" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="gui" file="file:///)" + dir + R"(/gui.fx"/>
    </Shaders>
    <Section name="default">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
    </Section>
    <Section name="guiOffscreen" mainRenderTarget="gui">
        <Pass name="gui3d" renderTarget="gui" clearColor="1 1 1 1" clearDepth="1">
            <Phase name="gui" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="gui"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";
        this->renderPath = "file:///" + dir + "/guipath.xml";
        this->deviceSystem = &this->glSystem;
        GuiTest::SetUp();
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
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
        EXPECT_EQ(device->CreateOffscreenPlainSurface(width, height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain), Gfx::Ok);
        EXPECT_EQ(device->GetRenderTargetData(surface, plain), Gfx::Ok);
        Gfx::LockedRect locked;
        if (Gfx::Succeeded(plain->LockRect(&locked, Gfx::LockReadOnly)))
        {
            for (int row = 0; row < height; row++)
            {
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
        const size_t at = (size_t)(row * 64 + column) * 4;
        return std::vector<uint8_t>(pixels.begin() + at, pixels.begin() + at + 4);
    }

    HeadlessGLSystem glSystem;
    TempFolder files;
};
} // namespace

TEST_F(GuiPixelTest, WindowIsDrawnIntoItsLayerTarget)
{
    nTransformNode* root = this->NewResource("picture");
    this->kernel->PushCwd(root->Find("canvas"));
    nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
    this->kernel->PopCwd();
    quad->SetMesh("meshes:quad.nvx2");
    quad->SetShader("gui");
    quad->SetVector(nShaderState::MatDiffuse, vector4(1.0f, 0.0f, 0.0f, 1.0f));
    quad->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f)));
    this->Save(root);
    Ptr<UI::Window> window = this->OpenWindow("picture");

    this->ui->OnFrame();
    nTexture2* target = this->ui->GetGuiLayer("Default")->GetRenderer()->GetRenderTarget();
    ASSERT_EQ(target->GetWidth(), 64);
    ASSERT_EQ(target->GetHeight(), 48);
    std::vector<uint8_t> pixels = this->ReadTarget(target);
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(Pixel(pixels, 32, 24), (std::vector<uint8_t>{ 0, 0, 255, 255 }));
    EXPECT_EQ(Pixel(pixels, 4, 4), (std::vector<uint8_t>{ 0, 0, 0, 0 })) << "cleared to transparent black";
    EXPECT_EQ(Pixel(pixels, 14, 24), (std::vector<uint8_t>{ 0, 0, 0, 0 })) << "left of the quad (x 16 to 48)";
    EXPECT_EQ(Pixel(pixels, 17, 13), (std::vector<uint8_t>{ 0, 0, 255, 255 })) << "inside the top left corner";
    window->Close();
}
