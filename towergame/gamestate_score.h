#pragma once
//------------------------------------------------------------------------------
//  Tarnhold::GameState_Score
//
//  The score table after a battle: asks the host for every player's
//  statistics, waits until all expected rows have arrived and shows them in
//  ten columns, one row per player or per team; "Next" switches the view,
//  F5 asks again and refills in the other view. Until the table is filled
//  a notice says that the statistics are awaited, or that they cannot
//  come since the connection to the host was lost. Leaving ends the match.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "core/ptr.h"
#include "net/netmessages.h"
#include "util/array.h"

#include <cstdint>
#include <map>

class MenuEventHandler;

namespace UI
{
class TextButton;
class TextLabel;
class TextView;
class Window;
}

namespace Tarnhold
{
class GameState_Score : public Application::GameStateHandler
{
    FrameworkDeclareClass(GameState_Score);

public:
    /// the value columns after the Name column
    static const int NumValues = 9;

    /// one line of the table: the Name line (just "\n\n" when the row has no name) in its colour, then the values
    /// fired, hit, hit%, destroyed, lost, did punk, was punked, team punk and score
    struct Row
    {
        nString nameLine;
        int colorIndex = 0;
        int64_t values[NumValues] = {};
    };
    typedef std::map<int, NetMessage::PlayerStats> StatsMap;

    /// constructor
    GameState_Score();

    /// ask for the statistics and open the score window
    void OnStateEnter(const nString& prevState) override;
    /// leave the match, close the window and run the deploy state's "Exit" leave
    void OnStateLeave(const nString& nextState) override;
    /// one frame: events, the statistics until complete, the world
    nString OnFrame() override;

    /// one row per player of client id 0 to 9, in ascending id
    static Util::Array<Row> PlayerRows(const StatsMap& stats);
    /// up to teamCount rows, each the players of the colour of the lowest unused client id
    static Util::Array<Row> TeamRows(const StatsMap& stats, int teamCount);
    /// hit × 100 / fired truncated, 0 when fired is 0 or less
    static int64_t HitPercent(int64_t hit, int64_t fired);
    /// the deploy state's "Exit" leave, which closes the match's windows and world; nothing without that state
    static void CloseMatchWorld();

protected:
    /// destructor
    ~GameState_Score() override;

private:
    /// open "score_gui" with its handler and bind the columns and the button, when the resource exists
    void OpenWindow();
    /// the next state for the pending event, or empty
    nString HandleEvents();
    /// ask the host for the statistics
    static void RequestStats();
    /// copy the statistics; fill the table once all expected rows are there
    void CopyStats();
    /// fill the players or the teams view and switch the button's text
    void ToggleView();
    /// what the notice says while the table waits for its statistics: empty once they are complete
    static nString NoticeText(bool statsComplete, bool connectionLost);
    /// show the notice of the statistics' state, or hide it once they are complete, and let the button switch
    /// the view only then
    void ShowStatsState();
    /// empty the columns, write the captions and the rows
    void Fill(const char* nameCaption, const Util::Array<Row>& rows);
    /// the value line of a number
    static nString ValueLine(int64_t value);

    Ptr<MenuEventHandler> eventHandler;
    Ptr<UI::Window> scoreWindow;
    Ptr<UI::TextView> columns[NumValues + 1];
    Ptr<UI::TextButton> viewToggleButton;
    Ptr<UI::TextLabel> noticeLabel;
    int32_t teamCount;
    StatsMap statsCopy;
    bool showPlayersNext;
    bool statsComplete;
    int32_t expectedPlayers;
};
FrameworkRegisterClass(GameState_Score);
} // namespace Tarnhold
