//------------------------------------------------------------------------------
//  tests/towergame/damageddatatest.cc
//
//  Damaged databases of the demo set, each played by a matchbot process to
//  the battle (menu, lobby, deploy with one tower placed, tower choice, one
//  shot) within a deadline: the game either ends with the data error's code
//  and a message naming the file and the problem, or plays on to the end of
//  the script, printing the warning of a value that kept its attribute's
//  default. An abort, a crash or a stall fails the row. The string columns
//  and tables come from the generated set itself; a column is damaged in
//  every table that has it at once, and the kinds of damage alternate the
//  match level so that both levels are played.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "foundation/net/nettestutil.h"
#include "support/demoprogram.h"
#include "support/python.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
/// the matchbot's own deadline and the harder one of the shell around it, in seconds
const int ScriptSeconds = 60;
const int KillSeconds = 120;

/// the damages, run in the set's export/db folder: "DB list text|blobs|tables" prints names, one a line;
/// "DB text COLUMN null|empty|number", "DB blobs TABLE", "DB drop TABLE" damage; "DB sql STATEMENT [VALUE]"
/// runs a statement with a value for each of its parameters ("nan3" the three floats that are not a number)
const char* const DamageScript = R"PY(import sqlite3, struct, sys
db, what = sys.argv[1], sys.argv[2]
c = sqlite3.connect(db)
def tables():
    return [t for (t,) in c.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
            if c.execute('SELECT COUNT(*) FROM "%s"' % t).fetchone()[0] > 0]
def columns(t, kind):
    return [r[1] for r in c.execute('PRAGMA table_info("%s")' % t) if r[2] == kind]
values = {"null": None, "empty": "", "number": 12345, "nan3": struct.pack("<3f", *[float("nan")] * 3)}
if what == "list":
    kind = sys.argv[3]
    if kind == "text":
        print("\n".join(sorted({col for t in tables() for col in columns(t, "TEXT")})))
    elif kind == "blobs":
        print("\n".join(t for t in tables() if columns(t, "BLOB")))
    else:
        print("\n".join(tables()))
elif what == "text":
    for t in tables():
        if sys.argv[3] in columns(t, "TEXT"):
            c.execute('UPDATE "%s" SET "%s" = ?' % (t, sys.argv[3]), (values[sys.argv[4]],))
elif what == "blobs":
    t = sys.argv[3]
    c.execute('UPDATE "%s" SET ' % t + ", ".join('"%s" = ?' % col for col in columns(t, "BLOB")),
              [b""] * len(columns(t, "BLOB")))
elif what == "drop":
    c.execute('DROP TABLE "%s"' % sys.argv[3])
elif what == "sql":
    value = values.get(sys.argv[4], sys.argv[4]) if len(sys.argv) > 4 else None
    c.execute(sys.argv[3], (value,) * sys.argv[3].count("?"))
c.commit()
)PY";

/// the script that plays a match level (the lobby's level number: 1 the night level, 2 level01) to the battle
/// and fires once
std::string
PlayScript(int levelNumber)
{
    std::ostringstream script;
    script << "state GameState_Splash\nkey Escape\nstate GameState_Menu\ntype a\nclick NewGame\n"
              "set NameEntry Tester\nclick HostGame\nset NumberOfTowers 2\n"
              "click NumTowersIncDecButtonFrame/DecreaseNumOfTowers\ntext NumberOfTowers 1\n";
    for (int i = 1; i < levelNumber; i++)
    {
        script << "click LevelNumIncDecButtonFrame/IncreaseLevelNum\n";
    }
    script << "text LevelNumber " << levelNumber << "\nclick StartButton\nstate GameState_Deploy\nmouse 0.5 0.5\n"
              "frames 3\npoint 0 0 -38\nframes 3\npress left\nframes 3\nrelease left\nframes 3\n"
              "text TowersLeftLabel 0\nclick ReadyButton\nstate GameState_SwitchTower\nframes 3\n"
              "point 0 2 -38\nframes 3\npress left\nframes 3\nrelease left\nstate GameState_Battle\n"
              "frames 3\npress left\nframes 10\nrelease left\nframes 20\n";
    return script.str();
}

