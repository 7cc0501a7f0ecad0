//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9texturetest.cc
//
//  The texture resource on the recording device: format names, byte sizes,
//  image files through the IO server with the white fallback, render
//  targets and their formats, locks, saving, multisample resolving and
//  device loss.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/image/ddswriter.h"
#include "gfx/image/jpegwriter.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nd3d9texture.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/opencoreserver.h"
#include "support/printcapture.h"
#include "support/tempfolder.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
/// a DDS file of a format with every level filled
std::vector<uint8_t>
DdsFile(Gfx::Format format, uint32_t width, uint32_t height, uint32_t levels, bool cube)
{
    // Builds the header first and then adds the size of the pixel data, so the file has exactly
    // the length its header calls for. Tests cut or patch the result to make damaged files.
    std::vector<uint8_t> file;
    EXPECT_TRUE(Gfx::DdsWriter::WriteHeader(format, width, height, levels, cube, &file));
    size_t bytes = 0;
    for (uint32_t level = 0; level < levels; level++)
    {
        // Each level halves the size but does not go below 1. A 16x8 image gives 16x8, 8x4 and
        // 4x2, and 256x256 reaches 1x1 at the ninth level.
        uint32_t w = width >> level ? width >> level : 1;
        uint32_t h = height >> level ? height >> level : 1;
        // Rows are counted by format because DXT formats store 4x4 blocks: an 8x8 DXT1 level has 2
        // rows of 16 bytes, 32 bytes in all.
        bytes += (size_t)Gfx::RowPitch(format, w) * Gfx::RowCount(format, h);
    }
    // A cube file carries the whole chain of levels once for each of its six faces. Only the added
    // bytes take the fill value, the header stays as written.
    file.resize(file.size() + bytes * (cube ? 6 : 1), 0x42);
    return file;
}

// Opens a display with four samples and points the textures assign at a temporary folder, so files
// written by a test load as "textures:name". The system and the windows are declared before the
// kernel and so outlive it.
class D3D9TextureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("texturetest"));
        std::filesystem::create_directories(this->folder.Path() / "textures" / "system");
        // Loads go through this assign, so the folder has to exist and be assigned before the
        // first texture is loaded.
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("textures", ("file:///" + (this->folder.Path() / "textures").string()).c_str()));
        AssignTestShaders();
        nD3D9Server::SetSystem(&this->system);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->resources = static_cast<nResourceServer*>(this->kernel.New("nresourceserver", "/sys/servers/resource"));
        // Four samples are scripted for both the colour and the depth format. This comes before
        // the display opens, since the mode set below asks for them.
        this->system.GetScript().multiSampleSupport = { { Gfx::FmtX8R8G8B8, 4 }, { Gfx::FmtD24S8, 4 } };
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        nDisplayMode2 mode;
        mode.SetAntiAliasSamples(4);
        this->gfx->SetDisplayMode(mode);
        ASSERT_TRUE(this->gfx->OpenDisplay());
        // The white texture is the fallback for missing files. It is read only when a load needs
        // it, so it can be written after the display is open.
        this->Write("system/white.dds", DdsFile(Gfx::FmtA8R8G8B8, 2, 2, 1, false));
    }

    void TearDown() override
    {
        // The server is released while the system and the backend are still set. Tests release
        // their own textures before this point.
        this->gfx->Release();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
        this->folder.Leave();
    }

    /// write a file under the textures assign
    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // Binary mode keeps bytes that look like line ends unchanged. The stream is a temporary
        // and closes at the end of the statement, so the file is complete when a load follows.
        std::ofstream((this->folder.Path() / "textures" / name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    }

    /// a new texture of a usage, type, format and size
    nD3D9Texture* New(const char* name, ushort usage, nTexture2::Type type = nTexture2::TEXTURE_2D, nTexture2::Format format = nTexture2::X8R8G8B8,
                      ushort width = 4, ushort height = 4)
    {
        // Only describes the texture; the device object is made by Load. Callers can still change
        // settings in between, such as multisampling.
        nD3D9Texture* tex = static_cast<nD3D9Texture*>(this->gfx->NewTexture(name));
        tex->SetUsage(usage);
        tex->SetType(type);
        tex->SetFormat(format);
        tex->SetWidth(width);
        tex->SetHeight(height);
        return tex;
    }

    /// a new texture loading a file
    nD3D9Texture* NewFile(const char* name, const char* file, ushort usage = 0)
    {
        // Size, type and format are left unset because the load takes them from the file.
        nD3D9Texture* tex = static_cast<nD3D9Texture*>(this->gfx->NewTexture(name));
        tex->SetUsage(usage);
        tex->SetFilename(file);
        return tex;
    }

    Gfx::RecordingDevice* Device() const { return static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device()); }
    int Count(const char* pattern) { return this->system.GetLog().Count(pattern); }

    TempFolder folder;
    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nKernelServer kernel;
    nResourceServer* resources = nullptr;
    nD3D9Server* gfx = nullptr;
};
} // namespace

