//------------------------------------------------------------------------------
//  demodata/patterns.cc
//------------------------------------------------------------------------------
#include "patterns.h"
#include "gfx/image/ddswriter.h"
#include "textfile.h"

#include <algorithm>
#include <cmath>

namespace DemoData
{
namespace
{
/// a hash of a lattice point to 0..1
float
Hash(int x, int y, uint32_t seed)
{
    // The arithmetic is unsigned, so negative coordinates and overflow wrap in a defined way, and
    // the same point and seed give the same value.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits divided by 65535 include both ends of 0..1.
    return (float)((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// smooth lattice noise of n cells across that wraps
float
Lattice(float u, float v, int n, uint32_t seed)
{
    const float x = u * (float)n;
    const float y = v * (float)n;
    const float fx = x - std::floor(x);
    const float fy = y - std::floor(y);
    // The remainder of a negative number is negative in C++, hence the second step: with n = 4,
    // cell -1 becomes -1 + 4 = 3. n must be above zero.
    const int x0 = (((int)std::floor(x)) % n + n) % n;
    const int y0 = (((int)std::floor(y)) % n + n) % n;
    // The neighbour of the last cell is cell 0, which makes the noise meet itself at the edges.
    const int x1 = (x0 + 1) % n;
    const int y1 = (y0 + 1) % n;
    // The smoothstep weight has zero slope at lattice points, which hides the cell borders; 0.25
    // becomes 0.15625 while 0.5 stays 0.5.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = Hash(x0, y0, seed) + (Hash(x1, y0, seed) - Hash(x0, y0, seed)) * sx;
    const float bottom = Hash(x0, y1, seed) + (Hash(x1, y1, seed) - Hash(x0, y1, seed)) * sx;
    return top + (bottom - top) * sy;
}

uint8_t
Byte(float component)
{
    // Clamping first keeps colours brightened past 1 from wrapping around in the byte; 0.5 gives
    // 127.5, rounded to 128.
    return (uint8_t)std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f);
}
} // namespace

std::vector<uint8_t>
Patterns::Picture(uint32_t width, uint32_t height, const Texel& texel)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, width, height, 1, false, &bytes);
    for (uint32_t y = 0; y < height; y++)
    {
        for (uint32_t x = 0; x < width; x++)
        {
            // Texels are sampled at their centres: a width of 4 gives u = 0.125, 0.375, 0.625 and
            // 0.875.
            const vector4 c = texel(((float)x + 0.5f) / (float)width, ((float)y + 0.5f) / (float)height);
            // A8R8G8B8 lies in memory with the lowest byte first, so blue leads and alpha ends.
            bytes.insert(bytes.end(), { Byte(c.z), Byte(c.y), Byte(c.x), Byte(c.w) });
        }
    }
    return bytes;
}

bool
Patterns::Write(const std::filesystem::path& file, uint32_t width, uint32_t height, const Texel& texel)
{
    const std::vector<uint8_t> bytes = Picture(width, height, texel);
    // Building the string from a range keeps the zero bytes a picture contains.
    return TextFile::Write(file, std::string(bytes.begin(), bytes.end()));
}

float
Patterns::Noise(float u, float v, int cells, uint32_t seed)
{
    // The weights add up to 1, so the sum stays in 0..1. Each octave takes its own seed to keep
    // the layers from repeating one another.
    return 0.5f * Lattice(u, v, cells, seed) + 0.3f * Lattice(u, v, 2 * cells, seed + 1) +
           0.2f * Lattice(u, v, 4 * cells, seed + 2);
}

vector4
Patterns::Shade(const vector4& colour, float factor)
{
    // Nothing is clamped here; a factor above 1 may exceed the range until the picture's bytes are
    // made.
    return vector4(colour.x * factor, colour.y * factor, colour.z * factor, colour.w);
}
} // namespace DemoData
