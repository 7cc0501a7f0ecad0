//------------------------------------------------------------------------------
//  guiwriter/main.cc
//
//  writegui FOLDER
//
//  Writes the fixture GUI resources into FOLDER/gui, for a project's
//  "gfxlib:" folder.
//------------------------------------------------------------------------------
#include "guiwriter/guiresourcewriter.h"
#include "kernel/nkernelserver.h"

#include <cstdio>

// Exits with 0 when the set is written, 1 when a resource cannot be written and 2 on a wrong
// argument count, before a kernel exists.
int
main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: writegui FOLDER\n");
        return 2;
    }
    nKernelServer* kernel = new nKernelServer;
    bool written = false;
    {
        // The inner block ends the writer before its kernel is deleted, since its destructor may
        // still release a resource there.
        Tools::GuiResourceWriter writer(kernel);
        written = writer.WriteFixtureSet(argv[1]);
    }
    delete kernel;
    if (!written)
    {
        std::fprintf(stderr, "writegui: cannot write the GUI resources into '%s/gui'\n", argv[1]);
        return 1;
    }
    return 0;
}
