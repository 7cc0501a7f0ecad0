//------------------------------------------------------------------------------
//  tests/towergame/fulldisktest.cc
//
//  The disk fills while the game runs: the game database may not grow past
//  the pages it has (SQLite's page limit on the game's connection, as a full
//  disk refuses new blocks). The save the state change runs fails, leaves
//  the game database as it was (read back with SQLite on the game's own
//  connection), is reported once, and the game and the match go on. A quit
//  while no file may grow (a file size limit on the process) keeps the
//  profile document as it was and tells the player, and the game starts
//  again on it; a start on a profile document a cut write left behind keeps
//  that document aside and plays on a fresh profile.
//------------------------------------------------------------------------------
#include "../framework/application/warningcapture.h"
#include "db2/dbserver.h"
#include "db2/sqlite3database.h"
#include "flycamlevel.h"
#include "foundation/net/nettestutil.h"
#include "game/server.h"
#include "io/console.h"
#include "io/consolehandler.h"
#include "kernel/nfileserver2.h"
#include "kernel/ntimeserver.h"
#include "loader/loaderserver.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/matchendpoint.h"
#include "net/netmessages.h"
#include "support/scopedfilesizelimit.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <sstream>
#include <thread>

using namespace NetMessage;

namespace
{
/// keeps the warnings and the player's messages of the console it is attached to, also past that console's end
class MessageRecorder : public IO::ConsoleHandler
{
    CoreDeclareClass(MessageRecorder);

public:
    void Warning(const Util::String& s) override { this->Record(s); }
    void Confirm(const Util::String& s) override { this->Record(s); }

    std::string Text()
    {
        std::lock_guard<std::mutex> lock(this->mutex);
        return this->text;
    }

private:
    void Record(const Util::String& s)
    {
        std::lock_guard<std::mutex> lock(this->mutex);
        this->text += s.AsCharPtr();
        this->text += "\n";
    }

    std::mutex mutex;
    std::string text;
};
CoreImplementClass(MessageRecorder, 'TFDR', IO::ConsoleHandler);

class FullDiskTest : public FlyCamLevelTest
{
protected:
    /// the test hosts through the lobby instead
    void ConnectToMatch() override {}

    void SetUp() override
    {
        MatchEndpoint::UsePort(NetTest::FindFreePort());
        FlyCamLevelTest::SetUp();
    }

    void TearDown() override
    {
        this->peer.Close();
        GameClient::Instance()->LeaveMatch();
        GameServer::Instance()->Shutdown();
        MatchEndpoint::UsePort(0);
        FlyCamLevelTest::TearDown();
    }

    /// one frame at the next frame time; a state the frame chooses is entered
    void Step()
    {
        this->time += 1.0 / 60.0;
        nTimeServer::Instance()->SetTime(this->time);
        const std::string next = this->Frame();
        if (!next.empty() && (next != this->app->GetCurrentState().Get()))
        {
            this->app->SetState(next.c_str());
        }
    }

    /// frames until a condition holds or twenty seconds pass; true when it held
    bool StepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            this->Step();
            if (condition())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    /// from the main menu into a lobby this game hosts, which the peer has joined
    void HostWithPeer()
    {
        this->ToMainMenu();
        this->Click("NewGame");
        SetText("NameEntry", "Host");
        this->Click("HostGame");
        ASSERT_TRUE(GameClient::Instance()->IsHosting());
        ASSERT_TRUE(this->peer.Connect(MatchEndpoint::Port()));
        PlayerJoined joined;
        strncpy(joined.name, "Peer", sizeof(joined.name) - 1);
        this->peer.Send(joined);
        this->peer.Send(PlayerColor());
        ASSERT_TRUE(this->StepUntil([]() { return Text("Frame_AllPlayers/Frame_Player1/Name") == "Peer"; }));
    }

    /// quit the game as the end of its main loop does
    void Quit()
    {
        this->peer.Close();
        this->app->SetState("Exit");
        this->app->Close();
        this->app.reset();
        GameClient::Instance()->Reset();
    }

    /// the native path of the running game's profile document
    static std::string ProfilePath()
    {
        const nString directory = Loader::LoaderServer::Instance()->GetUserProfile()->GetProfileDirectory();
        return nFileServer2::Instance()->ManglePath(directory + "/profile.xml").Get();
    }

