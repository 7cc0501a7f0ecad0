#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Battle
//
//  The player controls one of its towers: the tower's own properties aim,
//  fire and move the camera, the state switches the tower's input with the
//  in-game menu, keeps the cursor centred and leaves for the switch-tower
//  state on Space or once the controlled tower is gone. A destroyed tower
//  is shown from a distance while the world runs on for a while.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"

namespace Tarnhold
{
class GameState_Battle : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Battle);

public:
    /// constructor
    GameState_Battle();

    /// depth of field, focus on the current tower, the HUD; the tower's input stays off while the menu is up
    void OnStateEnter(const nString& prevState) override;
    /// give the tower its input back and drop the focus; "Exit" also runs the deploy state's leave
    void OnStateLeave(const nString& nextState) override;
    /// messages, HUD, game over, the wreck's wait, the input, then the world
    nString OnFrame() override;

    /// the controlled tower was destroyed: view its wreck and run only the world until a time server time
    void OnCurrentTowerDestroyed(double until);

protected:
    /// destructor
    ~GameState_Battle() override;

private:
    /// the in-game menu, cursor, Space, F12 and Escape; the next state or empty
    nString HandleInput();
    /// switch the input of the current tower on or off
    void SetCurrentTowerInputEnabled(bool on);
    /// the level camera 40 units behind the current tower on the start view line
    void ShowWreckView();

    bool towerLost;
    double waitUntil;
};
FrameworkRegisterClass(GameState_Battle);
} // namespace Tarnhold