/// what a damaged set did
struct Outcome
{
    /// the data error's message, or play to the script's end
    enum Kind
    {
        Message,
        Plays,
        Failed,
    } kind = Failed;
    /// what the game printed, with the matchbot's closing line
    std::string output;
};

/// how one damage must end
struct Expectation
{
    /// the data error's message is as good as play
    bool messageAllowed = true;
    /// play is as good as the message
    bool playAllowed = true;
    /// a regular expression the output must match (the message's problem or the warning), or empty
    std::string pattern;
};

/// the shell's line for the data error's exit code
const std::string DataErrorStatus = "exit " + std::to_string(Application::App::ExitDataError) + "\n";
const char* const MessageStart = "The game's data cannot be read.\nFile: ";

class DamagedDataTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("damageddata"));
        std::string output;
        ASSERT_EQ(DemoProgram::Generate(Folder->Path() / "set", "", &output), 0) << output;
        std::ofstream(Folder->Path() / "damage.py") << DamageScript;
        for (int level : { 1, 2 })
        {
            std::ofstream(Folder->Path() / ("level" + std::to_string(level) + ".bot")) << PlayScript(level);
        }
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    /// names the damage script lists for a database
    static std::vector<std::string> List(const std::string& db, const std::string& kind)
    {
        std::istringstream lines(Damage(Folder->Path() / "set", db + " list " + kind));
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);)
        {
            names.push_back(line);
        }
        return names;
    }

    /// run the damage script with arguments on a set's databases; what it printed
    static std::string Damage(const std::filesystem::path& set, const std::string& arguments)
    {
        return TestSupport::RunCommand("cd '" + (set / "export/db").string() + "' && python3 '" +
                                       (Folder->Path() / "damage.py").string() + "' " + arguments + " 2>&1");
    }

    /// a fresh copy of the set damaged by each argument list, played on a match level by a matchbot
    static Outcome Play(const std::vector<std::string>& damages, int levelNumber)
    {
        const std::filesystem::path run = Folder->Path() / "run";
        std::filesystem::remove_all(run);
        std::filesystem::create_directories(run / "docs");
        std::filesystem::create_directories(run / "tmp");
        std::filesystem::copy(Folder->Path() / "set", run / "game", std::filesystem::copy_options::recursive);
        Outcome outcome;
        for (const std::string& damage : damages)
        {
            const std::string printed = Damage(run / "game", damage);
            if (!printed.empty())
            {
                outcome.output = "the damage '" + damage + "' failed: " + printed;
                return outcome;
            }
        }
        const std::string command =
            "cd '" + run.string() + "' && HOME='" + run.string() + "' TMPDIR='" + (run / "tmp").string() +
            "' XDG_DOCUMENTS_DIR='" + (run / "docs").string() +
            "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen timeout -k 5 " + std::to_string(KillSeconds) +
            " '" MATCHBOT_TOOL "' game '" + (Folder->Path() / ("level" + std::to_string(levelNumber) + ".bot")).string() +
            "' trace " + std::to_string(ScriptSeconds) + " " + std::to_string(NetTest::FindFreePort()) +
            " 2>&1; echo \"exit $?\"";
        outcome.output = TestSupport::RunCommand(command);
        // the shell's last line is the matchbot's exit status
        const size_t statusAt = outcome.output.rfind("exit ");
        const std::string status = (statusAt != std::string::npos) ? outcome.output.substr(statusAt) : "";
        const bool message = outcome.output.find(MessageStart) != std::string::npos;
        if ((status == "exit 0\n") && !message)
        {
            outcome.kind = Outcome::Plays;
        }
        else if ((status == DataErrorStatus) && message)
        {
            outcome.kind = Outcome::Message;
        }
        return outcome;
    }

    /// the message from its start, or the output's last lines
    static std::string Shown(const Outcome& outcome)
    {
        const size_t start = outcome.output.find(MessageStart);
        if (start != std::string::npos)
        {
            return outcome.output.substr(start, 400);
        }
        return outcome.output.substr(outcome.output.size() > 1500 ? outcome.output.size() - 1500 : 0);
    }

    /// play a damage and check its outcome against the expectation
    static void Check(const std::string& what, const std::vector<std::string>& damages, int levelNumber,
                      const Expectation& expected)
    {
        SCOPED_TRACE(what);
        const Outcome outcome = Play(damages, levelNumber);
        ASSERT_NE(outcome.kind, Outcome::Failed) << "neither the message with the data error's code nor play:\n"
                                                 << Shown(outcome);
        if (Outcome::Message == outcome.kind)
        {
            EXPECT_TRUE(expected.messageAllowed) << "ended with the message instead of playing:\n" << Shown(outcome);
            EXPECT_TRUE(std::regex_search(outcome.output, std::regex("File: [^\n]*\\.db4\nProblem: [^\n]+")))
                << Shown(outcome);
        }
        else
        {
            EXPECT_TRUE(expected.playAllowed) << "played instead of ending with the message";
        }
        if (!expected.pattern.empty())
        {
            EXPECT_TRUE(std::regex_search(outcome.output, std::regex(expected.pattern)))
                << "no match of '" << expected.pattern << "' in:\n"
                << Shown(outcome);
        }
    }

    static TempFolder* Folder;
};

