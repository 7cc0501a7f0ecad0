//------------------------------------------------------------------------------
//  demodata/main.cc
//
//  writedemodata FOLDER SHADERS [--scripted]
//
//  Writes the demo data set beside the game program in FOLDER, with the
//  effect files of the folder SHADERS; "--scripted" writes the variant for
//  scripted matches.
//------------------------------------------------------------------------------
#include "demoset.h"

#include <cstdio>
#include <cstring>

int
main(int argc, char** argv)
{
    const bool scripted = (4 == argc) && (0 == std::strcmp(argv[3], "--scripted"));
    if ((argc != 3) && !scripted)
    {
        std::fprintf(stderr, "usage: writedemodata FOLDER SHADERS [--scripted]\n");
        return 2;
    }
    const DemoData::WorldTables::Variant variant = scripted ? DemoData::WorldTables::Scripted : DemoData::WorldTables::Play;
    if (!DemoData::DemoSet::Write(argv[1], argv[2], variant))
    {
        std::fprintf(stderr, "demodata: the data set in '%s' is incomplete\n", argv[1]);
        return 1;
    }
    return 0;
}
