//------------------------------------------------------------------------------
//  tests/platform/gfx/imagecodectest.cc
//
//  JPEG and PNG files made by PIL load as textures; broken ones are
//  refused without leaving the program; every file format writes an image
//  that PIL or ImageMagick reads back with the top row on top.
//------------------------------------------------------------------------------
#include "platform/gfx/imagefixture.h"
#include "gfx/device.h"
#include "gfx/image/textureloader.h"
#include "gfx/image/texturesaver.h"
#include "gfx/texture.h"
#include "support/python.h"

#include <cstdlib>
#include <cstring>

namespace
{
using ImageCodecTest = ImageFixture;

/// the 5 × 3 test image's pixel (x, y) as R, G, B, A bytes
std::vector<uint8_t>
TestPixel(int x, int y)
{
    return {(uint8_t)(x * 50), (uint8_t)(y * 100), (uint8_t)(255 - x * 40), (uint8_t)(255 - y * 60)};
}

/// the largest difference between two byte strings of one length
int
MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int most = a.size() == b.size() ? 0 : 256;
    for (size_t i = 0; (i < a.size()) && (i < b.size()); i++)
    {
        most = std::max(most, std::abs((int)a[i] - (int)b[i]));
    }
    return most;
}

/// bytes from lower-case hex text, up to the first character that is not hex
std::vector<uint8_t>
FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size() && std::isxdigit((unsigned char)hex[i]) && std::isxdigit((unsigned char)hex[i + 1]); i += 2)
    {
        bytes.push_back((uint8_t)std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

/// load a file as a texture; null when refused
Gfx::Texture*
Load(Gfx::Device* device, const std::vector<uint8_t>& file)
{
    // an exact-size copy lets ASan catch any read past the end
    std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size() + 1]);
    std::memcpy(exact.get(), file.data(), file.size());
    Gfx::Texture* texture = nullptr;
    Gfx::TextureLoader::CreateTexture(device, exact.get(), file.size(), 0, Gfx::PoolManaged, 0, &texture);
    return texture;
}

const char* const PilScript = R"(import sys
from PIL import Image
folder = sys.argv[1]
quads = Image.new("RGB", (16, 16))
for x in range(16):
    for y in range(16):
        quads.putpixel((x, y), [(200, 30, 30), (30, 200, 30), (30, 30, 200), (240, 240, 240)][(y // 8) * 2 + x // 8])
quads.save(folder + "/rgb.jpg", quality=95)
Image.new("L", (8, 8), 77).save(folder + "/grey.jpg", quality=95)
data = open(folder + "/rgb.jpg", "rb").read()
open(folder + "/cut.jpg", "wb").write(data[: len(data) // 2])
open(folder + "/garbage.jpg", "wb").write(data[:200] + bytes(range(256)) * 4)
rgba = Image.new("RGBA", (3, 2))
rgba.putdata([(255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 0), (1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12)])
rgba.save(folder + "/rgba.png")
Image.new("RGB", (2, 2), (10, 20, 30)).save(folder + "/rgb.png")
Image.new("L", (20000, 1)).save(folder + "/wide.png")
png = open(folder + "/rgba.png", "rb").read()
open(folder + "/cut.png", "wb").write(png[: len(png) - 20])
open(folder + "/crc.png", "wb").write(png[:30] + bytes([png[30] ^ 0xFF]) + png[31:])
)";
} // namespace

TEST_F(ImageCodecTest, PilJpegAndPngFilesLoadTheirTexels)
{
    this->Python(PilScript, this->folder.Path().string());

    Gfx::Texture* texture = Load(this->device, ReadFile(this->PathOf("rgb.jpg")));
    ASSERT_NE(texture, nullptr);
    Gfx::SurfaceDesc desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.format, Gfx::FmtX8R8G8B8);
    std::vector<uint8_t> texels = ReadLevel(texture, 0, 0);
    // quadrant centres as B, G, R, X
    const std::pair<int, std::vector<uint8_t>> centres[] = {
        {4 * 16 + 4, {30, 30, 200, 255}}, {4 * 16 + 12, {30, 200, 30, 255}}, {12 * 16 + 4, {200, 30, 30, 255}}, {12 * 16 + 12, {240, 240, 240, 255}}};
    for (const auto& c : centres)
    {
        EXPECT_LE(MaxDifference(std::vector<uint8_t>(&texels[c.first * 4], &texels[c.first * 4 + 4]), c.second), 6) << "texel " << c.first;
    }
    texture->Release();

    texture = Load(this->device, ReadFile(this->PathOf("grey.jpg")));
    ASSERT_NE(texture, nullptr);
    texels = ReadLevel(texture, 0, 0);
    EXPECT_LE(MaxDifference(std::vector<uint8_t>(texels.begin(), texels.begin() + 4), {77, 77, 77, 255}), 1);
    texture->Release();

    texture = Load(this->device, ReadFile(this->PathOf("rgba.png")));
    ASSERT_NE(texture, nullptr);
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.format, Gfx::FmtA8R8G8B8);
    EXPECT_EQ(ReadLevel(texture, 0, 0), (std::vector<uint8_t>{0, 0, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0, 3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12}));
    texture->Release();

    texture = Load(this->device, ReadFile(this->PathOf("rgb.png")));
    ASSERT_NE(texture, nullptr);
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.format, Gfx::FmtX8R8G8B8);
    texture->Release();
}

