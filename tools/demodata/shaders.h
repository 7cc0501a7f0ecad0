#pragma once
//------------------------------------------------------------------------------
//  DemoData::Shaders
//
//  The effect files the demo's render path draws its world with, written
//  into its shader folder beside the copied general effects:
//  "static" (opaque surfaces, lit from straight above when drawn without a
//  light, otherwise one light per draw: a directional light
//  travelling along its z axis with its ambient, or a point light fading
//  over its range; the first light writes the view distance d into alpha
//  as d / (d + 100), every further light adds colour only), "particle"
//  (soft round billboards, blended over the scene without writing depth)
//  "shadowdarken" (a full-screen quad that darkens what the stencil marks
//  as shadowed), "shadow" (the shadow server's volumes, extruded away from
//  the light), "sky" (the level's sky dome around the viewer, behind
//  everything), "composescene" and "bloom" (the frame laid together from
//  the scene with depth of field, fog, glow and colour grading) and
//  "shared" (the pool's shared parameters, the lights' among them, which
//  the graphics device sets through it). Every effect the render path names gets its four
//  light variants, so no lookup falls back.
//  Each "static" effect has a "skinned" twin whose vertex shader moves
//  position and normal by up to four joints of the joint palette.
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>
#include <vector>

namespace DemoData
{
class Shaders
{
public:
    /// one effect: its name below "shaders:" without extension and its text
    struct Effect
    {
        std::string name;
        std::string text;
    };
    /// the demo's own effects, light variants included
    static std::vector<Effect> Own();
    /// the suffixes of an effect's light variants
    static const std::vector<std::string>& VariantSuffixes();
    /// the file of an effect in a shader folder for the device's shader profile
    static std::filesystem::path File(const std::filesystem::path& shaderFolder, const std::string& name);
};
} // namespace DemoData
