//------------------------------------------------------------------------------
//  tests/framework/locale/localeservertest.cc
//
//  The locale server over locale databases made by Python's sqlite3 module
//  and spreadsheets written by the test: lookups, formatted and plural
//  texts, their errors, and the log of unlocalized ids.
//------------------------------------------------------------------------------
#include "../db2/dbtestfixture.h"
#include "foundation/factory.h"
#include "locale/localeserver.h"
#include "support/printcapture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Builds small SQLite files with one Python run per suite, copies the ones a test needs into that
// test's own folder, and checks what an opened locale server returns, prints or dies with. The
// texts go from the tables below through tab-separated row files into the databases, and reach the
// server through AddLocaleDatabase; spreadsheets are written as XML in the test itself. The
// suite's folder is shared and only read by the tests, while the server and the copies belong to
// one test. Plural forms and error messages are checked by parameterised fixtures that inherit the
// same set-up.
typedef std::vector<std::pair<std::string, std::string>> Texts;

/// the texts of the locale database most tests use
const Texts StandardTexts = {
    { "Title", "The Tower" },
    { "Greeting", "Hello" },
    { "Greeting-female", "Hello, madam" },
    { "Escaped", "one\\ntwo" },
    { "Shots {0:i}", "{0:i} {0:p:shot|shots}" },
    { "Lives {0:p}", "{0:p:none|one|many}" },
    { "Meet {0:s} {1:l}", "{0:s} meets {1:l}." },
    { "Name {0:s}", "{0:s}" },
    { "Gap {0:i} {2:i}", "{0:i} and {2:i}" },
    { "NoBrace {0:i}", "Score {0:i" },
    { "NoForms {0:i}", "{0:p} left" },
    { "EmptyForms {0:i}", "{0:p:}" },
    { "FourForms {0:i}", "{0:p:a|b|c|d}" },
    { "NoColon {0:i}", "{0 apples" },
    { "BadIndex {0:i}", "{x:i}" },
    { "BadType {0:i}", "{0:q}" },
    { "NeedsString {0:i}", "{0:s}" },
    { "NeedsInt {0:s}", "{0:p:a|b}" },
};

/// the locale databases the tests copy: file, table, texts
struct DatabaseFile
{
    // Name inside SuiteDir, and also the stem of the row file: "standard.db4" is filled from
    // "standard.db4.txt".
    const char* file;
    // Pasted unquoted into the CREATE and INSERT statements, so it has to be a plain SQL
    // identifier.
    const char* table;
    // Ids and texts must hold no tab or newline: a row is one line split at the tab, and the
    // INSERT takes exactly two values. An empty list gives a table without rows.
    Texts texts;
};

// "extra.db4" and "extra2.db4" share the id "Extra" with different texts, so a test can swap one
// for the other and see which file was read. "other.db4" has a "Title", but in a table the tests
// do not ask for.
const std::vector<DatabaseFile> DatabaseFiles = {
    { "standard.db4", "_Locale", StandardTexts },
    { "empty.db4", "_Locale", {} },
    { "other.db4", "_Other", { { "Title", "Elsewhere" } } },
    { "extra.db4", "_Locale", { { "Extra", "More" } } },
    { "extra2.db4", "_Locale", { { "Extra", "Changed" } } },
};