TEST(TextureFormatTest, NamesConvertExactly)
{
    OpenCoreServer coreServer;
    // The position in this list is the expected enum value, so the names must stay in the order of
    // the enum and there must be one for each of its formats.
    const char* names[] = {"NOFORMAT", "X8R8G8B8", "A8R8G8B8", "R5G6B5", "A1R5G5B5", "A4R4G4B4", "P8", "G16R16", "DXT1", "DXT2",
                           "DXT3", "DXT4", "DXT5", "R16F", "G16R16F", "A16B16G16R16F", "R32F", "G32R32F", "A32B32G32R32F", "A8"};
    for (int i = 0; i < nTexture2::NumFormats; i++)
    {
        EXPECT_EQ(nTexture2::StringToFormat(names[i]), i) << names[i];
    }
    // A name in the wrong case is fatal and not mapped to NOFORMAT. The parentheses are escaped
    // because the expected message is a regular expression.
    EXPECT_DEATH(nTexture2::StringToFormat("a8r8g8b8"), "nTexture2::StringToFormat\\(\\): invalid string 'a8r8g8b8'");

    const std::pair<nTexture2::FileFormat, const char*> extensions[] = {
        {nTexture2::BMP, "bmp"}, {nTexture2::JPG, "jpg"}, {nTexture2::PNG, "png"}, {nTexture2::DDS, "dds"},
        {nTexture2::PPM, "ppm"}, {nTexture2::DIB, "dib"}, {nTexture2::HDR, "hdr"}, {nTexture2::PFM, "pfm"}};
    for (const auto& e : extensions)
    {
        EXPECT_STREQ(nTexture2::FileFormatToString(e.first), e.second);
    }
    // TGA exists as a value but has no extension here, so asking for one is fatal.
    EXPECT_DEATH(nTexture2::FileFormatToString(nTexture2::TGA), "nTexture2::FileFormatToString\\(\\): invalid file format!");
}

