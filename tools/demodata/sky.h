#pragma once
//------------------------------------------------------------------------------
//  DemoData::Sky
//
//  The levels' skies: a dome (rings from below the horizon up to the top,
//  "meshes:demo/levels_sky.nvx2", u around, v from the top down) that the
//  "sky" shader draws around the viewer behind everything, and per level a
//  scene "gfxlib:levels/<level>_sky.hx2" on it with the level's own sky
//  texture: by day "demo/sky_day.dds", blue deepening towards the top
//  with light clouds; by night "demo/sky_night.dds", near black blue
//  with stars.
//------------------------------------------------------------------------------
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class nKernelServer;

namespace DemoData
{
class Sky
{
public:
    /// skies written on a kernel
    explicit Sky(nKernelServer* kernel);

    /// the levels with a sky and their sky resources ("levels/<level>_sky")
    static std::vector<std::string> Levels();
    /// the texture name ("sky_day" or "sky_night") of a level's sky
    static std::string TextureOf(const std::string& level);
    /// the texture file of a level's sky ("textures:demo/<name>.dds")
    static std::string TextureFile(const std::string& level);
    /// the bytes of a sky texture: night or day
    static std::vector<uint8_t> Texture(bool night);

    /// write the textures, the dome and the scenes below an export folder; false when one fails
    bool Write(const std::filesystem::path& exportFolder) const;

private:
    /// write the dome mesh
    static bool WriteDome(const std::filesystem::path& exportFolder);
    /// write a level's sky scene
    bool WriteScene(const std::filesystem::path& exportFolder, const std::string& level) const;

    nKernelServer* kernel;
};
} // namespace DemoData
