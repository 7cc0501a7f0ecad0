//------------------------------------------------------------------------------
//  remote/commands/toggledebug.cc
//------------------------------------------------------------------------------
#include "remote/commands/toggledebug.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "managers/debugmanager.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Maps the "type" argument to flag numbers and toggles them in the debug manager, but only while
// the current state handler is a GameStateHandler.
FrameworkImplementClass(Remote::ToggleDebug, Remote::CommandHandler);

bool
ToggleDebug::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "toggledebug");
    Application::StateHandler* state = Application::App::Instance()->GetCurrentStateHandler();
    if (!state || !state->IsA(Application::GameStateHandler::RTTI))
    {
        // In other states the command counts as handled and changes no flag, even when "type" is
        // missing.
        return true;
    }
    const nString type = args.GetStringArg("type");
    if (args.HasErrors())
    {
        return false;
    }
    Managers::DebugManager* debug = Managers::DebugManager::Instance();
    if (type == "graphics")
    {
        debug->ToggleDebugFlag(1);
    }
    else if (type == "physics")
    {
        debug->ToggleDebugFlag(2);
    }
    else if (type == "navigation")
    {
        debug->ToggleDebugFlag(8);
    }
    else if (type == "game")
    {
        // This type covers two flags, each toggled by its own call, so they are not forced to the
        // same state.
        debug->ToggleDebugFlag(16);
        debug->ToggleDebugFlag(128);
    }
    else if (type == "fov")
    {
        debug->ToggleDebugFlag(32);
    }
    return true;
}
} // namespace Remote
