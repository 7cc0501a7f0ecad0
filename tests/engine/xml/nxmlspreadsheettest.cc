//------------------------------------------------------------------------------
//  tests/engine/xml/nxmlspreadsheettest.cc
//
//  Spreadsheet XML workbooks read into tables, edited, saved and read back;
//  saved files are checked by Python's ElementTree.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "io/ioserver.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "xml/nxmlspreadsheet.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Plain standard containers, so that a whole table is compared in one EXPECT_EQ and a mismatch is
// printed readably.
typedef std::vector<std::vector<std::string>> Rows;

/// a workbook with a style section around worksheets
std::string
Workbook(const std::string& worksheets, bool withStyles = true)
{
    // The default namespace and the ss prefix name the same URI. Both are needed because in XML an
    // attribute without a prefix belongs to no namespace, even where a default one is set. The
    // html prefix serves the formatted cell of a later test.
    return "<?xml version=\"1.0\"?>\n"
           "<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n" +
           std::string(withStyles ? " <Styles>\n  <Style ss:ID=\"Default\" ss:Name=\"Normal\"><Alignment ss:Vertical=\"Bottom\"/></Style>\n </Styles>\n" : "") +
           worksheets + "</Workbook>\n";
}

/// a string cell
std::string
C(const std::string& text, const std::string& cellAttrs = "")
{
    // cellAttrs is glued straight onto the tag name, so it must start with a blank, as in "
    // ss:Index=\"2\"". The text is not escaped and has to be valid XML content already.
    return "<Cell" + cellAttrs + "><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

// Of the five rows three are read: the titles, a1 and the one with the accented identifier. The
// fourth starts with an empty cell, which ends the table and hides the fifth. In the third row
// ss:Index 3 skips the Name column. The literal is split before the 2 because a hex escape would
// otherwise swallow that digit.
const std::string ItemsSheet =
    " <Worksheet ss:Name=\"Items\">\n"
    "  <Table ss:ExpandedColumnCount=\"3\" ss:ExpandedRowCount=\"5\">\n"
    "   <Row>" + C("Id") + C("Name") + C("Value") + "</Row>\n"
    "   <Row>" + C("a1") + C("first") + "<Cell><Data ss:Type=\"Number\">10</Data></Cell></Row>\n"
    "   <Row>" + C("\xc3\xa9" "2") + "<Cell ss:Index=\"3\"><Data ss:Type=\"Number\">20</Data></Cell></Row>\n"
    "   <Row><Cell/>" + C("after the end") + "</Row>\n"
    "   <Row>" + C("not read") + "</Row>\n"
    "  </Table>\n"
    " </Worksheet>\n";

/// a table's cells row by row
Rows
Content(const nXmlTable* table)
{
    // Row 0 of the result is the title row, so the expected tables list the titles first.
    Rows rows;
    for (int row = 0; row < table->NumRows(); row++)
    {
        rows.emplace_back();
        for (int col = 0; col < table->NumColumns(); col++)
        {
            // The first Get returns the cell's string object, the second its characters.
            rows.back().push_back(table->Cell(row, col).Get().Get());
        }
    }
    return rows;
}

// Pairs with Flags: both lists need the same length, one entry per column of the table.
nArray<nString>
Values(std::initializer_list<const char*> texts)
{
    nArray<nString> values;
    for (const char* text : texts)
    {
        values.Append(text);
    }
    return values;
}

// True lets the value at the same position replace an existing cell, false keeps the cell's
// content. The flag also decides the style of the cell.
nArray<bool>
Flags(std::initializer_list<bool> flags)
{
    nArray<bool> values;
    for (bool flag : flags)
    {
        values.Append(flag);
    }
    return values;
}

/// an opened core server (for formatted errors) and an IO server, with HOME and TMPDIR in a fresh folder
class SpreadSheetTest : public testing::Test
{
protected:
    // The core server is opened before the IO server is created. If the folder can't be set up,
    // the fatal assertion ends SetUp and the test body is skipped.
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("spreadsheettest"));
        this->coreServer = Core::CoreServer::Create();
        this->coreServer->Open();
        this->ioServer = IO::IoServer::Create();
    }

    // Undone in reverse order: the IO server is released while the core server is still open, and
    // the folder is left last.
    void TearDown() override
    {
        this->ioServer = nullptr;
        this->coreServer->Close();
        this->coreServer = nullptr;
        this->folder.Leave();
    }

    /// write a file into the temp folder and return its name under the "temp" assign
    std::string WriteTemp(const std::string& name, const std::string& content) const
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its name is returned. Binary mode keeps the line ends as given.
        std::ofstream(this->TempPath(name), std::ios::binary) << content;
        return "temp:" + name;
    }

    std::filesystem::path TempPath(const std::string& name) const
    {
        // The tmp subfolder is the place that names with the "temp:" prefix lead to, so both forms
        // address the same file.
        return this->folder.Path() / "tmp" / name;
    }

    TempFolder folder;
    Ptr<Core::CoreServer> coreServer;
    Ptr<IO::IoServer> ioServer;
};
} // namespace

