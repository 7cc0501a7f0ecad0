#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Spectate
//
//  A player out of the match watches the rest of it from a free camera
//  that the mouse turns and the movement keys move. Escape goes back to
//  the game-over screen, and so does losing the host, which ends the
//  match to watch.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"

namespace Game
{
class Entity;
}

namespace Tarnhold
{
class GameState_Spectate : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Spectate);

public:
    /// constructor
    GameState_Spectate();

    /// close the HUD, create the free camera over the level and find its camera box
    void OnStateEnter(const nString& prevState) override;
    /// delete the free camera; "Exit" also leaves the match through the deploy state's leave
    void OnStateLeave(const nString& nextState) override;
    /// messages, punk notices, the input, then the world
    nString OnFrame() override;

protected:
    /// destructor
    ~GameState_Spectate() override;

private:
    /// the cursor, Escape, F12, the orbit and the movement keys; the next state or empty
    nString HandleInput();
    /// send the free camera one move in a direction
    void Move(const vector3& direction);

    Ptr<Game::Entity> freeCamera;
};
FrameworkRegisterClass(GameState_Spectate);
} // namespace Tarnhold
