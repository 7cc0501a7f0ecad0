//------------------------------------------------------------------------------
//  demodata/textures.cc
//------------------------------------------------------------------------------
#include "textures.h"
#include "gfx/image/ddswriter.h"
#include "net/teamcolors.h"
#include "textfile.h"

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
    return (uint8_t)std::lround(component * 255.0f);
}
} // namespace

const std::vector<Textures::Colour>&
Textures::Colours()
{
    static const std::vector<Colour> colours = {
        { "red", 40, 40, 200 },   { "green", 40, 180, 40 }, { "grey", 128, 128, 128 }, { "ground", 60, 110, 80 },
        { "water", 160, 90, 30 }, { "wood", 40, 90, 140 },  { "dark", 30, 30, 30 },    { "glow", 80, 220, 250 },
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
        written = written && WriteFile(texturesFolder / "demo" / (std::string(colour.name) + ".dds"),
                                       Plain(4, colour.b, colour.g, colour.r, 255));
    }
    // "team_<index>": the colours the game tints its players with
    for (size_t i = 0; i < std::size(TeamColors); i++)
    {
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
        bytes.insert(bytes.end(), { b, g, r, a });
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
    return TextFile::Write(file, std::string(bytes.begin(), bytes.end()));
}
} // namespace DemoData
