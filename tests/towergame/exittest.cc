//------------------------------------------------------------------------------
//  tests/towergame/exittest.cc
//
//  The end of the process in a child: the function-local singletons go
//  first, after the application has closed its servers or App::Exit has
//  deleted the factory and the attribute registry, then every static's
//  destructor. Under the sanitizers a destructor that touches what is gone,
//  or an object left behind, ends the child with another code than 0.
//  Damaged data files of the demo set end the program with a message naming
//  the file and the problem and the data error's code.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nfont2.h"
#include "logwriter.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "resource/nresourceserver.h"
#include "support/deathtestsharedpath.h"
#include "support/demoprogram.h"
#include "support/python.h"
#include "tarnholdproject.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
/// the log folder both sides of a death test agree on: the parent names it, the child inherits it
const char* const LogFolderVariable = "TARNHOLD_EXIT_TEST_LOG";

class ExitTest : public TarnholdProjectTest
{
protected:
    void SetUp() override
    {
        TarnholdProjectTest::SetUp();
        // a re-executed child must start without the parent's singletons
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        this->logFolder = this->sharedLogFolder.Share(LogFolderVariable, (this->folder.Path() / "log").string());
        std::filesystem::create_directories(this->logFolder);
        LogWriter::SetDefaultFolder(this->logFolder.c_str());
    }

    void TearDown() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        TarnholdProjectTest::TearDown();
    }

    /// the text of the day's log file
    std::string LogText() const
    {
        std::stringstream text;
        for (const auto& entry : std::filesystem::directory_iterator(this->logFolder))
        {
            text << std::ifstream(entry.path()).rdbuf();
        }
        return text.str();
    }

    DeathTestSharedPath sharedLogFolder;
    std::string logFolder;
};

/// fail the child with a code that names the step
void
Require(bool condition, int code)
{
    if (!condition)
    {
        std::_Exit(code);
    }
}
} // namespace

TEST_F(ExitTest, ReturnFromTheEntryAfterHostingAMatchEndsCleanlyAndWritesTheLogFooter)
{
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            TarnholdProjectApp app(renderPath);
            Require(app.Open(), 2);
            GameClient* client = GameClient::Instance();
            nFont2* font = static_cast<nFont2*>(nResourceServer::Instance()->FindResource("bunny", nResource::Font));
            Require((0 != font) && (font->GetFontDesc().GetFilename() == "export:fonts/arial.ttf") &&
                        (30 == font->GetFontDesc().GetHeight()),
                    3);
            GameServer* server = GameServer::Instance();
            Require(server->StartHost(0, "127.0.0.1"), 4);
            Require(client->Connect("127.0.0.1", server->GetHost()->GetPort()), 5);
            client->SetHosting(true);
            TowerHud::Instance();
            LogWriter::Instance()->Write("hosting");
            app.SetState("Exit");
            app.Close();
            // what the return from the program entry does
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    const std::string log = this->LogText();
    EXPECT_NE(log.find(":: hosting\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nEnd of session: "), std::string::npos) << log;
}

TEST_F(ExitTest, AppExitAfterAGraphicsFailureEndsCleanly)
{
    const std::string renderPath = this->renderPath;
    EXPECT_EXIT(
        {
            GameClient::Instance();
            TowerHud::Instance();
            LogWriter::Instance()->Write("before the graphics failure");
            Gfx::RecordingSystem failing;
            failing.GetScript().createDeviceResult = Gfx::NotAvailable;
            nD3D9Server::SetSystem(&failing);
            TarnholdProjectApp app(renderPath);
            app.Open();
            std::_Exit(1);
        },
        testing::ExitedWithCode(Application::App::ExitStartFailed), "Could not start the graphics server!");
    EXPECT_NE(this->LogText().find("\nEnd of session: "), std::string::npos) << this->LogText();
}

namespace
{
/// the generated set both sides of a death test use: the parent names its own, the re-executed child inherits it
const char* const DemoSetVariable = "TARNHOLD_DAMAGED_DATA_SET";

/// what the Python scripts on the set's databases begin with: the _ID of the first oak of the start screen as `oak`
const char* const DamagePreamble = R"PY(import os, sqlite3, struct
os.chdir("export/db")
oak = sqlite3.connect("game.db4").execute('SELECT "_ID" FROM "_Instance_Tree" WHERE "_Level" = ? AND "Graphics" = ? '
                                          'ORDER BY "_ID" LIMIT 1', ("startscreen_level", "trees/oak")).fetchone()[0]
def set_transform(values):
    c = sqlite3.connect("game.db4")
    c.execute('UPDATE "_Instance_Tree" SET "Transform" = ? WHERE "_ID" = ?', (struct.pack("<16f", *values), oak))
    c.commit()
def transform():
    blob = sqlite3.connect("game.db4").execute('SELECT "Transform" FROM "_Instance_Tree" WHERE "_ID" = ?', (oak,))
    return list(struct.unpack("<16f", blob.fetchone()[0]))
)PY";