// GoogleTest calls the static set-up and tear-down once per suite, so the derived parameterised
// suites build and remove a folder of their own. SuiteDir then holds the folder of the suite now
// running.
class LocaleServerTest : public DbTestFixture
{
protected:
    /// make every locale database once, with one Python run
    static void SetUpTestSuite()
    {
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer,
        // and SuiteDir may only be set after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "localetest.XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        SuiteDir = pattern;
        // The script changes into the suite's folder first, because the database and row files are
        // named without a path further down.
        std::string script = "import sqlite3, os\nos.chdir('" + SuiteDir.string() + "')\n";
        for (const DatabaseFile& db : DatabaseFiles)
        {
            const std::string rowsFile = std::string(db.file) + ".txt";
            // Being local to the loop body, the stream is flushed and closed at the end of each
            // round, well before Python opens the file.
            std::ofstream rows(SuiteDir / rowsFile);
            for (const auto& t : db.texts)
            {
                rows << t.first << '\t' << t.second << '\n';
            }
            const std::string table = db.table;
            // The commit is needed because Python's sqlite3 opens a transaction for the INSERT,
            // and uncommitted rows would not reach the file. The doubled backslashes leave '\n'
            // and '\t' as escapes for Python to read.
            script += "c = sqlite3.connect('" + std::string(db.file) + "')\n"
                      "c.execute('CREATE TABLE " + table + " (LocaId TEXT, LocaText TEXT)')\n"
                      "c.executemany('INSERT INTO " + table + " VALUES (?, ?)', "
                      "[l.rstrip('\\n').split('\\t') for l in open('" + rowsFile + "')])\n"
                      "c.commit()\n";
        }
        // The unnamed stream is destroyed at the end of this statement, so the script is
        // completely on disk when Python starts.
        std::ofstream(SuiteDir / "make.py") << script;
        TestSupport::RunCommand("python3 " + (SuiteDir / "make.py").string());
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(SuiteDir); }

    void SetUp() override
    {
        DbTestFixture::SetUp();
        // Points "bin" at the test's own folder before the server exists; the log test expects
        // "unlocalizedtext.log" in that folder. The slash is added because the path is built
        // without one.
        nFileServer2::Instance()->SetAssign("bin", (this->dir.string() + "/").c_str());
        // Lookups assert that the server is open, so each test starts with one that is created and
        // opened but has no texts yet.
        this->server = Locale::LocaleServer::Create();
        this->server->Open();
    }

    void TearDown() override
    {
        // Lets go of the server before the base fixture takes down the environment it was made in,
        // the reverse of the order in SetUp.
        this->server = nullptr;
        DbTestFixture::TearDown();
    }

    /// copy one of the suite's databases into the test's folder
    void CopyDatabase(const char* from, const char* to)
    {
        // Overwriting has to be allowed, since the reload test puts "extra2.db4" over an existing
        // "extra.db4"; copy_file would otherwise report an error.
        std::filesystem::copy_file(SuiteDir / from, this->dir / to, std::filesystem::copy_options::overwrite_existing);
    }

    /// the standard texts loaded from "db:locale.db4"
    void LoadStandardTexts()
    {
        this->CopyDatabase("standard.db4", "locale.db4");
        this->server->AddLocaleDatabase("db:locale.db4", "_Locale");
    }

    /// a spreadsheet file of rows of string cells
    std::string MakeSpreadsheet(const std::string& name, const std::vector<std::vector<std::string>>& rows)
    {
        // The first row serves as the header, with "ID" and the language names that AddLocaleTable
        // picks its column by. Cells go into the XML unescaped, so they must not contain
        // characters such as '&' or '<'.
        std::string xml = "<?xml version=\"1.0\"?>\n"
                          "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                          " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                          " <Worksheet ss:Name=\"Texts\">\n  <Table>\n";
        for (const auto& row : rows)
        {
            xml += "   <Row>";
            for (const std::string& cell : row)
            {
                xml += "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
            }
            xml += "</Row>\n";
        }
        xml += "  </Table>\n </Worksheet>\n</Workbook>\n";
        // Lets a name carry a subfolder, as "tables/a.xml" does; a folder that is already there is
        // no error.
        std::filesystem::create_directories((this->dir / name).parent_path());
        std::ofstream(this->dir / name) << xml;
        return (this->dir / name).string();
    }

    static std::filesystem::path SuiteDir;
    Ptr<Locale::LocaleServer> server;
};

std::filesystem::path LocaleServerTest::SuiteDir;

/// count the occurrences of a part in a text
int
Count(const std::string& text, const std::string& part)
{
    int n = 0;
    // The search goes on one character after the last hit, so overlapping hits count too: "aa" is
    // found twice in "aaa". The warnings counted here cannot overlap themselves.
    for (size_t pos = text.find(part); std::string::npos != pos; pos = text.find(part, pos + 1))
    {
        n++;
    }
    return n;
}

