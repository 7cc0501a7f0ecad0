//------------------------------------------------------------------------------
//  commandlinefuzz.cc
//
//  Command lines through the application's option parsing: the input's
//  zero-separated parts are the arguments after the program name.
//------------------------------------------------------------------------------
#include "application/appargs.h"
#include "fuzzservers.h"
#include "support/commandlineapp.h"

#include <string>
#include <vector>

// Splits the input at zero bytes into an argument list and runs the option parser on it.
extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenCore();
    std::vector<std::string> parts{ "tarnhold" };
    // Opens the first argument, so bytes are not added to the program name. Empty input thus gives
    // one empty argument, and a trailing zero adds another.
    parts.emplace_back();
    for (size_t i = 0; i < size; i++)
    {
        if (0 == data[i])
        {
            parts.emplace_back();
        }
        else
        {
            parts.back() += (char)data[i];
        }
    }
    // Filled only once parts is complete, since growing it could invalidate the borrowed pointers.
    std::vector<const char*> argv;
    for (const std::string& part : parts)
    {
        argv.push_back(part.c_str());
    }
    Application::AppArgs args((int)argv.size(), argv.data());
    CommandLineApp app;
    app.SetCmdLineArgs(args);
    app.Parse();
    return 0;
}
