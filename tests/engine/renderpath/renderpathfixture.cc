//------------------------------------------------------------------------------
//  tests/engine/renderpath/renderpathfixture.cc
//------------------------------------------------------------------------------
#include "renderpathfixture.h"
#include "gfx/image/ddswriter.h"
#include "gfx2/ntexture2.h"
#include "io/assignregistry.h"
#include "support/testshaders.h"
#include "variable/nvariableserver.h"

#include <fstream>

// Brings up the engine servers a render path needs on an injected device system and window
// backend, and takes them down in reverse dependency order. SetUp leaves the display closed, so a
// test can still change the mode; the first Open, or an explicit OpenDisplay, creates the graphics
// server from it. Open returns a reference to the one render path the fixture owns, so a second
// call destroys the path the first one returned. NewTarget uses the graphics server directly and
// therefore needs an open display first.
void
RenderPathFixture::SetUp()
{
    nD3D9Server::SetSystem(this->deviceSystem);
    nWin32WindowHandler::SetBackend(&this->windows);
    this->kernel.New("nresourceserver", "/sys/servers/resource");
    this->kernel.New("nvariableserver", "/sys/servers/variable");
    this->kernel.New("nshadowserver2", "/sys/servers/shadow");
    AssignTestShaders();
    this->mode.SetType(nDisplayMode2::Windowed);
    this->mode.SetWidth(1024);
    this->mode.SetHeight(768);
}

void
RenderPathFixture::TearDown()
{
    if (this->gfx)
    {
        // unset while the render path still holds the shader: the server's release of a last
        // count unloads the shader, which unsets it on the server again
        this->gfx->SetShader(nullptr);
    }
    // The path goes while the graphics server still exists, since it holds a shader of that
    // server.
    this->renderPath.reset();
    if (this->gfx)
    {
        this->gfx->Release();
    }
    // Both statics were given pointers to members of the fixture, which ends with its test, so
    // they are cleared once the server is gone.
    nD3D9Server::SetSystem(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
}

void
RenderPathFixture::OpenDisplay()
{
    this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
    this->gfx->SetDisplayMode(this->mode);
    ASSERT_TRUE(this->gfx->OpenDisplay()) << "the display does not open on the device system";
}

nRenderPath2&
RenderPathFixture::Open(const char* file)
{
    if (!this->gfx)
    {
        this->OpenDisplay();
    }
    this->renderPath = std::make_unique<nRenderPath2>();
    this->renderPath->SetFilename(DataPath(file).c_str());
    EXPECT_TRUE(this->renderPath->OpenXml()) << file;
    EXPECT_TRUE(this->renderPath->Open());
    this->renderPath->CloseXml();
    return *this->renderPath;
}

std::string
RenderPathFixture::DataPath(const char* file)
{
    // The literals join at compile time, so TEST_DATA_DIR must itself expand to a string literal.
    return std::string("file:///" TEST_DATA_DIR "/renderpath/") + file;
}

nVariable::Handle
RenderPathFixture::Handle(const char* name)
{
    return nVariableServer::Instance()->GetVariableHandleByName(name);
}

nTexture2*
RenderPathFixture::NewTarget(const char* name, int width, int height)
{
    nTexture2* tex = this->gfx->NewTexture(name);
    tex->SetUsage(nTexture2::RenderTargetColor);
    tex->SetType(nTexture2::TEXTURE_2D);
    tex->SetFormat(nTexture2::A8R8G8B8);
    tex->SetWidth((ushort)width);
    tex->SetHeight((ushort)height);
    EXPECT_TRUE(tex->Load());
    return tex;
}

void
ExpectVector(const vector4& v, float x, float y, float z, float w)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

void
RenderPathFixture::WriteCopySource()
{
    ASSERT_TRUE(this->folder.Enter("renderpath"));
    // Points "textures:" at the temporary folder, so the name in the render path file resolves to
    // the file written below.
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("textures", ("file:///" + this->folder.Path().string()).c_str()));
    std::vector<uint8_t> file;
    ASSERT_TRUE(Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, CopyWidth, CopyHeight, 1, false, &file));
    std::vector<uint8_t> pixels = CopySourcePixels();
    file.insert(file.end(), pixels.begin(), pixels.end());
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // when the method returns.
    std::ofstream((this->folder.Path() / "copysource.dds").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), (std::streamsize)file.size());
}

std::vector<uint8_t>
RenderPathFixture::CopySourcePixels()
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < CopyHeight; y++)
    {
        for (int x = 0; x < CopyWidth; x++)
        {
            pixels.push_back((uint8_t)(30 * x + 5));
            pixels.push_back((uint8_t)(50 * y + 7));
            // The cast wraps for one texel, x 6 y 4: 11 * 24 + 3 = 267 becomes 11. No byte of the
            // image is 0, which lets a test tell copied texels from ones left at 0.
            pixels.push_back((uint8_t)(11 * x * y + 3));
            pixels.push_back(255);
        }
    }
    return pixels;
}
