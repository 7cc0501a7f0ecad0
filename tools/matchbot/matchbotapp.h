#pragma once
//------------------------------------------------------------------------------
//  MatchBot::MatchBotApp
//
//  The game application played by a script: every state it enters and
//  every GUI window that opens go into the trace, as do the positions of
//  live shots every ShotTraceFrames frames; each frame gives the script one
//  step. The bot leaves when the script is done, and fails when its
//  wall-clock time limit passes first.
//------------------------------------------------------------------------------
#include "scriptrunner.h"
#include "tarnholdapp.h"
#include "tracewriter.h"

#include <chrono>
#include <set>
#include <string>

namespace MatchBot
{
class MatchBotApp : public TarnholdApp
{
public:
    /// an application playing a loaded script into a trace, for at most timeLimit seconds from now
    MatchBotApp(ScriptRunner& script, TraceWriter& trace, double timeLimit);

    /// true when the script ran to its end within the time limit
    bool Succeeded() const;
    /// true when a stop was requested before the script ended
    bool Stopped() const;
    /// ask the running application to leave at its next frame; safe in a signal handler
    static void RequestStop(int signal);

protected:
    /// trace the state entered
    void SwitchState() override;
    /// trace new windows, step the script, and leave when done or out of time
    void OnFrame() override;

private:
    /// trace the windows opened since the last frame
    void TraceScreens();
    /// trace the name and position of every live shot
    void TraceShots();

    ScriptRunner& script;
    TraceWriter& trace;
    std::chrono::steady_clock::time_point deadline;
    long frame;
    bool succeeded;
    bool stopped;
    std::set<std::string> openScreens;
};

//------------------------------------------------------------------------------
inline bool
MatchBotApp::Succeeded() const
{
    return this->succeeded;
}

//------------------------------------------------------------------------------
inline bool
MatchBotApp::Stopped() const
{
    return this->stopped;
}
} // namespace MatchBot
