//------------------------------------------------------------------------------
//  demodata/vegetation.cc
//------------------------------------------------------------------------------
#include "vegetation.h"
#include "kernel/nkernelserver.h"
#include "patterns.h"
#include "scene/nlodnode.h"
#include "scene/nmultilayerednode.h"
#include "scene/nshapenode.h"
#include "scene/ntransformnode.h"
#include "shapes.h"
#include "terrain.h"
#include "tools/nmeshbuilder.h"
#include "worldtables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DemoData
{
// Places the demo's trees on the levels, lists them as table rows and writes the meshes, textures
// and scenes these rows name. The cones or lumps of a kind give its crown mesh, its bounds and its
// painted side view, so the three agree. Placement draws from a sequence with a fixed seed and
// asks Terrain for heights, so a level gets the same trees on each call. Write paints the
// billboard picture shared by the kinds, then makes the files and scene of each tree and last the
// grass. Scenes refer to meshes and textures by name, so the names must match on both sides.
const float Vegetation::BillboardDistance = 70.0f;
// Two metres more than Terrain::BasinRadius, so that trees start a little way up from the flat
// basin.
const float Vegetation::ClearRadius = 64.0f;
// Names the scene WriteGrass saves and the library AddGrassLayer refers to, which keeps the two
// together.
const char* const Vegetation::GrassLibrary = "grass/meadow";

/// a kind of tree: its trunk, a crown of cones or of lumps, and its colours
struct Vegetation::Kind
{
    /// a cone of the crown: radius at its bottom, bottom and top height
    struct Cone
    {
        // The radius shrinks evenly to 0 at the top. The top must lie above the bottom, because
        // Silhouette divides by the difference.
        float radius;
        float bottom;
        float top;
    };
    /// a lump of the crown: centre and radii
    struct Lump
    {
        // Measured from the foot of the trunk, y up. No radius in x or y may be 0, because
        // Silhouette divides by them.
        vector3 center;
        vector3 radii;
    };

    // Becomes part of file, node and resource names, and its first two letters seed the noise of
    // the kind's textures.
    const char* name;
    float trunkRadius;
    float trunkHeight;
    std::vector<Cone> cones;
    std::vector<Lump> lumps;
    vector4 leaves;
    vector4 bark;

    /// half the width of the tree and its height
    float HalfWidth() const
    {
        float w = this->trunkRadius;
        for (const Cone& cone : this->cones)
        {
            w = std::max(w, cone.radius);
        }
        for (const Lump& lump : this->lumps)
        {
            // The absolute value counts a lump on either side alike, as the width is taken evenly
            // around the trunk. For the oak the second lump decides with 1.3 + 1.9 = 3.2, although
            // the first has the larger radius of 2.8.
            w = std::max(w, std::max(std::fabs(lump.center.x) + lump.radii.x, std::fabs(lump.center.z) + lump.radii.z));
        }
        return w;
    }
    float Height() const
    {
        float h = this->trunkHeight;
        for (const Cone& cone : this->cones)
        {
            h = std::max(h, cone.top);
        }
        for (const Lump& lump : this->lumps)
        {
            // The oak's second lump reaches 6.6 + 1.6 = 8.2, which is its height, well above the
            // trunk's 4.5.
            h = std::max(h, lump.center.y + lump.radii.y);
        }
        return h;
    }
    /// what the tree's side view shows at x (across) and y (up): 0 nothing, 1 trunk, 2 crown
    int Silhouette(float x, float y) const
    {
        // The crown is tested before the trunk, so it hides the part of the trunk that runs up
        // inside it.
        for (const Cone& cone : this->cones)
        {
            // The allowed width falls with height: the pine's lowest cone at y 3.4 reaches 2.3 *
            // (5.2 - 3.4) / 3.6 = 1.15 to each side.
            if ((y >= cone.bottom) && (y <= cone.top) &&
                (std::fabs(x) <= cone.radius * (cone.top - y) / (cone.top - cone.bottom)))
            {
                return 2;
            }
        }
        for (const Lump& lump : this->lumps)
        {
            // The view runs along z, so the lump's depth plays no part and its outline is an
            // ellipse in x and y.
            const float dx = (x - lump.center.x) / lump.radii.x;
            const float dy = (y - lump.center.y) / lump.radii.y;
            if (dx * dx + dy * dy <= 1.0f)
            {
                return 2;
            }
        }
        // The trunk narrows to half its radius at the top, as the trunk mesh in WriteTree does.
        const float r = this->trunkRadius * (1.0f - 0.5f * y / this->trunkHeight);
        return ((y <= this->trunkHeight) && (std::fabs(x) <= r)) ? 1 : 0;
    }
};

namespace
{
using Kind = Vegetation::Kind;

/// the kinds of tree: a pine, a narrow fir and a broad oak
const std::vector<Kind>&
Kinds()
{
    // The order matters: the index of a kind is its slot in the billboard picture, for the
    // painting in Write and for the uvs in WriteTree. There must be no more kinds than
    // BillboardSlots. Each cone starts below the top of the one before, so the crown has no gaps.
    static const std::vector<Kind> kinds = {
        { "pine", 0.24f, 6.5f, { { 2.3f, 1.6f, 5.2f }, { 1.8f, 3.6f, 7.2f }, { 1.2f, 5.6f, 9.0f } }, {},
          vector4(0.13f, 0.32f, 0.15f, 1.0f), vector4(0.36f, 0.25f, 0.16f, 1.0f) },
        { "fir", 0.2f, 8.5f, { { 1.7f, 1.4f, 6.0f }, { 1.35f, 4.4f, 8.6f }, { 0.9f, 7.0f, 11.0f } }, {},
          vector4(0.09f, 0.26f, 0.17f, 1.0f), vector4(0.30f, 0.22f, 0.16f, 1.0f) },
        { "oak", 0.38f, 4.5f, {},
          { { vector3(0.0f, 5.6f, 0.0f), vector3(2.8f, 2.1f, 2.8f) },
            { vector3(1.3f, 6.6f, 0.6f), vector3(1.9f, 1.6f, 1.9f) },
            { vector3(-1.2f, 6.3f, -0.7f), vector3(1.8f, 1.6f, 1.8f) } },
          vector4(0.27f, 0.45f, 0.16f, 1.0f), vector4(0.40f, 0.31f, 0.22f, 1.0f) },
    };
    return kinds;
}

/// the sides of the round parts
const int TrunkSides = 8;
const int ConeSides = 10;
/// the edge of the leaf and bark textures, and the size of a kind's slot in the billboard picture, which holds the
/// slots of all kinds side by side: the billboard renderer draws every billboard of a frame with one texture
const uint32_t SurfaceSize = 64;
// Four slots of 64 texels make a picture of 256 by 128, so both edges are powers of two. Three
// kinds leave one slot empty.
const uint32_t BillboardWidth = 64;
const uint32_t BillboardHeight = 128;
const int BillboardSlots = 4;
// Relative to the textures folder: Write puts the file there and the scenes name it behind
// "textures:".
const char* const BillboardPicture = "trees/billboards.dds";

/// a texel of a kind's side view, u across and v down: bark, the crown lit from above (darker towards its bottom and
/// sides), or nothing
vector4
SideView(const Vegetation::Kind& kind, float u, float v)
{
    // Turns the picture's u and v into tree space with y up. For the oak, 3.2 wide to each side
    // and 8.2 high, u 0.75 and v 0.25 give x 1.6 and y 6.15.
    const float w = kind.HalfWidth();
    const float h = kind.Height();
    const float x = w * (2.0f * u - 1.0f);
    const float y = h * (1.0f - v);
    const int part = kind.Silhouette(x, y);
    const uint32_t seed = (uint32_t)kind.name[0] * 31u + (uint32_t)kind.name[1];
    const float n = Patterns::Noise(u, v, 8, seed + 9);
    if (1 == part)
    {
        return Patterns::Shade(kind.bark, 0.6f + 0.4f * n);
    }
    // Brightness grows from 0.55 at the ground to 1 at the top, and loses up to 35 percent towards
    // the sides.
    const float lit = (0.55f + 0.45f * y / h) * (1.0f - 0.35f * std::fabs(x) / w);
    vector4 colour = Patterns::Shade(kind.leaves, lit * (0.6f + 0.8f * n * n));
    // Bark has returned above, so what is left is crown or nothing. Empty texels keep the leaf
    // colour under alpha 0, so filtering along the crown's outline mixes in no foreign colour.
    colour.w = (2 == part) ? 1.0f : 0.0f;
    return colour;
}

/// the next number of a sequence, 0..1
float
Next(uint32_t& state)
{
    // A linear congruential step that wraps at 32 bits. The upper 24 bits are kept, which a float
    // holds exactly, so the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return (float)(state >> 8) / 16777216.0f;
}

/// the kind of tree a number 0..1 picks on a level
const char*
PickKind(const std::string& level, float t)
{
    // the day's valley grows oaks among its pines, the night's hills dark firs
    const bool night = (level == "nightlevel");
    // By day half the trees are oaks, 30 percent pines and 20 percent firs; by night the shares
    // are 10, 45 and 45. A t of 0.6 picks a pine by day and a fir by night.
    if (t < (night ? 0.1f : 0.5f))
    {
        return "oak";
    }
    return (t < (night ? 0.55f : 0.8f)) ? "pine" : "fir";
}

/// true where a tree may stand on a match level: off the basin and the lake, inside the ground, not too steep,
/// not too close to another
bool
Free(const std::string& level, float x, float z, const std::vector<Vegetation::Tree>& trees)
{
    if ((std::fabs(x) > 235.0f) || (std::fabs(z) > 235.0f) || (std::sqrt(x * x + z * z) < Vegetation::ClearRadius))
    {
        return false;
    }
    const float h = Terrain::Height(level, x, z);
    // Adds the height differences over 2 m along x and along z, so the limit of 1.2 below means a
    // rise of 0.6 m per metre when the slope follows one axis.
    const float slope = std::fabs(Terrain::Height(level, x + 1.0f, z) - Terrain::Height(level, x - 1.0f, z)) +
                        std::fabs(Terrain::Height(level, x, z + 1.0f) - Terrain::Height(level, x, z - 1.0f));
    // The lake bed lies below zero, so the lower limit keeps trees out of the lake as well as off
    // the flat foot of the hills.
    if ((h < 0.4f) || (slope > 1.2f))
    {
        return false;
    }
    for (const Vegetation::Tree& tree : trees)
    {
        const float dx = tree.position.x - x;
        const float dz = tree.position.z - z;
        // Compares squares to save the root. At 2 m by 2.5 m the sum is 10.25, below 12.25, and
        // the place is refused; at 2 m by 3 m it is 13 and passes.
        if (dx * dx + dz * dz < 3.5f * 3.5f)
        {
            return false;
        }
    }
    return true;
}

/// a node of a class below a parent
template <class T>
T*
NewChild(nKernelServer* kernel, nRoot* parent, const char* className, const char* name)
{
    // New creates a node with a relative name below the current directory, so the parent is pushed
    // first and popped again to leave the caller's directory as it was. The cast is unchecked: T
    // has to fit the class name.
    kernel->PushCwd(parent);
    T* node = static_cast<T*>(kernel->New(className, name));
    kernel->PopCwd();
    return node;
}

/// the kinds of grass tuft
const int GrassTufts = 3;

/// a tuft of grass: blades leaning out from its foot, dark at the foot and light at the tip, in the vertex format
/// grass plants need (position, packed normal, uv, colour, tangent and binormal)
void
Tuft(nMeshBuilder& builder, int kind)
{
    // A fixed seed for each kind makes the same tuft on each run.
    uint32_t state = 17u + (uint32_t)kind;
    const int blades = 9 + 2 * kind;
    for (int i = 0; i < blades; i++)
    {
        // Each blade gets its own sector and a random angle within it, so the tuft has no bare
        // side. With 9 blades a sector is 40 degrees and blade 2 leans out between 80 and 120.
        const float a = 6.2831853f * ((float)i + Next(state)) / (float)blades;
        const vector3 out(std::cos(a), 0.0f, std::sin(a));
        // The direction out turned by a quarter in the ground plane, so the blade's flat side
        // faces outwards.
        const vector3 across(-out.z, 0.0f, out.x);
        const float height = 0.3f + 0.35f * Next(state) + 0.1f * (float)kind;
        const float width = 0.05f + 0.03f * Next(state);
        const vector3 foot = out * (0.3f * Next(state));
        // The tip moves out by a quarter of the blade's height, so tall blades lean further.
        const vector3 tip = foot + out * (0.25f * height) + vector3(0.0f, height, 0.0f);
        const vector3 corners[3] = { foot - across * width, foot + across * width, tip };
        const vector4 colours[3] = { vector4(0.16f, 0.3f, 0.08f, 1.0f), vector4(0.16f, 0.3f, 0.08f, 1.0f),
                                     vector4(0.38f + 0.06f * (float)kind, 0.62f, 0.22f, 1.0f) };
        // Taken before the corners are added, since the triangle needs the index of the blade's
        // first vertex.
        const int first = builder.GetNumVertices();
        for (int c = 0; c < 3; c++)
        {
            nMeshBuilder::Vertex v;
            v.SetCoord(corners[c]);
            // All normals point straight up, so the blades are lit alike whichever way they face.
            v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
            v.SetUv(0, vector2((c == 1) ? 1.0f : 0.0f, (c == 2) ? 0.0f : 1.0f));
            v.SetColor(colours[c]);
            v.SetTangent(across);
            v.SetBinormal(vector3(0.0f, 1.0f, 0.0f));
            builder.AddVertex(v);
        }
        Shapes::Triangle(builder, first, first + 1, first + 2);
    }
    builder.SetPackNormals(true);
    builder.SetPackUvs(true);
    builder.SetPackColors(true);
}

/// a box from the ground up of a half width and a height
bbox3
Upright(float halfWidth, float height)
{
    bbox3 box;
    box.vmin = vector3(-halfWidth, 0.0f, -halfWidth);
    box.vmax = vector3(halfWidth, height, halfWidth);
    return box;
}
} // namespace

std::vector<std::string>
Vegetation::TreeResources()
{
    std::vector<std::string> names;
    for (const Kind& kind : Kinds())
    {
        // The same names as WriteTreeScene gives its scenes and Trees puts into its entries.
        names.push_back(std::string("trees/") + kind.name);
    }
    return names;
}

std::vector<Vegetation::Tree>
Vegetation::Trees(const std::string& level)
{
    std::vector<Tree> trees;
    if (level == "startscreen_level")
    {
        // a row behind the towers the menu camera looks at
        uint32_t state = 11;
        for (int i = 0; i < 14; i++)
        {
            // The trees stand 6.5 m apart with up to 2 m of shift, from x -42 to below 44.5.
            const float x = -42.0f + 6.5f * (float)i + 2.0f * Next(state);
            const float z = 24.0f + 16.0f * Next(state);
            // Braces evaluate from left to right, so the kind is drawn before the yaw. The kinds
            // follow the mix of the day level.
            trees.push_back({ std::string("trees/") + PickKind("level01", Next(state)), vector3(x, 0.0f, z),
                              360.0f * Next(state) });
        }
        return trees;
    }
    const std::vector<std::string>& levels = WorldTables::MatchLevels();
    // A level that is neither the start screen nor a match level gets an empty list.
    if (std::find(levels.begin(), levels.end(), level) == levels.end())
    {
        return trees;
    }
    const bool night = (level == "nightlevel");
    uint32_t state = night ? 7u : 3u;
    auto place = [&](float x, float z)
    {
        // Kind and yaw are drawn before the place is tested, so a refused tree uses as many
        // numbers as a planted one, and changing the rules in Free does not shift the sequence for
        // later trees.
        const char* kind = PickKind(level, Next(state));
        const float yaw = 360.0f * Next(state);
        if (Free(level, x, z, trees))
        {
            // Sunk by 0.15 m, so that the trunk's downhill side does not hang above a slope.
            trees.push_back({ std::string("trees/") + kind, vector3(x, Terrain::Height(level, x, z) - 0.15f, z), yaw });
        }
    };
    // groves on the hills
    const int groves = night ? 16 : 13;
    for (int g = 0; g < groves; g++)
    {
        const float angle = 6.2831853f * Next(state);
        const float r = 78.0f + 140.0f * Next(state);
        const float cx = r * std::cos(angle);
        const float cz = r * std::sin(angle);
        // Gives 8 to 17 attempts for a grove, as Next stays below 1. Places that Free refuses are
        // dropped without a second try.
        const int count = 8 + (int)(10.0f * Next(state));
        for (int i = 0; i < count; i++)
        {
            const float a = 6.2831853f * Next(state);
            // The root spreads the trees evenly over the area of the grove: a quarter of them fall
            // within 6.5 m, half the radius, which holds a quarter of the area.
            const float d = 13.0f * std::sqrt(Next(state));
            place(cx + d * std::cos(a), cz + d * std::sin(a));
        }
    }
    // and single trees between them
    for (int i = 0; i < 70; i++)
    {
        const float x = -235.0f + 470.0f * Next(state);
        const float z = -235.0f + 470.0f * Next(state);
        place(x, z);
    }
    return trees;
}

TableData
Vegetation::TreeTable(int& nextGuid)
{
    TableData table{ "_Instance_Tree", { "Guid", "_Level", "_Layers", "_ID", "Graphics", "Physics", "Transform" } };
    table.primaryColumn = 0;
    // The order of the levels and of the trees within them decides the guids. The counter belongs
    // to the caller and goes on from where it stood.
    for (const char* level : { "startscreen_level", "nightlevel", "level01" })
    {
        int index = 0;
        for (const Tree& tree : Trees(level))
        {
            char transform[96];
            std::snprintf(transform, sizeof(transform), "%.3f %.3f %.3f %.1f", tree.position.x, tree.position.y,
                          tree.position.z, tree.yaw);
            // The index starts again on each level, and the level's name keeps the ids apart, as
            // in "level01_tree_0". Graphics and physics share one resource name.
            table.AddRow({ std::to_string(nextGuid++), level, "", std::string(level) + "_tree_" + std::to_string(index++),
                           tree.resource, tree.resource, transform });
        }
    }
    return table;
}

// The kernel is kept as a pointer for creating the scene nodes, so it must outlive this object.
Vegetation::Vegetation(nKernelServer* kernel) :
    kernel(kernel)
{
}

bool
Vegetation::Write(const std::filesystem::path& exportFolder) const
{
    const std::vector<Kind>& kinds = Kinds();
    bool written = Patterns::Write(exportFolder / "textures" / BillboardPicture, BillboardWidth * BillboardSlots,
                                   BillboardHeight,
                                   [&kinds](float u, float v)
                                   {
                                       // A u of 0.3 gives 1.2, which is slot 1 at 0.2 of its
                                       // width. The minimum keeps a u of 1 in the last slot.
                                       const size_t slot = std::min((size_t)(u * BillboardSlots), (size_t)BillboardSlots - 1);
                                       const float inside = u * BillboardSlots - (float)slot;
                                       return (slot < kinds.size()) ? SideView(kinds[slot], inside, v)
                                                                    : vector4(0.0f, 0.0f, 0.0f, 0.0f);
                                   });
    for (size_t slot = 0; slot < kinds.size(); slot++)
    {
        // A failure skips the trees that follow and the grass.
        written = written && this->WriteTree(exportFolder, kinds[slot], (int)slot);
    }
    return written && this->WriteGrass(exportFolder);
}

bool
Vegetation::WriteTree(const std::filesystem::path& exportFolder, const Kind& kind, int slot) const
{
    const std::string name = std::string("trees/") + kind.name;
    const uint32_t seed = (uint32_t)kind.name[0] * 31u + (uint32_t)kind.name[1];

    nMeshBuilder trunk;
    // The trunk starts 0.3 m below the ground, so its foot stays covered on uneven ground.
    Shapes::Lathe(trunk, vector3(0.0f, -0.3f, 0.0f),
                  { { kind.trunkRadius * 1.25f, 0.0f }, { kind.trunkRadius, 0.8f }, { kind.trunkRadius * 0.5f, kind.trunkHeight } },
                  TrunkSides, 2.0f);
    nMeshBuilder crown;
    for (const Kind::Cone& cone : kind.cones)
    {
        // The profile's heights count from the bottom of the cone, hence the difference.
        Shapes::Lathe(crown, vector3(0.0f, cone.bottom, 0.0f), { { cone.radius, 0.0f }, { 0.0f, cone.top - cone.bottom } },
                      ConeSides, 3.0f);
    }
    unsigned lumpSeed = seed;
    for (const Kind::Lump& lump : kind.lumps)
    {
        // Each lump takes the next seed, so that the lumps differ.
        Shapes::Ellipsoid(crown, lump.center, lump.radii, 0.12f, lumpSeed++);
    }
    // the billboard: a quad standing on the ground, its uv's v down the picture
    nMeshBuilder billboard;
    // The same width and height SideView maps the picture to, so the painted tree has the size of
    // the meshes it stands in for.
    const float w = kind.HalfWidth();
    const float h = kind.Height();
    const vector3 corners[4] = { vector3(-w, 0.0f, 0.0f), vector3(w, 0.0f, 0.0f), vector3(w, h, 0.0f), vector3(-w, h, 0.0f) };
    // its slot of the billboard picture, half a texel in from the neighbours
    const float left = ((float)slot + 0.5f / (float)BillboardWidth) / (float)BillboardSlots;
    // For slot 1 the edges are 0.25195 and 0.49805, which are texels 64.5 and 127.5 of 256: the
    // centres of the slot's outer texels.
    const float right = ((float)slot + 1.0f - 0.5f / (float)BillboardWidth) / (float)BillboardSlots;
    const vector2 uvs[4] = { vector2(left, 1.0f), vector2(right, 1.0f), vector2(right, 0.0f), vector2(left, 0.0f) };
    for (int i = 0; i < 4; i++)
    {
        nMeshBuilder::Vertex v;
        v.SetCoord(corners[i]);
        v.SetNormal(vector3(0.0f, 0.0f, 1.0f));
        v.SetUv(0, uvs[i]);
        v.SetTangent(vector3(1.0f, 0.0f, 0.0f));
        v.SetBinormal(vector3(0.0f, 1.0f, 0.0f));
        billboard.AddVertex(v);
    }
    Shapes::Triangle(billboard, 0, 1, 2);
    Shapes::Triangle(billboard, 0, 2, 3);
    billboard.SetPackNormals(true);
    billboard.SetPackUvs(true);
    nMeshBuilder collide;
    // The collide shape follows the trunk alone, so the crown stops nothing.
    Shapes::Frustum(collide, vector3(0.0f, -0.5f, 0.0f), kind.trunkRadius, kind.trunkRadius * 0.6f, kind.trunkHeight, 6);

    const std::filesystem::path textures = exportFolder / "textures" / "trees";
    const vector4 bark = kind.bark;
    const vector4 leaves = kind.leaves;
    // The chain ends at the first failure, and the scene is made after the files it names have
    // been written.
    const bool written =
        SaveMesh(exportFolder, "meshes:" + name + "_trunk.nvx2", trunk) &&
        SaveMesh(exportFolder, "meshes:" + name + "_crown.nvx2", crown) &&
        SaveMesh(exportFolder, "meshes:" + name + "_billboard.nvx2", billboard) &&
        SaveMesh(exportFolder, "meshes:" + name + "_c_0.nvx2", collide) &&
        Patterns::Write(textures / (std::string(kind.name) + "_bark.dds"), SurfaceSize, SurfaceSize,
                        [=](float u, float v)
                        {
                            // furrows running up the trunk
                            const float furrows = 0.75f + 0.25f * std::sin(u * 6.2831853f * 7.0f + 3.0f * Patterns::Noise(u, v, 4, seed));
                            // Seven whole waves fit across the texture, so the sine itself meets
                            // at the left and right edges; the noise bends the furrows.
                            return Patterns::Shade(bark, furrows * (0.7f + 0.6f * Patterns::Noise(u, v, 8, seed + 5)));
                        }) &&
        Patterns::Write(textures / (std::string(kind.name) + "_leaves.dds"), SurfaceSize, SurfaceSize,
                        [=](float u, float v)
                        {
                            const float n = Patterns::Noise(u, v, 8, seed + 9);
                            return Patterns::Shade(leaves, 0.6f + 0.8f * n * n + 0.2f * Patterns::Noise(u, v, 32, seed));
                        });
    return written && this->WriteTreeScene(exportFolder, kind);
}

bool
Vegetation::WriteTreeScene(const std::filesystem::path& exportFolder, const Kind& kind) const
{
    const std::string name = std::string("trees/") + kind.name;
    const bbox3 bounds = Upright(kind.HalfWidth(), kind.Height());
    nTransformNode* root =
        static_cast<nTransformNode*>(this->kernel->New("ntransformnode", ("/tools/demodata/" + name).c_str()));
    root->SetLocalBox(bounds);
    nTransformNode* model = NewChild<nTransformNode>(this->kernel, root, "ntransformnode", "model");
    model->SetLocalBox(bounds);
    nLodNode* lod = NewChild<nLodNode>(this->kernel, model, "nlodnode", "lod");
    lod->SetLocalBox(bounds);
    // One threshold parts two children, so "near" has to be created before "far".
    lod->AppendThreshold(BillboardDistance);
    nTransformNode* nearLevel = NewChild<nTransformNode>(this->kernel, lod, "ntransformnode", "near");
    nearLevel->SetLocalBox(bounds);
    const std::string texture = "textures:" + name;
    for (const char* part : { "trunk", "crown" })
    {
        nShapeNode* shape = NewChild<nShapeNode>(this->kernel, nearLevel, "nshapenode", part);
        shape->SetShader("tree");
        shape->SetMesh(("meshes:" + name + "_" + part + ".nvx2").c_str());
        // The first letter tells the trunk from the crown. The file names must match those written
        // by WriteTree.
        shape->SetTexture(nShaderState::DiffMap0, (texture + ((part[0] == 't') ? "_bark.dds" : "_leaves.dds")).c_str());
        shape->SetLocalBox(bounds);
    }
    nTransformNode* farLevel = NewChild<nTransformNode>(this->kernel, lod, "ntransformnode", "far");
    farLevel->SetLocalBox(bounds);
    nShapeNode* billboard = NewChild<nShapeNode>(this->kernel, farLevel, "nshapenode", "billboard");
    billboard->SetShader("treebillboard");
    billboard->SetMesh(("meshes:" + name + "_billboard.nvx2").c_str());
    // The picture is the same for each kind; the uvs in the mesh choose the slot.
    billboard->SetTexture(nShaderState::DiffMap0, (std::string("textures:") + BillboardPicture).c_str());
    billboard->SetLocalBox(bounds);
    return SaveScene(exportFolder, name, root);
}

bool
Vegetation::SaveScene(const std::filesystem::path& exportFolder, const std::string& name, nRoot* root)
{
    const std::filesystem::path file = exportFolder / "gfxlib" / (name + ".hx2");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = !error && root->SaveAs(file.c_str());
    // Released whether or not saving worked, so callers hand over the root and must not use it
    // afterwards.
    root->Release();
    if (!saved)
    {
        std::fprintf(stderr, "demodata: cannot write the scene '%s'\n", file.c_str());
    }
    return saved;
}

void
Vegetation::AddGrassLayer(nKernelServer* kernel, nShapeNode* model, const std::string& groundMesh, const bbox3& bounds)
{
    // The layer is a child of the ground's shape and uses the ground's own mesh and bounds, so
    // that the grass follows the terrain.
    nMultiLayeredNode* grass = NewChild<nMultiLayeredNode>(kernel, model, "nmultilayerednode", "grass");
    grass->SetShader("grassground");
    grass->SetMesh(groundMesh.c_str());
    grass->SetLocalBox(bounds);
    grass->SetStringAttr("GrassLayer0", nString("chn=0 lib=") + GrassLibrary);
}

bool
Vegetation::WriteGrass(const std::filesystem::path& exportFolder) const
{
    nTransformNode* root =
        static_cast<nTransformNode*>(this->kernel->New("ntransformnode", (std::string("/tools/demodata/") + GrassLibrary).c_str()));
    const bbox3 bounds = Upright(0.5f, 0.8f);
    root->SetLocalBox(bounds);
    nTransformNode* model = NewChild<nTransformNode>(this->kernel, root, "ntransformnode", "model");
    model->SetLocalBox(bounds);
    bool written = true;
    for (int plant = 0; plant < GrassTufts; plant++)
    {
        const std::string mesh = "meshes:grass/tuft" + std::to_string(plant) + ".nvx2";
        nMeshBuilder builder;
        Tuft(builder, plant);
        // After a failed mesh the later ones are skipped, but the nodes are still made and the
        // scene is still saved.
        written = written && SaveMesh(exportFolder, mesh, builder);
        const std::string name = "plant" + std::to_string(plant);
        nTransformNode* node = NewChild<nTransformNode>(this->kernel, model, "ntransformnode", name.c_str());
        node->AddHints(1);
        node->SetLocalBox(bounds);
        nShapeNode* shape = NewChild<nShapeNode>(this->kernel, node, "nshapenode", "shape");
        shape->SetShader("grass");
        shape->SetMesh(mesh.c_str());
        shape->SetLocalBox(bounds);
    }
    // SaveScene stands first in the condition because it also releases the root, which has to
    // happen even when a mesh has failed.
    return SaveScene(exportFolder, GrassLibrary, root) && written;
}

bool
Vegetation::SaveMesh(const std::filesystem::path& exportFolder, const std::string& name, nMeshBuilder& builder)
{
    // The name must start with "meshes:". sizeof counts the closing zero too, so one is taken off
    // and 7 characters are cut: "meshes:trees/pine_trunk.nvx2" goes to
    // "meshes/trees/pine_trunk.nvx2" below the export folder.
    const std::filesystem::path file = exportFolder / "meshes" / name.substr(sizeof("meshes:") - 1);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !builder.Save(file.string().c_str()))
    {
        std::fprintf(stderr, "demodata: cannot write the mesh '%s'\n", file.c_str());
        return false;
    }
    return true;
}
} // namespace DemoData
