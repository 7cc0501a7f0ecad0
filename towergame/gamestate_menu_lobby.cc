//------------------------------------------------------------------------------
//  gamestate_menu_lobby.cc
//
//  The menu's new-game page, hosting, joining and the lobby, and the lobby
//  operations the match client calls.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "foundation/calllog.h"
#include "gamestate_menu.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/matchendpoint.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "plaintext.h"
#include "tarnholdapp.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

using namespace NetMessage;

namespace Tarnhold
{
namespace
{
/// the address the host's own client connects to
const char* const LoopbackAddress = "127.0.0.1";
/// the lobby's player frames, one per team colour
const int NumPlayerFrames = NumColors;
/// names longer than this show "Name" in the name entry
const int LongestShownName = 20;
/// what a failed join tells the player
const char* const UnreachableMessage = "The host could not be reached.";
// Covers two endings: the connection broke before the host answered, and the host stayed silent
// until the deadline.
const char* const NoAnswerMessage = "The host did not answer.";

/// seconds of a steady wall clock
double
WallSeconds()
{
    // A steady clock does not jump when the system time is set, so a deadline built from it holds.
    // Its value has meaning only as a difference to another reading.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// the number an entry shows
int
EntryValue(UI::TextEntry* entry)
{
    // atoi() gives 0 for a text that does not start with a number, so an emptied entry counts as
    // 0.
    return atoi(entry->GetText().Get());
}

/// a record's text field filled from a text, cut to fit with its terminator
template<size_t SIZE> void
SetFieldText(char (&field)[SIZE], const nString& text)
{
    // One byte is kept back for the terminator: a field of 16 bytes takes at most 15 characters,
    // and a longer text loses its end.
    const size_t length = std::min((size_t)text.Length(), SIZE - 1);
    memcpy(field, text.Get(), length);
    field[length] = 0;
}
} // namespace

//------------------------------------------------------------------------------
//  New-game page
//------------------------------------------------------------------------------
void
GameState_Menu::HandleNewGameEvent(const nString& event)
{
    // The three events that end an edit, Escape included, copy both entries back into the members.
    // This needs both entries bound, so neither member is updated alone.
    if (event == "NewGame")
    {
        this->ShowNewGameFromMenu();
    }
    else if (event == "HostGame")
    {
        this->HostGame();
    }
    else if (event == "JoinGame")
    {
        this->JoinGame();
    }
    else if ((event == "UI_TE_RETURN") || (event == "UI_TE_ENDEDIT") || (event == "UI_TE_ESC"))
    {
        if (this->nameEntry.isvalid() && this->addressEntry.isvalid())
        {
            this->playerName = this->nameEntry->GetText();
            this->address = this->addressEntry->GetText();
        }
    }
}

void
GameState_Menu::ShowNewGameFromMenu()
{
    // A phase-done flag left over from an earlier match would make HandleLobbyPage() return
    // "GameState_Deploy" in its first frame.
    GameClient::Instance()->ClearPhaseDone();
    this->ShowPage("new_game");
    // The same page has the letter 'S' when it is opened here and 'M' when ShowNewGamePage() opens
    // it, so a test for the page has to accept both.
    this->menuPage = 'S';
    this->titleLabel = this->FindPageElement("TitleLabel");
    this->FillNewGameEntries(14);
}

// Binds the entries anew, so it has to run after ShowPage() has opened the page that holds them.
// The casts are unchecked: in the GUI resource both names must belong to text entries. A missing
// one stays null and is passed over.
void
GameState_Menu::FillNewGameEntries(int nameLength)
{
    this->addressEntry = static_cast<UI::TextEntry*>(this->FindPageElement("IPEntry"));
    this->nameEntry = static_cast<UI::TextEntry*>(this->FindPageElement("NameEntry"));
    if (this->nameEntry.isvalid())
    {
        // A name of 20 characters is still shown, one of 21 is replaced by "Name". The entry is
        // what gets read back later, so the replacement becomes the player name with the next edit
        // or send.
        this->nameEntry->SetText((this->playerName.Length() > LongestShownName) ? nString("Name") : this->playerName);
        this->nameEntry->SetMaxLength(nameLength);
    }
    if (this->addressEntry.isvalid())
    {
        this->addressEntry->SetText(this->address);
    }
}

// The host has to listen before the own client connects to it over loopback. Both failures undo
// what was begun and return before ShowPage(), so the new-game page stays as it is.
void
GameState_Menu::HostGame()
{
    GameClient* client = GameClient::Instance();
    if (!GameServer::Instance()->StartHost(MatchEndpoint::Port(), MatchEndpoint::HostAddress()))
    {
        n_printf("Tarnhold::GameState_Menu: cannot host a match, port %d is not free\n", MatchEndpoint::Port());
        GameServer::Instance()->Shutdown();
        return;
    }
    if (!client->Connect(LoopbackAddress, MatchEndpoint::Port()))
    {
        n_printf("Tarnhold::GameState_Menu: cannot connect to the own match host\n");
        // The client lets go of its connection before the host it belongs to is shut down.
        client->LeaveMatch();
        GameServer::Instance()->Shutdown();
        return;
    }
    // Sent before the page changes, because the name is read from the new-game page's entry.
    this->SendPlayerName();
    // Has to be set before the next calls: SetupLobbyPage() sets the page up for a guest without
    // it, and SendLobbySettings() sends nothing.
    client->SetHosting(true);
    this->ShowPage("host_game");
    this->SetupLobbyPage();
    // Comes after the set-up, which fills the entries, so the first settings sent are a deploy
    // time of 30 and 4 towers.
    this->SendLobbySettings();
}

// Starts the join and returns. PollJoin() carries it on frame by frame, and it ends in
// EnterJoinedLobby(), EndJoin() or CancelJoin(), which all close the wait window.
void
GameState_Menu::JoinGame()
{
    if (this->addressEntry.isvalid())
    {
        // Read here as well as at the end of an edit, so an address still being typed counts. The
        // wait window shows this value, so it has to be taken first.
        this->address = this->addressEntry->GetText();
    }
    this->OpenJoinWindow();
    // Cleared for every attempt; left set from an earlier join, it would make PollJoin() skip the
    // connect and not send the name.
    this->joinConnected = false;
    // the connect and the host's answer come while the frames go on; each frame looks at them
    if (GameClient::Instance()->BeginConnect(this->address.Get(), MatchEndpoint::Port()))
    {
        this->PollJoin();
    }
    else
    {
        this->EndJoin(UnreachableMessage);
    }
}

// Works in two stages. Until joinConnected is set, a call looks at the connection; from then on it
// looks for the host's answer. The frame that finds the connection up goes straight on to the
// second stage.
void
GameState_Menu::PollJoin()
{
    GameClient* client = GameClient::Instance();
    if (!this->joinConnected)
    {
        const ClientSocket::State state = client->PollConnect();
        if (ClientSocket::Failed == state)
        {
            this->EndJoin(UnreachableMessage);
        }
        // Also ends the call after a failure, whose join EndJoin() has already closed. A connect
        // still under way is looked at again with the next call.
        if (ClientSocket::Connected != state)
        {
            return;
        }
        // the host answers the player's name with the match's set-up
        this->joinConnected = true;
        // The time runs from the connection, not from the click: connected at second 12, the host
        // has until second 17. A slow connect takes nothing from it.
        this->joinAnswerDeadline = WallSeconds() + JoinAnswerSeconds;
        this->SendPlayerName();
    }
    const GameClient::HostAnswer answer = client->PeekHostAnswer();
    // Tested before the deadline, so settings found in the very frame the time runs out still lead
    // into the lobby.
    if (GameClient::SettingsArrived == answer)
    {
        this->EnterJoinedLobby();
    }
    else if ((GameClient::AnswerFailed == answer) || (WallSeconds() >= this->joinAnswerDeadline))
    {
        this->EndJoin(NoAnswerMessage);
    }
}

void
GameState_Menu::EnterJoinedLobby()
{
    this->CloseJoinWindow();
    this->ShowPage("host_game");
    this->SetupLobbyPage();
    GameClient::Instance()->SetHosting(false);
    // Replaces the defaults of SetupLobbyPage() with the host's values. It takes them from the
    // client only for a guest, so SetHosting(false) has to come before it.
    this->ApplyLobbySettings();
}

// The new-game page was not closed for the join, so once the wait window is gone the message
// stands over that page and the player can try again.
void
GameState_Menu::EndJoin(const nString& message)
{
    n_printf("Tarnhold::GameState_Menu::JoinGame(): %s (%s)\n", message.Get(), this->address.Get());
    GameClient::Instance()->LeaveMatch();
    // The wait window is modal, so it goes before the message opens.
    this->CloseJoinWindow();
    this->ShowMessage(message);
}

// Does the same as EndJoin() without the message, since the player ended the join and needs no
// reason.
void
GameState_Menu::CancelJoin()
{
    n_printf("Tarnhold::GameState_Menu::JoinGame(): given up (%s)\n", this->address.Get());
    // the socket closes with the attempt; nothing it had begun reaches the new-game page
    GameClient::Instance()->LeaveMatch();
    this->CloseJoinWindow();
}

void
GameState_Menu::OpenJoinWindow()
{
    // A wait window still open from an earlier join is closed first, so there is one at most.
    this->CloseJoinWindow();
    this->joinWindow = UI::Window::Create();
    this->joinWindow->SetResource(TowerHud::GetGuiResourceName("join_gui"));
    // the page under it takes no click while the join waits
    this->joinWindow->SetModal(true);
    this->joinWindow->Open();
    // The wait window shares the handler of the other menu windows, so its events arrive by the
    // same way as theirs.
    this->joinWindow->SetEventHandler(this->eventHandler.get());
    UI::Canvas* canvas = this->joinWindow->GetCanvas();
    UI::Element* label = canvas ? canvas->FindChildElement("Message") : nullptr;
    if (label && label->IsA(UI::TextLabel::RTTI))
    {
        // the address as typed, never read as markup
        static_cast<UI::TextLabel*>(label)->SetPlainText(true);
        static_cast<UI::TextLabel*>(label)->SetText("Connecting to " + this->address + " ...");
    }
}

// May be called with no window or with one already closed; the pointer is null afterwards in
// either case.
void
GameState_Menu::CloseJoinWindow()
{
    if (this->joinWindow.isvalid() && this->joinWindow->IsOpen())
    {
        this->joinWindow->Close();
    }
    this->joinWindow = nullptr;
}

void
GameState_Menu::SendPlayerName()
{
    // Without a bound entry the name kept in the member is sent.
    if (this->nameEntry.isvalid())
    {
        this->playerName = this->nameEntry->GetText();
    }
    PlayerJoined joined;
    SetFieldText(joined.name, this->playerName);
    GameClient::Instance()->Send(&joined);
}

void
GameState_Menu::SaveNameAndAddress()
{
    TarnholdApp* app = TarnholdApp::Instance();
    // Both values are stored between two "0" characters: Anna becomes 0Anna0, and an empty name
    // becomes 00, so the setting is not empty. Code that reads them has to take one character off
    // each end.
    app->SetSetting("_Name_", Util::String("0") + this->playerName.Get() + "0");
    app->SetSetting("IPAddr", Util::String("0") + this->address.Get() + "0");
}

// With these two gone, SendLobbySettings() and ApplyLobbySettings() return early, so a call from
// the match client no longer touches the lobby's values.
void
GameState_Menu::DropLobbyEntries()
{
    this->towersEntry = nullptr;
    this->deployTimeEntry = nullptr;
}

//------------------------------------------------------------------------------
//  Lobby page
//------------------------------------------------------------------------------
void
GameState_Menu::SetupLobbyPage()
{
    // Looks the elements up in the page window, so "host_game" has to be shown before this runs.
    // Elements the page lacks stay null, and the code using them tests for that.
    this->titleLabel = this->FindPageElement("TitleLabel");
    this->startButton = this->FindPageElement("StartButton");
    this->towersEntry = static_cast<UI::TextEntry*>(this->FindPageElement("NumberOfTowers"));
    this->deployTimeEntry = static_cast<UI::TextEntry*>(this->FindPageElement("DeployTime"));
    this->playersFrame = this->FindPageElement("Frame_AllPlayers");
    this->level1Picture = this->FindPageElement("Level1");
    this->level2Picture = this->FindPageElement("Level2");
    UI::Element* info = this->FindPageElement("LevelInfo");
    // The text is a child of the info element, so it is looked up inside it.
    this->levelInfo = info ? info->FindChildElement("SimpleTextViewLabel") : nullptr;
    this->chatView = static_cast<UI::TextView*>(this->FindPageElement("ChatView"));
    this->chatEntry = static_cast<UI::TextEntry*>(this->FindPageElement("ChatEntry"));
    if (this->chatEntry.isvalid())
    {
        this->chatEntry->SetMaxLength(99);
        // The chat entry is put into edit mode and locked there, so that typing goes to the chat
        // without a click on it first.
        this->chatEntry->SetEditMode(true);
        this->chatEntry->SetLockEditMode(true);
    }
    this->menuPage = 'G';
    if (this->deployTimeEntry.isvalid() && this->towersEntry.isvalid())
    {
        // Both defaults lie inside the ranges HandleLobbyPage() steps through. From 30 in steps of
        // 5, both ends, 10 and 120, can be reached.
        this->deployTimeEntry->SetText("30");
        this->towersEntry->SetText("4");
    }
    for (int clientId = 0; clientId < NumPlayerFrames; clientId++)
    {
        // Colour index 0 stands for an empty frame here, as it does in ResetPlayerFrame().
        this->PaintPlayerColor(clientId, 0);
        for (const char* button : { "ColorRButton", "ColorLButton" })
        {
            UI::Element* element = this->FindPlayerElement(clientId, button);
            if (element)
            {
                // Hidden in every frame at first; UpdateColorButtons() shows them again in the own
                // frame.
                element->SetVisible(false);
            }
        }
    }
    UI::TextLabel* addressLabel = static_cast<UI::TextLabel*>(this->FindPageElement("IPLabel"));
    // The host sees its own address, to pass on to others, and keeps the controls. What follows
    // the return is for guests, who may look at the settings but not change them.
    if (GameClient::Instance()->IsHosting())
    {
        if (addressLabel)
        {
            addressLabel->SetText(GameServer::Instance()->GetHost()->GetLocalAddress());
        }
        return;
    }
    for (UI::TextEntry* entry : { this->towersEntry.get(), this->deployTimeEntry.get() })
    {
        if (entry)
        {
            entry->SetEnabled(false);
        }
    }
    for (const char* frame : { "NumTowersIncDecButtonFrame", "TimeIncDecButtonFrame", "LevelNumIncDecButtonFrame" })
    {
        UI::Element* element = this->FindPageElement(frame);
        if (element)
        {
            element->SetVisible(false);
        }
    }
    if (addressLabel)
    {
        addressLabel->SetText(this->address);
    }
}

nString
GameState_Menu::HandleLobbyPage(const nString& event)
{
    GameClient* client = GameClient::Instance();
    // A click on the start button only reports this player as ready. The change to the next state
    // comes from the client's phase-done flag, in a later call.
    if (event == "StartGame")
    {
        PlayerReady ready;
        ready.header.clientId = client->GetOwnClientId();
        client->Send(&ready);
        if (this->startButton.isvalid())
        {
            // Stays disabled until ClearReadyMarks() enables it, so a player reports ready once
            // for each state of the lobby.
            this->startButton->SetEnabled(false);
        }
        return nString();
    }
    if (client->IsPhaseDone())
    {
        // Cleared as it is used, so the same signal does not end a later phase as well.
        client->ClearPhaseDone();
        return "GameState_Deploy";
    }
    if (event == "IncreaseDeployTime")
    {
        this->StepLobbyValue(this->deployTimeEntry.get(), 5, 10, 120);
    }
    else if (event == "DecreaseDeployTime")
    {
        this->StepLobbyValue(this->deployTimeEntry.get(), -5, 10, 120);
    }
    else if (event == "IncreaseNumOfTowers")
    {
        this->StepLobbyValue(this->towersEntry.get(), 1, 1, 8);
    }
    else if (event == "DecreaseNumOfTowers")
    {
        this->StepLobbyValue(this->towersEntry.get(), -1, 1, 8);
    }
    else if ((event == "UI_TE_ESC") && this->chatEntry.isvalid())
    {
        this->chatEntry->SetText("");
    }
    else if ((event == "UI_TE_RETURN") && this->chatEntry.isvalid())
    {
        this->SendChatLine();
    }
    else if (event == "IncreaseLevelNum")
    {
        this->StepLevelNumber(1);
    }
    else if (event == "DecreaseLevelNum")
    {
        this->StepLevelNumber(-1);
    }
    else if (event == "ColorR")
    {
        this->SendColor(1);
    }
    else if (event == "ColorL")
    {
        this->SendColor(-1);
    }
    else if (event == "Leave")
    {
        this->ShowNewGamePage();
    }
    return nString();
}

// A step that would leave the range is refused, not cut to the limit: 118 plus 5 is 123, above
// 120, so the entry keeps 118 and nothing is sent.
void
GameState_Menu::StepLobbyValue(UI::TextEntry* entry, int step, int minValue, int maxValue)
{
    if (!entry)
    {
        return;
    }
    const int value = EntryValue(entry) + step;
    if ((value < minValue) || (value > maxValue))
    {
        return;
    }
    entry->SetText(nString::FromInt(value));
    this->SendLobbySettings();
}

void
GameState_Menu::StepLevelNumber(int step)
{
    const int numLevels = GameClient::Instance()->GetLevelList().Size();
    if (numLevels > 0)
    {
        // Adding numLevels keeps the left side of the remainder from going negative. With 3
        // levels, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 %
        // 3 = 0. An empty level list is kept out, as it would divide by zero.
        this->levelNumber = (this->levelNumber + step + numLevels) % numLevels;
    }
    // This method does not touch the number on the page; ApplyLobbySettings() writes it.
    this->SendLobbySettings();
}

// The chat entry has to be bound; the caller tests it. An empty text sends no record, and the
// entry is cleared either way.
void
GameState_Menu::SendChatLine()
{
    const nString text = this->chatEntry->GetText();
    if (text.IsValid())
    {
        Chat chat;
        // The colour travels with the line, as AddChatLine() paints a received line with the
        // colour of this index.
        chat.colorIndex = (int8_t)GameClient::Instance()->GetOwnColorIndex();
        SetFieldText(chat.text, text);
        GameClient::Instance()->Send(&chat);
    }
    this->chatEntry->SetText("");
}

//------------------------------------------------------------------------------
//  Operations of the match client
//------------------------------------------------------------------------------
void
GameState_Menu::SendLobbySettings()
{
    // Journalled before the tests below, so the journal also shows calls that have no effect.
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::SendLobbySettings");
    GameClient* client = GameClient::Instance();
    // The entries are bound on the lobby page alone, so this also covers calls made while another
    // page is shown. A guest sends nothing.
    if (!this->towersEntry.isvalid() || !this->deployTimeEntry.isvalid() || !client->IsHosting())
    {
        return;
    }
    LobbySettings settings;
    settings.deployTime = EntryValue(this->deployTimeEntry.get());
    settings.towersPerTeam = EntryValue(this->towersEntry.get());
    // Counted from 0, while the page shows the number counted from 1.
    settings.levelIndex = this->levelNumber;
    client->Send(&settings);
}

void
GameState_Menu::ApplyLobbySettings()
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::ApplyLobbySettings");
    if (!this->towersEntry.isvalid() || !this->deployTimeEntry.isvalid())
    {
        return;
    }
    GameClient* client = GameClient::Instance();
    int level = this->levelNumber;
    // The host's entries and level number are the source of the settings and stay as they are. A
    // guest takes over what the client received, the deploy time without its fraction.
    if (!client->IsHosting())
    {
        level = client->GetLevelIndex();
        this->levelNumber = level;
        this->towersEntry->SetText(nString::FromInt(client->GetTowersPerTeam()));
        this->deployTimeEntry->SetText(nString::FromInt((int)client->GetDeployTime()));
    }
    UI::TextEntry* levelEntry = static_cast<UI::TextEntry*>(this->FindPageElement("LevelNumber"));
    if (levelEntry)
    {
        // Level index 0 is shown as 1.
        levelEntry->SetText(nString::FromInt(level + 1));
    }
    // Only indexes 0 and 1 switch the pictures; with a higher one they stay as they were.
    if (this->level1Picture.isvalid() && this->level2Picture.isvalid() && ((0 == level) || (1 == level)))
    {
        this->level1Picture->SetVisible(1 == level);
        this->level2Picture->SetVisible(0 == level);
    }
}

void
GameState_Menu::ClearReadyMarks()
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::ClearReadyMarks");
    // The title label is bound on the new-game page too, so it alone would not tell that the lobby
    // is shown.
    if (!this->titleLabel.isvalid() || !this->startButton.isvalid())
    {
        return;
    }
    // Undoes the disabling done by the "StartGame" event: once the marks are gone, the own player
    // has to report ready again.
    this->startButton->SetEnabled(true);
    for (int clientId = 0; clientId < NumPlayerFrames; clientId++)
    {
        UI::Element* ready = this->FindPlayerElement(clientId, "Ready");
        if (ready)
        {
            static_cast<UI::CheckButton*>(ready)->SetChecked(false);
        }
    }
}

