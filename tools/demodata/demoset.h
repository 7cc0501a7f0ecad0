#pragma once
//------------------------------------------------------------------------------
//  DemoData::DemoSet
//
//  Writes the whole demo data set into the program's folder: "data/tables",
//  "export/anims" (the Tornlober's clip and the animation table),
//  "export/db", "export/gfxlib" (GUI resources and scenes), "export/meshes",
//  "export/navigation" (the match levels' maps), "export/physics",
//  "export/textures", "export/shaders" (the render path
//  "dx9hdr_renderpath.xml" beside the effect files it names) and the media
//  in "export/audio", "export/videos" (one video per how-to page) and
//  "export/fonts". Runs in a kernel of its own; deterministic.
//------------------------------------------------------------------------------
#include "worldtables.h"

#include <filesystem>

namespace DemoData
{
class DemoSet
{
public:
    /// write a variant of the set into a folder, effect files copied from a shader folder; false when a part fails
    static bool Write(const std::filesystem::path& folder, const std::filesystem::path& shaderSource,
                      WorldTables::Variant variant = WorldTables::Play);
};
} // namespace DemoData
