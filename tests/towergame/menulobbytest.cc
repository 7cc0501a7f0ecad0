//------------------------------------------------------------------------------
//  tests/towergame/menulobbytest.cc
//
//  Hosting, joining and the lobby of the started game on loopback at the
//  match port, with scripted players: frames, colours and ready marks, the
//  lobby's limits, chat, leaving, the failures of hosting and joining, and
//  the name and address kept in the settings.
//------------------------------------------------------------------------------
#include "foundation/net/nettestutil.h"
#include "logwriter.h"
#include "menufixture.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/matchendpoint.h"
#include "net/matchpeer.h"
#include "net/clientsocket.h"
#include "net/nethost.h"
#include "scene/ntransformnode.h"
#include "support/printcapture.h"
#include "ui/checkbutton.h"
#include "ui/label.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "util/textutil.h"

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace NetMessage;

namespace
{
const char* const PlayerFrame0 = "Frame_AllPlayers/Frame_Player0/";
const char* const PlayerFrame1 = "Frame_AllPlayers/Frame_Player1/";

class MenuLobbyTest : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        LogWriter::SetDefaultFolder(this->folder.Path().c_str());
        MatchEndpoint::UsePort(NetTest::FindFreePort());
    }

    void TearDown() override
    {
        GameClient::Instance()->LeaveMatch();
        GameClient::Instance()->SetConnectTimeout(ClientSocket::DefaultTimeoutMs);
        GameServer::Instance()->Shutdown();
        MatchEndpoint::UsePort(0);
        MenuTest::TearDown();
    }

    /// run menu frames until a condition holds or some seconds pass (a frame of the software renderer on a
    /// loaded machine takes a good part of a second); true when it held
    bool FramesUntil(const std::function<bool()>& condition, double seconds = 20.0) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            this->Frame();
            if (condition())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    /// run menu frames for some seconds
    void FramesFor(double seconds) const
    {
        this->FramesUntil([]() { return false; }, seconds);
    }

    /// from the title to the new-game page, entering a player name unless null
    void ToNewGamePage(const char* name) const
    {
        this->ToMainMenu();
        this->Click("NewGame");
        if (name)
        {
            SetText("NameEntry", name);
        }
    }

    /// host with a name and wait for the own frame
    void Host(const char* name) const
    {
        this->ToNewGamePage(name);
        this->Click("HostGame");
        ASSERT_EQ(this->Menu()->GetMenuPage(), 'G');
        ASSERT_TRUE(this->FramesUntil([&]() { return Text((std::string(PlayerFrame0) + "Name").c_str()) == name; }));
    }

    /// a scripted player joined at the match port with a name, once the lobby shows it in frame 1
    void Join(MatchPeer& peer, const char* name) const
    {
        ASSERT_TRUE(peer.Connect(MatchEndpoint::Port()));
        PlayerJoined joined;
        strncpy(joined.name, name, sizeof(joined.name) - 1);
        peer.Send(joined);
        PlayerColor color;
        peer.Send(color);
        ASSERT_TRUE(this->FramesUntil([&]() { return Text((std::string(PlayerFrame1) + "Name").c_str()) == name; }));
    }

    /// the check mark of a player frame's "Ready"
    static bool Ready(const char* frame)
    {
        return static_cast<UI::CheckButton*>(Element((std::string(frame) + "Ready").c_str()))->IsChecked();
    }

    /// the ready marks the lobby draws, frame 0 first: a frame's "Ready" shows its checked look, and only that
    static std::string DrawnReadyMarks(int frames)
    {
        std::string marks;
        for (int i = 0; i < frames; i++)
        {
            const std::string name = "Frame_AllPlayers/Frame_Player" + std::to_string(i) + "/Ready";
            UI::Element* ready = Element(name.c_str());
            nRoot* pressed = ready ? ready->GetGfxNode()->Find("pressed") : nullptr;
            nRoot* normal = ready ? ready->GetGfxNode()->Find("normal") : nullptr;
            const bool checkedLook = pressed && static_cast<nTransformNode*>(pressed)->IsActive() &&
                                     !(normal && static_cast<nTransformNode*>(normal)->IsActive());
            marks += (ready && ready->IsVisible() && checkedLook) ? 'x' : '-';
        }
        return marks;
    }

    /// the client ids of the ready records a peer received within a few seconds, until it holds a count of them
    static std::vector<int> ReadyRecords(MatchPeer& peer, size_t count)
    {
        std::vector<int> ids;
        while (ids.size() < count)
        {
            const std::vector<uint8_t> bytes = peer.Receive();
            if (bytes.empty())
            {
                break;
            }
            const NetMessageHeader header = Read<NetMessageHeader>(bytes.data());
            if (NetMessageType::PlayerReady == header.type)
            {
                ids.push_back(header.clientId);
            }
        }
        return ids;
    }

    /// the lobby settings a peer received up to a chat line, as "deploy towers level" texts
    static std::vector<std::string> SettingsUntilChat(MatchPeer& peer)
    {
        std::vector<std::string> settings;
        for (std::vector<uint8_t> bytes = peer.Receive(); !bytes.empty(); bytes = peer.Receive())
        {
            const int type = Read<NetMessageHeader>(bytes.data()).type;
            if (NetMessageType::Chat == type)
            {
                break;
            }
            if (NetMessageType::LobbySettings == type)
            {
                const LobbySettings s = Read<LobbySettings>(bytes.data());
                settings.push_back(std::to_string(s.deployTime) + " " + std::to_string(s.towersPerTeam) + " " +
                                   std::to_string(s.levelIndex));
            }
        }
        return settings;
    }

    /// frames until the join clicked ends in a message over the new-game page, at most some seconds; the seconds
    /// since a start, -1 when no message came
    double FramesUntilJoinMessage(std::chrono::steady_clock::time_point start, double seconds) const
    {
        if (!this->FramesUntil([]() { return IsWindowOpen("message_gui"); }, seconds))
        {
            return -1.0;
        }
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game", "gui/message_gui" }));
        EXPECT_EQ(ClientSocket::Failed, GameClient::Instance()->PollConnect());
        return taken;
    }

    /// close the message with its button: the new-game page is back and takes its events again
    void CloseMessage() const
    {
        this->Click("Back");
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" }));
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
    }

    /// type a chat line and send it with Return
    void Chat(const char* text) const
    {
        SetText("ChatEntry", text);
        this->Raise("UI_TE_RETURN");
    }
};

