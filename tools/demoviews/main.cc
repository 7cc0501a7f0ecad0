//------------------------------------------------------------------------------
//  tools/demoviews/main.cc
//
//  demoviews GAME SCRIPT FOLDER SECONDS
//
//  The game over the data set beside GAME/tarnhold, drawn headless on the
//  OpenGL device (EGL surfaceless) into a null window whose messages also
//  reach the game's input devices, played by the matchbot script SCRIPT at
//  a fixed frame time; its "picture" steps write the frames they find into
//  FOLDER as PNG files, and its states and steps go into FOLDER/views.trace.
//  Exits with 0 when the script ran to its end within SECONDS of wall-clock
//  time, 1 when it did not, 2 on unusable arguments.
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "headlesssystem.h"
#include "input/ndi8server.h"
#include "input/sdlbackend.h"
#include "kernel/ntimeserver.h"
#include "matchbot/matchbotapp.h"
#include "window/nullbackend.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
/// the engine time of one frame
const double FrameTime = 1.0 / 30.0;

/// the views' window is always in front
bool
AlwaysInFront(uint32_t)
{
    return true;
}

/// play a loaded script; true when it ran to its end
bool
Play(MatchBot::ScriptRunner& script, MatchBot::TraceWriter& trace, double timeLimit)
{
    MatchBot::MatchBotApp app(script, trace, timeLimit);
    if (!app.Open())
    {
        trace.Write("fail", "the game does not open");
        return false;
    }
    nTimeServer::Instance()->LockDeltaT(FrameTime);
    app.Run();
    app.Close();
    return app.Succeeded();
}
} // namespace

int
main(int argc, char** argv)
{
    const double timeLimit = (argc == 5) ? std::strtod(argv[4], nullptr) : 0.0;
    if (!(timeLimit > 0.0) || !(timeLimit <= 86400.0))
    {
        std::fprintf(stderr, "usage: demoviews GAME SCRIPT FOLDER SECONDS\n");
        return 2;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(argv[3], error);
    std::filesystem::create_directories(folder, error);
    MatchBot::TraceWriter trace;
    if (error || !trace.Open((folder / "views.trace").string()))
    {
        std::fprintf(stderr, "demoviews: cannot write into the folder '%s'\n", argv[3]);
        return 2;
    }
    MatchBot::ScriptRunner script;
    std::string message;
    if (!script.Load(argv[2], message))
    {
        std::fprintf(stderr, "demoviews: %s\n", message.c_str());
        return 2;
    }
    script.SetPictureFolder(folder.string());
    const std::string program = std::string(argv[1]) + "/tarnhold";
    Core::SysFunc::SetProgramPath(program.c_str());
    DemoViews::HeadlessSystem graphics;
    Window::NullBackend windows;
    Input::SdlBackend input(&windows);
    input.SetFocusQuery(AlwaysInFront);
    nD3D9Server::SetSystem(&graphics);
    nWin32WindowHandler::SetBackend(&windows);
    nDI8Server::SetBackend(&input);
    script.SetPoster([&windows](const Window::Message& msg) { windows.Post(msg); });
    const bool succeeded = Play(script, trace, timeLimit);
    nDI8Server::SetBackend(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
    nD3D9Server::SetSystem(nullptr);
    if (!succeeded)
    {
        std::fprintf(stderr, "demoviews: failed at step: %s (%s)\n", script.CurrentLine().c_str(),
                     graphics.GetLastError().c_str());
    }
    return succeeded ? 0 : 1;
}
