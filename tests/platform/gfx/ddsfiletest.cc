//------------------------------------------------------------------------------
//  tests/platform/gfx/ddsfiletest.cc
//
//  DDS files: hostile headers and sizes are refused, files made by Python
//  and ImageMagick load with the expected texels, and the writer's files
//  read back whole.
//------------------------------------------------------------------------------
#include "platform/gfx/imagefixture.h"
#include "gfx/device.h"
#include "gfx/image/bytes.h"
#include "gfx/image/ddsfile.h"
#include "gfx/image/ddswriter.h"
#include "gfx/image/pixelcodec.h"
#include "gfx/image/textureloader.h"
#include "gfx/image/texturesaver.h"
#include "gfx/texture.h"

#include <cstring>
#include <functional>

namespace
{
using DdsTest = ImageFixture;

/// a valid 4 × 4 A8R8G8B8 file with one level
std::vector<uint8_t>
ValidFile(uint32_t levels = 1, bool cube = false)
{
    // The header takes 128 bytes and the texels follow it. One level of 4 × 4 at 4 bytes a texel
    // makes a file of 128 + 64 = 192 bytes, the size the hostile cases start from.
    std::vector<uint8_t> file;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, 4, 4, levels, cube, &file);
    size_t bytes = 0;
    for (uint32_t level = 0; level < levels; level++)
    {
        // Edges halve down to 1 and stay there: three levels have edges 4, 2 and 1 and take 64 +
        // 16 + 4 = 84 bytes.
        uint32_t edge = 4 >> level ? 4 >> level : 1;
        bytes += edge * edge * 4;
    }
    file.resize(file.size() + bytes * (cube ? 6 : 1), 0x5A);
    return file;
}

/// set a little-endian 32-bit field
void
Put(std::vector<uint8_t>& file, size_t offset, uint32_t value)
{
    // Writes the low byte first whatever the host's byte order. The offset is not checked, so the
    // file must already hold all four bytes.
    for (int i = 0; i < 4; i++)
    {
        file[offset + i] = (uint8_t)(value >> (8 * i));
    }
}

// A named way to turn the valid file into one that must be refused. The function gets the whole
// vector and may patch, shorten or replace it.
struct HostileCase
{
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
};

// Offsets count from the start of the file: height at 12, width at 16, level count at 28, pixel
// format from 76, cube and volume bits at 112. A 4 × 4 chain ends after 3 levels, so a count of 4
// is wrong in itself, while 3 is legal but needs 84 texel bytes where the file has 64. Size 16384
// × 16384 would need 1 GiB. All six faces would need 384 bytes, and clearing 0x2000 drops one
// face's bit.
const HostileCase hostileCases[] = {
    {"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
    {"header cut short", [](std::vector<uint8_t>& f) { f.resize(127); }},
    {"bad magic", [](std::vector<uint8_t>& f) { f[3] = 'X'; }},
    {"header size 123", [](std::vector<uint8_t>& f) { Put(f, 4, 123); }},
    {"pixel format size 31", [](std::vector<uint8_t>& f) { Put(f, 76, 31); }},
    {"last texel missing", [](std::vector<uint8_t>& f) { f.pop_back(); }},
    {"zero height", [](std::vector<uint8_t>& f) { Put(f, 12, 0); }},
    {"width past the limit", [](std::vector<uint8_t>& f) { Put(f, 16, 0x80000000u); }},
    {"largest size without its texels", [](std::vector<uint8_t>& f) { Put(f, 16, 16384); Put(f, 12, 16384); }},
    {"more levels than the chain", [](std::vector<uint8_t>& f) { Put(f, 28, 4); }},
    {"level count 0xFFFFFFFF", [](std::vector<uint8_t>& f) { Put(f, 28, 0xFFFFFFFFu); }},
    {"levels past the end", [](std::vector<uint8_t>& f) { Put(f, 28, 3); }},
    {"DX10 extension", [](std::vector<uint8_t>& f) { Put(f, 80, 0x4); Put(f, 84, 0x30315844); }},
    {"unknown FourCC", [](std::vector<uint8_t>& f) { Put(f, 80, 0x4); Put(f, 84, 0x12345678); }},
    {"unknown masks", [](std::vector<uint8_t>& f) { Put(f, 92, 0xF0F0F0); }},
    {"cube missing a face", [](std::vector<uint8_t>& f) { Put(f, 112, 0xFE00 & ~0x2000u); }},
    {"cube with one face of data", [](std::vector<uint8_t>& f) { Put(f, 112, 0xFE00); }},
    {"cube not square", [](std::vector<uint8_t>& f) {
         // Starts from a file with all six faces, because a halved height then leaves more data
         // than needed and the shape alone is wrong.
         f = ValidFile(1, true);
         Put(f, 12, 2);
     }},
};
} // namespace

