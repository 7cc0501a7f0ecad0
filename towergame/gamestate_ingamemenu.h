#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_InGameMenu
//
//  The in-game menu as a state of its own: the world and the tower HUD run
//  on underneath while the menu's root, video and audio pages work as in
//  the in-game menu window. Resuming returns to the state that opened it;
//  giving up sends the lost match and goes to the game over at once.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "ingamemenupages.h"

namespace Tarnhold
{
class GameState_InGameMenu : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_InGameMenu);

public:
    /// constructor
    GameState_InGameMenu();

    /// show the cursor, remember the previous state and open a new menu window
    void OnStateEnter(const nString& prevState) override;
    /// close the window; leaving for "Exit" also closes the match through the deploy state's leave
    void OnStateLeave(const nString& nextState) override;
    /// messages, HUD, then the menu; the menu's next state, else the world's frame
    nString OnFrame() override;

    /// the current page letter
    char GetMenuPage() const;

protected:
    /// destructor
    ~GameState_InGameMenu() override;

private:
    /// the current page acts on the pending event; the next state or empty
    nString HandlePage();
    /// root page: resume, give up or open an options page
    nString HandleRootPage(const nString& event);

    nString previousState;
    InGameMenuPages pages;
};

//------------------------------------------------------------------------------
inline char
GameState_InGameMenu::GetMenuPage() const
{
    return this->pages.GetPage();
}
} // namespace Tarnhold
