//------------------------------------------------------------------------------
//  main.cc
//
//  Program entry: the arguments joined into one command-line text (those
//  with blanks quoted) and split again, then the game application opened,
//  run and closed, drawing through OpenGL into an SDL window that takes the
//  keyboard and mouse. The exit code is 0 after a game that ran, non-zero
//  when the start was refused, the graphics did not start or the game's
//  data could not be read.
//------------------------------------------------------------------------------
#include "commandline.h"
#include "gfx/gl/glsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "input/ndi8server.h"
#include "input/sdlbackend.h"
#include "tarnholdapp.h"
#include "window/sdlbackend.h"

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
    Gfx::GLSystem graphics;
    Window::SdlBackend windows;
    Input::SdlBackend input(&windows);
    nD3D9Server::SetSystem(&graphics);
    nWin32WindowHandler::SetBackend(&windows);
    nDI8Server::SetBackend(&input);
    int exitCode = 0;
    {
        TarnholdApp app;
        exitCode = app.Execute();
    }
    nDI8Server::SetBackend(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
    nD3D9Server::SetSystem(nullptr);
    return exitCode;
}