TEST_F(DdsTest, HostileFilesAreRefused)
{
    for (const HostileCase& c : hostileCases)
    {
        // Every case spoils its own fresh file. Parsing, the image info and texture creation must
        // each refuse it, and the texture pointer must stay null.
        std::vector<uint8_t> file = ValidFile();
        c.spoil(file);
        // an exact-size copy lets ASan catch any read past the end
        uint8_t* exact = new uint8_t[file.size() ? file.size() : 1];
        std::memcpy(exact, file.data(), file.size());
        Gfx::DdsFile dds;
        EXPECT_FALSE(dds.Parse(exact, file.size())) << c.name;
        Gfx::ImageInfo info;
        EXPECT_EQ(Gfx::TextureLoader::GetImageInfo(exact, file.size(), &info), Gfx::InvalidCall) << c.name;
        Gfx::Texture* texture = nullptr;
        EXPECT_EQ(Gfx::TextureLoader::CreateTexture(this->device, exact, file.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::InvalidCall) << c.name;
        EXPECT_EQ(texture, nullptr) << c.name;
        delete[] exact;
    }
    // the unspoilt file is taken
    Gfx::DdsFile dds;
    // Without this check a parser that refused everything would pass the loop above.
    std::vector<uint8_t> valid = ValidFile();
    EXPECT_TRUE(dds.Parse(valid.data(), valid.size()));
}

TEST_F(DdsTest, VolumeIsDescribedButNotLoaded)
{
    std::vector<uint8_t> file = ValidFile();
    // Sets the volume bit and a depth of 4. The file still has 64 texel bytes, enough for one
    // slice, and the image info is expected to succeed all the same; both ways of creating a
    // texture must refuse it.
    Put(file, 112, 0x200000);
    Put(file, 24, 4);
    Gfx::ImageInfo info;
    ASSERT_EQ(Gfx::TextureLoader::GetImageInfo(file.data(), file.size(), &info), Gfx::Ok);
    EXPECT_EQ(info.resourceType, Gfx::RTypeVolumeTexture);
    Gfx::Texture* texture = nullptr;
    EXPECT_EQ(Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::InvalidCall);
    EXPECT_EQ(Gfx::TextureLoader::CreateCubeTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, &texture), Gfx::InvalidCall);
}

