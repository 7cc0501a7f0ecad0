//------------------------------------------------------------------------------
//  demodata/demoset.cc
//------------------------------------------------------------------------------
#include "demoset.h"
#include "databases.h"
#include "gametables.h"
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"
#include "renderpath.h"
#include "scenes.h"
#include "textures.h"

#include <cstdio>

namespace DemoData
{
bool
DemoSet::Write(const std::filesystem::path& folder, const std::filesystem::path& shaderSource)
{
    const std::filesystem::path exportFolder = folder / "export";
    nKernelServer* kernel = new nKernelServer;
    bool written = Databases::Write(WorldTables(), exportFolder) && GameTables::Write(folder / "data") &&
                   RenderPath::Write(exportFolder / "shaders", shaderSource) &&
                   Textures::Write(exportFolder / "textures");
    if (written)
    {
        Tools::GuiResourceWriter gui(kernel);
        written = gui.WriteFixtureSet((exportFolder / "gfxlib").string());
    }
    written = written && Scenes(kernel).Write(exportFolder);
    delete kernel;
    return written;
}
} // namespace DemoData
