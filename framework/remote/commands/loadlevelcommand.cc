//------------------------------------------------------------------------------
//  remote/commands/loadlevelcommand.cc
//------------------------------------------------------------------------------
#include "remote/commands/loadlevelcommand.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "managers/categorymanager.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Checks a level name, then prepares the current game state to start that level as a new game and
// requests the same state again. This happens only while a game state is current; otherwise the
// command is answered with true before its level argument is even read.
FrameworkImplementClass(Remote::LoadLevelCommand, Remote::CommandHandler);

namespace
{
/// true for a level name that cannot leave the level folders
bool
IsPlainLevelName(const nString& level)
{
    // Separators, colons and ".." are refused wherever they stand, so "a/b" and "a..b" both fail
    // while "town_01" passes.
    return level.IsValid() && -1 == level.FindCharIndex('/') && -1 == level.FindCharIndex('\\') &&
           -1 == level.FindCharIndex(':') && -1 == level.FindStringIndex("..");
}
} // namespace

bool
LoadLevelCommand::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "loadlevelcommand");
    Application::App* app = Application::App::Instance();
    Application::StateHandler* state = app->GetCurrentStateHandler();
    if (!state || !state->IsA(Application::GameStateHandler::RTTI))
    {
        return true;
    }
    const nString level = args.GetStringArg("level");
    if (args.HasErrors())
    {
        return false;
    }
    if (!IsPlainLevelName(level) || !Managers::CategoryManager::Instance()->LevelExists(level))
    {
        n_printf("LoadLevelCommand: no level '%s'!\n", level.Get());
        return false;
    }
    // The IsA test above is what makes this cast valid.
    Application::GameStateHandler* game = static_cast<Application::GameStateHandler*>(state);
    // Mode and level name are set before RequestState, so that they are in place when the state is
    // entered.
    game->SetSetupMode(Application::GameStateHandler::NewGame);
    game->SetLevelName(level);
    app->RequestState(game->GetName());
    return true;
}
} // namespace Remote
