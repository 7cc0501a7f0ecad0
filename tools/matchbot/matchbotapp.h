#pragma once
//------------------------------------------------------------------------------
//  MatchBot::MatchBotApp
//
//  The game application played by a script: every state it enters and
//  every GUI window that opens go into the trace, as do the positions of
//  live shots every ShotTraceFrames frames; each frame gives the script one
//  step. The bot leaves when the script is done, and fails when
//  the frame cap is reached first.
//------------------------------------------------------------------------------
#include "scriptrunner.h"
#include "tarnholdapp.h"
#include "tracewriter.h"

#include <set>
#include <string>

namespace MatchBot
{
class MatchBotApp : public TarnholdApp
{
public:
    /// an application playing a loaded script into a trace, for at most frameCap frames
    MatchBotApp(ScriptRunner& script, TraceWriter& trace, long frameCap);

    /// true when the script ran to its end within the frame cap
    bool Succeeded() const;
    /// true when a stop was requested before the script ended
    bool Stopped() const;
    /// ask the running application to leave at its next frame; safe in a signal handler
    static void RequestStop(int signal);

protected:
    /// trace the state entered
    void SwitchState() override;
    /// trace new windows, step the script, and leave when done or capped
    void OnFrame() override;

private:
    /// trace the windows opened since the last frame
    void TraceScreens();
    /// trace the name and position of every live shot
    void TraceShots();

    ScriptRunner& script;
    TraceWriter& trace;
    long frameCap;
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
