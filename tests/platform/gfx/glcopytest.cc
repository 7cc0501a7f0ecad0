//------------------------------------------------------------------------------
//  tests/platform/gfx/glcopytest.cc
//
//  The main-memory copies of locking textures and buffers on the GL device:
//  where a copy goes after its upload, the next lock still gives the bytes
//  written, a partial write keeps the rest, a discarding lock skips the
//  read, and what stays in memory for formats GL does not give back as
//  they were written; files made by ImageMagick read back as they were
//  loaded.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/buffer.h"
#include "gfx/gl/glbuffer.h"
#include "gfx/gl/gltexture.h"
#include "gfx/image/textureloader.h"
#include "gfx/texture.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
using GLCopyTest = GLFixture;

/// bytes no format changes on the way through GL: alpha and colour all set
std::vector<uint8_t>
Pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; i++)
    {
        // The step 29 is odd, so the byte values run through all 256 before they repeat, and a
        // shifted or swapped row shows up in a comparison. With seed 3 the bytes go 3, 32, 61, and
        // at index 9 the sum 264 wraps to 8.
        bytes[i] = (uint8_t)(seed + i * 29);
    }
    return bytes;
}

/// write bytes into a texture level through a lock
void
WriteLevel(Gfx::Texture* texture, uint32_t level, const std::vector<uint8_t>& bytes, uint32_t flags)
{
    // The ASSERT macros leave only this helper, not the calling test, so a failed lock is reported
    // here and the test goes on.
    Gfx::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, level, &locked, flags), Gfx::Ok);
    // One memcpy ignores the pitch of the locked rect, so the rows must lie back to back, as they
    // do when a row of eight 32-bit pixels takes 32 bytes.
    std::memcpy(locked.bits, bytes.data(), bytes.size());
    ASSERT_EQ(texture->UnlockRect(0, level), Gfx::Ok);
}

/// the bytes a read-only lock of a texture level gives
std::vector<uint8_t>
ReadLevel(Gfx::Texture* texture, uint32_t level, size_t size)
{
    Gfx::LockedRect locked;
    // EXPECT is used here because gtest's ASSERT macros only work in functions that return void.
    EXPECT_EQ(texture->LockRect(0, level, &locked, Gfx::LockReadOnly), Gfx::Ok);
    const uint8_t* bits = static_cast<const uint8_t*>(locked.bits);
    // The bytes are copied out while the lock is held, because the pointer belongs to the lock and
    // is not to be used after UnlockRect.
    std::vector<uint8_t> bytes(bits, bits + size);
    texture->UnlockRect(0, level);
    return bytes;
}

// One row of the texture test: how to create the texture and whether its main-memory copy is
// expected to go once a write has been unlocked.
struct TextureCase
{
    const char* name;
    Gfx::Format format;
    uint32_t usage;
    // Compressed formats count 4 x 4 blocks, so 8 x 8 pixels are 2 x 2 blocks: 32 bytes for DXT1
    // at 8 bytes a block and 64 for DXT5 at 16. The 32-bit formats take 256.
    uint32_t levelBytes;   // of the 8 x 8 level 0
    bool dropsCopy;
};
} // namespace