TempFolder* DamagedDataTest::Folder = nullptr;

/// a kind of damage over every string column of a database
struct ColumnDamage
{
    const char* db;
    const char* kind;
    int levelNumber;
};

void
PrintTo(const ColumnDamage& c, std::ostream* os)
{
    *os << c.db << " " << c.kind;
}

class DamagedStringColumnTest : public DamagedDataTest, public testing::WithParamInterface<ColumnDamage>
{
};
} // namespace

TEST_P(DamagedStringColumnTest, EachColumnEndsWithTheMessageOrPlays)
{
    const ColumnDamage& c = GetParam();
    const std::vector<std::string> columns = List(c.db, "text");
    ASSERT_GT(columns.size(), 3u);
    for (const std::string& column : columns)
    {
        Check(std::string(c.db) + " column " + column + " " + c.kind,
              { std::string(c.db) + " text '" + column + "' " + c.kind }, c.levelNumber, Expectation());
    }
}

INSTANTIATE_TEST_SUITE_P(GameNull, DamagedStringColumnTest, testing::Values(ColumnDamage{ "game.db4", "null", 1 }));
INSTANTIATE_TEST_SUITE_P(GameEmpty, DamagedStringColumnTest, testing::Values(ColumnDamage{ "game.db4", "empty", 2 }));
INSTANTIATE_TEST_SUITE_P(GameNumber, DamagedStringColumnTest,
                         testing::Values(ColumnDamage{ "game.db4", "number", 1 }));
INSTANTIATE_TEST_SUITE_P(StaticNull, DamagedStringColumnTest,
                         testing::Values(ColumnDamage{ "static.db4", "null", 2 }));
INSTANTIATE_TEST_SUITE_P(StaticEmpty, DamagedStringColumnTest,
                         testing::Values(ColumnDamage{ "static.db4", "empty", 1 }));
INSTANTIATE_TEST_SUITE_P(StaticNumber, DamagedStringColumnTest,
                         testing::Values(ColumnDamage{ "static.db4", "number", 2 }));

