#pragma once
//------------------------------------------------------------------------------
//  MatchBot::MatchBotApp
//
//  The game application played by a script: every state it enters and
//  every GUI window that opens go into the trace, and each frame gives the
//  script one step. The bot leaves when the script is done, and fails when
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

protected:
    /// trace the state entered
    void SwitchState() override;
    /// trace new windows, step the script, and leave when done or capped
    void OnFrame() override;

private:
    /// trace the windows opened since the last frame
    void TraceScreens();

    ScriptRunner& script;
    TraceWriter& trace;
    long frameCap;
    long frame;
    bool succeeded;
    std::set<std::string> openScreens;
};

//------------------------------------------------------------------------------
inline bool
MatchBotApp::Succeeded() const
{
    return this->succeeded;
}
} // namespace MatchBot