TEST_F(ImageCodecTest, BrokenJpegAndPngFilesAreRefused)
{
    this->Python(PilScript, this->folder.Path().string());
    for (const char* name : {"cut.jpg", "garbage.jpg", "wide.png", "cut.png", "crc.png"})
    {
        std::vector<uint8_t> file = ReadFile(this->PathOf(name));
        ASSERT_FALSE(file.empty()) << name;
        EXPECT_EQ(Load(this->device, file), nullptr) << name;
        // the header alone is refused where it is at fault
        Gfx::ImageInfo info;
        Gfx::Result r = Gfx::TextureLoader::GetImageInfo(file.data(), file.size(), &info);
        if (0 == std::strcmp(name, "wide.png"))
        {
            EXPECT_EQ(r, Gfx::InvalidCall) << name;
        }
    }
    // a magic and nothing more
    EXPECT_EQ(Load(this->device, {0xFF, 0xD8, 0xFF}), nullptr);
    EXPECT_EQ(Load(this->device, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), nullptr);
}

/// a picture made by a tool, and the largest difference its texels may have from an independent reader's RGB
struct ToolPictureCase
{
    const char* name;
    /// a Python statement that writes the file "f" (Image is PIL's, im the ImageMagick command, varied the
    /// arguments that draw a 17 × 13 picture changing along both axes, with alpha)
    const char* make;
    /// read the RGB with ImageMagick rather than PIL (which clips 16-bit grey to 255); the two round 16 to
    /// 8 bits differently by at most 1
    bool magickReads;
    int tolerance;
    /// compare the alpha channel too
    bool alpha = false;
};

class ImageToolTest : public ImageFixture, public testing::WithParamInterface<ToolPictureCase>
{
};