/// a listening socket on the loopback address at the lobby's port, closed on destruction
struct PortTaker
{
    PortTaker()
    {
        this->socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(this->socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(MatchEndpoint::Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        this->listening = (0 == ::bind(this->socket, (sockaddr*)&address, sizeof(address))) &&
                          (0 == ::listen(this->socket, 1));
    }
    ~PortTaker() { ::close(this->socket); }
    int socket;
    bool listening;
};
} // namespace

TEST_F(MenuLobbyTest, HostedLobbyShowsPlayersColoursAndReadyMarksAndLeavingShutsTheHostDown)
{
    this->StartMenu();
    this->Host("Host");
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/host_game" }));
    EXPECT_EQ(Text("DeployTime"), "30");
    EXPECT_EQ(Text("NumberOfTowers"), "4");
    EXPECT_EQ(Text("IPLabel"), GameServer::Instance()->GetHost()->GetLocalAddress().Get());
    EXPECT_TRUE(GameClient::Instance()->IsHosting());
    // only the own frame offers colour buttons
    EXPECT_TRUE(Element((std::string(PlayerFrame0) + "ColorRButton").c_str())->IsVisible());
    EXPECT_FALSE(Element((std::string(PlayerFrame1) + "ColorRButton").c_str())->IsVisible());

    MatchPeer peer;
    this->Join(peer, "Bob");
    GameClient* client = GameClient::Instance();
    ASSERT_TRUE(this->FramesUntil([&]() { return client->GetOwnColorIndex() > 0; }));
    const vector4& ownColor = static_cast<UI::Label*>(Element((std::string(PlayerFrame0) + "Color").c_str()))->GetColor();
    const vector4& teamColor = client->GetTeamColor(client->GetOwnColorIndex());
    EXPECT_EQ(std::vector<float>({ ownColor.x, ownColor.y, ownColor.z, ownColor.w }),
              std::vector<float>({ teamColor.x, teamColor.y, teamColor.z, teamColor.w }));

    this->Click("StartButton");
    EXPECT_FALSE(Element("StartButton")->IsEnabled());
    ASSERT_TRUE(this->FramesUntil([]() { return Ready(PlayerFrame0); }));
    PlayerReady ready;
    peer.Send(ready);
    ASSERT_TRUE(this->FramesUntil([]() { return Ready(PlayerFrame1); }));
    // any colour change clears every ready mark and enables the start button again
    PlayerColor step;
    step.color = 1;
    peer.Send(step);
    ASSERT_TRUE(this->FramesUntil([]() { return !Ready(PlayerFrame0) && !Ready(PlayerFrame1); }));
    EXPECT_TRUE(Element("StartButton")->IsEnabled());

    this->Click("Leave");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'M');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" }));
    EXPECT_EQ(Text("NameEntry"), "Host");
    EXPECT_TRUE(peer.WaitClosed());
    EXPECT_FALSE(client->IsHosting());
    // the port is free again: hosting once more works
    this->Click("HostGame");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'G');
}