TEST_F(SpreadSheetTest, ReadsWorksheetsIntoTablesAddressedByTitle)
{
    // The second title cell has a style but no Data. The titles end there, so Lost is no column
    // and the w below it is dropped.
    std::string textsSheet =
        " <Worksheet ss:Name=\"Texts\">\n  <Table>\n"
        "   <Row>" + C("Key") + "<Cell ss:StyleID=\"Default\"/>" + C("Lost") + "</Row>\n"
        "   <Row>" + C("k") + C("v") + C("w") + "</Row>\n"
        "  </Table>\n </Worksheet>\n";
    nXmlSpreadSheet sheet;
    sheet.SetFilename(this->WriteTemp("book.xml", Workbook(ItemsSheet + textsSheet)).c_str());
    ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
    ASSERT_EQ(sheet.NumTables(), 2);
    // The index follows the order of the worksheets in the file, and names are compared with case:
    // "texts" yields -1.
    EXPECT_EQ(sheet.FindTableIndex("Texts"), 1);
    EXPECT_EQ(sheet.FindTableIndex("texts"), -1);

    const nXmlTable* items = sheet.FindTable("Items");
    ASSERT_NE(items, nullptr);
    // The accented letter takes two bytes of UTF-8 in the file and arrives as a single ANSI byte.
    EXPECT_EQ(Content(items), (Rows{ { "Id", "Name", "Value" }, { "a1", "first", "10" }, { "\xe9" "2", "", "20" } }))
        << "the row whose first cell is empty ends the table; an ss:Index gap stays empty";
    EXPECT_STREQ(items->Cell(2, "Value").Get().Get(), "20");
    EXPECT_EQ(items->FindColumnIndex("Name"), 1);
    EXPECT_EQ(items->FindColumnIndex("name"), -1);

    const nXmlTable* texts = sheet.GetTable(1);
    EXPECT_EQ(Content(texts), (Rows{ { "Key", "" }, { "k", "v" } })) << "a title cell without Data is no column";
    EXPECT_EQ(texts->FindColumnIndex("Lost"), -1);
    sheet.Close();
    EXPECT_FALSE(sheet.IsOpen());
    // A closed spreadsheet has dropped its tables but still answers NumTables, whereas FindTable
    // is fatal without an open one.
    EXPECT_EQ(sheet.NumTables(), 0);
}