//------------------------------------------------------------------------------
//  Lookups
//------------------------------------------------------------------------------
TEST_F(LocaleServerTest, LooksUpTextsAsStored)
{
    this->LoadStandardTexts();
    EXPECT_STREQ(this->server->GetLocaleText("Title").Get(), "The Tower");
    // An empty id gives an empty text instead of the marker, and the last check of this test shows
    // that it is not recorded as unlocalized.
    EXPECT_STREQ(this->server->GetLocaleText("").Get(), "");
    // a database text keeps a backslash-n as two characters
    EXPECT_STREQ(this->server->GetLocaleText("Escaped").Get(), "one\\ntwo");
    // The female lookup finds the row "Greeting-female". "Title" has no such row, so the next line
    // gets the plain text, and this fallback is not recorded as unlocalized either.
    EXPECT_STREQ(this->server->GetLocaleTextFemale("Greeting").Get(), "Hello, madam");
    EXPECT_STREQ(this->server->GetLocaleTextFemale("Title").Get(), "The Tower");
    EXPECT_STREQ(this->server->GetLocaleTextFemale("").Get(), "");
    EXPECT_TRUE(this->server->GetUnlocalizedIds().IsEmpty());
}

TEST_F(LocaleServerTest, UnknownIdIsMarkedEveryTimeButWarnedOnce)
{
    this->LoadStandardTexts();
    PrintCapture capture;
    // Three lookups give the marker three times, but the counts below allow a single warning for
    // the id.
    for (int i = 0; i < 3; i++)
    {
        EXPECT_STREQ(this->server->GetLocaleText("Headline").Get(), "LOCALIZE: 'Headline'");
    }
    // A failed female lookup reports the id as it was passed, without the "-female" ending.
    EXPECT_STREQ(this->server->GetLocaleTextFemale("Footer").Get(), "LOCALIZE: 'Footer'");
    EXPECT_EQ(Count(capture.Text(), "WARNING: Locale::LocaleServer: id string 'Headline' not found!!\n"), 1);
    EXPECT_EQ(Count(capture.Text(), "WARNING: Locale::LocaleServer: id string 'Footer' not found!!\n"), 1);
    const Util::Array<nString>& ids = this->server->GetUnlocalizedIds();
    // Two entries after four lookups: repeated ids are recorded once, in the order in which they
    // first failed.
    ASSERT_EQ(ids.Size(), 2);
    EXPECT_STREQ(ids[0].Get(), "Headline");
    EXPECT_STREQ(ids[1].Get(), "Footer");
}

//------------------------------------------------------------------------------
//  Formatted texts
//------------------------------------------------------------------------------
struct PluralCase
{
    // The key of the text and also the declaration of its arguments: "{0:i}" says that argument 0
    // is an integer.
    const char* id;
    int n;
    const char* expected;
};

class LocalePluralTest : public LocaleServerTest, public testing::WithParamInterface<PluralCase>
{
};

TEST_P(LocalePluralTest, ChoosesTheFormByTheNumber)
{
    this->LoadStandardTexts();
    // With 3, "Shots {0:i}" finds "{0:i} {0:p:shot|shots}"; the first placeholder becomes "3" and
    // the second picks "shots", which gives "3 shots".
    EXPECT_STREQ(this->server->GetLocaleTextFormatted(GetParam().id, GetParam().n).Get(), GetParam().expected);
}

// With two forms, 1 takes the first and the other numbers here the second, so 0 gives "0 shots".
// With three forms, 0, 1 and the rest have one each, and -1 counts as the rest.
INSTANTIATE_TEST_SUITE_P(Cases, LocalePluralTest, testing::Values(
    PluralCase{ "Shots {0:i}", 3, "3 shots" },
    PluralCase{ "Shots {0:i}", 1, "1 shot" },
    PluralCase{ "Shots {0:i}", 0, "0 shots" },
    PluralCase{ "Lives {0:p}", 0, "none" },
    PluralCase{ "Lives {0:p}", 1, "one" },
    PluralCase{ "Lives {0:p}", 2, "many" },
    PluralCase{ "Lives {0:p}", -1, "many" },
    // an unknown id's marker text has the id's placeholders filled in
    PluralCase{ "Unknown {0:i}", 5, "LOCALIZE: 'Unknown 5'" }));

