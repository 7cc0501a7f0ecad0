//------------------------------------------------------------------------------
//  tests/framework/attr/attributetablexmltest.cc
//
//  Attribute tables loaded from spreadsheet XML workbooks.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "attr/attributetable.h"
#include "core/ptr.h"
#include "io/ioserver.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "support/opencoreserver.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Loading finds a column's attribute by its title cell, so the strings here must match the titles
// the tests pass to Load. The default of 5 differs from zero on purpose of the checks below: an
// empty count cell that reads back as 5 proves the default was used, not a cleared integer.
const Attr::AttributeDefinition<int> XmlCount("XmlTest_Count", Attr::ReadOnly, 5);
const Attr::AttributeDefinition<float> XmlSpeed("XmlTest_Speed", Attr::ReadOnly, 0.0f);
const Attr::AttributeDefinition<bool> XmlFlag("XmlTest_Flag", Attr::ReadOnly, false);
const Attr::AttributeDefinition<vector3> XmlPos("XmlTest_Pos", Attr::ReadOnly, vector3());
const Attr::AttributeDefinition<vector4> XmlTint("XmlTest_Tint", Attr::ReadOnly, vector4());
const Attr::AttributeDefinition<matrix44> XmlPose("XmlTest_Pose", Attr::ReadOnly, matrix44());
const Attr::AttributeDefinition<nString> XmlTitle("XmlTest_Title", Attr::ReadOnly, nString("none"));
// The one type here that the XML loader refuses as a column; the BlobColumn case relies on that.
const Attr::AttributeDefinition<Util::Blob> XmlData("XmlTest_Data", Attr::ReadOnly, Util::Blob());

// Outer vector is the rows, inner vector the cells. Rows may differ in length, as the one-cell
// note rows in Load do.
typedef std::vector<std::vector<std::string>> Rows;

/// a workbook whose first sheet holds the rows of string cells; an empty text is a cell of no
/// text, which still counts for the reader (a row whose first cell has no data ends the table)
std::string
Workbook(const Rows& rows)
{
    std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
        " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <Worksheet ss:Name=\"Sheet1\">\n  <Table>\n";
    for (const std::vector<std::string>& row : rows)
    {
        xml += "   <Row>";
        for (const std::string& text : row)
        {
            // The text goes in verbatim, without escaping, so a cell text must already be valid
            // XML character data. Each cell is typed String, even for numbers, which leaves all
            // conversion to the column's attribute type.
            xml += "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    return xml + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

/// an open core server and an IO server, with HOME and TMPDIR in a fresh folder
class AttributeTableXmlTest : public testing::Test
{
protected:
    // The folder comes first so that both servers start with its environment in place, and the
    // core server exists before the IO server is created. If Enter fails, the assertion leaves
    // SetUp early and the test body is skipped, but TearDown still runs with both server members
    // empty.
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("attrxmltest"));
        this->coreServer = std::make_unique<OpenCoreServer>();
        this->ioServer = IO::IoServer::Create();
    }

    // Undoes SetUp in reverse: the IO server reference is dropped while the core server still
    // exists, and the folder is left last.
    void TearDown() override
    {
        this->ioServer = nullptr;
        this->coreServer.reset();
        this->folder.Leave();
    }

    /// write a workbook into the temp folder, returns its path under the "temp" assign
    nString WriteSheet(const std::string& name, const Rows& rows) const
    {
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before its path is returned to a reader. An existing file of the same name is
        // overwritten.
        std::ofstream(this->folder.Path() / "tmp" / name, std::ios::binary) << Workbook(rows);
        return nString(("temp:" + name).c_str());
    }

    /// a table loaded from a sheet of a title row, two note rows and the data rows
    Ptr<Attr::AttributeTable> Load(const std::vector<std::string>& titles, const Rows& dataRows) const
    {
        // Three rows precede the data, so sheet row 3 becomes table row 0. With no data rows the
        // sheet still has the three rows the loader demands.
        Rows rows = { titles, { "type" }, { "notes" } };
        rows.insert(rows.end(), dataRows.begin(), dataRows.end());
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->LoadXmlTable(this->WriteSheet("sheet.xml", rows));
        return table;
    }

    // Members are destroyed in reverse order, which matches TearDown: IO server, core server,
    // folder.
    TempFolder folder;
    std::unique_ptr<OpenCoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
};

// Same fixture under a second name: GoogleTest runs suites whose names end in DeathTest before the
// others.
typedef AttributeTableXmlTest AttributeTableXmlDeathTest;
} // namespace