TEST_F(SpreadSheetTest, CellsLandInTheirColumnsWithoutLeavingTheTable)
{
    // Data carries the ss prefix here because the default namespace is switched to HTML inside it.
    // One Font sits within B and the other directly in Data, so the text has to be collected at
    // both depths.
    const char* formatted =
        "<Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<B><Font html:Color=\"#FF0000\">ab</Font></B><Font>cd</Font></ss:Data></Cell>";
    // One row per case. In the row with the huge index, the cell after it counts on from there and
    // is dropped as well. ss:Index counts from 1, so the index 2 in the last row puts "second"
    // into table column 1 and leaves column 0 empty.
    std::string sheetXml =
        " <Worksheet ss:Name=\"Cells\">\n  <Table>\n"
        "   <Row>" + C("A") + C("B") + C("C") + "</Row>\n"
        "   <Row>" + C("f") + formatted + "</Row>\n"
        "   <Row>" + C("x") + C("far", " ss:Index=\"99999999999999\"") + C("after") + "</Row>\n"
        "   <Row>" + C("1") + C("2") + C("3") + C("4") + C("5") + "</Row>\n"
        "   <Row>" + C("zero", " ss:Index=\"0\"") + C("neg", " ss:Index=\"-5\"") + C("junk", " ss:Index=\"x\"") + "</Row>\n"
        "   <Row>" + C("only") + "</Row>\n"
        "   <Row>" + C("second", " ss:Index=\"2\"") + "</Row>\n"
        "  </Table>\n </Worksheet>\n";
    nXmlSpreadSheet sheet;
    sheet.SetFilename(this->WriteTemp("cells.xml", Workbook(sheetXml)).c_str());
    ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
    // The last row starts with an empty cell in the table and still belongs to it: its first cell
    // was skipped by an index, while the row that ends the Items table has an explicit empty Cell.
    EXPECT_EQ(Content(sheet.GetTable(0)), (Rows{
                                              { "A", "B", "C" },
                                              { "f", "abcd", "" },      // formatted text joins its Font parts
                                              { "x", "", "" },          // a column far beyond the titles is dropped
                                              { "1", "2", "3" },        // more cells than titles
                                              { "zero", "neg", "junk" },// indices that are no column number are ignored
                                              { "only", "", "" },       // missing cells
                                              { "", "second", "" },
                                          }));
}

TEST_F(SpreadSheetTest, CellTextsAreConvertedToTheAnsiCodePageUnlessSwitchedOff)
{
    std::string sheetXml = " <Worksheet ss:Name=\"T\">\n  <Table>\n   <Row>" + C("caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad") +
                           "</Row>\n  </Table>\n </Worksheet>\n";
    std::string name = this->WriteTemp("ansi.xml", Workbook(sheetXml));
    // The same file is read twice. With conversion, the accented letter and the euro sign become
    // one byte each and the Chinese character, which the code page lacks, becomes a question mark;
    // without it the UTF-8 bytes pass through unchanged.
    for (auto [convert, expected] : { std::pair<bool, std::string>{ true, "caf\xe9 \x80 ?" },
                                      std::pair<bool, std::string>{ false, "caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad" } })
    {
        nXmlSpreadSheet sheet;
        sheet.SetFilename(name.c_str());
        // Set ahead of Open, since Open fills the tables.
        sheet.SetConvertToAnsi(convert);
        ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
        EXPECT_EQ(sheet.GetTable(0)->Cell(0, 0).Get().Get(), expected) << "convert " << convert;
    }
}

TEST_F(SpreadSheetTest, AnEmptyFileNameOpensWithoutTables)
{
    // No file name is set, and Open succeeds all the same: the spreadsheet is open with no tables,
    // and a lookup by name returns null instead of stopping.
    nXmlSpreadSheet sheet;
    EXPECT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
    EXPECT_TRUE(sheet.IsOpen());
    EXPECT_EQ(sheet.NumTables(), 0);
    EXPECT_EQ(sheet.FindTable("Items"), nullptr);

    nXmlTable table;
    table.SetName("added");
    // The size comes before any cell access, as the table has no cells until then.
    table.SetSize(1, 1);
    table.Cell(0, 0).Set("t");
    sheet.AddTable(&table);
    // Changed after AddTable on purpose: the lookup of the old title "t" works only if the
    // spreadsheet keeps its own cells.
    table.Cell(0, 0).Set("changed");
    ASSERT_EQ(sheet.NumTables(), 1);
    EXPECT_EQ(sheet.FindTable("added")->FindColumnIndex("t"), 0) << "the spreadsheet holds a copy";
}

