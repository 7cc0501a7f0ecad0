//------------------------------------------------------------------------------
//  demodata/demoset.cc
//------------------------------------------------------------------------------
#include "demoset.h"
#include "character.h"
#include "databases.h"
#include "effects.h"
#include "gametables.h"
#include "models.h"
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "demodata/media/demomedia.h"
#include "navigation.h"
#include "renderpath.h"
#include "scenes.h"
#include "sky.h"
#include "textures.h"
#include "vegetation.h"
#include "vegetationshaders.h"

#include <cstdio>

namespace DemoData
{
namespace
{
/// the how-to pages of the GUI set, one video each
const int HowToPages = 3;
} // namespace

// Runs the writers as one chain in which the first failure skips all that follow, while files
// already written stay on disk.
bool
DemoSet::Write(const std::filesystem::path& folder, const std::filesystem::path& shaderSource,
               WorldTables::Variant variant)
{
    const std::filesystem::path exportFolder = folder / "export";
    // One kernel serves every writer below. It is created before the databases, which need its
    // file server although they are not handed the pointer.
    nKernelServer* kernel = new nKernelServer;
    bool written = Databases::Write(WorldTables(variant), exportFolder) && GameTables::Write(folder / "data") &&
                   RenderPath::Write(exportFolder / "shaders", shaderSource) &&
                   Textures::Write(exportFolder / "textures") &&
                   Models::WriteTextures(exportFolder / "textures");
    // The block ends the GUI writer's life before the kernel it was given is deleted.
    if (written)
    {
        Tools::GuiResourceWriter gui(kernel);
        written = gui.WriteFixtureSet((exportFolder / "gfxlib").string());
    }
    // Scenes, Sky, Effects and Vegetation are temporaries that die at the end of this statement,
    // so none of them outlives the kernel.
    written = written && Scenes(kernel).Write(exportFolder) && Sky(kernel).Write(exportFolder) &&
              Effects(kernel).Write(exportFolder) &&
              Vegetation(kernel).Write(exportFolder) && VegetationShaders::Write(exportFolder / "shaders") &&
              Tools::DemoMedia::Write(exportFolder.string(), HowToPages);
    // The tables are built again from the same variant that filled the databases, which keeps the
    // navigation maps in step with them.
    written = written && Character(kernel).Write(exportFolder, folder / "data") &&
              NavigationMaps::Write(WorldTables(variant), exportFolder);
    // Failures are carried in written instead of returning early, so both outcomes pass through
    // this delete.
    delete kernel;
    return written;
}
} // namespace DemoData