TEST_F(D3D9TextureTest, ByteSizesFollowSizeLevelsAndFormat)
{
    this->Write("mips.dds", DdsFile(Gfx::FmtA8R8G8B8, 256, 256, 9, false));
    this->Write("alpha.dds", DdsFile(Gfx::FmtA8, 4, 4, 1, false));
    this->Write("r16f.dds", DdsFile(Gfx::FmtR16F, 8, 2, 1, false));
    nD3D9Texture* mips = this->NewFile("mips", "textures:mips.dds");
    nD3D9Texture* cube = this->New("cube", nTexture2::CreateEmpty, nTexture2::TEXTURE_CUBE, nTexture2::DXT1, 64, 64);
    nD3D9Texture* alpha = this->NewFile("alpha", "textures:alpha.dds");
    // The format is set before the load and has to read A8 afterwards as well.
    alpha->SetFormat(nTexture2::A8);
    nD3D9Texture* half = this->NewFile("half", "textures:r16f.dds");
    nD3D9Texture* target = this->New("target", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::R32F, 16, 8);
    // The mip chain has 87381 pixels of 4 bytes, 349524 in all. The DXT1 cube has 6 faces of 64 x
    // 64 / 2 = 2048 bytes, R16F takes 8 x 2 x 2 = 32 and R32F 16 x 8 x 4 = 512. A8 reports 0 even
    // when loaded.
    const std::pair<nD3D9Texture*, int> cases[] = {{mips, 349524}, {cube, 12288}, {alpha, 0}, {half, 32}, {target, 512}};
    for (const auto& c : cases)
    {
        // Before the load there is nothing to measure, so even a texture whose size and format are
        // already set reports 0.
        EXPECT_EQ(c.first->GetByteSize(), 0) << c.first->GetName();
        ASSERT_TRUE(c.first->Load()) << c.first->GetName();
        EXPECT_EQ(c.first->GetByteSize(), c.second) << c.first->GetName();
    }
    EXPECT_EQ(mips->GetNumMipLevels(), 9);
    EXPECT_EQ(alpha->GetFormat(), nTexture2::A8);
    EXPECT_EQ(half->GetFormat(), nTexture2::R16F);
    for (const auto& c : cases)
    {
        c.first->Release();
    }
}

TEST_F(D3D9TextureTest, FormatsReadBackFromFilesMapAsTheTable)
{
    // Each case holds the format in the file, the format the texture reports and a file name. Some
    // are not the same: 24-bit files report X8R8G8B8 and X1R5G5B5 reports R5G6B5.
    const std::tuple<Gfx::Format, nTexture2::Format, const char*> cases[] = {
        {Gfx::FmtR8G8B8, nTexture2::X8R8G8B8, "a.dds"}, {Gfx::FmtX1R5G5B5, nTexture2::R5G6B5, "b.dds"},
        {Gfx::FmtA4R4G4B4, nTexture2::A4R4G4B4, "c.dds"}, {Gfx::FmtDXT3, nTexture2::DXT3, "d.dds"},
        {Gfx::FmtG32R32F, nTexture2::G32R32F, "e.dds"}};
    for (const auto& c : cases)
    {
        // An empty vector marks the 24-bit case, which is built by hand in the branch below.
        std::vector<uint8_t> file = std::get<0>(c) == Gfx::FmtR8G8B8 ? std::vector<uint8_t>() : DdsFile(std::get<0>(c), 4, 4, 1, false);
        if (file.empty())
        {
            // the writer does not write 24-bit files: patch an X8R8G8B8 header to 24 bits
            file = DdsFile(Gfx::FmtX8R8G8B8, 4, 4, 1, false);
            // Byte 88 is the low byte of the bit count in a DDS header: 4 bytes of magic, 72 up to
            // the pixel format and 12 inside it. The data then shrinks to 4 x 4 pixels of 3 bytes
            // after the 128 bytes of magic and header.
            file[88] = 24;
            file.resize(128 + 4 * 4 * 3);
        }
        this->Write(std::get<2>(c), file);
        nD3D9Texture* tex = this->NewFile(std::get<2>(c), (std::string("textures:") + std::get<2>(c)).c_str());
        ASSERT_TRUE(tex->Load()) << std::get<2>(c);
        EXPECT_EQ(tex->GetFormat(), std::get<1>(c)) << std::get<2>(c);
        EXPECT_EQ(tex->GetType(), nTexture2::TEXTURE_2D);
        EXPECT_EQ(tex->GetState(), nResource::Valid);
        tex->Release();
    }
}