// every player's ready mark reaches every screen, whoever is ready first; colour changes and new settings clear them
TEST_F(MenuLobbyTest, EveryReadyMarkShowsOnEveryScreenInEitherOrder)
{
    this->StartMenu();
    this->Host("Host");
    MatchPeer bob;
    this->Join(bob, "Bob");
    MatchPeer eve;
    ASSERT_TRUE(eve.Connect(MatchEndpoint::Port()));
    PlayerJoined joined;
    strncpy(joined.name, "Eve", sizeof(joined.name) - 1);
    eve.Send(joined);
    PlayerColor color;
    eve.Send(color);
    ASSERT_TRUE(this->FramesUntil([]() { return Text("Frame_AllPlayers/Frame_Player2/Name") == "Eve"; }));
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "---"; }));

    // the guests first: the host's screen draws both marks, each guest gets the other's record
    PlayerReady ready;
    eve.Send(ready);
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "--x"; })) << DrawnReadyMarks(3);
    bob.Send(ready);
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "-xx"; })) << DrawnReadyMarks(3);
    EXPECT_EQ(ReadyRecords(bob, 2), (std::vector<int>{ 2, 1 }));
    EXPECT_EQ(ReadyRecords(eve, 2), (std::vector<int>{ 2, 1 }));

    // a colour change clears every mark on every screen
    PlayerColor step;
    step.color = 1;
    eve.Send(step);
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "---"; })) << DrawnReadyMarks(3);
    EXPECT_TRUE(Element("StartButton")->IsEnabled());

    // the host first, then a guest: both marks show here and reach the guests
    this->Click("StartButton");
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "x--"; })) << DrawnReadyMarks(3);
    eve.Send(ready);
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "x-x"; })) << DrawnReadyMarks(3);
    EXPECT_EQ(ReadyRecords(bob, 2), (std::vector<int>{ 0, 2 }));
    EXPECT_EQ(ReadyRecords(eve, 2), (std::vector<int>{ 0, 2 }));

    // new lobby settings clear them as well
    this->Raise("IncreaseNumOfTowers");
    ASSERT_TRUE(this->FramesUntil([]() { return DrawnReadyMarks(3) == "---"; })) << DrawnReadyMarks(3);
    EXPECT_TRUE(Element("StartButton")->IsEnabled());
}

