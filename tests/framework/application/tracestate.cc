//------------------------------------------------------------------------------
//  tests/framework/application/tracestate.cc
//------------------------------------------------------------------------------
#include "tracestate.h"
#include "application/app.h"
#include "foundation/calllog.h"

namespace StateTrace
{
// Each callback records one line, prefixed with the state's name, in Foundation::CallLog, so a
// test can compare the order of enters, frames and leaves across several states. numFrames doubles
// as the index of the next script step.
FrameworkImplementClass(StateTrace::TraceState, Application::StateHandler);

TraceState*
TraceState::CreateNamed(const char* name, std::vector<std::pair<std::string, std::string>> script)
{
    TraceState* state = TraceState::Create();
    state->SetName(name);
    state->script = std::move(script);
    return state;
}

void
TraceState::OnStateEnter(const nString& prevState)
{
    std::string entry = std::string(this->GetName().Get()) + ".enter(" + prevState.Get() + ")";
    Foundation::CallLog::Record(entry.c_str());
}

void
TraceState::OnStateLeave(const nString& nextState)
{
    std::string entry = std::string(this->GetName().Get()) + ".leave(" + nextState.Get() + ")";
    Foundation::CallLog::Record(entry.c_str());
}

nString
TraceState::OnFrame()
{
    std::string entry = std::string(this->GetName().Get()) + ".frame";
    Foundation::CallLog::Record(entry.c_str());
    if (this->numFrames >= (int)this->script.size())
    {
        // Frames past the script still count, so numFrames can exceed the script's size.
        this->numFrames++;
        return "Exit";
    }
    const auto& [request, result] = this->script[this->numFrames++];
    if (!request.empty())
    {
        // The request is made after the frame is logged and before the frame's result is returned.
        Application::App::Instance()->RequestState(request.c_str());
    }
    return (result == "=") ? this->GetName() : nString(result.c_str());
}
} // namespace StateTrace