namespace
{
/// what is done to each table of a database
struct TableDamage
{
    const char* db;
    /// "blobs" (every blob column empty) or "drop"
    const char* what;
    int levelNumber;
};

void
PrintTo(const TableDamage& c, std::ostream* os)
{
    *os << c.db << " " << c.what;
}

class DamagedTableTest : public DamagedDataTest, public testing::WithParamInterface<TableDamage>
{
};
} // namespace

TEST_P(DamagedTableTest, EachTableEndsWithTheMessageOrPlays)
{
    const TableDamage& c = GetParam();
    const std::vector<std::string> tables = List(c.db, (std::string("blobs") == c.what) ? "blobs" : "tables");
    ASSERT_GT(tables.size(), 3u);
    for (const std::string& table : tables)
    {
        Check(std::string(c.db) + " " + c.what + " " + table, { std::string(c.db) + " " + c.what + " '" + table + "'" },
              c.levelNumber, Expectation());
    }
}

INSTANTIATE_TEST_SUITE_P(GameBlobs, DamagedTableTest, testing::Values(TableDamage{ "game.db4", "blobs", 2 }));
INSTANTIATE_TEST_SUITE_P(StaticBlobs, DamagedTableTest, testing::Values(TableDamage{ "static.db4", "blobs", 1 }));
INSTANTIATE_TEST_SUITE_P(GameDrops, DamagedTableTest, testing::Values(TableDamage{ "game.db4", "drop", 1 }));
INSTANTIATE_TEST_SUITE_P(StaticDrops, DamagedTableTest, testing::Values(TableDamage{ "static.db4", "drop", 2 }));