// A client id outside the frames, or a page without them, finds no element, and the call changes
// nothing.
void
GameState_Menu::SetPlayerReady(int clientId)
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::SetPlayerReady", nString::FromInt(clientId));
    UI::Element* ready = this->FindPlayerElement(clientId, "Ready");
    if (ready)
    {
        static_cast<UI::CheckButton*>(ready)->SetChecked(true);
    }
}

void
GameState_Menu::UpdatePlayerFrame(const uint8_t* record)
{
    // The header tells which record follows, so it is read first and the rest is read as that
    // type. The bytes must hold a whole record of it.
    NetMessageHeader header = Read<NetMessageHeader>(record);
    if (NetMessageType::PlayerJoined == header.type)
    {
        // The name comes from another player, so it passes through PlainText::FromPeer() before it
        // reaches the journal or the page.
        const nString name = PlainText::FromPeer(FieldText(Read<PlayerJoined>(record).name));
        Foundation::CallLog::Record("Tarnhold::GameState_Menu::UpdatePlayerFrame", nString::FromInt(header.clientId) + " " + name);
        UI::Element* nameLabel = this->FindPlayerElement(header.clientId, "Name");
        if (nameLabel)
        {
            // Set before the text, so the name is shown letter for letter and not read as markup.
            static_cast<UI::TextLabel*>(nameLabel)->SetPlainText(true);
            static_cast<UI::TextLabel*>(nameLabel)->SetText(name);
        }
    }
    else if (NetMessageType::PlayerColor == header.type)
    {
        this->SetPlayerColor(header.clientId, Read<PlayerColor>(record).color);
    }
}

