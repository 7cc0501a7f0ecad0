//------------------------------------------------------------------------------
//  demodata/models.cc
//------------------------------------------------------------------------------
#include "models.h"
#include "net/teamcolors.h"
#include "patterns.h"
#include "shapes.h"
#include "tools/nmeshbuilder.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <map>

namespace DemoData
{
namespace
{
using Profile = std::vector<Shapes::ProfilePoint>;

/// the pivot of the top and the barrel above the tower's origin
const vector3 Pivot(0.0f, 4.5f, 0.0f);

/// the base: an eight-sided bunker with battlements on its rim
void
Base(nMeshBuilder& b)
{
    Shapes::Lathe(b, vector3(0.0f, 0.0f, 0.0f),
                  { { 1.98f, 0.0f }, { 1.85f, 0.35f }, { 1.6f, 2.45f }, { 1.78f, 2.55f }, { 1.78f, 2.7f }, { 0.0f, 2.7f } },
                  8, 4.0f);
    for (int i = 0; i < 8; i++)
    {
        const float a = 6.2831853f * ((float)i + 0.5f) / 8.0f;
        Shapes::Box(b, vector3(1.55f * std::cos(a), 2.85f, 1.55f * std::sin(a)), vector3(0.22f, 0.15f, 0.22f));
    }
    // the door facing the field
    Shapes::Box(b, vector3(0.0f, 0.75f, -1.84f), vector3(0.45f, 0.75f, 0.12f));
}

/// the base broken: its lower half with fallen stones on it
void
DamagedBase(nMeshBuilder& b)
{
    Shapes::Lathe(b, vector3(0.0f, 0.0f, 0.0f), { { 1.98f, 0.0f }, { 1.85f, 0.35f }, { 1.7f, 1.5f }, { 0.0f, 1.5f } }, 8,
                  4.0f);
    const vector3 stones[] = { vector3(0.8f, 1.7f, 0.3f), vector3(-0.6f, 1.65f, -0.7f), vector3(-0.2f, 1.9f, 0.8f),
                               vector3(1.2f, 1.6f, -0.9f) };
    unsigned seed = 40;
    for (const vector3& stone : stones)
    {
        Shapes::Ellipsoid(b, stone, vector3(0.55f, 0.35f, 0.45f), 0.25f, seed++);
    }
}

/// the turning ring between base and top
void
Turret(nMeshBuilder& b)
{
    Shapes::Lathe(b, vector3(0.0f, 3.0f, 0.0f), { { 1.2f, 0.0f }, { 1.15f, 0.2f }, { 1.0f, 0.3f }, { 0.95f, 1.0f }, { 0.0f, 1.0f } },
                  16, 4.0f);
}

/// the gun housing about the pivot: a dome on a drum, the mantlet in front and a vision block on top
void
Top(nMeshBuilder& b, float squash)
{
    Shapes::Lathe(b, vector3(0.0f, -0.5f, 0.0f),
                  { { 0.8f, 0.0f },
                    { 0.8f, 0.35f * squash },
                    { 0.7f, 0.7f * squash },
                    { 0.45f, 0.92f * squash },
                    { 0.0f, 1.0f * squash } },
                  12, 2.0f);
    Shapes::Box(b, vector3(0.0f, -0.05f, 0.62f), vector3(0.42f, 0.3f, 0.16f));
    Shapes::Box(b, vector3(-0.3f, 0.32f * squash, -0.1f), vector3(0.12f, 0.1f, 0.18f));
}

/// the barrel from the pivot along +z: breech, tube and muzzle brake
void
Barrel(nMeshBuilder& b)
{
    Shapes::FrustumZ(b, vector3(0.0f, 0.0f, 0.62f), 0.2f, 0.18f, 0.45f, 10);
    Shapes::FrustumZ(b, vector3(0.0f, 0.0f, 1.05f), 0.14f, 0.11f, 1.65f, 10);
    Shapes::FrustumZ(b, vector3(0.0f, 0.0f, 2.65f), 0.17f, 0.17f, 0.33f, 10);
}

/// the sight: a ring reticle with a centre dot, facing along +z
void
Sight(nMeshBuilder& b)
{
    const int first = b.GetNumVertices();
    Profile ring;
    for (int i = 0; i <= 8; i++)
    {
        const float a = -1.5707963f + 6.2831853f * (float)i / 8.0f;
        ring.push_back({ 0.24f + 0.04f * std::cos(a), 0.04f * std::sin(a) });
    }
    ring.back() = ring.front();
    Shapes::Lathe(b, vector3(0.0f, 0.0f, 0.0f), ring, 16);
    Shapes::Ellipsoid(b, vector3(0.0f, 0.0f, 0.0f), vector3(0.05f, 0.05f, 0.05f), 0.0f, 1);
    Shapes::TurnToZ(b, first, vector3(0.0f, 0.0f, 0.0f));
    for (const vector3& arm : { vector3(0.13f, 0.0f, 0.0f), vector3(-0.13f, 0.0f, 0.0f) })
    {
        Shapes::Box(b, arm, vector3(0.07f, 0.012f, 0.012f));
    }
    for (const vector3& arm : { vector3(0.0f, 0.13f, 0.0f), vector3(0.0f, -0.13f, 0.0f) })
    {
        Shapes::Box(b, arm, vector3(0.012f, 0.07f, 0.012f));
    }
}

/// a whole tower as the start screen shows it
void
Tower(nMeshBuilder& b)
{
    Base(b);
    Turret(b);
    int first = b.GetNumVertices();
    Top(b, 1.0f);
    Barrel(b);
    Shapes::Move(b, first, Pivot);
}

/// a shell along +z with its driving band; a smoke shell ends flat, a flak shell has fins
void
Shell(nMeshBuilder& b, float nose, bool fins)
{
    const int first = b.GetNumVertices();
    Shapes::Lathe(b, vector3(0.0f, -0.28f, 0.0f),
                  { { 0.1f, 0.0f }, { 0.13f, 0.04f }, { 0.13f, 0.3f }, { 0.1f, 0.42f }, { nose, 0.56f } }, 10);
    Shapes::Lathe(b, vector3(0.0f, -0.2f, 0.0f), { { 0.145f, 0.0f }, { 0.145f, 0.06f } }, 10);
    Shapes::TurnToZ(b, first, vector3(0.0f, 0.0f, 0.0f));
    if (fins)
    {
        Shapes::Box(b, vector3(0.0f, 0.0f, -0.22f), vector3(0.22f, 0.015f, 0.06f));
        Shapes::Box(b, vector3(0.0f, 0.0f, -0.22f), vector3(0.015f, 0.22f, 0.06f));
    }
}

/// the capsule: a pill standing on end, banded at its middle
void
Capsule(nMeshBuilder& b)
{
    Profile pill;
    for (int i = 0; i <= 5; i++)
    {
        const float a = -1.5707963f + 1.5707963f * (float)i / 5.0f;
        pill.push_back({ 0.45f * std::cos(a), -0.55f + 0.45f * std::sin(a) });
    }
    for (int i = 0; i <= 5; i++)
    {
        const float a = 1.5707963f * (float)i / 5.0f;
        pill.push_back({ 0.45f * std::cos(a), 0.55f + 0.45f * std::sin(a) });
    }
    Shapes::Lathe(b, vector3(0.0f, 0.0f, 0.0f), pill, 14);
    Shapes::Lathe(b, vector3(0.0f, -0.08f, 0.0f), { { 0.49f, 0.0f }, { 0.49f, 0.16f } }, 14);
}

/// tower rubble: broken stones heaped over the base's ground
void
Rubble(nMeshBuilder& b)
{
    const struct
    {
        vector3 center;
        vector3 radii;
    } stones[] = {
        { vector3(0.0f, 0.35f, 0.0f), vector3(1.3f, 0.55f, 1.2f) },  { vector3(1.2f, 0.25f, 0.6f), vector3(0.7f, 0.35f, 0.6f) },
        { vector3(-1.1f, 0.3f, -0.5f), vector3(0.8f, 0.4f, 0.7f) }, { vector3(0.4f, 0.2f, -1.3f), vector3(0.6f, 0.3f, 0.5f) },
        { vector3(-0.6f, 0.2f, 1.3f), vector3(0.6f, 0.25f, 0.55f) }, { vector3(0.3f, 0.75f, 0.2f), vector3(0.5f, 0.3f, 0.45f) },
    };
    unsigned seed = 70;
    for (const auto& stone : stones)
    {
        Shapes::Ellipsoid(b, stone.center, stone.radii, 0.22f, seed++);
    }
}

/// a crate: planked sides inside a frame of beams along its twelve edges
void
Crate(nMeshBuilder& b)
{
    Shapes::Box(b, vector3(0.0f, 0.0f, 0.0f), vector3(0.92f, 0.92f, 0.92f));
    const float e = 0.9f;
    const float t = 0.1f;
    for (const float u : { -e, e })
    {
        for (const float v : { -e, e })
        {
            Shapes::Box(b, vector3(0.0f, u, v), vector3(1.0f, t, t));
            Shapes::Box(b, vector3(u, 0.0f, v), vector3(t, 1.0f, t));
            Shapes::Box(b, vector3(u, v, 0.0f), vector3(t, t, 1.0f));
        }
    }
}

/// a crate broken: planks and splinters on the ground
void
BrokenCrate(nMeshBuilder& b)
{
    const vector3 planks[][2] = {
        { vector3(-0.4f, -0.92f, 0.1f), vector3(0.5f, 0.08f, 0.12f) },  { vector3(0.3f, -0.9f, -0.4f), vector3(0.12f, 0.1f, 0.55f) },
        { vector3(0.5f, -0.85f, 0.5f), vector3(0.45f, 0.08f, 0.14f) },  { vector3(-0.5f, -0.8f, -0.5f), vector3(0.1f, 0.12f, 0.45f) },
        { vector3(0.0f, -0.75f, 0.0f), vector3(0.55f, 0.07f, 0.13f) },  { vector3(-0.1f, -0.65f, 0.35f), vector3(0.13f, 0.08f, 0.5f) },
    };
    for (const auto& plank : planks)
    {
        Shapes::Box(b, plank[0], plank[1]);
    }
}

/// the builders of the resources that have a shape of their own
const std::map<std::string, std::function<void(nMeshBuilder&)>>&
Builders()
{
    static const std::map<std::string, std::function<void(nMeshBuilder&)>> builders = {
        { "towers/tower_01", Tower },
        { "towers/tower_01_red", Tower },
        { "towers/tower_01_green", Tower },
        { "towers/tower_turret_1", Turret },
        { "towers/tower_top_1", [](nMeshBuilder& b) { Top(b, 1.0f); } },
        { "towers/tower_top_damage_1", [](nMeshBuilder& b) { Top(b, 0.6f); } },
        { "towers/tower_01_barrel", Barrel },
        { "towers/tower_01_barrel_shoot", Barrel },
        { "towers/tower_01_barrel_reload", Barrel },
        { "placeholders/threed_sight", Sight },
        { "towers/antiprojectile", [](nMeshBuilder& b) { Shapes::Ellipsoid(b, vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f), 0.0f, 1); } },
        { "towers/tower_rubble", Rubble },
        { "projectiles/projectile", [](nMeshBuilder& b) { Shell(b, 0.0f, false); } },
        { "projectiles/smoke", [](nMeshBuilder& b) { Shell(b, 0.07f, false); } },
        { "projectiles/flak", [](nMeshBuilder& b) { Shell(b, 0.0f, true); } },
        { "capsules/capsule", Capsule },
        { "effects/tower_selection",
          [](nMeshBuilder& b) {
              Shapes::Lathe(b, vector3(0.0f, 0.0f, 0.0f), { { 2.6f, 0.0f }, { 3.0f, 0.0f }, { 3.0f, 0.15f }, { 2.6f, 0.15f }, { 2.6f, 0.0f } }, 32);
          } },
        { "obstacles/crate", Crate },
        { "obstacles/crate_destroyed", BrokenCrate },
    };
    return builders;
}

/// true when a name starts with a prefix
bool
StartsWith(const std::string& name, const char* prefix)
{
    return 0 == name.compare(0, std::char_traits<char>::length(prefix), prefix);
}

const uint32_t TextureSize = 64;
} // namespace

