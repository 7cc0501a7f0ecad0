#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Menu
//
//  The menus over the start screen level: title screen, main menu,
//  options with their video and audio pages, credits, how-to videos, the
//  quit confirmation, and the new-game page and lobby where a match is
//  hosted or joined. One event handler serves the page window and the
//  overlay window; once a frame the current page acts on its pending
//  event. The match client calls the lobby operations while the menu is
//  current; they journal their calls and leave elements alone that the
//  current page does not have.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"
#include "gfx2/ndisplaymode2.h"
#include "kernel/nref.h"
#include "util/nstring.h"

#include <cstdint>

class MenuEventHandler;
class nVideoPlayer;

namespace Audio
{
class AudioEntity;
}

namespace UI
{
class Element;
class Slider;
class TextEntry;
class TextLabel;
class TextView;
class Window;
}

namespace Tarnhold
{
class GameState_Menu : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Menu);

public:
    /// wall-clock seconds a join waits for the host's answer once connected
    static constexpr double JoinAnswerSeconds = 5.0;

    /// constructor, reads the player name and host address from the settings
    GameState_Menu();

    /// leave a running match, open the title page and load the start level
    void OnStateEnter(const nString& prevState) override;
    /// store name and address, close the windows and stop the music
    void OnStateLeave(const nString& nextState) override;
    /// one frame of the menu; the next state, or the own name to stay
    nString OnFrame() override;

    /// close the page window and open it again with a page's GUI resource
    void ShowPage(const nString& pageName);
    /// play a music cue, replacing the menu music
    void PlayMusic(const nString& cueName);
    /// stop the menu music
    void StopMusic();
    /// play a video from "export:videos/" into the texture of a page element
    void PlayVideo(const nString& elementName, const nString& fileName);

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

    /// the current page letter
    char GetMenuPage() const;
    /// the video player of the how-to page, or null
    nVideoPlayer* GetVideoPlayer() const;

protected:
    /// destructor
    ~GameState_Menu() override;

private:
    /// create the page window with the title page, its handler and the overlay window
    void CreateWindows(const nString& resourceName);
    /// point the graphics camera along the start level's menu camera
    void SetupMenuCamera();
    /// the current page acts on the pending event; the next state or empty
    nString HandlePage();
    /// mark the page's video element dirty
    void RefreshVideo();
    /// drop every bound page element
    void DropBindings();
    /// close the video player, if any
    void CloseVideo();
    /// a named element of the page window, or null
    UI::Element* FindPageElement(const nString& name) const;
    /// a named element of a player's lobby frame, or null
    UI::Element* FindPlayerElement(int clientId, const nString& name) const;
    /// set the click-through flag of an element
    static void SetClickThrough(UI::Element* element, bool clickThrough);
    /// level 0, lobby entries dropped, the main menu shown
    void ShowMainMenu();
    /// the options page shown
    void ShowOptionsPage();
    /// the how-to page of a number shown with its video
    void ShowHowToPage(int page);

    /// title page: a key other than 0 and Escape, or a left click, opens the main menu
    nString HandleTitlePage();
    /// main menu and new-game page
    nString HandleMainMenuPage(const nString& event);
    /// quit confirmation
    nString HandleQuitPage(const nString& event);
    /// a message over the page: "Back" or Escape closes it
    nString HandleMessage(const nString& event);
    /// open a message over the page in the overlay window
    void ShowMessage(const nString& text);
    /// options and credits pages
    nString HandleOptionsPage(const nString& event);
    /// video options page
    nString HandleVideoOptionsPage(const nString& event);
    /// audio options page
    nString HandleAudioOptionsPage(const nString& event);
    /// how-to pages
    nString HandleHowToPage(const nString& event);
    /// the video options page with the graphics server's display mode
    void ShowVideoOptionsPage();
    /// the audio options page with the audio server's volumes
    void ShowAudioOptionsPage();
    /// close the display, set the pending mode, store it, open the display again; the previous
    /// mode and its settings return when the display does not open
    void ApplyDisplayMode();
    /// store a mode's samples, full screen, the typed size when asked, and vertical sync
    void StoreDisplaySettings(const nDisplayMode2& mode, bool withSize);

    /// the new-game page's events
    void HandleNewGameEvent(const nString& event);
    /// show the new-game page from the main menu
    void ShowNewGameFromMenu();
    /// put name and address into the new-game page's entries
    void FillNewGameEntries(int nameLength);
    /// start the match host and show the lobby; back on the new-game page when it fails
    void HostGame();
    /// start connecting to the entered address, showing the wait window while it tries
    void JoinGame();
    /// look at the join once a frame: the name sent once connected, the lobby once the host answered, a
    /// message on the new-game page when the connect failed or no answer came in time
    void PollJoin();
    /// close the wait window and show the lobby of the host that answered
    void EnterJoinedLobby();
    /// leave the match, close the wait window and tell why the join failed
    void EndJoin(const nString& message);
    /// give the join up: the connection attempt ends, the new-game page stays without a message
    void CancelJoin();
    /// open the wait window of a join, naming the address it connects to
    void OpenJoinWindow();
    /// close and drop the wait window of a join
    void CloseJoinWindow();
    /// bind the lobby elements and set them up for host or guest
    void SetupLobbyPage();
    /// the lobby's events; "GameState_Deploy" when the match starts
    nString HandleLobbyPage(const nString& event);
    /// step a lobby entry within a range and send the settings
    void StepLobbyValue(UI::TextEntry* entry, int step, int minValue, int maxValue);
    /// step the level number, wrapping around
    void StepLevelNumber(int step);
    /// send the chat entry's text, then clear it
    void SendChatLine();
    /// send the player name from the name entry
    void SendPlayerName();
    /// store name and address in the settings
    void SaveNameAndAddress();
    /// drop the lobby's number entries
    void DropLobbyEntries();
    /// paint a player's colour label
    void PaintPlayerColor(int clientId, int colorIndex);

    int howToPage;
    Ptr<MenuEventHandler> eventHandler;
    Ptr<UI::Window> pageWindow;
    Ptr<UI::Window> overlayWindow;
    Ptr<UI::Window> joinWindow;
    bool joinConnected;
    double joinAnswerDeadline;
    bool messageShown;
    Ptr<UI::Element> titleLabel;
    Ptr<UI::TextEntry> addressEntry;
    Ptr<UI::TextEntry> nameEntry;
    Ptr<UI::Element> startButton;
    Ptr<UI::TextEntry> deployTimeEntry;
    Ptr<UI::TextEntry> towersEntry;
    int levelNumber;
    Ptr<UI::Element> playersFrame;
    Ptr<Audio::AudioEntity> menuMusic;
    Ptr<UI::Element> level1Picture;
    Ptr<UI::Element> level2Picture;
    Ptr<UI::Element> levelInfo;
    Ptr<UI::TextView> chatView;
    Ptr<UI::TextEntry> chatEntry;
    char menuPage;
    nString address;
    nString playerName;
    Ptr<UI::TextLabel> aaSamplesLabel;
    nDisplayMode2 pendingDisplayMode;
    Ptr<UI::Slider> musicSlider;
    Ptr<UI::Slider> effectSlider;
    Ptr<UI::TextEntry> widthEntry;
    Ptr<UI::TextEntry> heightEntry;
    nRef<nVideoPlayer> refVideoPlayer;
};
FrameworkRegisterClass(GameState_Menu);

//------------------------------------------------------------------------------
inline char
GameState_Menu::GetMenuPage() const
{
    return this->menuPage;
}
} // namespace Tarnhold