TEST_F(SpreadSheetTest, EditedRowsSurviveSaveAndReload)
{
    std::string name = this->WriteTemp("edit.xml", Workbook(ItemsSheet));
    nXmlSpreadSheet sheet;
    sheet.SetFilename(name.c_str());
    // The template does not exist and is not needed, because edit.xml is there and ReadWrite
    // prefers the file itself.
    ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::ReadWrite, "temp:unused.xml"));
    ASSERT_NE(sheet.FindStyle("markedStyle"), nullptr) << "a writable workbook gets the three styles";

    // Just the middle flag is set, so Name becomes "renamed" while the offered 11 is ignored and
    // Value stays 10. The last argument picks the style of unflagged cells, 1 being
    // defaultModifiedStyle and 0 defaultStyle; flagged cells get markedStyle.
    sheet.SetRow(0, 1, Values({ "a1", "renamed", "11" }), Flags({ false, true, false }), 1);
    sheet.SetRow(0, 2, Values({ "\xc3\xa9" "2", "filled", "21" }), Flags({ false, false, true }), 0);
    // In a new row the values are stored although no flag is set, as there is no older content to
    // keep. The count rises from 3 to 4.
    sheet.AddRow(0, Values({ "a3", "third", "30" }), Flags({ false, false, false }), 1);
    EXPECT_EQ(sheet.GetRows(0), 4);
    // found by the identifier converted back from the table's ANSI text
    sheet.SetRowByIdentifier(0, Values({ "\xc3\xa9" "2", "  spaced\t", "22" }), Flags({ false, true, true }), false, 0);
    // The 0 names the column that identifies a row, and the true asks for a new row when none
    // matches. a9 is unknown, so it is appended.
    sheet.SetRowByIdentifier(0, Values({ "a9", "ninth", "90" }), Flags({ false, false, false }), true, 0);
    // Now a9 is found, so the same call updates the row it added before. The flagged cells take
    // the new values and the count stays at 5.
    sheet.SetRowByIdentifier(0, Values({ "a9", "ninth again", "91" }), Flags({ false, true, true }), true, 1);
    // With false an unknown identifier changes nothing, so zz must not turn up in the saved file.
    sheet.SetRowByIdentifier(0, Values({ "zz", "absent", "0" }), Flags({ false, false, false }), false, 0);
    EXPECT_EQ(sheet.GetRows(0), 5) << "a second update of an added row adds no other row";
    // True closes the spreadsheet after saving, which lets the same object open the file again
    // below.
    ASSERT_TRUE(sheet.Save(true));
    EXPECT_FALSE(sheet.IsOpen());

    ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
    // Blanks around "spaced" are gone after the round trip. a3 and a9 can be read back only
    // because they were inserted ahead of the row with the empty first cell, where reading ends.
    EXPECT_EQ(Content(sheet.GetTable(0)), (Rows{ { "Id", "Name", "Value" },
                                                  { "a1", "renamed", "10" },
                                                  { "\xe9" "2", "spaced", "22" },
                                                  { "a3", "third", "30" },
                                                  { "a9", "ninth again", "91" } }));
    sheet.Close();

    // Prints each style with its fill colour, then the declared row count, then one line per row
    // with the style of each cell. A dash stands for a missing value.
    const char* checkScript = R"PY(
import sys
import xml.etree.ElementTree as ET
SS = "{urn:schemas-microsoft-com:office:spreadsheet}"
root = ET.parse(sys.argv[1]).getroot()
for style in root.find(SS + "Styles").findall(SS + "Style"):
    interior = style.find(SS + "Interior")
    print(style.get(SS + "ID"), "-" if interior is None else interior.get(SS + "Color"))
table = root.find(SS + "Worksheet").find(SS + "Table")
print(table.get(SS + "ExpandedRowCount"))
for row in table.findall(SS + "Row"):
    print(" ".join(cell.get(SS + "StyleID") or "-" for cell in row.findall(SS + "Cell")))
)PY";
    // The row count went from 5 to 7 with the two added rows. The last two lines are the rows that
    // reading skips; they survive the save with their two cells and one cell. The row that had a
    // gap now has three cells.
    EXPECT_EQ(TestSupport::RunPython(checkScript, this->TempPath("edit.xml").string()),
              "Default -\n"
              "defaultStyle -\n"
              "defaultModifiedStyle #FFFFCC\n"
              "markedStyle #FF8888\n"
              "7\n"
              "- - -\n"
              "defaultModifiedStyle markedStyle defaultModifiedStyle\n"
              "defaultStyle markedStyle markedStyle\n"
              "defaultModifiedStyle defaultModifiedStyle defaultModifiedStyle\n"
              "defaultModifiedStyle markedStyle markedStyle\n"
              "- -\n"
              "-\n");
}

