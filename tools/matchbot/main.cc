//------------------------------------------------------------------------------
//  tools/matchbot/main.cc
//
//  matchbot [--window] GAME SCRIPT TRACE SECONDS [PORT]
//
//  The game over the data set beside GAME/tarnhold, drawing on the
//  recording device system into a null window whose messages also reach
//  the game's input devices as a player's do (with --window, an SDL window
//  that takes the display's own mouse and keyboard besides the script's
//  messages), played by the script SCRIPT
//  at a fixed frame time, with its states, screens and steps traced into
//  TRACE. Exits with 0 when the script ran to its end within SECONDS of
//  wall-clock time, 1 when it did not, 2 on unusable arguments, 3 when SIGTERM or
//  SIGINT ended it (it leaves the game as a player would, at the next
//  frame). With PORT, matches are hosted on 127.0.0.1:PORT and joined there
//  instead of the match port.
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nwin32windowhandler.h"
#include "input/ndi8server.h"
#include "input/sdlbackend.h"
#include "kernel/ntimeserver.h"
#include "matchbotapp.h"
#include "net/matchendpoint.h"
#include "postingsdlbackend.h"
#include "window/nullbackend.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
/// the engine time of one frame
const double FrameTime = 1.0 / 30.0;
/// the wall-clock pause of a frame, which leaves the peers' processes their share
const double FramePause = 0.002;
/// the longest run a bot is given, in seconds: a day
const double MaxTimeLimit = 86400.0;

/// the bot's window is always in front
bool
AlwaysInFront(uint32_t)
{
    return true;
}

/// the exit codes
enum Outcome
{
    Done = 0,
    NotDone = 1,
    Stopped = 3,
};

/// let SIGTERM and SIGINT end the run at the next frame
void
CatchStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = MatchBot::MatchBotApp::RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : { SIGTERM, SIGINT })
    {
        sigaction(signal, &action, nullptr);
    }
}

/// play a loaded script
Outcome
Play(MatchBot::ScriptRunner& script, MatchBot::TraceWriter& trace, double timeLimit)
{
    MatchBot::MatchBotApp app(script, trace, timeLimit);
    if (!app.Open())
    {
        trace.Write("fail", "the game does not open");
        return NotDone;
    }
    nTimeServer::Instance()->LockDeltaT(FrameTime);
    nTimeServer::Instance()->WaitDeltaT(FramePause);
    app.Run();
    app.Close();
    if (app.Stopped())
    {
        return Stopped;
    }
    return app.Succeeded() ? Done : NotDone;
}

/// play a loaded script on the windows of a backend whose Post queues a message
template <class WINDOWS>
Outcome
PlayOn(WINDOWS& windows, MatchBot::ScriptRunner& script, MatchBot::TraceWriter& trace, double timeLimit)
{
    Gfx::RecordingSystem graphics;
    // nothing reads the draw calls of a bot run
    graphics.GetLog().SetKeepLines(false);
    Input::SdlBackend input(&windows);
    input.SetFocusQuery(AlwaysInFront);
    nD3D9Server::SetSystem(&graphics);
    nWin32WindowHandler::SetBackend(&windows);
    nDI8Server::SetBackend(&input);
    script.SetPoster([&windows](const Window::Message& msg) { windows.Post(msg); });
    const Outcome outcome = Play(script, trace, timeLimit);
    nDI8Server::SetBackend(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
    nD3D9Server::SetSystem(nullptr);
    return outcome;
}
} // namespace

int
main(int argc, char** argv)
{
    const bool windowed = (argc > 1) && (0 == std::strcmp(argv[1], "--window"));
    if (windowed)
    {
        argc--;
        argv++;
    }
    const double timeLimit = (argc == 5 || argc == 6) ? std::strtod(argv[4], nullptr) : 0.0;
    const long port = (argc == 6) ? std::strtol(argv[5], nullptr, 10) : 0;
    if (!(timeLimit > 0.0) || !(timeLimit <= MaxTimeLimit) || port < 0 || port > 65535)
    {
        std::fprintf(stderr, "usage: matchbot [--window] GAME SCRIPT TRACE SECONDS [PORT]\n");
        return 2;
    }
    MatchEndpoint::UsePort((int)port);
    MatchBot::TraceWriter trace;
    if (!trace.Open(argv[3]))
    {
        std::fprintf(stderr, "matchbot: cannot write the trace '%s'\n", argv[3]);
        return 2;
    }
    MatchBot::ScriptRunner script;
    std::string error;
    if (!script.Load(argv[2], error))
    {
        std::fprintf(stderr, "matchbot: %s\n", error.c_str());
        return 2;
    }
    const std::string program = std::string(argv[1]) + "/tarnhold";
    Core::SysFunc::SetProgramPath(program.c_str());
    CatchStopSignals();
    Outcome outcome = NotDone;
    if (windowed)
    {
        MatchBot::PostingSdlBackend windows;
        outcome = PlayOn(windows, script, trace, timeLimit);
    }
    else
    {
        Window::NullBackend windows;
        outcome = PlayOn(windows, script, trace, timeLimit);
    }
    if (Done != outcome)
    {
        std::fprintf(stderr, "matchbot: %s at step: %s\n", (Stopped == outcome) ? "stopped" : "failed",
                     script.CurrentLine().c_str());
    }
    return outcome;
}
