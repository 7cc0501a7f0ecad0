#pragma once
//------------------------------------------------------------------------------
//  DemoData::VegetationShaders
//
//  The effects of the demo's plants, written into the shader folder after
//  the copied general effects (replacing any of the same name):
//  "treebillboard" draws the far trees' billboards, each quad turned about
//  the up axis to face the camera from its instance's world position and
//  scale, its texture's alpha cut out, lit from above when drawn without a
//  light and by the directional light it is linked to otherwise; like the
//  "static" surfaces it writes the view distance d into alpha as
//  d / (d + 100). "tree" draws the near trees' meshes as "static" (and
//  its light variants) draws, fading by the level of detail's alpha the
//  tree instance sets as Intensity1; the billboards fade by the alpha byte
//  of their vertices. Both fade with a 4 × 4 ordered dither: a mesh at
//  alpha a keeps the pixels ranked below a, a billboard those ranked above
//  1 - a, so the two levels of a cross-fade fill each other's gaps
//  without sorting or blending. "grass" draws the grass patches: every vertex raised by
//  the ground height the patch wrote into it and cut away where its layer
//  does not grow, the blades shrinking into the ground between the
//  patches' MinDist and MaxDist from the eye. "grassground" draws the
//  ground into the grass maps (techniques tHeight, tColor, tLight, tNormal
//  and tWeight; grass grows above the water where the ground is not
//  steep). Every effect gets its four light variants.
//------------------------------------------------------------------------------
#include "shaders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class VegetationShaders
{
public:
    /// the effects, light variants included
    static std::vector<Shaders::Effect> Own();
    /// the render path sections of the grass maps, each drawing the "grassground" shapes with its technique
    static std::string GrassSections();
    /// write them into a shader folder; false when one fails
    static bool Write(const std::filesystem::path& shaderFolder);
};
} // namespace DemoData
