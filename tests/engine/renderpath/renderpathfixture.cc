//------------------------------------------------------------------------------
//  tests/engine/renderpath/renderpathfixture.cc
//------------------------------------------------------------------------------
#include "renderpathfixture.h"
#include "gfx2/ntexture2.h"
#include "support/testshaders.h"
#include "variable/nvariableserver.h"

void
RenderPathFixture::SetUp()
{
    nD3D9Server::SetSystem(&this->system);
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
    this->renderPath.reset();
    if (this->gfx)
    {
        this->gfx->Release();
    }
    nD3D9Server::SetSystem(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
}

void
RenderPathFixture::OpenDisplay()
{
    this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
    this->gfx->SetDisplayMode(this->mode);
    ASSERT_TRUE(this->gfx->OpenDisplay());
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
