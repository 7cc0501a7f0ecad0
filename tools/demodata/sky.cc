//------------------------------------------------------------------------------
//  demodata/sky.cc
//------------------------------------------------------------------------------
#include "sky.h"
#include "gfx/image/ddswriter.h"
#include "kernel/nkernelserver.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "textfile.h"
#include "tools/nmeshbuilder.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DemoData
{
namespace
{
/// the dome: its radius (the shader draws it behind everything, so it only shapes it), its segments around and
/// its rings from the lowest one up
const float DomeRadius = 400.0f;
const int DomeSegments = 32;
const int DomeRings = 12;
/// the lowest ring's elevation in degrees, below the horizon so that no view sees the dome's edge
const float LowestElevation = -20.0f;
/// the sky textures' width and height
const uint32_t TextureWidth = 1024;
const uint32_t TextureHeight = 512;
const char* const DomeMesh = "meshes:demo/levels_sky.nvx2";

/// a hash of a texel to 0..1
float
Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Both 0 and 1 can occur, as the 16 bits are divided by their largest value.
    return (float)((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

/// a colour component of 0 to 1 as a byte
uint8_t
Byte(float component)
{
    // Clamping comes before the conversion, so a component above 1 saturates at 255 instead of
    // wrapping. 0.5 becomes 127.5 and rounds to 128.
    return (uint8_t)std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f);
}

/// soft clouds: the sum of a few waves around the dome, 0..1, wrapping at the texture's sides
float
Clouds(float u, float v)
{
    const float twoPi = 6.2831853f;
    // u is multiplied by whole numbers of turns (3, 5 and 11), so every sine has the same value at
    // u 0 and u 1. A fractional count would show as a seam in the sky.
    const float waves = std::sin(u * twoPi * 3.0f + v * 9.0f) * std::sin(u * twoPi * 5.0f - v * 4.0f) +
                        0.5f * std::sin(u * twoPi * 11.0f + v * 17.0f);
    // Negative sums clamp to 0 and leave clear gaps between the clouds. The second factor is 0
    // down to v 0.15 and full from about 0.48, which keeps clouds away from the top, where the
    // texture's columns run together.
    return std::clamp(waves * 0.6f, 0.0f, 1.0f) * std::clamp((v - 0.15f) * 3.0f, 0.0f, 1.0f);
}
} // namespace

Sky::Sky(nKernelServer* kernel) :
    kernel(kernel)
{
}

std::vector<std::string>
Sky::Levels()
{
    // MatchLevels is asked twice, so both calls have to refer to the same list for its begin and
    // end to belong together.
    std::vector<std::string> levels = { "startscreen_level" };
    levels.insert(levels.end(), WorldTables::MatchLevels().begin(), WorldTables::MatchLevels().end());
    return levels;
}

std::string
Sky::TextureOf(const std::string& level)
{
    // Any other name gets the day sky, so a further night level has to be added here. The two
    // names must match the files Write creates.
    return (level == "nightlevel") ? "sky_night" : "sky_day";
}

std::string
Sky::TextureFile(const std::string& level)
{
    return "textures:demo/" + TextureOf(level) + ".dds";
}

// Appends the texels behind the header row by row from the top of the dome, four bytes each, so
// the order of the loops is the layout of the file.
std::vector<uint8_t>
Sky::Texture(bool night)
{
    std::vector<uint8_t> bytes;
    Gfx::DdsWriter::WriteHeader(Gfx::FmtA8R8G8B8, TextureWidth, TextureHeight, 1, false, &bytes);
    for (uint32_t y = 0; y < TextureHeight; y++)
    {
        // v: 0 at the top of the dome, 1 at its lowest ring
        const float v = ((float)y + 0.5f) / (float)TextureHeight;
        for (uint32_t x = 0; x < TextureWidth; x++)
        {
            // The half texel samples at texel centres, so the first and last columns lie one texel
            // apart across the seam and no column is doubled.
            const float u = ((float)x + 0.5f) / (float)TextureWidth;
            float r, g, b;
            if (night)
            {
                r = 0.01f + 0.04f * v;
                g = 0.015f + 0.05f * v;
                b = 0.05f + 0.09f * v;
                const float star = Hash(x, y, 7);
                // About 0.15 percent of the hash values pass, some 590 texels in the 384 rows
                // above v 0.75. The lowest quarter stays without stars.
                if ((star > 0.9985f) && (v < 0.75f))
                {
                    // A second seed is needed: the first hash is above 0.9985 here, which would
                    // make all stars equally bright. This one spreads them from 0.35 to 0.85.
                    r = g = b = 0.35f + 0.5f * Hash(x, y, 11);
                }
            }
            else
            {
                // Squaring keeps the upper sky blue and gathers the pale tone low down: at v 0.5
                // only a quarter of the haze applies.
                const float haze = v * v;
                r = 0.25f + 0.55f * haze;
                g = 0.45f + 0.42f * haze;
                b = 0.85f + 0.12f * haze;
                const float cloud = Clouds(u, v);
                // Blends towards a near white by the cloud's density: 0 leaves the sky colour, 1
                // replaces it.
                r += (0.95f - r) * cloud;
                g += (0.95f - g) * cloud;
                b += (0.97f - b) * cloud;
            }
            // The format's 32-bit value is stored little-endian, so blue comes first and the
            // opaque alpha last.
            bytes.insert(bytes.end(), { Byte(b), Byte(g), Byte(r), 255 });
        }
    }
    return bytes;
}

// After the first failure the && chain skips all remaining files, so a false result can leave the
// export incomplete.
bool
Sky::Write(const std::filesystem::path& exportFolder) const
{
    bool written = true;
    for (const bool night : { false, true })
    {
        const std::vector<uint8_t> bytes = Texture(night);
        // The string is built from a range, so zero bytes in the image do not cut it short.
        written = written && TextFile::Write(exportFolder / "textures/demo" / (std::string(night ? "sky_night" : "sky_day") + ".dds"),
                                             std::string(bytes.begin(), bytes.end()));
    }
    written = written && WriteDome(exportFolder);
    for (const std::string& level : Levels())
    {
        written = written && this->WriteScene(exportFolder, level);
    }
    return written;
}

bool
Sky::WriteDome(const std::filesystem::path& exportFolder)
{
    nMeshBuilder builder;
    const float degrees = 3.14159265f / 180.0f;
    for (int ring = 0; ring <= DomeRings; ring++)
    {
        // Rings count from the bottom while v counts from the top, so ring 0 has v 1.
        const float v = 1.0f - (float)ring / (float)DomeRings;
        // Spreads the rings evenly from -20 to 90 degrees: ring 0 lies at -20, ring 6 at 35 and
        // ring 12 at the zenith.
        const float elevation = (LowestElevation + (90.0f - LowestElevation) * (1.0f - v)) * degrees;
        // The last segment repeats the first position with u 1, so the texture closes without
        // running backwards over one segment.
        for (int segment = 0; segment <= DomeSegments; segment++)
        {
            const float u = (float)segment / (float)DomeSegments;
            const float azimuth = u * 360.0f * degrees;
            const vector3 direction(std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                                    std::cos(elevation) * std::cos(azimuth));
            nMeshBuilder::Vertex vertex;
            vertex.SetCoord(direction * DomeRadius);
            // Normals point inward, to the viewer at the centre.
            vertex.SetNormal(-direction);
            vertex.SetUv(0, vector2(u, v));
            builder.AddVertex(vertex);
        }
    }
    const int row = DomeSegments + 1;
    for (int ring = 0; ring < DomeRings; ring++)
    {
        for (int segment = 0; segment < DomeSegments; segment++)
        {
            const int a = ring * row + segment;
            nMeshBuilder::Triangle lower, upper;
            // The step to a + 1 goes around and the one to a + row up, so the cross product of the
            // first two edges points out of the dome, as with the solids of Shapes. At the top
            // ring the upper triangle shrinks to nothing, its last two corners meeting at the
            // zenith.
            lower.SetVertexIndices(a, a + 1, a + row + 1);
            upper.SetVertexIndices(a, a + row + 1, a + row);
            builder.AddTriangle(lower);
            builder.AddTriangle(upper);
        }
    }
    const std::filesystem::path file = exportFolder / "meshes/demo/levels_sky.nvx2";
    std::error_code error;
    // The error code is tested rather than the result, which is also false when the folder already
    // exists.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !builder.Save(file.c_str()))
    {
        std::fprintf(stderr, "demodata: cannot write the mesh '%s'\n", file.c_str());
        return false;
    }
    return true;
}

// Builds a small node tree in the kernel just to save it. The scenes of all levels share one dome
// mesh and differ in their texture.
bool
Sky::WriteScene(const std::filesystem::path& exportFolder, const std::string& level) const
{
    const std::string path = "/tools/demodata/" + level + "_sky";
    nTransformNode* root = static_cast<nTransformNode*>(this->kernel->New("ntransformnode", path.c_str()));
    const bbox3 bounds(vector3(0.0f, 0.0f, 0.0f), vector3(DomeRadius, DomeRadius, DomeRadius));
    root->SetLocalBox(bounds);
    // The name "model" is relative, so the root must be the current directory while the shape node
    // is created for it to become the root's child. Popping at once restores the caller's
    // directory.
    this->kernel->PushCwd(root);
    nShapeNode* model = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "model"));
    this->kernel->PopCwd();
    model->SetShader("sky");
    // This resource name has to stay in step with the file path in WriteDome.
    model->SetMesh(DomeMesh);
    model->SetTexture(nShaderState::DiffMap0, TextureFile(level).c_str());
    model->SetLocalBox(bounds);
    const std::filesystem::path file = exportFolder / "gfxlib/levels" / (level + "_sky.hx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = !error && root->SaveAs(file.c_str());
    // Released whether or not saving worked, so a failed level leaves no root reference behind.
    root->Release();
    if (!saved)
    {
        std::fprintf(stderr, "demodata: cannot write the scene '%s'\n", file.c_str());
    }
    return saved;
}
} // namespace DemoData
