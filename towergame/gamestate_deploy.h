#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Deploy
//
//  The phase in which every player places its towers inside its own
//  deployment area: loads the level, plays its music, moves a pending tower
//  under the mouse (green where it may stand, red elsewhere), places and
//  re-places towers, counts the deploy time down and declares ready. Its
//  leave for "Exit" is the one that closes the match's windows and world;
//  every play state runs it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "gamestate_abstractflycam.h"
#include "mathlib/matrix44.h"

class MenuEventHandler;

namespace Audio
{
class AudioEntity;
}

namespace Game
{
class Entity;
}

namespace UI
{
class Button;
class Element;
class TextLabel;
class Window;
}

namespace Tarnhold
{
class GameState_Deploy : public GameState_AbstractFlyCam
{
    FrameworkDeclareClass(GameState_Deploy);

public:
    /// constructor
    GameState_Deploy();

    /// load the level, start the music, the pending tower, the deployment area and the deploy window
    void OnStateEnter(const nString& prevState) override;
    /// "Exit": close the match's windows, music and world; otherwise hand the placements on and open the HUD
    void OnStateLeave(const nString& nextState) override;
    /// one frame: messages, game over, music, countdown, the end of the phase, the fly camera
    nString OnFrame() override;
    /// the in-game menu, the ready button, placing and moving towers, Escape, then the camera
    nString HandleInput() override;

    /// replace the music by a cue, ambient, in the music category
    void PlayMusic(const nString& cueName);
    /// restart "Level1_Theme" on the deploy state when its music has ended; nothing without that state
    static void KeepThemePlaying();

    /// the music entity, or null
    Audio::AudioEntity* GetMusic() const;
    /// the pending tower, or null
    Game::Entity* GetPendingTower() const;
    /// true while the pending tower is shown green
    bool IsPlacementValid() const;
    /// true once this player declared ready
    bool IsReady() const;
    /// the next own tower index to place
    int GetNextTowerToPlace() const;
    /// seconds of deploy time left
    double GetTimeLeft() const;

protected:
    /// destructor
    ~GameState_Deploy() override;

private:
    /// close the HUD, the punk output, the in-game menu and the music; clean the world up
    void CloseMatch();
    /// move the pending tower to the ground under the mouse and colour it
    void UpdatePendingTower();
    /// count the deploy time down; ready when it runs out
    void UpdateDeployTimer();
    /// the pending tower green: it may be placed
    void ShowGreenTower();
    /// the pending tower red: it may not be placed
    void ShowRedTower();
    /// recolour the pending tower, when there is one
    void SetTowerColour(bool green);
    /// open "deploy_ui" and bind its elements, when the resource exists
    void OpenDeployUi();
    /// declare ready: cancel a move, wait for the others, send PhaseDone once
    void Ready();
    /// start moving an own tower
    void SelectTowerToMove(Game::Entity* tower);
    /// cancel a move; false when none was going on
    bool CancelMove();
    /// the button or key held: turn the pending tower toward the mouse; else put the cursor back or follow it
    void FollowMouse(bool held);
    /// the button or key release: place a tower, commit a move or pick a tower to move; false when nothing acted
    bool HandleRelease();
    /// place the next tower at the pending tower
    void PlaceTower();
    /// pick the own tower under the mouse to move
    void PickTowerToMove();
    /// send TowerMoved for the pending tower index
    void CommitMove();
    /// Escape: cancel a move, else toggle the in-game menu
    void HandleEscape();
    /// show or hide the pending tower
    void SetPendingTowerVisible(bool visible);
    /// true while towers remain to place
    bool TowersRemain() const;
    /// the last own tower index
    int LastOwnTowerIndex() const;
    /// set a label's text to a number, when the label exists
    static void SetNumber(UI::TextLabel* label, int value);

    bool active;
    double now;
    double timerStart;
    double timeLeft;
    bool ready;
    bool placementValid;
    matrix44 placementTransform;
    Ptr<Game::Entity> pendingTower;
    Ptr<Game::Entity> selectionEffect;
    Ptr<Game::Entity> deploymentArea;
    Ptr<UI::Window> window;
    Ptr<UI::TextLabel> timeLabel;
    Ptr<UI::TextLabel> towersLeftLabel;
    Ptr<UI::Element> messageIcon;
    Ptr<UI::Element> waitingLabel;
    Ptr<UI::Button> readyButton;
    Ptr<MenuEventHandler> eventHandler;
    nString levelName;
    Ptr<Audio::AudioEntity> music;
    bool turning;
    bool pendingTowerShown;
    int nextTowerToPlace;
};
FrameworkRegisterClass(GameState_Deploy);

//------------------------------------------------------------------------------
inline Audio::AudioEntity*
GameState_Deploy::GetMusic() const
{
    return this->music.GetRaw();
}

inline Game::Entity*
GameState_Deploy::GetPendingTower() const
{
    return this->pendingTower.GetRaw();
}

inline bool
GameState_Deploy::IsPlacementValid() const
{
    return this->placementValid;
}

inline bool
GameState_Deploy::IsReady() const
{
    return this->ready;
}

inline int
GameState_Deploy::GetNextTowerToPlace() const
{
    return this->nextTowerToPlace;
}

inline double
GameState_Deploy::GetTimeLeft() const
{
    return this->timeLeft;
}
} // namespace Tarnhold