// Each case goes through a new level, a full write and a partial write, with a read-only lock
// after each step. The same bytes are expected whether they come from the copy or have to be
// fetched from GL.
TEST_F(GLCopyTest, TextureLocksGiveTheBytesWrittenWhetherOrNotTheCopyStays)
{
    const TextureCase cases[] = {
        {"A8R8G8B8", Gfx::FmtA8R8G8B8, 0, 8 * 8 * 4, true},
        {"DXT1", Gfx::FmtDXT1, 0, 2 * 2 * 8, true},
        {"DXT5", Gfx::FmtDXT5, 0, 2 * 2 * 16, true},
        // GL keeps no alpha for X8R8G8B8: the written byte lives only in the copy
        {"X8R8G8B8", Gfx::FmtX8R8G8B8, 0, 8 * 8 * 4, false},
        {"A8R8G8B8 dynamic", Gfx::FmtA8R8G8B8, Gfx::UsageDynamic, 8 * 8 * 4, false},
    };
    for (const TextureCase& c : cases)
    {
        Gfx::Texture* texture = nullptr;
        // Two levels are created though only level 0 is ever locked; level 1 is there for the last
        // check, that locking one level gives its neighbour no copy.
        ASSERT_EQ(this->device->CreateTexture(8, 8, 2, c.usage, c.format, Gfx::PoolManaged, &texture), Gfx::Ok) << c.name;
        Gfx::GLTexture* gl = static_cast<Gfx::GLTexture*>(texture);
        EXPECT_FALSE(gl->HasCopy(0, 0)) << c.name << ": no copy before the first lock";
        EXPECT_EQ(ReadLevel(texture, 0, c.levelBytes), std::vector<uint8_t>(c.levelBytes, 0)) << c.name << ": a new level reads as zeros";

        const std::vector<uint8_t> first = Pattern(c.levelBytes, 3);
        WriteLevel(texture, 0, first, 0);
        // This has to be asked between the write and the read: it settles whether the next
        // ReadLevel can be served from memory or must get the level back from GL.
        EXPECT_EQ(gl->HasCopy(0, 0), !c.dropsCopy) << c.name;
        EXPECT_EQ(ReadLevel(texture, 0, c.levelBytes), first) << c.name;

        // a lock that writes part of the level keeps the bytes it does not touch
        Gfx::LockedRect locked;
        ASSERT_EQ(texture->LockRect(0, 0, &locked, 0), Gfx::Ok);
        // Flipping all bits is sure to change the byte, here from 3 to 252. The lock was taken
        // without the discard flag, so the other bytes must already be in place when it returns.
        static_cast<uint8_t*>(locked.bits)[0] ^= 0xFF;
        ASSERT_EQ(texture->UnlockRect(0, 0), Gfx::Ok);
        std::vector<uint8_t> second = first;
        second[0] ^= 0xFF;
        EXPECT_EQ(ReadLevel(texture, 0, c.levelBytes), second) << c.name;
        EXPECT_FALSE(gl->HasCopy(0, 1)) << c.name << ": an untouched level holds nothing";
        texture->Release();
    }
}

// Reading back through a lock does not show that the texture can be sampled, so this test draws
// with it after its copy has gone.
TEST_F(GLCopyTest, DroppedTextureCopyDrawsTheUploadedTexels)
{
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(1, 1, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    // The bytes lie in memory as blue, green, red, alpha. The discard flag fits because the four
    // bytes are the whole level, so nothing old has to survive.
    WriteLevel(texture, 0, {0x30, 0x60, 0x90, 0xFF}, Gfx::LockDiscard);
    ASSERT_FALSE(static_cast<Gfx::GLTexture*>(texture)->HasCopy(0, 0));

    Target target = this->MakeTarget(4, 4, Gfx::FmtA8R8G8B8);
    // This vertex shader has no ModelViewProjection, so MakeProgram skips the matrix. DiffMap is
    // not set by the test either: GLSL samplers start at 0, which goes with stage 0 below.
    // Sampling the middle of a 1 x 1 texture gives its one texel.
    Gfx::Program* program = this->MakeProgram(
        "#version 330 core\nlayout(location = 0) in vec3 position;\nvoid main() { gl_Position = vec4(position, 1.0); }\n",
        "#version 330 core\nuniform sampler2D DiffMap;\nout vec4 color;\nvoid main() { color = texture(DiffMap, vec2(0.5)); }\n");
    ASSERT_TRUE(program);
    // Opaque black differs from the texel in three channels, so a draw that leaves no trace cannot
    // pass.
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    this->device->SetTexture(0, texture);
    this->DrawTriangles({-1, -1, 0, -1, 1, 0, 1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0});
    const std::vector<uint8_t> pixels = this->Read(target, 4);
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4), (std::vector<uint8_t>{0x30, 0x60, 0x90, 0xFF}));
    // The stage is emptied first, so that it no longer refers to the texture when the last lines
    // release it.
    this->device->SetTexture(0, nullptr);
    this->Release(target);
    texture->Release();
}