// CMYK and YCCK pictures were refused (and the texture load then ended the program); 16-bit PNGs without
// gamma chunks came out up to 73 levels too bright; interlaced 16-bit PNGs differed by up to 255 levels
TEST_P(ImageToolTest, TexelsAreWhatAnIndependentReaderReads)
{
    const ToolPictureCase& c = GetParam();
    const std::string script = std::string("import subprocess, sys\nfrom PIL import Image\nim = sys.argv[2]\nf = sys.argv[1]\n")
                               + "varied = [\"-size\", \"17x13\", \"xc:\", \"-alpha\", \"set\", \"-channel\", \"R\", \"-fx\", \"i/w\", \"-channel\", \"G\", "
                                 "\"-fx\", \"j/h\", \"-channel\", \"B\", \"-fx\", \"(i*j%11)/11\", \"-channel\", \"A\", \"-fx\", \"0.1+0.9*((i+2*j)%7)/7\", "
                                 "\"+channel\"]\n"
                               + c.make + "\n" + "mode = \"" + (c.alpha ? "RGBA" : "RGB") + "\"\n"
                               + (c.magickReads ? "px = subprocess.run([im, f, \"-depth\", \"8\", mode.lower() + \":-\"], capture_output=True, check=True).stdout\n"
                                                : "px = Image.open(f).convert(mode).tobytes()\n")
                               + "print(px.hex())\n";
    const std::string path = this->PathOf(c.name);
    const std::vector<uint8_t> expected = FromHex(this->Python(script, path + " " + IMAGEMAGICK_CONVERT));
    ASSERT_FALSE(expected.empty()) << c.name;

    Gfx::Texture* texture = Load(this->device, ReadFile(path));
    ASSERT_NE(texture, nullptr) << c.name;
    Gfx::SurfaceDesc desc;
    ASSERT_EQ(texture->GetLevelDesc(0, &desc), Gfx::Ok);
    EXPECT_EQ(desc.format, c.alpha ? Gfx::FmtA8R8G8B8 : Gfx::FmtX8R8G8B8) << c.name;
    std::vector<uint8_t> texels = ReadLevel(texture, 0, 0);
    texture->Release();
    const size_t channels = c.alpha ? 4 : 3;
    ASSERT_EQ(texels.size() / 4, expected.size() / channels) << c.name;
    std::vector<uint8_t> ours;
    for (size_t i = 0; i < texels.size(); i += 4)
    {
        ours.insert(ours.end(), {texels[i + 2], texels[i + 1], texels[i]});
        if (c.alpha)
        {
            ours.push_back(texels[i + 3]);
        }
    }
    EXPECT_LE(MaxDifference(ours, expected), c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Tools, ImageToolTest, testing::Values(
    ToolPictureCase{"pilcmyk.jpg", "Image.new(\"CMYK\", (8, 8), (10, 20, 30, 40)).save(f, quality=95)", false, 0},
    ToolPictureCase{"pilcmykgradient.jpg",
                    "Image.merge(\"CMYK\", [Image.linear_gradient(\"L\").resize((24, 16)).rotate(a) for a in (0, 90, 180, 270)]).save(f)", false, 0},
    ToolPictureCase{"imycck.jpg", "subprocess.run([im, \"-size\", \"16x8\", \"gradient:red-blue\", \"-colorspace\", \"CMYK\", f], check=True)", false, 0},
    ToolPictureCase{"imrgb16.png", "subprocess.run([im, \"-size\", \"16x4\", \"gradient:#102030-#f0e0d0\", \"-depth\", \"16\", "
                                   "\"-define\", \"png:exclude-chunks=all\", \"PNG48:\" + f], check=True)", true, 1},
    ToolPictureCase{"imgrey16.png", "subprocess.run([im, \"-size\", \"4x16\", \"gradient:#202020-#e0e0e0\", \"-colorspace\", \"Gray\", "
                                    "\"-depth\", \"16\", \"-define\", \"png:exclude-chunks=all\", f], check=True)", true, 1},
    // interlaced files: the 17 × 13 picture ends every pass in a partial block
    ToolPictureCase{"iminterlaced64.png", "subprocess.run([im] + varied + [\"-depth\", \"16\", \"-interlace\", \"PNG\", \"PNG64:\" + f], check=True)", false, 1, true},
    ToolPictureCase{"iminterlaced48.png", "subprocess.run([im] + varied + [\"-alpha\", \"off\", \"-depth\", \"16\", \"-interlace\", \"PNG\", \"PNG48:\" + f], check=True)", false, 1},
    // the picture's alpha becomes a transparent colour (black) in a tRNS chunk
    ToolPictureCase{"iminterlaced48trns.png", "subprocess.run([im] + varied + [\"-depth\", \"16\", \"-interlace\", \"PNG\", \"PNG48:\" + f], check=True)", false, 1, true},
    ToolPictureCase{"iminterlacedgreyalpha16.png", "subprocess.run([im] + varied + [\"-colorspace\", \"Gray\", \"-depth\", \"16\", \"-interlace\", \"PNG\", f], check=True)", false, 1, true},
    ToolPictureCase{"iminterlaced32.png", "subprocess.run([im] + varied + [\"-depth\", \"8\", \"-interlace\", \"PNG\", \"PNG32:\" + f], check=True)", false, 0, true},
    ToolPictureCase{"piltransparentpalette.png", "p = Image.new(\"P\", (5, 3), 1); p.putpalette([0, 0, 0, 250, 20, 90]); p.putpixel((2, 1), 0); p.save(f, transparency=0)", false, 0, true}),
    [](const testing::TestParamInfo<ToolPictureCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ImageCodecTest, EveryFileFormatWritesTheTopRowOnTop)
{
    Gfx::Texture* texture = nullptr;
    ASSERT_EQ(this->device->CreateTexture(5, 3, 1, 0, Gfx::FmtA8R8G8B8, Gfx::PoolManaged, &texture), Gfx::Ok);
    Gfx::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, 0, &locked, 0), Gfx::Ok);
    std::vector<uint8_t> rgba, rgb;
    for (int y = 0; y < 3; y++)
    {
        for (int x = 0; x < 5; x++)
        {
            std::vector<uint8_t> p = TestPixel(x, y);
            uint8_t* texel = static_cast<uint8_t*>(locked.bits) + y * locked.pitch + x * 4;
            texel[0] = p[2], texel[1] = p[1], texel[2] = p[0], texel[3] = p[3];
            rgba.insert(rgba.end(), p.begin(), p.end());
            rgb.insert(rgb.end(), p.begin(), p.begin() + 3);
        }
    }
    texture->UnlockRect(0, 0);

    struct WriterCase
    {
        uint32_t fileFormat;
        const char* name;
        const char* reader;   // "pil" or "magick"
        bool alpha;
        int tolerance;
    };
    const WriterCase cases[] = {
        {0, "image.bmp", "pil", false, 0}, {1, "image.jpg", "pil", false, 16}, {2, "image.tga", "pil", true, 0},
        {3, "image.png", "pil", true, 0},  {5, "image.ppm", "pil", false, 0},  {7, "image.hdr", "magick", false, 2},
        {8, "image.pfm", "magick", false, 0}, {42, "other.jpg", "pil", false, 16},
    };
    for (const WriterCase& c : cases)
    {
        std::string path = this->PathOf(c.name);
        ASSERT_EQ(Gfx::TextureSaver::SaveTexture(this->device, texture, c.fileFormat, path), Gfx::Ok) << c.name;
        std::string hex;
        if (0 == std::strcmp(c.reader, "pil"))
        {
            hex = this->Python(std::string("import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
                                           "print(im.convert(\"") + (c.alpha ? "RGBA" : "RGB") + "\").tobytes().hex(), im.format)\n",
                               path);
        }
        else
        {
            // HDR files are linear: take the values as they are
            this->Convert(path + " -set colorspace sRGB -depth 8 rgb:" + this->PathOf("raw.rgb"));
            std::vector<uint8_t> bytes = ReadFile(this->PathOf("raw.rgb"));
            hex = TestSupport::ToHex(bytes.data(), bytes.size());
        }
        EXPECT_LE(MaxDifference(FromHex(hex), c.alpha ? rgba : rgb), c.tolerance) << c.name << ": " << hex;
        if (42 == c.fileFormat)
        {
            EXPECT_NE(hex.find("JPEG"), std::string::npos) << hex;
        }
    }

    // DIB is BMP without the file header
    std::vector<uint8_t> bmp, dib;
    ASSERT_EQ(Gfx::TextureSaver::EncodeTexture(this->device, texture, Gfx::ImageBmp, &bmp), Gfx::Ok);
    ASSERT_EQ(Gfx::TextureSaver::EncodeTexture(this->device, texture, Gfx::ImageDib, &dib), Gfx::Ok);
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin() + 14, bmp.end()), dib);

    // a folder that does not exist fails the save
    EXPECT_EQ(Gfx::TextureSaver::SaveTexture(this->device, texture, Gfx::ImagePng, this->PathOf("missing/image.png")), Gfx::InvalidCall);
    texture->Release();
}