TEST_F(SpreadSheetTest, WriteStartsFromTheTemplateAndSavesUnderTheFileName)
{
    std::string templateName = this->WriteTemp("template.xml", Workbook(ItemsSheet));
    // For a file that does not exist yet, both writable modes have to start from the template.
    for (nXmlSpreadSheet::AccessMode mode : { nXmlSpreadSheet::Write, nXmlSpreadSheet::ReadWrite })
    {
        // The first pass leaves new.xml behind. Without the removal the ReadWrite pass would open
        // that file with its 4 rows instead of the template with 3. Removing a file that is not
        // there is no error.
        std::filesystem::remove(this->TempPath("new.xml"));
        nXmlSpreadSheet sheet;
        sheet.SetFilename("temp:new.xml");
        ASSERT_TRUE(sheet.Open(mode, templateName.c_str()));
        EXPECT_EQ(sheet.GetRows(0), 3);
        sheet.AddRow(0, Values({ "n", "new", "1" }), Flags({ false, false, false }), 0);
        // Row 3 is the one just added, since the template's rows take 0 to 2.
        sheet.SetRowStyle(0, 3, 2);
        ASSERT_TRUE(sheet.Save(false));
        EXPECT_TRUE(sheet.IsOpen());
        // Save(false) keeps the spreadsheet open, and opening an open one is fatal, so it is
        // closed by hand before the file is read back.
        sheet.Close();

        ASSERT_TRUE(sheet.Open(nXmlSpreadSheet::Read));
        EXPECT_EQ(Content(sheet.GetTable(0)).back(), (std::vector<std::string>{ "n", "new", "1" })) << mode;
    }
}

TEST(XmlTableTest, GrowingKeepsEveryCellInItsRowAndColumn)
{
    nXmlTable table;
    table.SetSize(2, 2);
    const char* texts[2][2] = { { "A", "B" }, { "a", "b" } };
    for (int row = 0; row < 2; row++)
    {
        for (int col = 0; col < 2; col++)
        {
            table.Cell(row, col).Set(texts[row][col]);
        }
    }
    // Rows and columns grow together. The old 2 by 2 block must stay at the top left, with "a"
    // still at row 1, column 0, and the new cells must be empty.
    table.SetSize(3, 3);
    EXPECT_EQ(Content(&table), (Rows{ { "A", "B", "" }, { "a", "b", "" }, { "", "", "" } }));
    EXPECT_TRUE(table.Cell(2, 2).GetConvertToAnsi());
    // Grows in one direction only; the column count may stay the same.
    table.SetSize(4, 3);
    EXPECT_EQ(table.NumRows(), 4);
    // Titles are still found after two resizes, and B leads to the same column as before.
    EXPECT_STREQ(table.Cell(1, "B").Get().Get(), "b");
}

