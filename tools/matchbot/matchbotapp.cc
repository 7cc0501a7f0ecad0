//------------------------------------------------------------------------------
//  tools/matchbot/matchbotapp.cc
//------------------------------------------------------------------------------
#include "matchbotapp.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "ui/server.h"
#include "ui/window.h"

#include <csignal>
#include <cstdio>

namespace MatchBot
{
namespace
{
/// the frames between two traces of the shots in flight
const long ShotTraceFrames = 5;
/// set by a stop request, read by the frame
volatile std::sig_atomic_t StopRequested = 0;
} // namespace

// The deadline is fixed here, before the game opens, so opening counts against the limit too. The
// steady clock keeps it unmoved when the system time is changed.
MatchBotApp::MatchBotApp(ScriptRunner& script, TraceWriter& trace, double timeLimit) :
    script(script),
    trace(trace),
    deadline(std::chrono::steady_clock::now() +
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeLimit))),
    frame(0),
    succeeded(false),
    stopped(false)
{
}

void
MatchBotApp::RequestStop(int)
{
    // Runs inside a signal handler, so it only sets a flag of a type a handler may write; OnFrame
    // does the tracing and the leaving.
    StopRequested = 1;
}

void
MatchBotApp::SwitchState()
{
    // The base class switches first, so that the state read below is the one entered, not the one
    // left.
    TarnholdApp::SwitchState();
    this->trace.Write("state", this->GetCurrentState().Get());
}

void
MatchBotApp::OnFrame()
{
    this->trace.SetFrame(++this->frame);
    // The stopped flag keeps the request from being traced again if another frame still runs
    // before the application has left.
    if (StopRequested && !this->stopped)
    {
        this->stopped = true;
        this->trace.Write("fail", "stopped at: " + this->script.CurrentLine());
        this->RequestState("Exit");
        return;
    }
    // Screens are traced before the script steps, so a window's line precedes the step that waited
    // for it.
    this->TraceScreens();
    if (0 == this->frame % ShotTraceFrames)
    {
        this->TraceShots();
    }
    // Taken before Step, which moves on to the next line when this one is done.
    const std::string line = this->script.CurrentLine();
    if (this->script.Step(this->GetCurrentState().Get()))
    {
        this->trace.Write("step", line);
        if (!this->script.GetNote().empty())
        {
            this->trace.Write("note", this->script.GetNote());
        }
    }
    // Tested before the deadline: a script that ends in the frame in which the time runs out still
    // succeeds.
    if (this->script.IsDone())
    {
        this->succeeded = true;
        this->RequestState("Exit");
    }
    else if (std::chrono::steady_clock::now() >= this->deadline)
    {
        this->trace.Write("fail", "time limit reached at: " + this->script.CurrentLine());
        this->RequestState("Exit");
    }
}

void
MatchBotApp::TraceScreens()
{
    // A set, so two open windows of one resource give a single trace line.
    std::set<std::string> screens;
    const Util::Array<Ptr<UI::Window>>& windows = UI::Server::Instance()->GetWindows();
    for (IndexT i = 0; i < windows.Size(); i++)
    {
        if (windows[i]->IsOpen())
        {
            screens.insert(windows[i]->GetResource().Get());
        }
    }
    for (const std::string& screen : screens)
    {
        if (0 == this->openScreens.count(screen))
        {
            this->trace.Write("screen", screen);
        }
    }
    // Keeps only what is open now; a screen that closes and opens again is therefore traced again.
    this->openScreens.swap(screens);
}

void
MatchBotApp::TraceShots()
{
    const Util::Array<Ptr<Game::Entity>>& entities = Managers::EntityManager::Instance()->GetEntities();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        if ((Game::Entity::LivePool == entities[i]->GetEntityPool()) && (entities[i]->GetCategory() == "Projectile"))
        {
            const vector3 at = entities[i]->GetTransform().GetPosition();
            char text[128];
            std::snprintf(text, sizeof(text), "%s %.2f %.2f %.2f", entities[i]->GetString(Attr::Name).Get(), at.x,
                          at.y, at.z);
            this->trace.Write("shot", text);
        }
    }
}
} // namespace MatchBot