TEST_F(MenuLobbyTest, HostLobbyValuesStayWithinTheirLimitsAndTheLevelWraps)
{
    this->StartMenu();
    this->Host("Host");
    MatchPeer peer;
    this->Join(peer, "Bob");
    this->Chat("begin");
    SettingsUntilChat(peer);

    struct Step
    {
        const char* set;
        const char* entry;
        const char* frame;
        const char* click;
    };
    const char* const time = "TimeIncDecButtonFrame/";
    const char* const towers = "NumTowersIncDecButtonFrame/";
    const char* const level = "LevelNumIncDecButtonFrame/";
    const Step steps[] = {
        { "DeployTime", "120", time, "IncreaseDeployTime" },      { nullptr, nullptr, time, "DecreaseDeployTime" },
        { "DeployTime", "10", time, "DecreaseDeployTime" },       { nullptr, nullptr, time, "IncreaseDeployTime" },
        { "NumberOfTowers", "8", towers, "IncreaseNumOfTowers" }, { nullptr, nullptr, towers, "DecreaseNumOfTowers" },
        { "NumberOfTowers", "1", towers, "DecreaseNumOfTowers" }, { nullptr, nullptr, towers, "IncreaseNumOfTowers" },
        { nullptr, nullptr, level, "IncreaseLevelNum" },           { nullptr, nullptr, level, "IncreaseLevelNum" },
        { nullptr, nullptr, level, "DecreaseLevelNum" },
    };
    for (const Step& step : steps)
    {
        if (step.set)
        {
            SetText(step.set, step.entry);
        }
        this->Click((std::string(step.frame) + step.click).c_str());
    }
    EXPECT_EQ(Text("DeployTime"), "15");
    EXPECT_EQ(Text("NumberOfTowers"), "2");
    this->Chat("end");
    // two levels: 0 → 1 → 0, and below 0 wraps to 1
    const std::vector<std::string> expected = { "115 4 0", "15 4 0", "15 7 0", "15 2 0", "15 2 1", "15 2 0", "15 2 1" };
    EXPECT_EQ(SettingsUntilChat(peer), expected);
    ASSERT_TRUE(this->FramesUntil([]() { return Text("LevelNumber") == "2"; }));
    EXPECT_TRUE(Element("Level1")->IsVisible());
    EXPECT_FALSE(Element("Level2")->IsVisible());
}

TEST_F(MenuLobbyTest, ChatLinesShowInTheSendersColourAndAnEmptyLineIsNotSent)
{
    this->StartMenu();
    this->Host("Host");
    MatchPeer peer;
    this->Join(peer, "Bob");
    GameClient* client = GameClient::Instance();
    ASSERT_TRUE(this->FramesUntil([&]() { return client->GetOwnColorIndex() > 0; }));
    this->Chat("");
    this->Chat("hello");
    EXPECT_EQ(Text("ChatEntry"), "");
    UI::TextView* view = static_cast<UI::TextView*>(Element("ChatView"));
    ASSERT_TRUE(this->FramesUntil([&]() { return view->GetNumItems() > 0; }));
    this->Frame();
    ASSERT_EQ(view->GetNumItems(), 1);
    UI::TextLabel* line0 = static_cast<UI::TextLabel*>(view->GetItem(0));
    EXPECT_STREQ(line0->GetText().Get(), "Host: hello");
    const vector4& shown = line0->GetTextRenderer().GetColor();
    const vector4& own = client->GetTeamColor(client->GetOwnColorIndex());
    EXPECT_EQ(std::vector<float>({ shown.x, shown.y, shown.z, shown.w }),
              std::vector<float>({ own.x, own.y, own.z, own.w }));

    NetMessage::Chat line;
    strncpy(line.text, "hi", sizeof(line.text) - 1);
    peer.Send(line);
    ASSERT_TRUE(this->FramesUntil([&]() { return view->GetNumItems() == 2; }));
    EXPECT_STREQ(static_cast<UI::TextLabel*>(view->GetItem(1))->GetText().Get(), "Bob: hi");
}