TEST_F(DdsTest, PythonCubeAndFloatFilesLoadTheirTexels)
{
    // The script makes texels that tell their own place: a cube texel has its face in red, its
    // index in green and a fixed 0x33 in blue. The float file carries 114, the Direct3D number of
    // R32F, where a FourCC would stand.
    this->Python(std::string(DdsScript) + R"(
folder = sys.argv[1]
cube = b"".join(struct.pack("<I", (face * 40 << 16) | (i * 60 << 8) | 0x33) for face in range(6) for i in range(4))
dds(folder + "/cube.dds", 2, 2, 1, (0x40, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0), 0xFE00, cube)
dds(folder + "/r32f.dds", 3, 2, 1, (0x4, 114, 0, 0, 0, 0, 0), 0, struct.pack("<6f", 0.5, -1.25, 3e5, 1e-3, 7, 0))
dds(folder + "/rgb24.dds", 2, 1, 1, (0x40, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0), 0, bytes([1, 2, 3, 4, 5, 6]))
)", this->folder.Path().string());

    std::vector<uint8_t> cube = ReadFile(this->PathOf("cube.dds"));
    Gfx::ImageInfo info;
    ASSERT_EQ(Gfx::TextureLoader::GetImageInfo(cube.data(), cube.size(), &info), Gfx::Ok);
    EXPECT_EQ(info.resourceType, Gfx::RTypeCubeTexture);
    EXPECT_EQ(info.format, Gfx::FmtX8R8G8B8);
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(Gfx::TextureLoader::CreateCubeTexture(this->device, cube.data(), cube.size(), 0, Gfx::PoolManaged, &texture), Gfx::Ok);
    EXPECT_EQ(texture->GetType(), Gfx::TextureCube);
    for (uint32_t face = 0; face < 6; face++)
    {
        std::vector<uint8_t> texels = ReadLevel(texture, face, 0);
        for (uint32_t i = 0; i < 4; i++)
        {
            // Face 5, texel 3 must read 0xC8B433: 5 * 40 = 0xC8 and 3 * 60 = 0xB4. A swapped face
            // or texel order would change the value. The top byte stays 0, as in the file.
            EXPECT_EQ(Gfx::ReadU32(&texels[i * 4]), (face * 40 << 16) | (i * 60 << 8) | 0x33) << "face " << face << " texel " << i;
        }
    }
    // The same pointer receives the next texture, so this one has to be released before it is
    // overwritten.
    texture->Release();

    std::vector<uint8_t> r32f = ReadFile(this->PathOf("r32f.dds"));
    ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, r32f.data(), r32f.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::Ok);
    Gfx::SurfaceDesc desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.format, Gfx::FmtR32F);
    EXPECT_EQ(desc.width, 3u);
    // Skipping the 128-byte header leaves 3 * 2 floats, 24 bytes, which must arrive bit for bit.
    EXPECT_EQ(ReadLevel(texture, 0, 0), std::vector<uint8_t>(r32f.begin() + 128, r32f.end()));
    texture->Release();

    // 24-bit texels widen to X8R8G8B8
    std::vector<uint8_t> rgb = ReadFile(this->PathOf("rgb24.dds"));
    ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, rgb.data(), rgb.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::Ok);
    // The colour bytes keep their order and the added fourth byte is 255.
    EXPECT_EQ(ReadLevel(texture, 0, 0), (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
    texture->Release();
}

TEST_F(DdsTest, ImageMagickDxt5WithMipsLoadsEveryLevel)
{
    // Stacks a red 8 × 4 image on a blue one, giving 8 × 8 at half alpha. Three mipmaps below the
    // top level make the four levels 8, 4, 2 and 1.
    this->Convert("-size 8x4 xc:red -size 8x4 xc:blue -append -alpha set -channel A -evaluate set 50% +channel "
                  "-define dds:compression=dxt5 -define dds:mipmaps=3 " + this->PathOf("dxt5.dds"));
    std::vector<uint8_t> file = ReadFile(this->PathOf("dxt5.dds"));
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 0, &texture), Gfx::Ok);
    EXPECT_EQ(texture->GetLevelCount(), 4u);
    Gfx::SurfaceDesc desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.format, Gfx::FmtDXT5);
    std::vector<uint8_t> top = ReadLevel(texture, 0, 0);
    std::vector<float> rgba(8 * 8 * 4);
    // DXT5 stores 4 × 4 texels in 16 bytes, so a row of two blocks has a pitch of 32.
    ASSERT_TRUE(Gfx::PixelCodec::Decode(Gfx::FmtDXT5, top.data(), 32, 8, 8, rgba.data()));
    for (int y = 0; y < 8; y++)
    {
        // Looks at column 5 of each row. The colours change at row 4, on a block boundary, so no
        // block mixes them and they can be compared as exact. Half alpha lies between 127/255 and
        // 128/255, hence the tolerance of one step.
        const float* p = &rgba[(y * 8 + 5) * 4];
        EXPECT_FLOAT_EQ(p[0], y < 4 ? 1.0f : 0.0f) << "row " << y;
        EXPECT_FLOAT_EQ(p[2], y < 4 ? 0.0f : 1.0f) << "row " << y;
        EXPECT_NEAR(p[3], 0.5f, 1.0f / 255) << "row " << y;
    }
    texture->Release();

    // a skipped top level leaves the 4 × 4 chain
    ASSERT_EQ(Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 1, &texture), Gfx::Ok);
    EXPECT_EQ(texture->GetLevelCount(), 3u);
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.width, 4u);
    // The 8 × 8 level takes four blocks, 64 bytes; the 4 × 4 level is the single 16-byte block
    // after it.
    EXPECT_EQ(ReadLevel(texture, 0, 0), std::vector<uint8_t>(file.begin() + 128 + 64, file.begin() + 128 + 80));
    texture->Release();
}

