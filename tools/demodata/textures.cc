//------------------------------------------------------------------------------
//  demodata/textures.cc
//------------------------------------------------------------------------------
#include "textures.h"
#include "gfx/image/ddswriter.h"
#include "net/teamcolors.h"
#include "textfile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace DemoData
{
namespace
{
/// the cursor pictures' edge
const uint32_t CursorSize = 32;

/// a colour component of 0 to 1 as a byte
uint8_t
Byte(float component)
{
    // Rounds to the nearest byte, so 0.5 gives 128. The component has to lie in 0 to 1, as the
    // cast wraps larger results: 2.0 gives 510 and ends as 254.
    return (uint8_t)std::lround(component * 255.0f);
}

/// the edge of the noise textures
const uint32_t NoiseSize = 64;

/// a hash of a lattice point to 0..1
float
Hash(int x, int y, uint32_t seed)
{
    // Unsigned overflow wraps by definition, so a point and seed give the same value on each run.
    // The shifts below bring high bits down, since the result is taken from the low 16 bits.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (float)((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// smoothly interpolated lattice noise of a cell size that wraps at the texture's edge
float
ValueNoise(uint32_t x, uint32_t y, uint32_t cell, uint32_t seed)
{
    // The cell has to divide NoiseSize for the pattern to wrap. With cell 16 there are 4 cells: x
    // 60 lies in cell 3 at fx 0.75, sx becomes 0.84375, and its right neighbour is (3 + 1) % 4 =
    // 0, the column the texture starts with.
    const int cells = (int)(NoiseSize / cell);
    const int x0 = (int)(x / cell);
    const int y0 = (int)(y / cell);
    const float fx = (float)(x % cell) / (float)cell;
    const float fy = (float)(y % cell) / (float)cell;
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(x0, y0, seed);
    const float b = Hash((x0 + 1) % cells, y0, seed);
    const float c = Hash(x0, (y0 + 1) % cells, seed);
    const float d = Hash((x0 + 1) % cells, (y0 + 1) % cells, seed);
    // Blends along x on the upper and the lower lattice row, then between the two rows along y.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

/// three octaves of noise, 0..1
float
Fractal(uint32_t x, uint32_t y, uint32_t seed)
{
    // The weights add up to 1, which keeps the sum in 0..1. Each octave halves the cell and takes
    // its own seed, so the lattices differ.
    return 0.5f * ValueNoise(x, y, 16, seed) + 0.3f * ValueNoise(x, y, 8, seed + 1) +
           0.2f * ValueNoise(x, y, 4, seed + 2);
}
} // namespace

const std::vector<Textures::Colour>&
Textures::Colours()
{
    // The bytes stand in B, G, R order, so "red" has its 200 last. The names become file names in
    // the folder NoisyColours also uses, so they must differ from the names there.
    static const std::vector<Colour> colours = {
        { "red", 40, 40, 200 },   { "green", 40, 180, 40 }, { "grey", 128, 128, 128 }, { "dark", 30, 30, 30 },
        { "glow", 80, 220, 250 },
    };
    return colours;
}

bool
Textures::Write(const std::filesystem::path& texturesFolder)
{
    bool written = WriteFile(texturesFolder / "system/white.dds", Plain(2, 255, 255, 255, 255)) &&
                   WriteFile(texturesFolder / "gui/cursor.dds", Cursor(255, 255, 255)) &&
                   WriteFile(texturesFolder / "gui/cursor_pushed.dds", Cursor(80, 200, 255)) &&
                   WriteFile(texturesFolder / "gui/howto_video.dds", Plain(VideoSurfaceSize, 0, 0, 0, 255));
    for (const Colour& colour : Colours())
    {
        // Once a file has failed, the && skips the remaining ones.
        written = written && WriteFile(texturesFolder / "demo" / (std::string(colour.name) + ".dds"),
                                       Plain(4, colour.b, colour.g, colour.r, 255));
    }
    for (const Colour& colour : NoisyColours())
    {
        // The first letter of the name is the seed, so "water" and "wood" share one pattern in
        // different colours.
        written = written && WriteFile(texturesFolder / "demo" / (std::string(colour.name) + ".dds"),
                                       Noisy(colour.b, colour.g, colour.r, colour.name[0]));
    }
    // "team_<index>": the colours the game tints its players with
    for (size_t i = 0; i < std::size(TeamColors); i++)
    {
        // The vector holds red in x and blue in z, while Plain takes blue first.
        const vector4& c = TeamColors[i];
        written = written && WriteFile(texturesFolder / "demo" / ("team_" + std::to_string(i) + ".dds"),
                                       Plain(4, Byte(c.z), Byte(c.y), Byte(c.x), 255));
    }
    return written;
}

std::vector<uint8_t>
Textures::Plain(uint32_t size, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, size, size, 1, false, &bytes);
    for (uint32_t i = 0; i < size * size; i++)
    {
        // A8R8G8B8 texels lie in memory as B, G, R, A.
        bytes.insert(bytes.end(), { b, g, r, a });
    }
    return bytes;
}

const std::vector<Textures::Colour>&
Textures::NoisyColours()
{
    static const std::vector<Colour> colours = {
        { "ground", 50, 115, 75 }, { "water", 160, 90, 30 }, { "wood", 40, 90, 140 }, { "stone", 110, 115, 120 },
    };
    return colours;
}

std::vector<uint8_t>
Textures::Noisy(uint8_t b, uint8_t g, uint8_t r, uint32_t seed)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, NoiseSize, NoiseSize, 1, false, &bytes);
    for (uint32_t y = 0; y < NoiseSize; y++)
    {
        for (uint32_t x = 0; x < NoiseSize; x++)
        {
            // from 0.7 to 1.3 times the colour
            const float shade = 0.7f + 0.6f * Fractal(x, y, seed);
            // The clamp comes before the cast, which could not hold more than 255. It takes effect
            // for components from 197 up, as 197 * 1.3 is 256.1.
            bytes.insert(bytes.end(), { (uint8_t)std::min(255.0f, b * shade), (uint8_t)std::min(255.0f, g * shade),
                                        (uint8_t)std::min(255.0f, r * shade), 255 });
        }
    }
    return bytes;
}

std::vector<uint8_t>
Textures::Cursor(uint8_t b, uint8_t g, uint8_t r)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, CursorSize, CursorSize, 1, false, &bytes);
    for (uint32_t y = 0; y < CursorSize; y++)
    {
        for (uint32_t x = 0; x < CursorSize; x++)
        {
            // an arrow pointing to the upper left corner: the triangle below the diagonal, cut at half
            const bool inside = (x <= y) && (y < CursorSize * 3 / 4) && (x < CursorSize / 2);
            const bool edge = inside && ((x == 0) || (x == y) || (y + 1 == CursorSize * 3 / 4));
            // The shade is a bit mask: 0 turns the outline black and 255 leaves the colour as it
            // is. Texels outside the arrow keep the colour too, with alpha 0.
            const uint8_t shade = edge ? 0 : 255;
            bytes.insert(bytes.end(), { (uint8_t)(b & shade), (uint8_t)(g & shade), (uint8_t)(r & shade),
                                        (uint8_t)(inside ? 255 : 0) });
        }
    }
    return bytes;
}

bool
Textures::WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes)
{
    // Building the string from a range keeps zero bytes, which a C string would end at.
    return TextFile::Write(file, std::string(bytes.begin(), bytes.end()));
}
} // namespace DemoData