/// what a label shows of its text: its laid-out lines, "|" between them, each fragment with its trailing blanks
std::string Shown(UI::Element* element)
{
    EXPECT_TRUE(element && element->IsA(UI::TextLabel::RTTI));
    if (!element || !element->IsA(UI::TextLabel::RTTI))
    {
        return std::string();
    }
    UI::TextLabel* label = static_cast<UI::TextLabel*>(element);
    std::string shown;
    const Util::Array<Util::TextLine> lines = label->LayoutTextLines(label->GetText());
    for (IndexT i = 0; i < lines.Size(); i++)
    {
        shown += (i > 0) ? "|" : "";
        const Util::Array<Util::TextFragment>& fragments = lines[i].GetFragments();
        for (IndexT f = 0; f < fragments.Size(); f++)
        {
            shown += fragments[f].GetText().Get();
            shown += std::string(fragments[f].GetTrailingSpaces(), ' ');
        }
    }
    return shown;
}

// a peer's name or chat line shows as the characters it is: no markup, no line break, control characters as blanks
TEST_F(MenuLobbyTest, APeersNameAndChatShowExactlyAsTyped)
{
    this->StartMenu();
    this->Host("Host");
    MatchPeer bob;
    this->Join(bob, "Bob");
    const struct
    {
        const char* name;
        const char* shown;
    } names[] = { { "<b>Bold</b>", "<b>Bold</b>" }, { "A\\nB\\rC", "A\\nB\\rC" }, { "A\nB\r\tC", "A B  C" } };
    std::vector<std::unique_ptr<MatchPeer>> peers;
    for (size_t i = 0; i < std::size(names); i++)
    {
        peers.push_back(std::make_unique<MatchPeer>());
        ASSERT_TRUE(peers.back()->Connect(MatchEndpoint::Port()));
        PlayerJoined joined;
        strncpy(joined.name, names[i].name, sizeof(joined.name) - 1);
        peers.back()->Send(joined);
        const std::string label = "Frame_AllPlayers/Frame_Player" + std::to_string(i + 2) + "/Name";
        ASSERT_TRUE(this->FramesUntil([&]() { return !Text(label.c_str()).empty(); })) << names[i].name;
        EXPECT_EQ(Shown(Element(label.c_str())), names[i].shown) << names[i].name;
    }

    NetMessage::Chat line;
    strncpy(line.text, "<color=#ff0000>red</color><i>\\n", sizeof(line.text) - 1);
    bob.Send(line);
    UI::TextView* view = static_cast<UI::TextView*>(Element("ChatView"));
    ASSERT_TRUE(this->FramesUntil([&]() { return view->GetNumItems() == 1; }));
    EXPECT_EQ(Shown(view->GetItem(0)), "Bob: <color=#ff0000>red</color><i>\\n");
}

TEST_F(MenuLobbyTest, JoiningWaitsForTheHostsSetUpAndShowsTheGuestLobbyWithIt)
{
    ASSERT_TRUE(GameServer::Instance()->StartHost(MatchEndpoint::Port(), "127.0.0.1"));
    MatchPeer host;
    ASSERT_TRUE(host.Connect(MatchEndpoint::Port()));
    PlayerJoined hostName;
    strncpy(hostName.name, "Ann", sizeof(hostName.name) - 1);
    host.Send(hostName);

    this->StartMenu();
    this->ToNewGamePage("Guest");
    SetText("IPEntry", "127.0.0.1");
    this->Click("JoinGame");
    // the guest is in the match and has sent its name, but waits under the wait window for the host's set-up
    bool heard = false;
    ASSERT_TRUE(this->FramesUntil([&]() {
        while (!heard)
        {
            const std::vector<uint8_t> bytes = host.Receive(1);
            if (bytes.empty())
            {
                break;
            }
            heard = (NetMessageType::PlayerJoined == Read<NetMessageHeader>(bytes.data()).type) &&
                    (std::string(Read<PlayerJoined>(bytes.data()).name) == "Guest");
        }
        return heard;
    }));
    this->Frame();
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game", "gui/join_gui" }));

    LobbySettings settings;
    settings.deployTime = 45;
    settings.towersPerTeam = 3;
    settings.levelIndex = 0;
    host.Send(settings);
    ASSERT_TRUE(this->FramesUntil([this]() { return this->Menu()->GetMenuPage() == 'G'; }));
    // the lobby shows the host's set-up and players from its first frame on
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/host_game" }));
    EXPECT_EQ(Text("DeployTime"), "45");
    EXPECT_EQ(Text("NumberOfTowers"), "3");
    EXPECT_EQ(Text("LevelNumber"), "1");
    EXPECT_FALSE(Element("Level1")->IsVisible());
    EXPECT_TRUE(Element("Level2")->IsVisible());
    EXPECT_EQ(Text((std::string(PlayerFrame0) + "Name").c_str()), "Ann");
    EXPECT_EQ(Text((std::string(PlayerFrame1) + "Name").c_str()), "Guest");
    EXPECT_FALSE(GameClient::Instance()->IsHosting());
    EXPECT_FALSE(Element("NumberOfTowers")->IsEnabled());
    EXPECT_FALSE(Element("DeployTime")->IsEnabled());
    for (const char* frame : { "NumTowersIncDecButtonFrame", "TimeIncDecButtonFrame", "LevelNumIncDecButtonFrame" })
    {
        EXPECT_FALSE(Element(frame)->IsVisible()) << frame;
    }
    EXPECT_EQ(Text("IPLabel"), "127.0.0.1");

    // later settings of the host reach the lobby as before
    settings.deployTime = 60;
    settings.levelIndex = 1;
    host.Send(settings);
    ASSERT_TRUE(this->FramesUntil([]() { return Text("DeployTime") == "60"; }));
    EXPECT_EQ(Text("LevelNumber"), "2");
}

