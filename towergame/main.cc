//------------------------------------------------------------------------------
//  main.cc
//
//  Program entry: the arguments joined into one command-line text (those
//  with blanks quoted) and split again, then the game application opened,
//  run and closed. The exit code is 0 on every path.
//------------------------------------------------------------------------------
#include "commandline.h"
#include "tarnholdapp.h"

#include <cstring>

namespace
{
/// the arguments after the program name as one command-line text
nString
JoinArguments(int argc, char** argv)
{
    nString text;
    for (int i = 1; i < argc; i++)
    {
        if (i > 1)
        {
            text.Append(" ");
        }
        const bool quoted = (0 != strpbrk(argv[i], " \t"));
        if (quoted)
        {
            text.Append("\"");
        }
        text.Append(argv[i]);
        if (quoted)
        {
            text.Append("\"");
        }
    }
    return text;
}
} // namespace

int
main(int argc, char** argv)
{
    const CommandLine commandLine(JoinArguments(argc, argv));
    {
        TarnholdApp app;
        if (app.Open())
        {
            app.Run();
            app.Close();
        }
    }
    return 0;
}