TEST_F(GLCopyTest, BufferLocksGiveTheBytesWrittenAndDynamicOrRewrittenBuffersKeepTheirCopy)
{
    const struct
    {
        const char* name;
        uint32_t usage;
        // Whether a copy is expected after the first write only; after the second write both kinds
        // of buffer must hold one.
        bool keepsCopy;
    } cases[] = {{"static", 0, false}, {"dynamic", Gfx::UsageDynamic, true}};
    for (const auto& c : cases)
    {
        Gfx::Buffer* buffer = nullptr;
        ASSERT_EQ(this->device->CreateVertexBuffer(64, c.usage, Gfx::PoolManaged, &buffer), Gfx::Ok) << c.name;
        Gfx::GLBuffer* gl = static_cast<Gfx::GLBuffer*>(buffer);
        void* data = nullptr;
        // Offset 0 with size 0 locks the whole buffer, as the 64 bytes read below show.
        ASSERT_EQ(buffer->Lock(0, 0, &data, Gfx::LockReadOnly), Gfx::Ok);
        EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + 64), std::vector<uint8_t>(64, 0)) << c.name;
        ASSERT_EQ(buffer->Unlock(), Gfx::Ok);

        const std::vector<uint8_t> bytes = Pattern(64, 7);
        ASSERT_EQ(buffer->Lock(0, 0, &data, 0), Gfx::Ok);
        std::memcpy(data, bytes.data(), bytes.size());
        ASSERT_EQ(buffer->Unlock(), Gfx::Ok);
        EXPECT_EQ(gl->HasCopy(), c.keepsCopy) << c.name;

        // a range lock writes its range only and sees the rest as it was
        ASSERT_EQ(buffer->Lock(16, 8, &data, 0), Gfx::Ok);
        // The pointer is that of byte 16, not of the start of the buffer, so these 8 bytes fill 16
        // to 23.
        std::memset(data, 0xAB, 8);
        ASSERT_EQ(buffer->Unlock(), Gfx::Ok);
        EXPECT_TRUE(gl->HasCopy()) << c.name << ": a buffer written again keeps its copy";
        std::vector<uint8_t> expected = bytes;
        std::memset(expected.data() + 16, 0xAB, 8);
        ASSERT_EQ(buffer->Lock(0, 0, &data, Gfx::LockReadOnly), Gfx::Ok);
        // Bytes 0 to 15 and 24 to 63 must still hold the pattern. For the static buffer they had
        // no copy before the range lock, so that lock had to bring them back.
        EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + 64), expected) << c.name;
        ASSERT_EQ(buffer->Unlock(), Gfx::Ok);
        buffer->Release();
    }
}

TEST_F(GLCopyTest, ImageMagickFilesLoadedOnTheDeviceReadBackTheirLevelsAfterTheCopiesWent)
{
    const struct
    {
        const char* name;
        const char* options;
        Gfx::Format format;
    } cases[] = {{"dxt5", "-define dds:compression=dxt5", Gfx::FmtDXT5},
                 {"uncompressed", "-define dds:compression=none", Gfx::FmtA8R8G8B8}};
    TempFolder folder;
    for (const auto& c : cases)
    {
        const std::string path = (folder.Path() / (std::string(c.name) + ".dds")).string();
        int status = 0;
        // Two 8 x 4 images appended one above the other give an 8 x 8 picture, red over blue, with
        // half alpha. Standard error is joined to the output so that the assertion below can print
        // why the command failed.
        const std::string out = TestSupport::RunCommand(std::string(IMAGEMAGICK_CONVERT) +
                                                            " -size 8x4 xc:red -size 8x4 xc:blue -append -alpha set "
                                                            "-channel A -evaluate set 50% +channel -define dds:mipmaps=3 " +
                                                            c.options + " '" + path + "' 2>&1",
                                                        &status);
        ASSERT_EQ(status, 0) << out;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Gfx::Texture* texture = nullptr;
        ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 0, &texture),
                  Gfx::Ok)
            << c.name;
        Gfx::GLTexture* gl = static_cast<Gfx::GLTexture*>(texture);
        // Three mipmaps were asked for besides the full image: 8, 4, 2 and 1 pixels wide make four
        // levels.
        ASSERT_EQ(texture->GetLevelCount(), 4u) << c.name;
        // the levels follow the 128-byte header one after another
        size_t offset = 128;
        for (uint32_t level = 0; level < texture->GetLevelCount(); level++)
        {
            Gfx::SurfaceDesc desc;
            texture->GetLevelDesc(level, &desc);
            EXPECT_EQ(desc.format, c.format) << c.name;
            // For DXT5 the rows are rows of blocks, and a level smaller than a block still takes a
            // whole one: 64, 16, 16 and 16 bytes. Uncompressed levels take 256, 64, 16 and 4.
            const size_t size = (size_t)Gfx::RowPitch(desc.format, desc.width) * Gfx::RowCount(desc.format, desc.height);
            // This stops the test before the iterators below could run past the end of a file that
            // is shorter than its levels need.
            ASSERT_LE(offset + size, file.size()) << c.name;
            // The copy is looked for before ReadLevel locks the level, so the comparison that
            // follows is known to start without one.
            EXPECT_FALSE(gl->HasCopy(0, level)) << c.name << " level " << level << ": the copy stays after the upload";
            EXPECT_EQ(ReadLevel(texture, level, size), std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + size))
                << c.name << " level " << level;
            offset += size;
        }
        texture->Release();
    }
}