TEST_F(SpreadSheetTest, MisuseAndUnreadableFilesStop)
{
    std::string book = this->WriteTemp("book.xml", Workbook(ItemsSheet));
    // The spreadsheet is created on the heap so that a call can be chained to the opened object.
    // The lambda is used inside death tests, so it runs in child processes that end there.
    auto opened = [&book](nXmlSpreadSheet::AccessMode mode) {
        nXmlSpreadSheet* sheet = new nXmlSpreadSheet;
        sheet->SetFilename(book.c_str());
        sheet->Open(mode);
        return sheet;
    };
    // The result of Open is ignored, because these cases expect Open itself to stop the program.
    auto openFile = [](const std::string& name, nXmlSpreadSheet::AccessMode mode) {
        nXmlSpreadSheet sheet;
        sheet.SetFilename(name.c_str());
        sheet.Open(mode);
    };
    EXPECT_DEATH(openFile("temp:missing.xml", nXmlSpreadSheet::Read), "nXmlSpreadSheet::Open\\(\\) failed to open file 'temp:missing.xml'!");
    // Worksheet is not closed before Workbook ends, so the file exists but is no well-formed XML.
    // The message is the same as for a missing file.
    EXPECT_DEATH(openFile(this->WriteTemp("bad.xml", "<Workbook><Worksheet></Workbook>"), nXmlSpreadSheet::Read),
                 "failed to open file 'temp:bad.xml'!");
    // book.xml is readable; it is the mode, none of the three known ones, that leads to the name
    // 'invalid_filename'.
    EXPECT_DEATH(openFile(book, (nXmlSpreadSheet::AccessMode)0), "failed to open file 'invalid_filename'!");
    // A worksheet without a Table element is fatal and not read as an empty table.
    EXPECT_DEATH(openFile(this->WriteTemp("notable.xml", Workbook(" <Worksheet ss:Name=\"x\"/>\n")), nXmlSpreadSheet::Read),
                 "xmlTable");
    // A writable workbook receives its own styles on opening and needs a Styles section to put
    // them in.
    EXPECT_DEATH(openFile(this->WriteTemp("nostyles.xml", Workbook(ItemsSheet, false)), nXmlSpreadSheet::ReadWrite),
                 "cellStyles");

    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->GetTable(0)->Cell(1, "Nope"), "nXmlTable::Cell: invalid column title 'Nope'!");
    // Three rows are read, so index 3 is the first invalid one. It is caught by the bounds check
    // of the cell array, while a bad column has a check of its own.
    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->GetTable(0)->Cell(3, "Id"), "this->elements && \\(index < this->size\\)");
    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->GetTable(0)->Cell(0, 3), "\\(column >= 0\\) && \\(column < this->numCols\\)");
    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->Open(nXmlSpreadSheet::Read), "!this->isOpen");
    EXPECT_DEATH(nXmlSpreadSheet().Close(), "this->isOpen");
    EXPECT_DEATH(nXmlSpreadSheet().FindTable("Items"), "this->isOpen");
    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->Save(false), "Write == this->accessMode \\|\\| ReadWrite == this->accessMode");
    EXPECT_DEATH(opened(nXmlSpreadSheet::Read)->SetRow(0, 1, Values({ "a", "b", "c" }), Flags({ false, false, false }), 0),
                 "Write == this->accessMode \\|\\| ReadWrite == this->accessMode");
    // Row 0 holds the titles and can't be replaced; the valid rows start at 1.
    EXPECT_DEATH(opened(nXmlSpreadSheet::ReadWrite)->SetRow(0, 0, Values({ "a", "b", "c" }), Flags({ false, false, false }), 0),
                 "rowIndex > 0 && rowIndex < this->GetRows\\(tableIndex\\)");
    EXPECT_DEATH(opened(nXmlSpreadSheet::ReadWrite)->SetRow(1, 1, Values({ "a", "b", "c" }), Flags({ false, false, false }), 0),
                 "tableIndex >= 0 && tableIndex < this->tables.Size\\(\\)");
    // Values and flags agree in length here, so the check fails on the column count: two values
    // for three columns.
    EXPECT_DEATH(opened(nXmlSpreadSheet::ReadWrite)->AddRow(0, Values({ "a", "b" }), Flags({ false, false }), 0),
                 "rowData.Size\\(\\) == overwriteFlags.Size\\(\\) && rowData.Size\\(\\) == this->GetCols\\(tableIndex\\)");
    // The identifier column is an index into the given values, so with three of them 3 is one too
    // far.
    EXPECT_DEATH(opened(nXmlSpreadSheet::ReadWrite)->SetRowByIdentifier(3, Values({ "a", "b", "c" }), Flags({ false, false, false }), true, 0),
                 "identifierIndex >= 0 && identifierIndex < rowData.Size\\(\\)");
    // Write mode is enough for SetRow and AddRow, but changing rows by identifier demands
    // ReadWrite.
    EXPECT_DEATH(
        {
            nXmlSpreadSheet sheet;
            sheet.SetFilename("temp:out.xml");
            sheet.Open(nXmlSpreadSheet::Write, book.c_str());
            sheet.SetRowByIdentifier(0, Values({ "a", "b", "c" }), Flags({ false, false, false }), true, 0);
        },
        "ReadWrite == this->accessMode");

    nXmlTable table;
    table.SetSize(2, 2);
    // Neither dimension may shrink: the third column does not make up for the lost row.
    EXPECT_DEATH(table.SetSize(1, 3), "rows >= this->numRows && cols >= this->numCols");
    // Zero columns would also be a shrink from 2, so this pattern shows that the check for
    // positive sizes comes first.
    EXPECT_DEATH(table.SetSize(2, 0), "\\(rows > 0\\) && \\(cols > 0\\)");
}