TEST_F(DdsTest, WrittenFilesOfEveryFormatReadBackWhole)
{
    const Gfx::Format formats[] = {Gfx::FmtX8R8G8B8, Gfx::FmtA8R8G8B8, Gfx::FmtR5G6B5, Gfx::FmtA1R5G5B5, Gfx::FmtA4R4G4B4, Gfx::FmtG16R16,
                                   Gfx::FmtDXT1, Gfx::FmtDXT3, Gfx::FmtDXT5, Gfx::FmtR16F, Gfx::FmtG16R16F, Gfx::FmtA16B16G16R16F,
                                   Gfx::FmtR32F, Gfx::FmtG32R32F, Gfx::FmtA32B32G32R32F, Gfx::FmtA8};
    for (Gfx::Format format : formats)
    {
        for (bool cube : {false, true})
        {
            Gfx::Texture* texture = nullptr;
            // The zero level count asks for the full chain, which the loaded texture must show
            // again as four levels.
            Gfx::Result r = cube ? this->device->CreateCubeTexture(8, 0, 0, format, Gfx::PoolManaged, &texture)
                                 : this->device->CreateTexture(8, 8, 0, 0, format, Gfx::PoolManaged, &texture);
            ASSERT_EQ(r, Gfx::Ok);
            // Kept as one flat list, all levels of a face before the next face. The reading loop
            // below has to walk in the same order, since it only advances an index.
            std::vector<std::vector<uint8_t>> levels;
            for (uint32_t face = 0; face < texture->GetFaceCount(); face++)
            {
                for (uint32_t level = 0; level < texture->GetLevelCount(); level++)
                {
                    Gfx::LockedRect locked;
                    texture->LockRect(face, level, &locked, 0);
                    Gfx::SurfaceDesc desc;
                    texture->GetLevelDesc(level, &desc);
                    // Sizes come from the format's rows, which are block rows for DXT. The 8 × 8
                    // level is 32 * 8 = 256 bytes in A8R8G8B8 but 16 * 2 = 32 in DXT1.
                    levels.emplace_back((size_t)Gfx::RowPitch(format, desc.width) * Gfx::RowCount(format, desc.height));
                    for (size_t i = 0; i < levels.back().size(); i++)
                    {
                        // Fills straight through the locked memory, so it relies on locked rows
                        // lying RowPitch bytes apart. The first byte is face * 31 + level,
                        // different for every face and level, so a swapped or repeated surface is
                        // noticed.
                        levels.back()[i] = static_cast<uint8_t*>(locked.bits)[i] = (uint8_t)(i * 7 + face * 31 + level);
                    }
                    texture->UnlockRect(face, level);
                }
            }
            std::vector<uint8_t> file;
            ASSERT_EQ(Gfx::TextureSaver::EncodeTexture(this->device, texture, Gfx::ImageDds, &file), Gfx::Ok) << format;
            // The source goes away once it is encoded; what is compared later comes from the
            // file's bytes.
            texture->Release();

            Gfx::Texture* loaded = nullptr;
            r = cube ? Gfx::TextureLoader::CreateCubeTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, &loaded)
                     : Gfx::TextureLoader::CreateTexture(this->device, file.data(), file.size(), 0, Gfx::PoolManaged, 0, &loaded);
            ASSERT_EQ(r, Gfx::Ok) << format << (cube ? " cube" : "");
            ASSERT_EQ(loaded->GetLevelCount(), 4u);
            size_t index = 0;
            for (uint32_t face = 0; face < loaded->GetFaceCount(); face++)
            {
                for (uint32_t level = 0; level < loaded->GetLevelCount(); level++)
                {
                    // Compares raw bytes, not colours, so even the unused byte of X8R8G8B8 must
                    // survive the trip.
                    EXPECT_EQ(ReadLevel(loaded, face, level), levels[index++]) << format << " face " << face << " level " << level;
                }
            }
            loaded->Release();
        }
    }
}