TEST_F(D3D9TextureTest, OnlyDdsAndJpgFilesLoadAndMissingOnesFallBackToWhite)
{
    std::vector<uint8_t> jpg;
    const uint8_t rgb[2 * 3 * 3] = {};
    ASSERT_TRUE(Gfx::JpegWriter::Encode(rgb, 3, 2, 90, &jpg));
    this->Write("photo.jpg", jpg);
    // The content is a good JPEG, so the refusal below can only come from the extension.
    this->Write("art.png", jpg);
    this->Write("cube.dds", DdsFile(Gfx::FmtX8R8G8B8, 8, 8, 2, true));

    nD3D9Texture* png = this->NewFile("png", "textures:art.png");
    PrintCapture capture;
    // An unsupported extension makes Load return false with a warning. It is neither fatal nor
    // answered with the white texture.
    EXPECT_FALSE(png->Load());
    EXPECT_NE(capture.Text().find("*** WARNING: nD3D9Texture::LoadResource(): only dds texture files supported (textures:art.png)!"), std::string::npos);
    EXPECT_EQ(png->GetState(), nResource::Unloaded);
    nD3D9Texture* upper = this->NewFile("upper", "textures:photo.JPG");
    // The extension is compared with its case. A file that is merely missing would load white and
    // return true, so false shows that the extension is checked before the file is looked for.
    EXPECT_FALSE(upper->Load());

    nD3D9Texture* photo = this->NewFile("photo", "textures:photo.jpg");
    ASSERT_TRUE(photo->Load());
    EXPECT_EQ(photo->GetState(), nResource::Valid);
    EXPECT_EQ(photo->GetWidth(), 3);
    EXPECT_EQ(photo->GetHeight(), 2);
    EXPECT_EQ(photo->GetFormat(), nTexture2::X8R8G8B8);

    nD3D9Texture* cube = this->NewFile("cube", "textures:cube.dds");
    ASSERT_TRUE(cube->Load());
    EXPECT_EQ(cube->GetType(), nTexture2::TEXTURE_CUBE);
    EXPECT_EQ(cube->GetNumMipLevels(), 2);
    EXPECT_NE(cube->GetTextureCube(), nullptr);
    // The base texture and the cube texture are the same device object, so code that only needs to
    // bind it need not know the type.
    EXPECT_EQ(cube->GetBaseTexture(), cube->GetTextureCube());

    // a missing file loads the white texture with the same usage
    nD3D9Texture* missing = this->NewFile("missing", "textures:nothere.dds", nTexture2::Dynamic);
    // The earlier warnings are dropped, so the message checked below comes from this load.
    capture.Clear();
    ASSERT_TRUE(missing->Load());
    EXPECT_NE(capture.Text().find("*** RESOURCE ERROR: couldn't load texture file 'textures:nothere.dds'!"), std::string::npos);
    EXPECT_EQ(missing->GetWidth(), 2);
    // The width of 2 is that of the white file. The default pool shows that the fallback kept the
    // Dynamic usage, which matters when the device is reset.
    EXPECT_EQ(missing->GetBaseTexture()->GetPool(), Gfx::PoolDefault);
    for (nD3D9Texture* tex : {png, upper, photo, cube, missing})
    {
        tex->Release();
    }
}