TEST_F(AttributeTableXmlTest, ReadsEachColumnByItsAttributeType)
{
    // The cells vary what the parser accepts: a leading blank, a plus sign, a fraction without a
    // leading digit, mixed-case booleans, and commas, blanks or tabs between components. In
    // "1,,2,,3" neighbouring commas act as one separator, giving (1, 2, 3).
    Ptr<Attr::AttributeTable> table = this->Load(
        { "XmlTest_Count", "XmlTest_Speed", "XmlTest_Flag", "XmlTest_Pos", "XmlTest_Tint", "XmlTest_Title" },
        {
            { " -12", "1e3", "TRUE", "1, 2, 3", "0 0.5 1 -2", "first" },
            { "+7", "-.25", "On", "1 2 3", "1,1,1,1", "two words" },
            { "", "", "yes", "1,,2,,3", "", "" },
            { "3", "2.5", "off", "\t4\t5\t6", "9 8 7 6", "last" },
        });
    ASSERT_EQ(table->GetNumRows(), 4);
    ASSERT_EQ(table->GetNumColumns(), 6);
    // Fields follow the column order of the titles above, one entry per data row.
    struct Expected
    {
        int count;
        float speed;
        bool flag;
        vector3 pos;
        vector4 tint;
        const char* title;
    } rows[] = {
        { -12, 1000.0f, true, vector3(1, 2, 3), vector4(0, 0.5f, 1, -2), "first" },
        { 7, -0.25f, true, vector3(1, 2, 3), vector4(1, 1, 1, 1), "two words" },
        // empty cells keep the defaults
        { 5, 0.0f, true, vector3(1, 2, 3), vector4(0, 0, 0, 0), "none" },
        { 3, 2.5f, false, vector3(4, 5, 6), vector4(9, 8, 7, 6), "last" },
    };
    for (IndexT row = 0; row < 4; row++)
    {
        const Expected& e = rows[row];
        EXPECT_EQ(table->GetInt(XmlCount, row), e.count) << row;
        // Exact comparison works because the expected values, such as 0.5, -0.25 and 1000, have
        // exact binary forms.
        EXPECT_EQ(table->GetFloat(XmlSpeed, row), e.speed) << row;
        EXPECT_EQ(table->GetBool(XmlFlag, row), e.flag) << row;
        vector3 pos = table->GetVector3(XmlPos, row);
        EXPECT_TRUE(pos.x == e.pos.x && pos.y == e.pos.y && pos.z == e.pos.z) << row;
        vector4 tint = table->GetVector4(XmlTint, row);
        EXPECT_TRUE(tint.x == e.tint.x && tint.y == e.tint.y && tint.z == e.tint.z && tint.w == e.tint.w) << row;
        EXPECT_STREQ(table->GetString(XmlTitle, row).Get(), e.title) << row;
    }
    // Columns and rows that come from a file count as new, and the table as modified, just after
    // loading.
    EXPECT_EQ(table->GetNewColumns().Size(), 6);
    EXPECT_EQ(table->GetNewRows().Size(), 4);
    EXPECT_TRUE(table->IsModified());
}

TEST_F(AttributeTableXmlTest, ReadsMatricesInRowOrderAndEmptySheetsAsColumnsOnly)
{
    Ptr<Attr::AttributeTable> table = this->Load({ "XmlTest_Pose" }, { { "1 0 0 0, 0 1 0 0, 0 0 1 0, 4 5 6 1" } });
    // Number n of the cell lands in m[n / 4][n % 4]: the 4 is number 12, so m[3][0], and the 6 is
    // number 14, so m[3][2]. A transposed read would put the 4 in m[0][3], which must stay 0.
    const matrix44& m = table->GetMatrix44(XmlPose, 0);
    EXPECT_EQ(m.m[3][0], 4.0f);
    EXPECT_EQ(m.m[3][2], 6.0f);
    EXPECT_EQ(m.m[0][3], 0.0f);

    Ptr<Attr::AttributeTable> empty = this->Load({ "XmlTest_Count", "XmlTest_Title" }, {});
    EXPECT_EQ(empty->GetNumColumns(), 2);
    EXPECT_EQ(empty->GetNumRows(), 0);
}

