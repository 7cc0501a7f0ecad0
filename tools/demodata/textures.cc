//------------------------------------------------------------------------------
//  demodata/textures.cc
//------------------------------------------------------------------------------
#include "textures.h"
#include "gfx/image/ddswriter.h"
#include "textfile.h"

namespace DemoData
{
namespace
{
/// the cursor pictures' edge
const uint32_t CursorSize = 32;
} // namespace

const std::vector<Textures::Colour>&
Textures::Colours()
{
    static const std::vector<Colour> colours = {
        { "red", 40, 40, 200 },   { "green", 40, 180, 40 }, { "grey", 128, 128, 128 }, { "ground", 60, 110, 80 },
        { "water", 160, 90, 30 }, { "wood", 40, 90, 140 },  { "dark", 30, 30, 30 },    { "glow", 80, 220, 250 },
        // the team colours 0 (none) to 8, as the game tints its players
        { "team_0", 155, 155, 155 }, { "team_1", 80, 149, 242 }, { "team_2", 77, 185, 139 },
        { "team_3", 196, 126, 49 },  { "team_4", 65, 60, 183 },  { "team_5", 152, 91, 129 },
        { "team_6", 119, 229, 241 }, { "team_7", 179, 120, 255 }, { "team_8", 188, 229, 108 },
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