TEST_F(D3D9TextureTest, BrokenFilesAndAMissingFallbackAreFatal)
{
    std::vector<uint8_t> cut = DdsFile(Gfx::FmtDXT1, 8, 8, 1, false);
    // An 8x8 DXT1 image needs 2 x 2 blocks of 8 bytes. With 31 of those 32 bytes left, the file is
    // refused as a whole.
    cut.pop_back();
    this->Write("cut.dds", cut);
    // These are only the first bytes of a JPEG. They look right at the start, but no image size
    // follows.
    this->Write("garbage.jpg", std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'});
    std::vector<uint8_t> volume = DdsFile(Gfx::FmtA8R8G8B8, 4, 4, 1, false);
    // Offset 112 holds the second capability word of the DDS header. Setting 0x20 in its third
    // byte gives 0x00200000, the flag for a volume texture.
    volume[112 + 2] = 0x20;
    this->Write("volume.dds", volume);
    // A death test runs its statement in a child process, so textures created inside it need no
    // release here. The file exists, and a broken file is fatal where a missing one is replaced by
    // white.
    EXPECT_DEATH(this->NewFile("cut", "textures:cut.dds")->Load(), "Failed to obtain image info for file 'textures:cut.dds'!");
    EXPECT_DEATH(this->NewFile("garbage", "textures:garbage.jpg")->Load(), "Failed to obtain image info for file 'textures:garbage.jpg'!");
    // An empty file counts as broken, not as missing, so it gets no fallback either.
    this->Write("empty.dds", {});
    EXPECT_DEATH(this->NewFile("empty", "textures:empty.dds")->Load(), "Failed to obtain image info for file 'textures:empty.dds'!");
    EXPECT_DEATH(this->NewFile("volume", "textures:volume.dds")->Load(), "Unsupported texture type \\(cube texture\\?\\) in file 'textures:volume.dds'");
    // The white file is removed last. From here on a missing texture has nothing to fall back to.
    std::filesystem::remove(this->folder.Path() / "textures" / "system" / "white.dds");
    EXPECT_DEATH(this->NewFile("gone", "textures:gone.dds")->Load(), "Failed to open fallback texture 'textures:system/white.dds'!");
}

TEST_F(D3D9TextureTest, LowResHintSkipsTheTopLevelOfDdsFilesWithMips)
{
    this->Write("mips.dds", DdsFile(Gfx::FmtDXT1, 16, 8, 3, false));
    this->Write("single.dds", DdsFile(Gfx::FmtDXT1, 16, 8, 1, false));
    // The hint is set before the loads because it is applied while a file is read.
    this->gfx->SetHint(nGfxServer2::LowResTextures, true);
    nD3D9Texture* mips = this->NewFile("mips", "textures:mips.dds");
    nD3D9Texture* single = this->NewFile("single", "textures:single.dds");
    ASSERT_TRUE(mips->Load());
    ASSERT_TRUE(single->Load());
    // Of the levels 16x8, 8x4 and 4x2 the first is skipped, which leaves two levels and a top size
    // of 8x4.
    EXPECT_EQ(mips->GetWidth(), 8);
    EXPECT_EQ(mips->GetHeight(), 4);
    EXPECT_EQ(mips->GetNumMipLevels(), 2);
    // With a single level there is nothing smaller to use, so the hint leaves the texture at its
    // full size.
    EXPECT_EQ(single->GetWidth(), 16);
    mips->Release();
    single->Release();
}

TEST_F(D3D9TextureTest, RenderTargetsWaitForTheDeviceAndTakeThreeFormats)
{
    // the first target waits while the device is lost
    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceLost };
    this->system.GetLog().Clear();
    for (nTexture2::Format format : {nTexture2::X8R8G8B8, nTexture2::A8R8G8B8, nTexture2::R32F})
    {
        nD3D9Texture* target = this->New("target", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, format, 8, 4);
        ASSERT_TRUE(target->Load());
        // A loaded render target is Empty and not Valid: its surface exists, but nothing has been
        // drawn into it yet.
        EXPECT_EQ(target->GetState(), nResource::Empty);
        EXPECT_EQ(target->GetFormat(), format);
        EXPECT_NE(target->GetRenderTargetSurface(), nullptr);
        EXPECT_EQ(target->GetRenderTargetSurface()->GetDesc().usage, (uint32_t)Gfx::UsageRenderTarget);
        target->Release();
    }
    std::string why;
    // The loss is scripted once. The log shows Load asking again until the device answers that it
    // can be reset, and only then creating the texture. The 8 by 4 in the call belong to the first
    // target of the loop.
    EXPECT_TRUE(this->system.GetLog().Matches({ "TestCooperativeLevel() -> D3DERR_DEVICELOST", "TestCooperativeLevel() -> D3DERR_DEVICENOTRESET", "CreateTexture(8, 4, 1, 0x1, 22, 0) -> *" }, &why)) << why;
    nD3D9Texture* half = this->New("half", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::A16B16G16R16F);
    // A format outside the three is fatal at Load. Setting it on the description beforehand is
    // accepted.
    EXPECT_DEATH(half->Load(), "nD3D9Texture: invalid render target pixel format!");
    half->Release();
}

