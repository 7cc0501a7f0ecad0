//------------------------------------------------------------------------------
//  demodata/main.cc
//
//  demodata FOLDER SHADERS
//
//  Writes the demo data set beside the game program in FOLDER, with the
//  effect files of the folder SHADERS.
//------------------------------------------------------------------------------
#include "demoset.h"

#include <cstdio>

int
main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: demodata FOLDER SHADERS\n");
        return 2;
    }
    if (!DemoData::DemoSet::Write(argv[1], argv[2]))
    {
        std::fprintf(stderr, "demodata: the data set in '%s' is incomplete\n", argv[1]);
        return 1;
    }
    return 0;
}