/// run a script after the preamble in a set's folder (written beside it); what it printed
std::string
RunDamageScript(const std::filesystem::path& set, const std::string& script)
{
    const std::filesystem::path file = set.parent_path() / "damage.py";
    std::ofstream(file) << DamagePreamble << script << "\n";
    return TestSupport::RunCommand("cd '" + set.string() + "' && python3 '" + file.string() + "' 2>&1");
}

struct DamagedDataCase
{
    const char* name;
    /// Python that damages the set's databases
    const char* damage;
    /// the message, a regular expression in which OAK stands for the damaged tree's _ID
    const char* message;
};

void
PrintTo(const DamagedDataCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDataExitTest : public testing::TestWithParam<DamagedDataCase>
{
protected:
    static void SetUpTestSuite()
    {
        if (nullptr != getenv(DemoSetVariable))
        {
            Set = getenv(DemoSetVariable);
            return;
        }
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("damageddata"));
        Set = Folder->Path() / "game";
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(Set, "", &output), 0) << output;
        setenv(DemoSetVariable, Set.c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        if (nullptr != Folder)
        {
            unsetenv(DemoSetVariable);
            delete Folder;
            Folder = nullptr;
        }
    }

    void SetUp() override
    {
        // the program's threads must not run in the parent of a forked child
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void TearDown() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    static TempFolder* Folder;
    static std::filesystem::path Set;
};

TempFolder* DamagedDataExitTest::Folder = nullptr;
std::filesystem::path DamagedDataExitTest::Set;
} // namespace

TEST_P(DamagedDataExitTest, EndsTheProgramWithTheDataErrorCodeAndAMessageNamingTheFileAndTheProblem)
{
    const DamagedDataCase& c = GetParam();
    std::string message = c.message;
    const std::string oak = RunDamageScript(Set, "print(oak, end='')");
    ASSERT_EQ(oak.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789"), std::string::npos) << oak;
    if (message.find("OAK") != std::string::npos)
    {
        message.replace(message.find("OAK"), 3, oak);
    }
    const std::filesystem::path set = Set;
    EXPECT_EXIT(
        {
            DemoProgram program;
            std::string error;
            Require(program.OpenCopy(set, "damaged", 320, 240, &error), 3);
            Require(RunDamageScript(program.Game(), c.damage).empty(), 4);
            TarnholdApp app;
            // the menu loads the start screen's level
            if (app.Open())
            {
                app.SetState("GameState_Menu");
            }
            std::_Exit(5);
        },
        testing::ExitedWithCode(Application::App::ExitDataError), "The game.s data cannot be read.\n" + message);
}

INSTANTIATE_TEST_SUITE_P(
    DemoSet, DamagedDataExitTest,
    testing::Values(
        // an empty file is a database without tables
        DamagedDataCase{ "EmptyStaticDatabase", "open('static.db4', 'w').close()",
                         "File: export:db/static.db4\nProblem: no table '_Categories'" },
        DamagedDataCase{ "GameDatabaseCutInHalf", "os.truncate('game.db4', os.path.getsize('game.db4') // 2)",
                         "File: .*/profiles/default/game.db4\nProblem: database disk image is malformed" },
        DamagedDataCase{ "TreeTransformNotANumber", "set_transform([float('nan')] * 16)",
                         "File: .*/profiles/default/game.db4\nProblem: table '_Instance_Tree', row 'OAK': Tree "
                         "'trees/oak' has a transform that is not a number!" },
        // the oak 1.2 times as tall as it is wide, where it stood
        DamagedDataCase{ "TreeScaledUnevenly", "t = transform()\nt[5] *= 1.2\nset_transform(t)",
                         "File: .*/profiles/default/game.db4\nProblem: table '_Instance_Tree', row 'OAK': Tree "
                         "'trees/oak' has non-uniform scale!" }),
    testing::PrintToStringParamName());