TEST_F(D3D9TextureTest, EmptyTexturesOfEachTypeLock)
{
    nD3D9Texture* flat = this->New("flat", nTexture2::CreateEmpty, nTexture2::TEXTURE_2D, nTexture2::A8R8G8B8, 4, 2);
    nD3D9Texture* cube = this->New("cube", nTexture2::CreateEmpty, nTexture2::TEXTURE_CUBE, nTexture2::R5G6B5, 4, 4);
    nD3D9Texture* plain = this->New("plain", nTexture2::CreateEmpty, nTexture2::TEXTURE_PLAINSURFACE, nTexture2::X8R8G8B8, 3, 3);
    for (nD3D9Texture* tex : {flat, cube, plain})
    {
        ASSERT_TRUE(tex->Load());
        EXPECT_EQ(tex->GetState(), nResource::Empty);
    }
    nTexture2::LockInfo info;
    ASSERT_TRUE(flat->Lock(nTexture2::WriteOnly, 0, info));
    // The pitch is in bytes: 4 pixels of 4 bytes make 16. Further down the cube has 4 x 2 = 8 and
    // the plain surface 3 x 4 = 12.
    EXPECT_EQ(info.pitch, 16);
    static_cast<uint8_t*>(info.data)[0] = 9;
    flat->Unlock(0);
    // Locking again shows that the byte written before Unlock reached the texture and not just a
    // temporary copy.
    ASSERT_TRUE(flat->Lock(nTexture2::ReadOnly, 0, info));
    EXPECT_EQ(static_cast<uint8_t*>(info.data)[0], 9);
    flat->Unlock(0);
    // The texture has one level, so level 1 does not exist. The lock reports this by returning
    // false instead of stopping the program.
    EXPECT_FALSE(flat->Lock(nTexture2::ReadOnly, 1, info));

    ASSERT_TRUE(cube->LockCubeFace(nTexture2::WriteOnly, 5, 0, info));
    EXPECT_EQ(info.pitch, 8);
    cube->UnlockCubeFace(5, 0);
    // The face is passed before the level, so the log must show 5 and then 0. Swapped arguments
    // would show here.
    EXPECT_EQ(this->Count("LockRect(*, 5, 0, 0x0)"), 1);
    EXPECT_EQ(plain->GetNumMipLevels(), 0);
    ASSERT_TRUE(plain->LockSurface(nTexture2::ReadOnly, info));
    EXPECT_EQ(info.pitch, 12);
    plain->UnlockSurface();
    // Each texture type has its own lock method. Using the one for flat textures on a plain
    // surface trips an assertion, whose text is matched here as a regular expression.
    EXPECT_DEATH(plain->Lock(nTexture2::ReadOnly, 0, info), "this->GetType\\(\\) == TEXTURE_2D");

    nD3D9Texture* oblong = this->New("oblong", nTexture2::CreateEmpty, nTexture2::TEXTURE_CUBE, nTexture2::X8R8G8B8, 4, 2);
    // Faces of a cube are square, so a size of 4 by 2 is refused when the texture is created.
    EXPECT_DEATH(oblong->Load(), "this->GetWidth\\(\\) == this->GetHeight\\(\\)");
    nD3D9Texture* alpha = this->New("alpha", nTexture2::CreateEmpty, nTexture2::TEXTURE_2D, nTexture2::A8);
    EXPECT_DEATH(alpha->Load(), "false");
    // The failing loads of oblong and alpha ran in child processes. In this process both are still
    // unloaded and are released like the others.
    for (nD3D9Texture* tex : {flat, cube, plain, oblong, alpha})
    {
        tex->Release();
    }
}

