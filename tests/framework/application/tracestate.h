#pragma once
//------------------------------------------------------------------------------
//  A state handler that journals its calls ("A.enter(prev)", "A.frame",
//  "A.leave(next)") and follows a script, one step per frame: an optional
//  state to request and the name to return ("=" for its own name). Past the
//  script it returns "Exit".
//------------------------------------------------------------------------------
#include "application/statehandler.h"

#include <string>
#include <utility>
#include <vector>

namespace StateTrace
{
class TraceState : public Application::StateHandler
{
    FrameworkDeclareClass(TraceState);

public:
    /// a state of a name that follows a script of (request, returned name) steps
    static TraceState* CreateNamed(const char* name, std::vector<std::pair<std::string, std::string>> script);

    void OnStateEnter(const nString& prevState) override;
    void OnStateLeave(const nString& nextState) override;
    nString OnFrame() override;

    /// frames run so far
    int numFrames = 0;

private:
    std::vector<std::pair<std::string, std::string>> script;
};
} // namespace StateTrace