TEST_F(AttributeTableXmlTest, RowsWithOnlyEmptyCellsStillBecomeRows)
{
    // The first and last rows hold cells with empty text, so they neither end the table nor get
    // dropped. Their values come from the defaults, 5 and "none".
    Ptr<Attr::AttributeTable> table = this->Load({ "XmlTest_Count", "XmlTest_Title" }, { { "", "" }, { "1", "" }, { "", "" } });
    EXPECT_EQ(table->GetNumRows(), 3);
    EXPECT_EQ(table->GetInt(XmlCount, 0), 5);
    EXPECT_EQ(table->GetInt(XmlCount, 1), 1);
    EXPECT_STREQ(table->GetString(XmlTitle, 2).Get(), "none");
}

struct BadCell
{
    // Becomes part of the test's name, so it must be unique and use only letters and digits.
    const char* name;
    const char* title;
    const char* text;
    // Matched as a regular expression against the error output, which is why literal parentheses
    // are escaped.
    const char* message;
};

class AttributeTableXmlBadCellTest : public AttributeTableXmlTest, public testing::WithParamInterface<BadCell> {};

TEST_P(AttributeTableXmlBadCellTest, InvalidCellTextIsFatalNamingCellAttributeAndRow)
{
    const BadCell& c = GetParam();
    // The valid empty cell fills row 0 and the bad text row 1, so a message with "Row: 1" shows
    // that rows are counted from zero after the note rows. The load runs in a child process, and
    // its fatal exit leaves this one running.
    EXPECT_DEATH(this->Load({ c.title }, { { "" }, { c.text } }), c.message);
}

// Several cases sit next to a form that is accepted elsewhere: "1e3" loads but "1E3" does not, and
// "yes" is a bool but "1" is not. Vectors and matrices need their exact number of components.
INSTANTIATE_TEST_SUITE_P(Cases, AttributeTableXmlBadCellTest, testing::Values(
    BadCell{ "IntWithPoint", "XmlTest_Count", "1.5", "Invalid int value: 1.5 \n Attribute: XmlTest_Count Row: 1" },
    BadCell{ "FloatWithCapitalE", "XmlTest_Speed", "1E3", "Invalid float value: 1E3 \n Attribute: XmlTest_Speed Row: 1" },
    BadCell{ "BoolAsDigit", "XmlTest_Flag", "1", "Invalid bool value: 1 \n Attribute: XmlTest_Flag Row: 1" },
    BadCell{ "Vector3OfTwo", "XmlTest_Pos", "1,2", "Invalid vector3 value: 1,2 \n Attribute: XmlTest_Pos Row: 1" },
    BadCell{ "Vector3WithSemicolons", "XmlTest_Pos", "1;2;3", "Invalid vector3 value: 1;2;3 \n Attribute: XmlTest_Pos Row: 1" },
    BadCell{ "Vector4OfFive", "XmlTest_Tint", "1 2 3 4 5", "Invalid vector4 value: 1 2 3 4 5 \n Attribute: XmlTest_Tint Row: 1" },
    BadCell{ "MatrixOfFour", "XmlTest_Pose", "1 0 0 1", "Invalid matrix44 value: 1 0 0 1 \n Attribute: XmlTest_Pose Row: 1" },
    BadCell{ "BlobColumn", "XmlTest_Data", "00ff", "AttributeTable::LoadXmlTable\\(\\) \nInvalid ValueType: blob" }),
    [](const testing::TestParamInfo<BadCell>& info) { return std::string(info.param.name); });

TEST_F(AttributeTableXmlDeathTest, RefusesMissingFilesUnknownTitlesAndShortSheets)
{
    // Each fatal load happens in a child process, so this table stays unchanged here and can serve
    // the last check too.
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    EXPECT_DEATH(table->LoadXmlTable("temp:missing.xml"), "AttributeTable::LoadXmlTable\\(\\): File temp:missing.xml does not exist!");
    EXPECT_DEATH(this->Load({ "XmlTest_Count", "XmlTest_Nowhere" }, { { "1", "2" } }),
        "AttributeTable::LoadXmlTable\\(\\) \n Unknown Attribute: XmlTest_Nowhere");
    // No data rows are given, so the repeated title alone has to cause the failure.
    EXPECT_DEATH(this->Load({ "XmlTest_Count", "XmlTest_Count" }, {}), "Attribute XmlTest_Count is already a column!");
    // Two rows are one short of the title row and two note rows.
    nString shortSheet = this->WriteSheet("short.xml", { { "XmlTest_Count" }, { "int" } });
    EXPECT_DEATH(table->LoadXmlTable(shortSheet), "needs a first sheet with a title row and two note rows!");
}