TEST_F(D3D9TextureTest, SaveWritesTheFormatAndReportsFailure)
{
    nD3D9Texture* tex = this->New("tex", nTexture2::CreateEmpty, nTexture2::TEXTURE_2D, nTexture2::A8R8G8B8, 4, 2);
    ASSERT_TRUE(tex->Load());
    std::filesystem::path out = this->folder.Path() / "textures";
    ASSERT_TRUE(tex->SaveTextureToFile("textures:shot.png", nTexture2::PNG));
    // A value outside the enum is saved as JPEG. The bytes of the file show this, since the name
    // ends in .bin.
    ASSERT_TRUE(tex->SaveTextureToFile("textures:shot.bin", (nTexture2::FileFormat)42));
    std::ifstream png((out / "shot.png").string(), std::ios::binary);
    std::ifstream jpg((out / "shot.bin").string(), std::ios::binary);
    char pngMagic[4] = {}, jpgMagic[3] = {};
    png.read(pngMagic, 4);
    jpg.read(jpgMagic, 3);
    // The first byte of a PNG file is not a letter, so the comparison starts at the second.
    EXPECT_EQ(std::string(pngMagic + 1, 3), "PNG");
    EXPECT_EQ(std::string(jpgMagic, 3), "\xFF\xD8\xFF");
    // a failed save is reported, not hidden
    PrintCapture capture;
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(tex->SaveTextureToFile("textures:nofolder/shot.png", nTexture2::PNG));
    EXPECT_NE(capture.Text().find("nD3D9Texture::SaveTextureToFile(): Failed to save texture!"), std::string::npos);
    tex->Release();
}

TEST_F(D3D9TextureTest, MultisampledTargetResolvesOnlyWhenRenderedInto)
{
    // Depends on the mode set in SetUp. Without four samples on the display, the checks below
    // would say nothing about resolving.
    ASSERT_EQ(this->gfx->GetMultiSampleType(), 4);
    nD3D9Texture* target = this->New("msaa", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::A8R8G8B8, 8, 8);
    // The flag is set before Load, because the multisampled surface is created there.
    target->SetUseMultiSampling(true);
    ASSERT_TRUE(target->Load());
    EXPECT_EQ(target->GetRenderTargetSurface()->GetDesc().multiSampleType, 4u);
    this->system.GetLog().Clear();
    target->ResolveMultiSample();
    // Nothing has been drawn into the target, so there is nothing to resolve and the copy is
    // saved.
    EXPECT_EQ(this->Count("StretchRect(*"), 0);
    // The flag is set by hand in place of real drawing. Resolving copies once and clears it, so
    // the second call below adds no further copy.
    target->SetRenderedInto(true);
    target->ResolveMultiSample();
    EXPECT_EQ(this->Count("StretchRect(*"), 1);
    EXPECT_FALSE(target->IsRenderedInto());
    target->ResolveMultiSample();
    EXPECT_EQ(this->Count("StretchRect(*"), 1);
    target->Release();
}

TEST_F(D3D9TextureTest, UnloadUnsetsTheCurrentTargetAndKeepsItsDescription)
{
    nD3D9Texture* target = this->New("target", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::R32F, 16, 8);
    ASSERT_TRUE(target->Load());
    this->gfx->SetRenderTarget(target);
    // The target is still the server's current one when it is unloaded. It has to be unset there,
    // or the server would keep a target without a surface.
    target->Unload();
    EXPECT_EQ(this->gfx->GetRenderTarget(), nullptr);
    EXPECT_EQ(target->GetRenderTargetSurface(), nullptr);
    EXPECT_EQ(target->GetType(), nTexture2::TEXTURE_2D);
    EXPECT_EQ(target->GetFormat(), nTexture2::R32F);
    EXPECT_EQ(target->GetWidth(), 16);
    EXPECT_EQ(target->GetUsage(), nTexture2::RenderTargetColor);
    // Type, format, size and usage survived the unload, so the target can be loaded again without
    // being described anew.
    ASSERT_TRUE(target->Load());
    EXPECT_EQ(target->GetRenderTargetSurface()->GetDesc().width, 16u);
    target->Release();
}