TEST_F(LocaleServerTest, StringArgumentsAreInsertedOrLookedUp)
{
    this->LoadStandardTexts();
    // Type 's' inserts the argument itself, while 'l' treats it as another id: "Title" is looked
    // up and becomes "The Tower".
    EXPECT_STREQ(this->server->GetLocaleTextFormatted("Meet {0:s} {1:l}", "Ann", "Title").Get(),
                 "Ann meets The Tower.");
}

TEST_F(LocaleServerTest, EmptyResultOfValidTextIsNoError)
{
    this->LoadStandardTexts();
    // The text is just "{0:s}", so an empty argument leaves nothing over. An empty result must not
    // be mistaken for a failed format.
    EXPECT_STREQ(this->server->GetLocaleTextFormatted("Name {0:s}", "").Get(), "");
}

struct ErrorCase
{
    const char* id;
    // A regular expression, which is why braces, bars and dots are escaped. Where the quoted
    // string does not matter, '.*' stands in for it.
    const char* message;
};

class LocaleErrorTest : public LocaleServerTest, public testing::WithParamInterface<ErrorCase>
{
};

TEST_P(LocaleErrorTest, EndsTheProgramWithTheLocaleServersMessage)
{
    this->LoadStandardTexts();
    // The call dies in a child process, so the test's own server is untouched. Three integers are
    // passed because the highest index in these cases is 2; ids declaring a string argument do not
    // belong here, as an integer would be read as a pointer.
    EXPECT_DEATH(this->server->GetLocaleTextFormatted(GetParam().id, 1, 2, 3),
                 std::string("Locale::LocaleServer: ") + GetParam().message);
}

// None of these ids is in StandardTexts, so the faults lie in the id strings themselves. Positions
// count from 0 and mean the opening brace: in "Index {a:i}" it is character 6. "Mixed" asks for
// argument 0 both as a number and as a string to look up.
INSTANTIATE_TEST_SUITE_P(IdStrings, LocaleErrorTest, testing::Values(
    ErrorCase{ "Colon {0 missing", "Syntax error in id string 'Colon \\{0 missing'! Colon missing\\." },
    ErrorCase{ "Index {a:i}", "Syntax error in id string 'Index \\{a:i\\}'! Argument index at position '6' invalid\\." },
    ErrorCase{ "Type {0:x}", "Syntax error in id string 'Type \\{0:x\\}'! Type 'x' of argument 0 invalid\\." },
    ErrorCase{ "Mixed {0:i} {0:p} {0:l}", "Parsing error in id string '.*'! Different types for argument 0 specified\\." }));

// Here the ids are well formed and the stored texts are at fault. For "Gap", the id names 0 and 2,
// so reading stops at the missing 1 and the text's "{2:i}" finds no argument.
INSTANTIATE_TEST_SUITE_P(Texts, LocaleErrorTest, testing::Values(
    // arguments are read up to the first index the id leaves out
    ErrorCase{ "Gap {0:i} {2:i}", "Argument error in localized text string '.*'! Argument 2 of type integer was not "
                                  "available in id string\\." },
    ErrorCase{ "NoColon {0:i}", "Syntax error in localized text string '\\{0 apples'! Colon missing\\." },
    ErrorCase{ "BadIndex {0:i}", "Syntax error in localized text string '.*'! Argument index at position '0' invalid\\." },
    ErrorCase{ "BadType {0:i}", "Argument error in localized text string '.*'! Type 'q' of argument 0 invalid\\." },
    ErrorCase{ "NeedsString {0:i}", "Argument error in localized text string '\\{0:s\\}'! Argument 0 of type string was "
                                    "not available in id string\\." },
    ErrorCase{ "FourForms {0:i}", "Syntax error in plural choice 'a\\|b\\|c\\|d'!" },
    // a placeholder running to the end of the text, or a plural choice without forms, is
    // a syntax error, not a read past the text
    ErrorCase{ "NoBrace {0:i}", "Syntax error in localized text string 'Score \\{0:i'! Closing brace missing\\." },
    ErrorCase{ "NoForms {0:i}", "Syntax error in localized text string '.*'! Plural forms of argument 0 missing\\." },
    ErrorCase{ "EmptyForms {0:i}", "Syntax error in localized text string '\\{0:p:\\}'! Plural forms of argument 0 "
                                   "missing\\." }));