// A changed colour changes the line-up the players agreed to, so every ready mark falls with it.
void
GameState_Menu::SetPlayerColor(int clientId, int colorIndex)
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::SetPlayerColor", nString::FromInt(clientId) + " " + nString::FromInt(colorIndex));
    this->PaintPlayerColor(clientId, colorIndex);
    this->ClearReadyMarks();
}

void
GameState_Menu::SendColor(int step)
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::SendColor", nString::FromInt(step));
    PlayerColor color;
    color.header.clientId = GameClient::Instance()->GetOwnClientId();
    // In a sent record this field holds a step, such as 1 or -1. In a received one it holds a
    // colour index, which UpdatePlayerFrame() paints.
    color.color = step;
    GameClient::Instance()->Send(&color);
}

void
GameState_Menu::UpdateColorButtons()
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::UpdateColorButtons");
    const int ownId = GameClient::Instance()->GetOwnClientId();
    for (const char* button : { "ColorLButton", "ColorRButton" })
    {
        UI::Element* element = this->FindPlayerElement(ownId, button);
        if (element)
        {
            // The button has to take clicks itself and not pass them on; making it visible alone
            // would not be enough.
            SetClickThrough(element, false);
            element->SetVisible(true);
        }
    }
}

void
GameState_Menu::ResetPlayerFrame(int clientId)
{
    // Runs before this method's own journal entry, so the journal lists ClearReadyMarks first.
    // Changing the order of the lines would change the journal.
    this->ClearReadyMarks();
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::ResetPlayerFrame", nString::FromInt(clientId));
    this->PaintPlayerColor(clientId, 0);
    UI::Element* nameLabel = this->FindPlayerElement(clientId, "Name");
    if (nameLabel)
    {
        static_cast<UI::TextLabel*>(nameLabel)->SetText("");
    }
}

