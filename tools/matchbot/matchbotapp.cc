//------------------------------------------------------------------------------
//  tools/matchbot/matchbotapp.cc
//------------------------------------------------------------------------------
#include "matchbotapp.h"
#include "ui/server.h"
#include "ui/window.h"

namespace MatchBot
{
MatchBotApp::MatchBotApp(ScriptRunner& script, TraceWriter& trace, long frameCap) :
    script(script),
    trace(trace),
    frameCap(frameCap),
    frame(0),
    succeeded(false)
{
}

void
MatchBotApp::SwitchState()
{
    TarnholdApp::SwitchState();
    this->trace.Write("state", this->GetCurrentState().Get());
}

void
MatchBotApp::OnFrame()
{
    this->trace.SetFrame(++this->frame);
    this->TraceScreens();
    const std::string line = this->script.CurrentLine();
    if (this->script.Step(this->GetCurrentState().Get()))
    {
        this->trace.Write("step", line);
        if (!this->script.GetNote().empty())
        {
            this->trace.Write("note", this->script.GetNote());
        }
    }
    if (this->script.IsDone())
    {
        this->succeeded = true;
        this->RequestState("Exit");
    }
    else if (this->frame >= this->frameCap)
    {
        this->trace.Write("fail", "frame cap reached at: " + this->script.CurrentLine());
        this->RequestState("Exit");
    }
}

void
MatchBotApp::TraceScreens()
{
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
    this->openScreens.swap(screens);
}
} // namespace MatchBot