TEST_F(LocaleServerTest, PluralChoiceNeedsAnIntegerArgument)
{
    this->LoadStandardTexts();
    // Kept apart from the cases above because "{0:s}" needs a real string argument. The id
    // declares a string, but the text "{0:p:a|b}" needs a number to choose a form.
    EXPECT_DEATH(this->server->GetLocaleTextFormatted("NeedsInt {0:s}", "x"),
                 "Argument 0 of type integer was not available in id string\\. For plural choice integer type is "
                 "needed\\.");
}

//------------------------------------------------------------------------------
//  Databases
//------------------------------------------------------------------------------
TEST_F(LocaleServerTest, MissingDatabaseOrTableLoadsNothingQuietly)
{
    this->CopyDatabase("empty.db4", "empty.db4");
    this->CopyDatabase("other.db4", "other.db4");
    PrintCapture capture;
    // Three kinds of nothing to load: a file that was not copied, a table without rows, and a file
    // that has only the table "_Other".
    this->server->AddLocaleDatabase("db:locale_xx.db4", "_Locale");
    this->server->AddLocaleDatabase("db:empty.db4", "_Locale");
    this->server->AddLocaleDatabase("db:other.db4", "_Locale");
    // Has to be checked before the lookup below, whose warning would be captured as well.
    EXPECT_EQ(capture.Text(), "");
    EXPECT_STREQ(this->server->GetLocaleText("Title").Get(), "LOCALIZE: 'Title'");
}

TEST_F(LocaleServerTest, ReloadReadsEveryDatabaseAgainAndSurvivesClose)
{
    this->LoadStandardTexts();
    this->CopyDatabase("extra.db4", "extra.db4");
    this->server->AddLocaleDatabase("db:extra.db4", "_Locale");
    EXPECT_STREQ(this->server->GetLocaleText("Extra").Get(), "More");
    // Adding a second database extends the loaded texts and does not replace them.
    EXPECT_STREQ(this->server->GetLocaleText("Title").Get(), "The Tower");

    this->server->Close();
    // The file is swapped while the server is closed, so "Changed" can only come from reading it
    // again.
    this->CopyDatabase("extra2.db4", "extra.db4");
    this->server->Open();
    // Closing drops the texts and opening does not bring them back. The list of added databases
    // survives, so the reload needs no names.
    EXPECT_STREQ(this->server->GetLocaleText("Extra").Get(), "LOCALIZE: 'Extra'");
    this->server->ReloadLocaleDatabases();
    EXPECT_STREQ(this->server->GetLocaleText("Extra").Get(), "Changed");
    EXPECT_STREQ(this->server->GetLocaleText("Title").Get(), "The Tower");
}

TEST_F(LocaleServerTest, ClosedServerRefusesLookups)
{
    this->server->Close();
    // The death checks run in child processes, so the test's server is still closed for the second
    // check and for the Open that follows.
    EXPECT_DEATH(this->server->GetLocaleText("Title"), "this->IsOpen\\(\\)");
    EXPECT_DEATH(this->server->Close(), "this->IsOpen\\(\\)");
    this->server->Open();
    EXPECT_DEATH(this->server->Open(), "!this->IsOpen\\(\\)");
}

//------------------------------------------------------------------------------
//  Spreadsheets
//------------------------------------------------------------------------------
TEST_F(LocaleServerTest, SpreadsheetTextsTurnEscapesIntoControlCharacters)
{
    // The cells hold a backslash followed by a letter, which the server turns into a real newline
    // and tab, unlike texts from a database. "English" is the third column, so picking the column
    // by position instead of by name would show.
    const std::string file = this->MakeSpreadsheet("tables/a.xml", { { "ID", "German", "English" },
                                                                     { "Lines", "Zeile", "one\\ntwo\\tend" },
                                                                     { "Title", "Turm", "The Tower" } });
    this->server->AddLocaleTable(file.c_str(), "English");
    EXPECT_STREQ(this->server->GetLocaleText("Lines").Get(), "one\ntwo\tend");
    EXPECT_STREQ(this->server->GetLocaleText("Title").Get(), "The Tower");

    PrintCapture capture;
    // A file that was added before is skipped with a message. Reading it again would meet its own
    // ids, and duplicate ids end the program.
    this->server->AddLocaleTable(file.c_str(), "English");
    EXPECT_TRUE(capture.Contains("Locale::LocaleServer::AddLocaleTable(): File '" + file +
                                 "' already added skip it now.\n"));
}

