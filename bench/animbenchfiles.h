#pragma once
//------------------------------------------------------------------------------
//  bench/animbenchfiles.h
//
//  The test fixtures' clips and anim table written under a folder's
//  "export/anims", the animation server created and "export" pointed there.
//  The benchmark target defines NAX2_WRITER and ANIMSBIN_WRITER.
//------------------------------------------------------------------------------
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace AnimBenchFiles
{
/// write the files and set up the animation server; aborts when a writer fails
inline void
Open(nKernelServer* kernel, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "export/anims");
    const std::string dir = folder.string();
    if ((0 != std::system(("python3 " NAX2_WRITER " '" + dir + "' clips").c_str())) ||
        (0 != std::system(("python3 " ANIMSBIN_WRITER " '" + dir + "/export/anims/anims.bin' chars").c_str())))
    {
        std::abort();
    }
    kernel->New("nanimationserver", "/sys/servers/anim");
    nFileServer2::Instance()->SetAssign("export", (dir + "/export/").c_str());
}
} // namespace AnimBenchFiles