TEST_F(MenuLobbyTest, FailedJoinOrHostStaysOnTheNewGamePage)
{
    this->StartMenu();
    this->ToNewGamePage("Guest");
    // nobody listens at the match port: a message says so over the new-game page
    SetText("IPEntry", "127.0.0.1");
    const auto start = std::chrono::steady_clock::now();
    this->Click("JoinGame");
    ASSERT_GE(this->FramesUntilJoinMessage(start, ClientSocket::DefaultTimeoutMs / 1000.0), 0.0);
    EXPECT_EQ(Text("Message"), "The host could not be reached.");
    this->CloseMessage();

    // the match port is taken by somebody else
    PortTaker taker;
    ASSERT_TRUE(taker.listening);
    PrintCapture print;
    this->Click("HostGame");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" }));
    EXPECT_FALSE(GameClient::Instance()->IsHosting());
    EXPECT_EQ(nullptr, GameServer::Instance()->GetHost());
    const std::string refusal = "cannot host a match, port " + std::to_string(MatchEndpoint::Port()) + " is not free";
    EXPECT_NE(print.Text().find(refusal), std::string::npos) << print.Text();
}

// a host that takes no connection: the frames go on under the wait window until the connect gives up
TEST_F(MenuLobbyTest, AConnectThatGetsNoAnswerKeepsTheFramesGoingAndGivesUpWithAMessageAfterItsTimeOut)
{
    // a listener whose one-place queue is full drops every further connection request unanswered
    PortTaker taker;
    ASSERT_TRUE(taker.listening);
    ASSERT_EQ(0, ::listen(taker.socket, 0));
    MatchPeer filler;
    ASSERT_TRUE(filler.Connect(MatchEndpoint::Port()));

    this->StartMenu();
    this->ToNewGamePage("Guest");
    SetText("IPEntry", "127.0.0.1");
    GameClient::Instance()->SetConnectTimeout(1500);
    const auto start = std::chrono::steady_clock::now();
    this->Click("JoinGame");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
    EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game", "gui/join_gui" }));
    // frames run while the connect waits; the page takes no event meanwhile
    this->Frame();
    this->Click("BackToMenu");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'S');
    EXPECT_TRUE(IsWindowOpen("join_gui"));

    const double taken = this->FramesUntilJoinMessage(start, 1.5 + 10.0);
    EXPECT_GE(taken, 1.5);
    EXPECT_EQ(Text("Message"), "The host could not be reached.");
    this->CloseMessage();
}