TEST_F(LocaleServerTest, SpreadsheetIdsMustBeUnique)
{
    this->LoadStandardTexts();
    const std::string file = this->MakeSpreadsheet("b.xml", { { "ID", "English" }, { "Title", "Again" } });
    // "Title" is already known from the database, so ids have to be unique across both kinds of
    // source, not just within one spreadsheet.
    EXPECT_DEATH(this->server->AddLocaleTable(file.c_str(), "English"),
                 "Locale::Server::AddLocaleTable\\(\\): ID 'Title' is not unique!");
    // The child that died above left this server without the file, so it is read afresh here and
    // fails on the header, which has no "French" column.
    EXPECT_DEATH(this->server->AddLocaleTable(file.c_str(), "French"), "-1 != textColIndex");
}

TEST_F(LocaleServerTest, DirectoryAddsEverySpreadsheet)
{
    this->MakeSpreadsheet("tables/a.xml", { { "ID", "English" }, { "A", "first" } });
    this->MakeSpreadsheet("tables/b.xml", { { "ID", "English" }, { "B", "second" } });
    // The content is a valid spreadsheet and only the file ending differs, so the ending alone
    // keeps it out.
    this->MakeSpreadsheet("tables/c.txt", { { "ID", "English" }, { "C", "not a table" } });
    this->server->AddLocaleTablesFromDirectory((this->dir / "tables").string().c_str(), "English");
    EXPECT_STREQ(this->server->GetLocaleText("A").Get(), "first");
    EXPECT_STREQ(this->server->GetLocaleText("B").Get(), "second");
    EXPECT_STREQ(this->server->GetLocaleText("C").Get(), "LOCALIZE: 'C'");
}

//------------------------------------------------------------------------------
//  Unlocalized text log
//------------------------------------------------------------------------------
TEST_F(LocaleServerTest, UnlocalizedIdsAreSavedAndLoadedLineByLine)
{
    // No texts are loaded in this test, so both lookups fail and their ids are recorded.
    this->server->GetLocaleText("First");
    this->server->GetLocaleText("Second one");
    this->server->SaveUnlocalizedTextLog();
    std::ifstream in(this->dir / "unlocalizedtext.log");
    std::stringstream saved;
    saved << in.rdbuf();
    // One id per line in the order of the lookups, with spaces kept and a newline after the last
    // one.
    EXPECT_EQ(saved.str(), "First\nSecond one\n");

    std::ofstream(this->dir / "unlocalizedtext.log") << "X\nY y\n";
    this->server->LoadUnlocalizedTextLog();
    const Util::Array<nString>& ids = this->server->GetUnlocalizedIds();
    // Two ids and not four: loading replaces the ids recorded by the lookups above.
    ASSERT_EQ(ids.Size(), 2);
    EXPECT_STREQ(ids[0].Get(), "X");
    EXPECT_STREQ(ids[1].Get(), "Y y");

    // without a log file the list is emptied
    std::filesystem::remove(this->dir / "unlocalizedtext.log");
    this->server->LoadUnlocalizedTextLog();
    EXPECT_TRUE(this->server->GetUnlocalizedIds().IsEmpty());
}

// Needs no fixture, as the type record and the factory can be asked without a server or a
// database.
TEST(LocaleServerRecordTest, TypeRecordNamesItsParentAndIsNotMadeByName)
{
    EXPECT_STREQ(Locale::LocaleServer::RTTI.GetName().Get(), "Locale::LocaleServer");
    EXPECT_EQ(Locale::LocaleServer::RTTI.GetParent(), &Foundation::RefCounted::RTTI);
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists("Locale::LocaleServer"));
}
} // namespace
