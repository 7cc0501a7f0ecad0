//------------------------------------------------------------------------------
//  tests/platform/gfx/imagefixture.cc
//------------------------------------------------------------------------------
#include "platform/gfx/imagefixture.h"
#include "gfx/device.h"
#include "gfx/texture.h"
#include "support/python.h"

#include <cstring>
#include <fstream>
#include <iterator>

// Gives an image test a small recording device and a temporary folder, and moves image data
// between files, outside tools and textures. SetUp enters the folder before it makes the device,
// and TearDown undoes both. Python and Convert run a command and fail the test on a nonzero
// status, while ReadFile, WriteFile and ReadLevel deal in plain byte vectors that a test can
// compare. DdsScript only defines dds, so a script needs a call after it; its header packs to 76 +
// 32 + 20 = 128 bytes before the data.
const char* const ImageFixture::DdsScript = R"(import struct, sys
def dds(path, w, h, levels, pf, caps2, data):
    hdr = struct.pack("<4s7I44x", b"DDS ", 124, 0x1 | 0x2 | 0x4 | 0x1000 | 0x20000, h, w, 0, 0, levels)
    hdr += struct.pack("<8I", 32, *pf)
    hdr += struct.pack("<5I", 0x1000, caps2, 0, 0, 0)
    open(path, "wb").write(hdr + data)
)";

//------------------------------------------------------------------------------
void
ImageFixture::SetUp()
{
    ASSERT_TRUE(this->folder.Enter("imagetest"));
    Gfx::PresentParameters params{};
    params.backBufferWidth = 8;
    params.backBufferHeight = 8;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    params.windowed = 1;
    ASSERT_EQ(this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device), Gfx::Ok);
}

//------------------------------------------------------------------------------
void
ImageFixture::TearDown()
{
    // A failed assertion in SetUp still leads here, and deleting the null device then does
    // nothing. Textures made on the device must be released before this point, as it does not
    // allow live objects when destroyed.
    delete this->device;
    this->folder.Leave();
}

//------------------------------------------------------------------------------
std::string
ImageFixture::PathOf(const std::string& name) const
{
    return (this->folder.Path() / name).string();
}

//------------------------------------------------------------------------------
std::string
ImageFixture::Python(const std::string& script, const std::string& args)
{
    std::string file = this->PathOf("script.py");
    // The temporary stream closes at the end of the statement, so the script is fully on disk
    // before the command starts. A second call overwrites the first script.
    std::ofstream(file) << script;
    int status = 0;
    // Joining stderr to stdout puts a Python traceback into the failure message below.
    std::string out = TestSupport::RunCommand(std::string(PIL_PYTHON) + " " + file + " " + args + " 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

//------------------------------------------------------------------------------
std::string
ImageFixture::Convert(const std::string& args)
{
    int status = 0;
    std::string out = TestSupport::RunCommand(std::string(IMAGEMAGICK_CONVERT) + " " + args + " 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

//------------------------------------------------------------------------------
std::vector<uint8_t>
ImageFixture::ReadFile(const std::string& path)
{
    // A file that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

//------------------------------------------------------------------------------
void
ImageFixture::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

//------------------------------------------------------------------------------
std::vector<uint8_t>
ImageFixture::ReadLevel(Gfx::Texture* texture, uint32_t face, uint32_t level)
{
    Gfx::SurfaceDesc desc;
    EXPECT_EQ(texture->GetLevelDesc(level, &desc), Gfx::Ok);
    Gfx::LockedRect locked;
    EXPECT_EQ(texture->LockRect(face, level, &locked, Gfx::LockReadOnly), Gfx::Ok);
    // The size comes from the format and not from locked.pitch, so the rows must lie without
    // padding between them.
    size_t bytes = (size_t)Gfx::RowPitch(desc.format, desc.width) * Gfx::RowCount(desc.format, desc.height);
    // Copy while the level is still locked, since the pointer is good only until UnlockRect.
    std::vector<uint8_t> texels(static_cast<uint8_t*>(locked.bits), static_cast<uint8_t*>(locked.bits) + bytes);
    texture->UnlockRect(face, level);
    return texels;
}