namespace
{
/// one damage whose outcome is known
struct KnownDamage
{
    const char* name;
    /// damage script arguments, several separated by '|'
    const char* damage;
    int levelNumber;
    bool message;
    /// what the output must hold (the message's problem or the warning)
    const char* pattern;
};

void
PrintTo(const KnownDamage& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDataKnownTest : public DamagedDataTest, public testing::WithParamInterface<KnownDamage>
{
};
} // namespace

TEST_P(DamagedDataKnownTest, EndsAsExpected)
{
    const KnownDamage& c = GetParam();
    std::vector<std::string> damages;
    std::istringstream parts(c.damage);
    for (std::string part; std::getline(parts, part, '|');)
    {
        damages.push_back(part);
    }
    Expectation expected;
    expected.messageAllowed = c.message;
    expected.playAllowed = !c.message;
    expected.pattern = c.pattern;
    Check(c.name, damages, c.levelNumber, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Known, DamagedDataKnownTest,
    testing::Values(
        KnownDamage{ "ShapeTypeNotAShape",
                     R"(game.db4 sql 'UPDATE "_Instance_AmbienceBubble" SET "PEShapeType" = ?' 12345)", 2, false,
                     "category 'AmbienceBubble', entity 'level01_ambience': '12345' is no PEShapeType \\(Sphere, "
                     "Box or BigSphere\\), using the attribute's default 'Sphere'" },
        KnownDamage{ "ShapeTypeEmpty", R"(game.db4 text PEShapeType empty)", 1, false,
                     "entity 'nightlevel_ambience': '' is no PEShapeType" },
        // the level's own graphics, one row of the start screen's level
        KnownDamage{ "GraphicsNullInOneSimpleRow",
                     R"(game.db4 sql 'UPDATE "_Instance_Simple" SET "Graphics" = NULL WHERE "Id" = ?' Water)", 1,
                     true,
                     "Problem: table '_Instance_Simple', row 'Water' \\(category 'Simple'\\), column 'Graphics': '' "
                     "names no graphics resource" },
        // a blob is no text: the attribute's default, which names nothing
        KnownDamage{ "GraphicsABlobInOneSimpleRow",
                     R"(game.db4 sql "UPDATE _Instance_Simple SET Graphics = X'41' WHERE Id = 'Water'")", 2, true,
                     "column 'Graphics', row [0-9]+: a blob of 1 bytes is no string value, using the attribute's "
                     "default(.|\n)*Problem: table '_Instance_Simple', row 'Water' \\(category 'Simple'\\), column "
                     "'Graphics': '' names no graphics resource" },
        KnownDamage{ "TowerPhysicsANumber", R"(static.db4 sql 'UPDATE "_Template_Tower" SET "Physics" = ?' 12345)", 1,
                     true,
                     "Problem: table '_Template_Tower', row 'Tower' \\(category 'Tower'\\), column 'Physics': "
                     "'12345' names no physics file" },
        KnownDamage{ "PhysicCategoryANumber",
                     R"(game.db4 sql 'UPDATE "_Instance_Obstacle" SET "PhysicCategory" = ?' 12345)", 2, true,
                     "column 'PhysicCategory': '12345' is no collide category" },
        KnownDamage{ "IntegerText",
                     R"(game.db4 sql 'UPDATE "_Instance_AmbienceBubble" SET "AmbienceBubblePriority" = ?' abc)", 1,
                     false,
                     "Db2::Sqlite3Command: table '_Instance_AmbienceBubble', column 'AmbienceBubblePriority', row 0: "
                     "'abc' is no integer value, using the attribute's default" },
        KnownDamage{ "Vector3Text", R"(game.db4 sql 'UPDATE "_Instance_Levels" SET "Center" = ?' text)", 2, false,
                     "table '_Instance_Levels', column 'Center', row 0: 'text' is no finite vector3 value, using the "
                     "attribute's default" },
        KnownDamage{ "NotANumberInEveryVector3",
                     "game.db4 sql 'UPDATE \"_Instance_Levels\" SET \"Center\" = ?, \"Extents\" = ?' nan3|"
                     "game.db4 sql 'UPDATE \"_Instance_StartPos\" SET \"TornloberOffset\" = ?, "
                     "\"TowerCameraPosition\" = ?, \"TowerCameraOffset\" = ?, \"TowerCameraLookatDirection\" = ?' "
                     "nan3|static.db4 sql 'UPDATE \"_Template_Tower\" SET \"TornloberOffset\" = ?, "
                     "\"TowerCameraPosition\" = ?, \"TowerCameraOffset\" = ?, \"TowerCameraLookatDirection\" = ?, "
                     "\"TowerBarrelOffset\" = ?, \"TowerCameraShake\" = ?' nan3",
                     1, false,
                     "table '_Template_Tower', column 'TowerCameraPosition', row 0: a blob of 12 bytes is no finite "
                     "vector3 value, using the attribute's default" },
        KnownDamage{ "NoStartPositions", R"(game.db4 sql 'DELETE FROM "_Instance_StartPos"')", 1, true,
                     "Problem: table '_Instance_StartPos': level 'nightlevel' has no start position, no row named "
                     "'startpos_1_0'" },
        KnownDamage{ "NoLevelsTable", "game.db4 drop _Instance_Levels", 1, true,
                     "Problem: Db2::Reader\\(\\): database '.*game.db4' has no table '_Instance_Levels'!" },
        KnownDamage{ "NoGlobalsTable", "game.db4 drop _Globals", 2, false,
                     "Managers::GlobalAttrsManager: Db2::Reader\\(\\): database '.*game.db4' has no table "
                     "'_Globals'! The global attributes keep their defaults." },
        // an empty blob and an empty text in a blob attribute's column read as empty blobs
        KnownDamage{ "EmptyBlobAttributes",
                     "game.db4 sql 'ALTER TABLE \"_Instance_Levels\" ADD COLUMN \"VCBoundingBoxes\" BLOB'|"
                     "game.db4 sql 'ALTER TABLE \"_Instance_Levels\" ADD COLUMN \"VCEnvObjects\" TEXT'|"
                     "game.db4 sql \"UPDATE _Instance_Levels SET VCBoundingBoxes = X'', VCEnvObjects = ''\"",
                     2, false, "" }),
    testing::PrintToStringParamName());
