//------------------------------------------------------------------------------
//  util/lightflickerutil.cc
//------------------------------------------------------------------------------
#include "util/lightflickerutil.h"
#include "game/gametimesource.h"
#include "graphics/lightentity.h"
#include "mathlib/matrix44.h"

#include <cmath>
#include <cstdint>

namespace Util
{
namespace
{
/// the reference permutation of the lattice hashes
const uint8_t Permutation[256] = {
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240,
    21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, 57, 177, 33, 88,
    237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83,
    111, 229, 122, 60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, 1, 216,
    80, 73, 209, 76, 132, 187, 208, 89, 18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186,
    3, 64, 52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17,
    182, 189, 28, 42, 223, 183, 170, 213, 119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9, 129,
    22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, 218, 246, 97, 228, 251, 34, 242, 193, 238,
    210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157, 184,
    84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205, 93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195,
    78, 66, 215, 61, 156, 180};

/// the permutation repeated, so that hashes of neighbouring cells need no wrap
inline int
Hash(int i)
{
    // Masking keeps every lookup inside the 256 entries, so callers may pass sums such as a hash
    // plus a cell plus 1, which reach 511. An argument of 256 reads entry 0 again.
    return Permutation[i & 255];
}

/// 6t^5 - 15t^4 + 10t^3
inline float
Fade(float t)
{
    // The slope is zero at t = 0 and t = 1, so neighbouring cells join without a visible kink.
    // Halfway, t = 0.5 gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

inline float
Lerp(float t, float a, float b)
{
    return a + t * (b - a);
}

/// the gradient of the low four hash bits dotted with the distance vector
inline float
Grad(int hash, float x, float y, float z)
{
    // Bits 0 and 1 choose the signs and the value of h chooses two of the three axes. For h = 14,
    // u is y and v is x; only bit 1 is set, so the result is y - x.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : ((h == 12 || h == 14) ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

/// the lattice coordinate modulo 256, taken through an 8-bit conversion
inline int
Cell(float floored)
{
    // The narrowing also wraps negative cells: a floor of -1 becomes 255, so the noise repeats
    // every 256 units across zero as well.
    return (int)(uint8_t)(int)floored;
}
} // namespace

LightFlickerUtil::LightFlickerUtil() :
    enabled(true),
    frequency(5.0f),
    intensity(0.5f),
    position(0.25f)
{
}

LightFlickerUtil::~LightFlickerUtil()
{
}

void
LightFlickerUtil::SetLightEntity(Graphics::LightEntity* entity)
{
    this->lightEntity = entity;
}

Graphics::LightEntity*
LightFlickerUtil::GetLightEntity() const
{
    return this->lightEntity.GetRaw();
}

// Needs a light set beforehand unless the flicker is disabled. While disabled it returns before
// touching the light, which keeps the last factor and offset given to it here.
void
LightFlickerUtil::Update()
{
    if (!this->enabled)
    {
        return;
    }
    n_assert(this->lightEntity.isvalid());
    // Time is absolute, not accumulated per frame, so the result doesn't depend on how often this
    // runs, and a new frequency makes the flicker jump to another point of the curve. At frequency
    // 5 the pattern repeats after 256 / 5 = 51.2 seconds.
    const float t = (float)Game::GameTimeSource::Instance()->GetTime() * this->frequency;
    // The factor swings around 1: with intensity 0.5 it stays roughly between 0.5 and 1.5.
    this->lightEntity->SetFlickerIntensity(this->intensity * Noise(t, 0.0f, 0.0f) + 1.0f);
    matrix44 offset;
    // Each axis reads its own row of the noise (y = 1.1, 2.2, 3.3), so the axes move independently
    // of each other and of the brightness, which uses row 0.
    offset.SetPosition(vector3(Noise(t, 1.1f, 0.0f) * this->position, Noise(t, 2.2f, 0.0f) * this->position,
        Noise(t, 3.3f, 0.0f) * this->position));
    this->lightEntity->SetFlickerOffset(offset);
}

float
LightFlickerUtil::Noise(float x, float y, float z)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float fz = std::floor(z);
    const int X = Cell(fx);
    const int Y = Cell(fy);
    const int Z = Cell(fz);
    // From here on the coordinates are distances within the cell, 0 up to 1, which Fade and Grad
    // expect; the cell numbers must be taken before this.
    x -= fx;
    y -= fy;
    z -= fz;
    const float u = Fade(x);
    const float v = Fade(y);
    const float w = Fade(z);
    // Hashes are chained x, then y, then z, so each of the eight cell corners gets a repeatable
    // gradient. In the two-letter names the first letter is the near or far x side, the second the
    // near or far y side; adding 1 later selects the far z side.
    const int A = Hash(X) + Y;
    const int AA = Hash(A) + Z;
    const int AB = Hash(A + 1) + Z;
    const int B = Hash(X + 1) + Y;
    const int BA = Hash(B) + Z;
    const int BB = Hash(B + 1) + Z;
    // Blends along x, then y, then z. A far corner's distance is the coordinate minus 1, so each
    // gradient contributes nothing at its own corner.
    return Lerp(w,
        Lerp(v, Lerp(u, Grad(Hash(AA), x, y, z), Grad(Hash(BA), x - 1, y, z)),
            Lerp(u, Grad(Hash(AB), x, y - 1, z), Grad(Hash(BB), x - 1, y - 1, z))),
        Lerp(v, Lerp(u, Grad(Hash(AA + 1), x, y, z - 1), Grad(Hash(BA + 1), x - 1, y, z - 1)),
            Lerp(u, Grad(Hash(AB + 1), x, y - 1, z - 1), Grad(Hash(BB + 1), x - 1, y - 1, z - 1))));
}
} // namespace Util