    /// the bytes of a file, empty when it is missing
    static std::string Bytes(const std::string& path)
    {
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    /// start the game into the menu; what it showed the player (standard error) meanwhile
    std::string StartAgain()
    {
        testing::internal::CaptureStderr();
        this->StartMenu();
        return testing::internal::GetCapturedStderr();
    }

    /// the game database may not grow past the pages its file has
    static void FillTheDisk()
    {
        sqlite3* handle = static_cast<Db2::Sqlite3Database*>(Db2::DbServer::Instance()->GetGameDatabase().get())
                              ->GetSqliteHandle();
        // SQLite raises a limit below the file's page count to that count
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, "PRAGMA max_page_count=1", nullptr, nullptr, nullptr));
    }

    /// every table of the game database with its rows, read on the game's connection
    static std::string DumpGameDatabase()
    {
        const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetGameDatabase();
        sqlite3* handle = static_cast<Db2::Sqlite3Database*>(db.get())->GetSqliteHandle();
        std::string dump;
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(handle, "SELECT name, sql FROM sqlite_master ORDER BY name", -1, &tables, nullptr);
        while (SQLITE_ROW == sqlite3_step(tables))
        {
            const std::string name = (const char*)sqlite3_column_text(tables, 0);
            const unsigned char* sql = sqlite3_column_text(tables, 1);
            dump += name + ": " + (sql ? (const char*)sql : "") + "\n";
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(handle, ("SELECT * FROM \"" + name + "\"").c_str(), -1, &rows, nullptr);
            while (rows && (SQLITE_ROW == sqlite3_step(rows)))
            {
                for (int c = 0; c < sqlite3_column_count(rows); c++)
                {
                    const void* bytes = sqlite3_column_blob(rows, c);
                    dump += std::to_string(sqlite3_column_type(rows, c)) + ":" +
                            std::string((const char*)bytes, bytes ? (size_t)sqlite3_column_bytes(rows, c) : 0) + "|";
                }
                dump += "\n";
            }
            sqlite3_finalize(rows);
        }
        sqlite3_finalize(tables);
        return dump;
    }

    /// occurrences of a text in another
    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        {
            count++;
        }
        return count;
    }

    MatchPeer peer;
    double time = 100.0;
};
} // namespace

TEST_F(FullDiskTest, SaveOnAFullDiskLeavesTheGameDatabaseAsItWasAndTheMatchGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(this->HostWithPeer());
    ASSERT_NO_FATAL_FAILURE(FillTheDisk());

    // the save a state change runs: refused, the file as it was, one message naming the reason
    const std::string before = DumpGameDatabase();
    ASSERT_NE(before.find("_Instance_Levels: CREATE TABLE"), std::string::npos) << before;
    {
        WarningCapture capture;
        EXPECT_FALSE(Game::Server::Instance()->Save());
        const std::string warnings = capture.Text();
        EXPECT_EQ(Count(warnings, "Game::Server::Save(): the game was not saved"), 1) << warnings;
        EXPECT_NE(warnings.find("game.db4' keeps its previous state: "), std::string::npos) << warnings;
        EXPECT_NE(warnings.find("Sqlite3Command::SQLITE_FULL: Insertion failed because database is full"),
                  std::string::npos)
            << warnings;
    }
    EXPECT_EQ(DumpGameDatabase(), before);

    // the match starts: leaving the menu saves again, which is refused once more, and the host deploys
    WarningCapture capture;
    this->Click("StartButton");
    this->peer.Send(PlayerReady());
    ASSERT_TRUE(this->StepUntil([&]() { return this->app->GetCurrentState() == "GameState_Deploy"; }));
    EXPECT_EQ(Count(capture.Text(), "Game::Server::Save(): the game was not saved"), 1) << capture.Text();
    bool phaseDone = false;
    for (std::vector<uint8_t> bytes = this->peer.Receive(); !bytes.empty() && !phaseDone; bytes = this->peer.Receive())
    {
        phaseDone = Read<NetMessageHeader>(bytes.data()).type == NetMessageType::PhaseDone;
    }
    EXPECT_TRUE(phaseDone) << "the guest hears that the lobby is over";
    for (int i = 0; i < 10; i++)
    {
        this->Step();
    }
    EXPECT_EQ(this->app->GetCurrentState(), "GameState_Deploy");
    EXPECT_FALSE(this->peer.WaitClosed(200));
    EXPECT_TRUE(GameClient::Instance()->IsHosting());
}

