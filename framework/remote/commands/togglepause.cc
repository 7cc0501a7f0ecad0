//------------------------------------------------------------------------------
//  remote/commands/togglepause.cc
//------------------------------------------------------------------------------
#include "remote/commands/togglepause.h"
#include "game/gametimesource.h"
#include "managers/timemanager.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Pauses or resumes all time sources through the time manager, with the game time source deciding
// the direction.
FrameworkImplementClass(Remote::TogglePause, Remote::CommandHandler);

bool
TogglePause::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "togglepause");
    Managers::TimeManager* timeManager = Managers::TimeManager::Instance();
    // Only this one source is asked; if it is paused, all are continued, whatever state the others
    // are in.
    if (Game::GameTimeSource::Instance()->IsPaused())
    {
        timeManager->ContinueAllTimeSources();
    }
    else
    {
        timeManager->PauseAllTimeSources();
    }
    return true;
}
} // namespace Remote
