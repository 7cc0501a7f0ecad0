#pragma once
//------------------------------------------------------------------------------
//  DemoData::Models
//
//  The shapes of the demo's models, each inside the boxes the scenes give
//  it for its bounds, shadow and physics: the gun tower's parts (an
//  eight-sided base with battlements, a turning ring, a domed gun housing
//  with its mantlet, a barrel with breech and muzzle brake, and the sight's
//  ring reticle facing along the aim), the whole towers of the start
//  screen, damaged parts and rubble, the shells, the capsule, the
//  anti-projectile shield, the selection ring and the crates. The
//  procedural textures they wear replace the plain ones of the same names:
//  machined metal ("grey"), dark iron ("dark") and the team colours
//  ("team_<index>") shaded from top to bottom and by noise.
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>

class nMeshBuilder;

namespace DemoData
{
class Models
{
public:
    /// add the shape of a graphics resource to a mesh builder; false, adding nothing, when it has none of its own
    static bool Build(const std::string& resource, nMeshBuilder& builder);
    /// write the textures below a textures folder; false when one cannot be written
    static bool WriteTextures(const std::filesystem::path& texturesFolder);
};
} // namespace DemoData
