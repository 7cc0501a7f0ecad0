// Minimal: the lobby operations the match client calls, journaled with their arguments (SendColor also sends its record); no pages, windows, options, videos, credits or lobby page yet, and entering, leaving and the frame only journal.
#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Menu
//
//  The menus: start and main menu, options, credits, videos, hosting,
//  joining and the lobby.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"

#include <cstdint>

namespace Tarnhold
{
class GameState_Menu : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Menu);

public:
    /// enter the menu
    void OnStateEnter(const nString& prevState) override;
    /// leave the menu
    void OnStateLeave(const nString& nextState) override;
    /// one frame of the menu
    nString OnFrame() override;

    /// the host sends the lobby settings
    void SendLobbySettings();
    /// show the lobby settings
    void ApplyLobbySettings();
    /// enable the start button and clear every ready mark
    void ClearReadyMarks();
    /// mark a player as ready
    void SetPlayerReady(int clientId);
    /// a player's name (PlayerJoined) or colour (PlayerColor) from a received record
    void UpdatePlayerFrame(const uint8_t* record);
    /// paint a player's colour, then clear the ready marks
    void SetPlayerColor(int clientId, int colorIndex);
    /// step the own colour (0: only announce it)
    void SendColor(int step);
    /// show the own colour buttons
    void UpdateColorButtons();
    /// empty a player's frame
    void ResetPlayerFrame(int clientId);
    /// leave the match and show the new-game page
    void ShowNewGamePage();
    /// a received chat line
    void AddChatLine(const uint8_t* record);
};
FrameworkRegisterClass(GameState_Menu);
} // namespace Tarnhold