namespace
{
/// the profile document an earlier session left
const char* const EarlierProfile = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Profile Volume=\"3\" />\n";

/// the game started on the documents an earlier session left
class FullDiskProfileTest : public FullDiskTest
{
protected:
    void AddToWorld() override
    {
        std::filesystem::create_directories(this->ProfileFolder());
        std::ofstream(this->ProfileFolder() / "profile.xml", std::ios::binary) << EarlierProfile;
    }

    /// the default profile's folder under the application id's folder of the documents
    std::filesystem::path ProfileFolder() const { return this->documents / "Corrindel/profiles/default"; }
};
} // namespace

TEST_F(FullDiskProfileTest, QuitOnAFullDiskKeepsTheProfileAndTheGameStartsAgain)
{
    const std::string profilePath = ProfilePath();
    ASSERT_TRUE(std::filesystem::equivalent(profilePath, this->ProfileFolder() / "profile.xml")) << profilePath;
    EXPECT_TRUE(Loader::LoaderServer::Instance()->GetUserProfile()->HasAttr("Volume"));

    // a match, and a quit during it while no file may grow past 16 bytes
    ASSERT_NO_FATAL_FAILURE(this->HostWithPeer());
    this->Click("StartButton");
    this->peer.Send(PlayerReady());
    ASSERT_TRUE(this->StepUntil([&]() { return this->app->GetCurrentState() == "GameState_Deploy"; }));
    Ptr<MessageRecorder> recorder = MessageRecorder::Create();
    IO::Console::Instance()->AttachHandler(recorder);
    {
        ScopedFileSizeLimit fullDisk(16);
        this->Quit();
    }
    const std::string messages = recorder->Text();
    EXPECT_NE(messages.find("profile.xml' (cannot write the file: File too large), it keeps its previous content!"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("The profile could not be saved to '" + profilePath + "'.\nIt keeps its previous content."),
              std::string::npos)
        << messages;
    EXPECT_EQ(Bytes(profilePath), EarlierProfile);
    EXPECT_FALSE(std::filesystem::exists(this->ProfileFolder() / ".~profile.xml"));

    // the game starts again on that profile, with nothing to report about it, and hosts
    const std::string shown = this->StartAgain();
    ASSERT_TRUE(this->app && this->app->IsOpen());
    EXPECT_EQ(shown.find("The profile"), std::string::npos) << shown;
    EXPECT_TRUE(Loader::LoaderServer::Instance()->GetUserProfile()->HasAttr("Volume"));
    EXPECT_FALSE(std::filesystem::exists(profilePath + ".damaged"));
    ASSERT_NO_FATAL_FAILURE(this->HostWithPeer());
}

TEST_F(FullDiskTest, AStartOnTheProfileACutWriteLeftKeepsItAsideAndPlays)
{
    const std::string profilePath = ProfilePath();
    this->Quit();
    const std::string cut = Bytes(profilePath).substr(0, 16);
    std::ofstream(profilePath, std::ios::binary | std::ios::trunc) << cut;

    const std::string shown = this->StartAgain();
    ASSERT_TRUE(this->app && this->app->IsOpen());
    EXPECT_NE(shown.find("The profile '" + profilePath + "' could not be read.\nIt was kept as '" + profilePath +
                         ".damaged' and a fresh profile was made."),
              std::string::npos)
        << shown;
    EXPECT_EQ(Bytes(profilePath + ".damaged"), cut);
    ASSERT_NO_FATAL_FAILURE(this->HostWithPeer());

    // the fresh profile is written at the end and read at the next start without a word
    this->Quit();
    EXPECT_NE(Bytes(profilePath).find("<Profile"), std::string::npos);
    EXPECT_EQ(this->StartAgain().find("The profile"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(profilePath + ".damaged.2"));
}
