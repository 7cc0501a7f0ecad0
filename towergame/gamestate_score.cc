//------------------------------------------------------------------------------
//  gamestate_score.cc
//------------------------------------------------------------------------------
#include "gamestate_score.h"
#include "application/app.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "menueventhandler.h"
#include "net/gameclient.h"
#include "plaintext.h"
#include "towerhud.h"
#include "ui/canvas.h"
#include "ui/textbutton.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "ui/window.h"

#include <cstring>

namespace Tarnhold
{
FrameworkImplementClass(Tarnhold::GameState_Score, Application::GameStateHandler);

namespace
{
/// the column views, left to right
const char* const ColumnNames[GameState_Score::NumValues + 1] = {
    "Name", "ProjFired", "ProjHit", "HitPerc", "TowersDest", "TowersLost", "DidPunk", "GotPunked", "TeamPunk", "Score",
};
/// the captions of the value columns
const char* const ValueCaptions[GameState_Score::NumValues] = {
    "Projectiles Fired:\n\n\n", "Projectiles Hit:\n\n\n", "Hit%:\n\n\n",       "Towers Destroyed:\n\n\n",
    "Towers Lost:\n\n\n",       "Did Punk:\n\n\n",        "Was Punked:\n\n\n", "Team Punk:\n\n\n",
    "Score:\n\n\n",
};
/// the team names by colour index 1 to 8
const char* const TeamNames[] = { "Orange", "Green", "Blue", "Red", "Purple", "Yellow", "Pink", "Teal" };
// Has to match the number of names above, as TeamRows() uses it as the bound of its index.
const int NumTeamNames = 8;
/// the highest client id that gets a players row
const int MaxRowClientId = 9;
/// the bonus of a winning team
const int64_t WinnerBonus = 500;
/// the notices of a table still empty
const char* const AwaitedNotice = "Waiting for the statistics";
const char* const UnreachableNotice = "Connection lost: no statistics";

/// the summed counters of one or more statistics rows
struct Counters
{
    // Sums of 64 bits, which leave room for adding up a whole team and for the factors in Score().
    int64_t fired = 0;
    int64_t hit = 0;
    int64_t destroyed = 0;
    int64_t lost = 0;
    int64_t didPunk = 0;
    int64_t wasPunked = 0;
    int64_t teamPunk = 0;

    void Add(const NetMessage::PlayerStats& stats)
    {
        this->fired += stats.projectilesFired;
        this->hit += stats.projectilesHit;
        this->destroyed += stats.towersDestroyed;
        this->lost += stats.towersLost;
        this->didPunk += stats.didPunk;
        this->wasPunked += stats.wasPunked;
        this->teamPunk += stats.teamPunk;
    }

