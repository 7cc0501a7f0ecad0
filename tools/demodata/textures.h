#pragma once
//------------------------------------------------------------------------------
//  DemoData::Textures
//
//  The demo's DDS textures (A8R8G8B8, one level) below a textures folder:
//  "system/white.dds", the cursor pictures "gui/cursor.dds" and
//  "gui/cursor_pushed.dds", the how-to pages' video surface
//  "gui/howto_video.dds", the plain colours of the scenes
//  "demo/<colour>.dds" and the scenes' surfaces "demo/<surface>.dds", a
//  colour shaded by lattice noise that wraps at the edges (64 × 64).
//------------------------------------------------------------------------------
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class Textures
{
public:
    /// the width and height of the how-to video surface
    static const uint32_t VideoSurfaceSize = 512;
    /// the colours of the scene textures: name and B, G, R bytes
    struct Colour
    {
        const char* name;
        uint8_t b, g, r;
    };
    static const std::vector<Colour>& Colours();
    /// the surfaces shaded by noise: name and B, G, R bytes
    static const std::vector<Colour>& NoisyColours();

    /// write the textures into a folder; false when one cannot be written
    static bool Write(const std::filesystem::path& texturesFolder);
    /// the bytes of a square A8R8G8B8 DDS file of one colour
    static std::vector<uint8_t> Plain(uint32_t size, uint8_t b, uint8_t g, uint8_t r, uint8_t a);
    /// the bytes of a noise-shaded surface of a colour; the seed picks the pattern
    static std::vector<uint8_t> Noisy(uint8_t b, uint8_t g, uint8_t r, uint32_t seed);
    /// the bytes of the cursor picture: an arrow of a colour on a transparent ground
    static std::vector<uint8_t> Cursor(uint8_t b, uint8_t g, uint8_t r);

private:
    /// write the bytes of a file
    static bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
};
} // namespace DemoData