// a host that takes the connection and the name but sends no set-up, hangs up, or sends anything but a set-up: no
// lobby, a message instead
TEST_F(MenuLobbyTest, AJoinWhoseHostDoesNotAnswerEndsInAMessageOnTheNewGamePage)
{
    const double answerTime = Tarnhold::GameState_Menu::JoinAnswerSeconds;
    enum Host
    {
        Silent,
        HangsUp,
        Floods,
    };
    struct Case
    {
        const char* name;
        Host host;
        double atLeast;
        double before; // the time-out ends a join only after it
    };
    const Case cases[] = {
        { "silent host", Silent, answerTime, answerTime + 10.0 },
        { "host that hangs up", HangsUp, 0.0, answerTime },
        { "host that sends a flood of other records", Floods, 0.0, answerTime },
    };
    this->StartMenu();
    this->ToNewGamePage("Guest");
    SetText("IPEntry", "127.0.0.1");
    for (const Case& c : cases)
    {
        int port = 0;
        const int listener = MatchPeer::Listen(&port);
        ASSERT_GE(listener, 0);
        MatchEndpoint::UsePort(port);
        MatchPeer host;
        const auto start = std::chrono::steady_clock::now();
        this->Click("JoinGame");
        ASSERT_TRUE(host.Accept(listener)) << c.name;
        ::close(listener);
        if (HangsUp == c.host)
        {
            host.Close();
        }
        else if (Floods == c.host)
        {
            for (int i = 0; i < 1000; i++)
            {
                host.Send(PlayerReady());
            }
        }
        else
        {
            // a second of frames later the guest still waits under the wait window, not in an empty lobby
            this->FramesFor(1.0);
            EXPECT_EQ(this->Menu()->GetMenuPage(), 'S') << c.name;
            EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game", "gui/join_gui" })) << c.name;
        }
        const double taken = this->FramesUntilJoinMessage(start, answerTime + 10.0);
        EXPECT_GE(taken, c.atLeast) << c.name;
        EXPECT_LT(taken, c.before) << c.name;
        EXPECT_EQ(Text("Message"), "The host did not answer.") << c.name;
        if (HangsUp != c.host)
        {
            EXPECT_EQ(std::string(host.Expect<PlayerJoined>(NetMessageType::PlayerJoined).name), "Guest");
            EXPECT_TRUE(host.WaitClosed()) << c.name;
        }
        // Escape closes the message and leaves the new-game page as it is
        Press(Input2::Key::Escape);
        this->Frame();
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" })) << c.name;
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'S') << c.name;
    }
}