bool
Models::Build(const std::string& resource, nMeshBuilder& builder)
{
    if (StartsWith(resource, "towers/tower_base_damage_"))
    {
        DamagedBase(builder);
        return true;
    }
    if (StartsWith(resource, "towers/tower_base_"))
    {
        Base(builder);
        return true;
    }
    const auto found = Builders().find(resource);
    if (found == Builders().end())
    {
        return false;
    }
    found->second(builder);
    return true;
}

bool
Models::WriteTextures(const std::filesystem::path& texturesFolder)
{
    const std::filesystem::path demo = texturesFolder / "demo";
    // machined metal: fine grain, plates a quarter of the texture high with dark seams
    bool written = Patterns::Write(demo / "grey.dds", TextureSize, TextureSize,
                                   [](float u, float v)
                                   {
                                       const float seam = (std::fmod(v * 4.0f, 1.0f) < 0.04f) ? 0.55f : 1.0f;
                                       const float grain = 0.82f + 0.3f * Patterns::Noise(u, v, 16, 3);
                                       return Patterns::Shade(vector4(0.5f, 0.51f, 0.52f, 1.0f), seam * grain);
                                   }) &&
                   Patterns::Write(demo / "dark.dds", TextureSize, TextureSize,
                                   [](float u, float v)
                                   {
                                       const float n = Patterns::Noise(u, v, 8, 11);
                                       return Patterns::Shade(vector4(0.14f, 0.13f, 0.12f, 1.0f), 0.6f + 0.9f * n);
                                   });
    // the team colours: bright at the top, darker and weathered towards the ground
    for (size_t i = 0; i < std::size(TeamColors); i++)
    {
        const vector4 colour = TeamColors[i];
        written = written && Patterns::Write(demo / ("team_" + std::to_string(i) + ".dds"), TextureSize, TextureSize,
                                             [colour, i](float u, float v)
                                             {
                                                 const float weather = 0.85f + 0.25f * Patterns::Noise(u, v, 8, 20 + (uint32_t)i);
                                                 return Patterns::Shade(colour, (1.1f - 0.35f * v) * weather);
                                             });
    }
    return written;
}
} // namespace DemoData
