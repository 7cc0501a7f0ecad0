#pragma once
//------------------------------------------------------------------------------
//  DemoData::Effects
//
//  The effect bank's scenes "gfxlib:effects/<name>.hx2": a transform node
//  holding one or more particle shape nodes drawn by the "particle" shader
//  from the emitter mesh "meshes:demo/effects_emitter.nvx2" (three vertices
//  at the origin whose packed normals point up). Each layer is one
//  emission: how long and how often it emits, how long its particles live,
//  how fast and how widely they leave, their size, opacity and colour over
//  their life, and gravity. The smoke round's cloud emits dense, large and
//  slow particles for as long as the bank keeps the effect, so it hides
//  what lies behind its impact until the effect ends; its particles live
//  out their life afterwards.
//------------------------------------------------------------------------------
#include <filesystem>
#include <string>
#include <vector>

class nKernelServer;

namespace DemoData
{
class Effects
{
public:
    /// one emission of an effect
    struct Layer
    {
        float duration;
        float frequency;
        float lifeTime;
        float velocity;
        /// the spread in degrees from straight up
        float spread;
        /// size at birth, at the peak and at death
        float size[3];
        /// opacity at birth, at the peak and at death
        float alpha[3];
        /// colour at birth and at death
        float rgb[2][3];
        float gravity;
        float airResistance;
    };
    /// one effect: its bank name, its seconds in the bank and its layers
    struct Effect
    {
        std::string name;
        float seconds;
        std::vector<Layer> layers;
    };
    /// the effects of the bank
    static const std::vector<Effect>& All();
    /// the effect of a name; it must exist
    static const Effect& Find(const std::string& name);

    /// effects written on a kernel
    explicit Effects(nKernelServer* kernel);
    /// write the emitter mesh and the effects' scenes below an export folder; false when one fails
    bool Write(const std::filesystem::path& exportFolder) const;

private:
    /// write the scene of an effect
    bool WriteScene(const std::filesystem::path& exportFolder, const Effect& effect) const;

    nKernelServer* kernel;
};
} // namespace DemoData