TEST_F(D3D9TextureTest, ReplacingATargetTheServerAloneHoldsDestroysItOnce)
{
    nD3D9Texture* first = this->New("first", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::X8R8G8B8, 8, 8);
    nD3D9Texture* second = this->New("second", nTexture2::RenderTargetColor, nTexture2::TEXTURE_2D, nTexture2::X8R8G8B8, 8, 8);
    ASSERT_TRUE(first->Load());
    ASSERT_TRUE(second->Load());
    this->gfx->SetRenderTarget(first);
    first->Release();
    // the server's reference is the last one: replacing the target destroys it, and its unload must not release it again
    this->gfx->SetRenderTarget(second);
    EXPECT_EQ(this->gfx->GetRenderTarget(), second);
    // The lookup by name finds nothing, which shows that the first target was really destroyed and
    // not merely replaced.
    EXPECT_EQ(nResourceServer::Instance()->FindResource("first", nResource::Texture), nullptr);
    // The server's reference to the second target is dropped before the test gives up its own.
    this->gfx->SetRenderTarget(nullptr);
    second->Release();
}

TEST_F(D3D9TextureTest, DeviceResetRebuildsTargetsAndDynamicTexturesOnly)
{
    this->Write("stone.dds", DdsFile(Gfx::FmtDXT1, 8, 8, 1, false));
    // The five textures cover the cases a reset tells apart: a render target, a dynamic texture
    // without a file, one with a file, a managed one, and a target that is described but not
    // loaded.
    nD3D9Texture* target = this->New("target", nTexture2::RenderTargetColor);
    nD3D9Texture* dynamicEmpty = this->New("dynamicempty", nTexture2::Dynamic | nTexture2::CreateEmpty);
    nD3D9Texture* dynamicFile = this->NewFile("dynamicfile", "textures:stone.dds", nTexture2::Dynamic);
    nD3D9Texture* managed = this->NewFile("managed", "textures:stone.dds");
    nD3D9Texture* idle = this->New("idle", nTexture2::RenderTargetColor);
    for (nD3D9Texture* tex : {target, dynamicEmpty, dynamicFile, managed})
    {
        ASSERT_TRUE(tex->Load());
    }
    // The address is kept to compare it after the reset. An equal pointer shows that the managed
    // texture was left alone and not built again.
    Gfx::Texture* managedTexture = managed->GetBaseTexture();
    // The count before the reset serves as a base. The idle target has the same size and format,
    // so rebuilding it by mistake would raise the count by two instead of one.
    int targetsBefore = this->Count("CreateTexture(4, 4, 1, 0x1, 22, 0) -> *");

    this->Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    ASSERT_TRUE(this->gfx->TestResetDevice());
    EXPECT_EQ(this->Count("Reset(*) -> S_OK"), 1);

    EXPECT_EQ(target->GetState(), nResource::Empty);
    EXPECT_EQ(this->Count("CreateTexture(4, 4, 1, 0x1, 22, 0) -> *"), targetsBefore + 1);
    EXPECT_NE(target->GetRenderTargetSurface(), nullptr);
    EXPECT_EQ(target->GetRenderTargetSurface()->GetDesc().width, 4u);
    // Each texture returns to the state it had after its first load: Empty without a file, Valid
    // with one.
    EXPECT_EQ(dynamicEmpty->GetState(), nResource::Empty);
    EXPECT_EQ(dynamicFile->GetState(), nResource::Valid);
    EXPECT_EQ(managed->GetState(), nResource::Valid);
    EXPECT_EQ(managed->GetBaseTexture(), managedTexture);
    // a target that was never loaded stays unloaded
    EXPECT_EQ(idle->GetState(), nResource::Unloaded);
    for (nD3D9Texture* tex : {target, dynamicEmpty, dynamicFile, managed, idle})
    {
        tex->Release();
    }
}