    int64_t Score() const
    {
        // Each shot costs 5 and a hit brings 50, so a shot that hits is worth 45. Ten shots with 4
        // hits and one tower destroyed give 200 - 50 + 150 = 300. The result can be negative.
        return 50 * this->hit - 5 * this->fired + 150 * this->destroyed - 75 * this->lost + 200 * this->didPunk -
               200 * this->wasPunked - 500 * this->teamPunk;
    }
};

/// a row of summed counters; the score gets a bonus
GameState_Score::Row
MakeRow(const nString& nameLine, int colorIndex, const Counters& sums, int64_t bonus)
{
    GameState_Score::Row row;
    row.nameLine = nameLine;
    row.colorIndex = colorIndex;
    // The order has to follow ValueCaptions, and ColumnNames after its first entry: Fill() pairs
    // values, captions and columns by index alone.
    const int64_t values[GameState_Score::NumValues] = {
        sums.fired,     sums.hit,      GameState_Score::HitPercent(sums.hit, sums.fired),
        sums.destroyed, sums.lost,     sums.didPunk,
        sums.wasPunked, sums.teamPunk, sums.Score() + bonus,
    };
    std::memcpy(row.values, values, sizeof(values));
    return row;
}
} // namespace

// With showPlayersNext set, the first complete statistics are shown as the players' table.
GameState_Score::GameState_Score() :
    teamCount(0),
    showPlayersNext(true),
    statsComplete(false),
    expectedPlayers(0)
{
}

GameState_Score::~GameState_Score()
{
}

//------------------------------------------------------------------------------
//  Entering, leaving, frames
//------------------------------------------------------------------------------
void
GameState_Score::OnStateEnter(const nString& prevState)
{
    // Cleared before the window opens, because OpenWindow() already shows the notice and the
    // button state that depend on it. The answer to the request comes in through ProcessMessages()
    // in a later OnFrame().
    this->statsComplete = false;
    GameClient::Instance()->RemoveAllEffects();
    RequestStats();
    this->OpenWindow();
    Application::StateHandler::OnStateEnter(prevState);
}

void
GameState_Score::OnStateLeave(const nString& nextState)
{
    GameClient::Instance()->LeaveMatch();
    if (this->scoreWindow.isvalid() && this->scoreWindow->IsOpen())
    {
        this->scoreWindow->Close();
    }
    this->scoreWindow = nullptr;
    this->eventHandler = nullptr;
    // The columns are elements of the window closed above, so the references to them go with it.
    for (Ptr<UI::TextView>& column : this->columns)
    {
        column = nullptr;
    }
    this->viewToggleButton = nullptr;
    this->noticeLabel = nullptr;
    // The next visit starts with the players' table again, whichever was shown last.
    this->showPlayersNext = true;
    this->statsCopy.clear();
    CloseMatchWorld();
    Application::StateHandler::OnStateLeave(nextState);
}

// Calls the leave method of the deploy state's handler directly, without a change of state, so
// that it ends what it set up. Without such a handler nothing happens.
void
GameState_Score::CloseMatchWorld()
{
    Application::StateHandler* deploy = Application::App::Instance()->FindStateHandler("GameState_Deploy");
    if (deploy)
    {
        deploy->OnStateLeave("Exit");
    }
}

nString
GameState_Score::OnFrame()
{
    this->OnRenderCaptureInfo();
    // Messages come before CopyStats(), so rows that arrive in this frame are shown in this frame.
    GameClient::Instance()->ProcessMessages();
    TowerHud::Instance()->TrimPunkOutput();
    const nString next = this->HandleEvents();
    if (next.IsValid())
    {
        return next;
    }
    // Copying stops once the statistics are complete; the table then stays as it is until F5 asks
    // for new ones.
    if (!this->statsComplete)
    {
        this->CopyStats();
    }
    // Placed after the copy, so the notice goes in the same frame in which the table appears.
    this->ShowStatsState();
    return Application::GameStateHandler::OnFrame();
}

void
GameState_Score::OpenWindow()
{
    // Sets scoreWindow as well as returning its handler. Without a handler the method ends here,
    // and the elements stay null.
    this->eventHandler = MenuEventHandler::OpenWindow("score_gui", this->scoreWindow);
    if (!this->eventHandler.isvalid())
    {
        return;
    }
    UI::Canvas* canvas = this->scoreWindow->GetCanvas();
    for (int i = 0; i <= NumValues; i++)
    {
        UI::Element* element = canvas->FindChildElement(ColumnNames[i]);
        // A column that is missing or of another type becomes null, and Fill() leaves it out while
        // the others still show.
        this->columns[i] = (element && element->IsA(UI::TextView::RTTI)) ? static_cast<UI::TextView*>(element) : nullptr;
    }
    UI::Element* button = canvas->FindChildElement("TextButton");
    this->viewToggleButton =
        (button && button->IsA(UI::TextButton::RTTI)) ? static_cast<UI::TextButton*>(button) : nullptr;
    UI::Element* notice = canvas->FindChildElement("Notice");
    this->noticeLabel = (notice && notice->IsA(UI::TextLabel::RTTI)) ? static_cast<UI::TextLabel*>(notice) : nullptr;
    this->ShowStatsState();
}

nString
GameState_Score::HandleEvents()
{
    // The event is taken out of the handler, so each one acts once. Without a window it is empty,
    // and F5 still works.
    const nString event = this->eventHandler.isvalid() ? this->eventHandler->TakeEvent() : nString();
    if (event == "PrintScr")
    {
        TakeScreenshot();
    }
    else if ((event == "BackToMenu") || (event == "ESC"))
    {
        return "GameState_Menu";
    }
    else if ((event == "Next") && this->statsComplete)
    {
        // the view switches between tables of complete statistics only, never to captions without rows
        this->ToggleView();
    }
    else if (Input2::InputServer::Instance()->GetDefaultKeyboard()->KeyDown(Input2::Key::F5) &&
             !GameClient::Instance()->IsConnectionLost())
    {
        // without the host nothing answers: the table keeps what it shows
        RequestStats();
        // Lets OnFrame() copy the rows again and turns the "Next" event off until they are
        // complete.
        this->statsComplete = false;
    }
    return nString();
}

void
GameState_Score::RequestStats()
{
    GameClient::Instance()->RequestStats();
}

void
GameState_Score::CopyStats()
{
    const GameClient* client = GameClient::Instance();
    // The table is built from this copy, so switching views needs no new request and does not
    // depend on what the client holds by then.
    this->statsCopy = client->GetPlayerStats().GetRows();
    this->teamCount = client->GetNumTeams();
    this->expectedPlayers = client->GetPlayersAtBattleStart();
    // a player who left after the battle began still has a row: more rows than expected are complete too; no
    // rows never are, as the own player always has one
    if (!this->statsCopy.empty() && (static_cast<int64_t>(this->statsCopy.size()) >= this->expectedPlayers))
    {
        // With 4 players expected, 3 rows keep waiting, while 4 or 5 rows are complete.
        this->statsComplete = true;
        this->ToggleView();
    }
}

nString
GameState_Score::NoticeText(bool complete, bool connectionLost)
{
    // Complete statistics need no notice, even when the connection is lost afterwards. The empty
    // text makes ShowStatsState() hide the label.
    if (complete)
    {
        return nString();
    }
    return connectionLost ? UnreachableNotice : AwaitedNotice;
}

void
GameState_Score::ShowStatsState()
{
    const nString notice = NoticeText(this->statsComplete, GameClient::Instance()->IsConnectionLost());
    if (this->noticeLabel.isvalid())
    {
        // Called once a frame, so the text is set only when it differs.
        if (notice != this->noticeLabel->GetText())
        {
            this->noticeLabel->SetText(notice);
        }
        this->noticeLabel->SetVisible(notice.IsValid());
    }
    if (this->viewToggleButton.isvalid())
    {
        this->viewToggleButton->SetEnabled(this->statsComplete);
    }
}

//------------------------------------------------------------------------------
//  The table
//------------------------------------------------------------------------------
void
GameState_Score::ToggleView()
{
    // The flag names the table to draw now and is turned over at the end: the first call shows
    // players, the second teams, the third players again.
    const bool players = this->showPlayersNext;
    if (players)
    {
        this->Fill("Player:\n\n\n", PlayerRows(this->statsCopy));
    }
    else
    {
        this->Fill("Team:\n\n\n", TeamRows(this->statsCopy, this->teamCount));
    }
    if (this->viewToggleButton.isvalid())
    {
        // The button names the view that the next click brings, not the one on show.
        this->viewToggleButton->SetText(players ? "Teams" : "Players");
    }
    this->showPlayersNext = !players;
}

// Each column is a text view of its own, and nothing but equal line counts keeps a row level
// across them. Captions therefore all end in three line breaks, and names and values in two.
void
GameState_Score::Fill(const char* nameCaption, const Util::Array<Row>& rows)
{
    for (int i = 0; i <= NumValues; i++)
    {
        if (!this->columns[i].isvalid())
        {
            continue;
        }
        UI::TextView* column = this->columns[i].get();
        column->RemoveAllItems();
        // Column 0 holds the names, so value column i belongs to caption and value i - 1.
        column->AddLine((0 == i) ? nameCaption : ValueCaptions[i - 1], "");
        for (IndexT r = 0; r < rows.Size(); r++)
        {
            if (0 == i)
            {
                column->AppendText(rows[r].nameLine, GameClient::Instance()->GetTeamColor(rows[r].colorIndex), "", true);
            }
            else
            {
                column->AddLine(ValueLine(rows[r].values[i - 1]), "");
            }
        }
    }
}

nString
GameState_Score::ValueLine(int64_t value)
{
    nString line;
    // The two line breaks match those at the end of a name line.
    line.Format("%lld\n\n", static_cast<long long>(value));
    return line;
}

int64_t
GameState_Score::HitPercent(int64_t hit, int64_t fired)
{
    // A player without a shot gets 0, which also avoids a division by zero.
    if (fired <= 0)
    {
        return 0;
    }
    // The cast cuts the fraction off: 2 hits of 3 shots give 66.
    return static_cast<int64_t>(static_cast<double>(hit) * 100.0 / static_cast<double>(fired));
}

Util::Array<GameState_Score::Row>
GameState_Score::PlayerRows(const StatsMap& stats)
{
    Util::Array<Row> rows;
    for (const auto& [clientId, record] : stats)
    {
        // Rows are made for ids 0 to 9. TeamRows() has no such limit and counts every record.
        if ((clientId < 0) || (clientId > MaxRowClientId))
        {
            continue;
        }
        Counters counters;
        counters.Add(record);
        nString nameLine = PlainText::FromPeer(NetMessage::FieldText(record.name));
        nameLine.Append(record.winner ? "*\n\n" : "\n\n");
        // No winner's bonus here, so the players' scores need not add up to the team's: 300 and
        // 150 in a winning team make 950 in its row.
        rows.Append(MakeRow(nameLine, record.colorIndex, counters, 0));
    }
    return rows;
}

Util::Array<GameState_Score::Row>
GameState_Score::TeamRows(const StatsMap& stats, int teamCount)
{
    // Each pass takes the first player not yet counted as leader and sums everyone of the same
    // colour. With ids 0, 1, 2 in colours 3, 5, 3, the first row sums 0 and 2, and the second
    // holds 1.
    Util::Array<Row> rows;
    std::map<int, bool> used;
    for (int team = 0; team < teamCount; team++)
    {
        auto first = stats.begin();
        // Looking up an id that is not in the map yet adds it as false, so a new player counts as
        // unused.
        while ((first != stats.end()) && used[first->first])
        {
            ++first;
        }
        // Fewer colours than teamCount end the loop early, so no row without players is made.
        if (first == stats.end())
        {
            break;
        }
        const NetMessage::PlayerStats& leader = first->second;
        Counters sums;
        for (const auto& [clientId, record] : stats)
        {
            if (!used[clientId] && (record.colorIndex == leader.colorIndex))
            {
                sums.Add(record);
                // Marks the leader too, as its own colour matches, so the next pass moves on to
                // another colour.
                used[clientId] = true;
            }
        }
        nString nameLine;
        // a colour without a team name keeps an empty line so the rows stay aligned
        if ((leader.colorIndex >= 1) && (leader.colorIndex <= NumTeamNames))
        {
            // Colour indexes of teams start at 1, so index 1 gives "Orange" at position 0.
            nameLine = TeamNames[leader.colorIndex - 1];
            nameLine.Append(leader.winner ? "*" : "");
        }
        nameLine.Append("\n\n");
        // The leader's record decides for the whole team, and the bonus is added once per team,
        // not once per player.
        rows.Append(MakeRow(nameLine, leader.colorIndex, sums, leader.winner ? WinnerBonus : 0));
    }
    return rows;
}
} // namespace Tarnhold