// the wait window names the address typed; its "Cancel" or Escape gives the join up, whether the connect still
// waits or the host has taken it: the socket closes, no message comes, and no late answer opens the lobby
TEST_F(MenuLobbyTest, TheJoinWindowNamesTheAddressAndCancelOrEscapeGivesTheJoinUp)
{
    struct Case
    {
        const char* name;
        bool connected; // the host took the connection and the name before the join is given up
        bool escape;    // given up by Escape, else by the window's button
    };
    const Case cases[] = {
        { "connect pending, Cancel", false, false },
        { "connect pending, Escape", false, true },
        { "waiting for the answer, Cancel", true, false },
        { "waiting for the answer, Escape", true, true },
    };
    // a listener whose one-place queue is full leaves every further connect pending
    PortTaker taker;
    ASSERT_TRUE(taker.listening);
    ASSERT_EQ(0, ::listen(taker.socket, 0));
    MatchPeer filler;
    ASSERT_TRUE(filler.Connect(MatchEndpoint::Port()));
    const int pendingPort = MatchEndpoint::Port();
    const double connectSeconds = 1.5;
    GameClient::Instance()->SetConnectTimeout((int)(connectSeconds * 1000.0));

    this->StartMenu();
    this->ToNewGamePage("Guest");
    SetText("IPEntry", "127.0.0.1");
    for (const Case& c : cases)
    {
        int port = pendingPort;
        const int listener = c.connected ? MatchPeer::Listen(&port) : -1;
        MatchEndpoint::UsePort(port);
        MatchPeer host;
        this->Click("JoinGame");
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game", "gui/join_gui" })) << c.name;
        EXPECT_EQ(Text("Message"), "Connecting to 127.0.0.1 ...") << c.name;
        if (c.connected)
        {
            ASSERT_TRUE(host.Accept(listener)) << c.name;
            ::close(listener);
            // the guest is connected once its name arrives
            ASSERT_TRUE(this->FramesUntil([&]() {
                const std::vector<uint8_t> bytes = host.Receive(1);
                return !bytes.empty() && (NetMessageType::PlayerJoined == Read<NetMessageHeader>(bytes.data()).type);
            })) << c.name;
        }
        if (c.escape)
        {
            Press(Input2::Key::Escape);
            this->Frame();
        }
        else
        {
            this->Click("Back");
        }
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" })) << c.name;
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'S') << c.name;
        EXPECT_EQ(ClientSocket::Failed, GameClient::Instance()->PollConnect()) << c.name;
        if (c.connected)
        {
            EXPECT_TRUE(host.WaitClosed()) << c.name;
            // the set-up that comes too late finds nobody: no lobby opens
            LobbySettings settings;
            host.Send(settings);
        }
        // a join still running would end in the lobby or in a message once its time-out passed
        this->FramesFor(connectSeconds + 0.5);
        EXPECT_EQ(OpenResources(), (std::vector<std::string>{ "gui/new_game" })) << c.name;
        EXPECT_EQ(this->Menu()->GetMenuPage(), 'S') << c.name;
    }
    // the page takes its events again: a new join opens the wait window anew
    MatchEndpoint::UsePort(pendingPort);
    this->Click("JoinGame");
    EXPECT_TRUE(IsWindowOpen("join_gui"));
}

TEST_F(MenuLobbyTest, EnteringTheMenuLeavesAMatchStillHosted)
{
    this->StartMenu();
    this->Host("Host");
    MatchPeer peer;
    this->Join(peer, "Bob");
    // a match that ended before its battle comes back to the menu while still hosting
    this->app->SetState("GameState_Splash");
    this->app->SetState("GameState_Menu");
    EXPECT_TRUE(peer.WaitClosed());
    EXPECT_EQ(nullptr, GameServer::Instance()->GetHost());
    this->ToNewGamePage("Host");
    this->Click("HostGame");
    EXPECT_EQ(this->Menu()->GetMenuPage(), 'G');
}

TEST_F(MenuLobbyTest, NameAndAddressSurviveInTheSettingsWithoutGrowing)
{
    struct Case
    {
        const char* name;
        const char* address;
        const char* stored;
        const char* shownName;
        const char* shownAddress;
    };
    const Case cases[] = {
        { "123", "10.0.0.1", "_Name_ = 01230\nIPAddr = 010.0.0.10\n", "123", "10.0.0.1" },
        { "", "", "_Name_ = 00\nIPAddr = 00\n", "Name", "192.168.0." },
        { "Bob", "host", "_Name_ = 0Bob0\nIPAddr = 0host0\n", "Bob", "host" },
    };
    for (const Case& c : cases)
    {
        this->WriteSettings("");
        this->StartMenu();
        this->ToNewGamePage(c.name);
        SetText("IPEntry", c.address);
        this->Raise("UI_TE_ENDEDIT");
        this->app->SetState("Exit");
        this->app->Close();
        this->app.reset();
        EXPECT_EQ(this->SettingsBytes(), c.stored) << c.name;

        this->StartMenu();
        this->ToNewGamePage(nullptr);
        EXPECT_EQ(Text("NameEntry"), c.shownName) << c.name;
        EXPECT_EQ(Text("IPEntry"), c.shownAddress) << c.name;
        this->app->SetState("Exit");
        this->app->Close();
        this->app.reset();
    }
    // a name too long for the entry shows as "Name"
    this->WriteSettings("_Name_ = 0ABCDEFGHIJKLMNOPQRSTU0\n");
    this->StartMenu();
    this->ToNewGamePage(nullptr);
    EXPECT_EQ(Text("NameEntry"), "Name");
}
