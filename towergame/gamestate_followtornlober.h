#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_FollowTornlober
//
//  The player's Tornlober travels to the chosen tower with the camera on
//  it and a helicopter sound looping; on arrival the battle goes on from
//  that tower, or the player chooses again when the tower fell meanwhile.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"

namespace Audio
{
class AudioEntity;
}

namespace Tarnhold
{
class GameState_FollowTornlober : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_FollowTornlober);

public:
    /// constructor
    GameState_FollowTornlober();

    /// focus on the own Tornlober, depth of field, the helicopter sound
    void OnStateEnter(const nString& prevState) override;
    /// sound off, focus dropped, orbiting back on; "Exit" also runs the deploy state's leave
    void OnStateLeave(const nString& nextState) override;
    /// messages, game over, the menu, then the world until the Tornlober has arrived
    nString OnFrame() override;

protected:
    /// destructor
    ~GameState_FollowTornlober() override;

private:
    /// start the looping helicopter sound
    void PlayHelicopterSound();
    /// stop the helicopter sound when there is one
    void StopHelicopterSound();
    /// let the mouse orbit the camera around the own Tornlober or not
    static void SetTornloberOrbitEnabled(bool on);
    /// the Tornlober arrived: the next state, with the occupation sent for an intact target
    static nString OnArrival();

    Ptr<Audio::AudioEntity> helicopterSound;
};
} // namespace Tarnhold