void
GameState_Menu::ShowNewGamePage()
{
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::ShowNewGamePage");
    // The match is left even when no window is open; only the page needs one.
    GameClient::Instance()->LeaveMatch();
    if (!this->pageWindow.isvalid())
    {
        return;
    }
    this->ShowPage("new_game");
    this->FillNewGameEntries(15);
    this->menuPage = 'M';
}

void
GameState_Menu::AddChatLine(const uint8_t* record)
{
    Chat chat = Read<Chat>(record);
    // Both parts are text from a peer and are converted one by one before they are joined.
    const nString line = PlainText::FromPeer(FieldText(chat.name)) + ": " + PlainText::FromPeer(FieldText(chat.text));
    Foundation::CallLog::Record("Tarnhold::GameState_Menu::AddChatLine", line);
    if (this->chatView.isvalid())
    {
        this->chatView->AppendText(line, GameClient::Instance()->GetTeamColor(chat.colorIndex), "", true);
        // Scrolled after the line is appended, so that the view follows the newest line.
        this->chatView->SetScrollPosition(1000.0f);
    }
}

//------------------------------------------------------------------------------
//  Player frames
//------------------------------------------------------------------------------
UI::Element*
GameState_Menu::FindPlayerElement(int clientId, const nString& name) const
{
    // Client ids reach this from received records, so the range is tested here for all callers.
    // The frames exist on the lobby page only.
    if (!this->playersFrame.isvalid() || (clientId < 0) || (clientId >= NumPlayerFrames))
    {
        return nullptr;
    }
    // Every frame holds elements with the same names, such as "Ready", so the player's frame, for
    // id 3 "Frame_Player3", is found first and searched alone.
    UI::Element* frame = this->playersFrame->FindChildElement("Frame_Player" + nString::FromInt(clientId));
    return frame ? frame->FindChildElement(name) : nullptr;
}

void
GameState_Menu::PaintPlayerColor(int clientId, int colorIndex)
{
    UI::Element* color = this->FindPlayerElement(clientId, "Color");
    if (color && color->IsA(UI::Label::RTTI))
    {
        static_cast<UI::Label*>(color)->SetColor(GameClient::Instance()->GetTeamColor(colorIndex));
    }
}
} // namespace Tarnhold
