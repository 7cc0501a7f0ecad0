//------------------------------------------------------------------------------
//  xml/nxmlspreadsheet.cc
//------------------------------------------------------------------------------
#include "xml/nxmlspreadsheet.h"
#include "core/debug.h"
#include "io/assignregistry.h"
#include "io/ioserver.h"
#include "io/uri.h"
#include "io/xmldocument.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
/// the characters removed from both ends of a value before it is written
const char* const Blanks = " \t\r\n";

/// the column of a cell: its "ss:Index" (1-based) when that is a column number, else the running column
int
CellColumn(const TiXmlElement* cell, int runningColumn)
{
    // Without an index a cell sits directly behind the one before it, which is the column the
    // caller passes in.
    const char* index = cell->Attribute("ss:Index");
    if (0 == index)
    {
        return runningColumn;
    }
    // strtoll reports a number out of range only through errno, so errno is cleared first; a stale
    // error would make a good index look bad.
    errno = 0;
    char* end = 0;
    long long value = strtoll(index, &end, 10);
    // No digits, an out-of-range number, zero and negatives all fall back to the running column.
    if ((end == index) || (0 != errno) || (value < 1))
    {
        return runningColumn;
    }
    // The file counts columns from 1 and the code from 0, so "3" gives 2. An index above INT_MAX
    // is clamped instead of wrapping to a negative column, and ReadTable then drops the cell as
    // lying beyond the titles.
    return (value > INT_MAX) ? INT_MAX : (int)(value - 1);
}

/// append the first text of every "Font" element at or below an element, in document order
void
AppendFontTexts(const TiXmlElement* elm, nString& value)
{
    if (0 == strcmp(elm->Value(), "Font"))
    {
        for (const TiXmlNode* child = elm->FirstChild(); child; child = child->NextSibling())
        {
            if (child->ToText())
            {
                value.Append(child->Value());
                // One text per "Font" is enough; deeper "Font" elements are reached by the
                // recursion below. Two sibling fonts holding "ab" and "cd" give "abcd".
                break;
            }
        }
    }
    for (const TiXmlElement* child = elm->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        AppendFontTexts(child, value);
    }
}

/// the value of a cell: the text of its "Data" element, else its formatted "ss:Data" text; false when it has neither
bool
ReadCellValue(const TiXmlElement* cell, nString& value)
{
    const TiXmlElement* data = cell->FirstChildElement("Data");
    // An empty "Data" element does not count as a value, so the formatted text still gets its
    // chance.
    if (data && data->FirstChild() && data->FirstChild()->ToText())
    {
        value = data->FirstChild()->Value();
        return true;
    }
    const TiXmlElement* formatted = cell->FirstChildElement("ss:Data");
    if (formatted)
    {
        // The helper appends, so the target has to start empty. A formatted element without any
        // "Font" text still returns true, with an empty value.
        value.Clear();
        AppendFontTexts(formatted, value);
        return true;
    }
    return false;
}

/// a new "Data" element of type "String" without text
TiXmlElement
NewDataElement()
{
    TiXmlElement data("Data");
    data.SetAttribute("ss:Type", "String");
    return data;
}

/// the cell's "Data" element, made when missing, and its old value; a formatted value is replaced by it
TiXmlElement*
TakeDataElement(TiXmlElement* cell, nString& oldValue)
{
    // ReadCellValue leaves its output untouched when it returns false, so the clear makes a cell
    // without a value report an empty one.
    oldValue.Clear();
    ReadCellValue(cell, oldValue);
    TiXmlElement* data = cell->FirstChildElement("Data");
    if (data)
    {
        return data;
    }
    TiXmlElement* formatted = cell->FirstChildElement("ss:Data");
    if (formatted)
    {
        // RemoveChild deletes the element, which is why the old value was read above.
        cell->RemoveChild(formatted);
    }
    TiXmlNode* first = cell->FirstChild();
    // "Data" goes ahead of whatever else the cell holds. Both insert calls link a copy of the
    // temporary, so the pointer to work with is the one they return.
    TiXmlNode* added = first ? cell->InsertBeforeChild(first, NewDataElement()) : cell->InsertEndChild(NewDataElement());
    return added->ToElement();
}

/// replace the text of a "Data" element
void
SetDataText(TiXmlElement* data, const nString& value)
{
    TiXmlNode* first = data->FirstChild();
    if (first && first->ToText())
    {
        first->SetValue(value.Get());
    }
    else
    {
        // LinkEndChild takes over the new text node, and the document deletes it later.
        data->LinkEndChild(new TiXmlText(value.Get()));
    }
}
} // namespace

// The last string of each style is its name and also the "ss:ID" under which it is found and
// written. The first colour never reaches the document, since AddStyle leaves the fill out for the
// default style.
nXmlSpreadSheet::nXmlSpreadSheet() :
    isOpen(false),
    accessMode(0),
    spreadSheet(0),
    defaultStyle{ 1, 12, "#FFFFFF", "defaultStyle" },
    modifiedStyle{ 1, 12, "#FFFFCC", "defaultModifiedStyle" },
    highlightStyle{ 1, 12, "#FF8888", "markedStyle" },
    convertToAnsi(true)
{
}

// Closing does not save: edits not written by Save before this point are dropped.
nXmlSpreadSheet::~nXmlSpreadSheet()
{
    if (this->isOpen)
    {
        this->Close();
    }
}

// Loads a document and copies its worksheets into tables. Read loads the own file, Write loads
// otherFile as the starting content, and ReadWrite takes the own file if it exists, else
// otherFile. Save writes to the own file name in either writable mode, so otherFile is only a
// source.
bool
nXmlSpreadSheet::Open(AccessMode mode, const nString& otherFile)
{
    n_assert(!this->isOpen);
    n_assert(0 == this->tables.Size());
    this->isOpen = true;
    // Without a file name the object is open but has no document: tables can be added and
    // searched, while every writing method stops at its assert.
    if (this->filename.IsEmpty())
    {
        return true;
    }

    nString path;
    switch (mode)
    {
        case Read:
            path = this->filename;
            break;
        case Write:
            path = otherFile;
            break;
        case ReadWrite:
            path = IO::IoServer::Instance()->FileExists(IO::URI(this->filename.Get())) ? this->filename : otherFile;
            break;
        default:
            path = "invalid_filename";
            break;
    }

    this->spreadSheet = new IO::XmlDocument;
    n_assert(0 != this->spreadSheet);
    if (!this->spreadSheet->LoadDocumentFromPath(path.Get()))
    {
        n_error("nXmlSpreadSheet::Open() failed to open file '%s'!", path.Get());
    }
    this->ReadTables();
    if (Read == mode)
    {
        // The tables hold their own copies of the cell texts, so a reader has no further need of
        // the document.
        delete this->spreadSheet;
        this->spreadSheet = 0;
    }
    else
    {
        // AppendRow and SetCell refer to these styles by name, so they must be in the document
        // before the first edit. This also means a writable document needs a "Styles" element.
        this->AddDefaultStyles();
    }
    this->accessMode = mode;
    return true;
}

// Deletes all tables, so pointers from FindTable end here, and returns the object to a state in
// which Open can be called again.
void
nXmlSpreadSheet::Close()
{
    n_assert(this->isOpen);
    for (int i = 0; i < this->tables.Size(); i++)
    {
        n_assert(0 != this->tables[i]);
        delete this->tables[i];
    }
    this->tables.Clear();
    this->isOpen = false;
    this->accessMode = 0;
    if (this->spreadSheet)
    {
        this->spreadSheet->Clear();
        delete this->spreadSheet;
        this->spreadSheet = 0;
    }
    // The remembered row numbers belong to the document just closed and would point at wrong rows
    // in the next one.
    this->addedIdentifiers.Clear();
    this->addedRowIndices.Clear();
}

// Writes the document, not the tables, to the own file name with its assigns resolved. With
// closeAfter the object is closed whatever the result, so a caller that wants to try again after
// false must pass false and close later.
bool
nXmlSpreadSheet::Save(bool closeAfter)
{
    n_assert(this->isOpen);
    n_assert(Write == this->accessMode || ReadWrite == this->accessMode);
    n_assert(0 != this->spreadSheet);
    Util::String path = IO::AssignRegistry::Instance()->ResolveAssigns(this->filename.Get());
    bool result = this->spreadSheet->SaveDocumentToPath(path.AsCharPtr());
    if (closeAfter)
    {
        this->Close();
    }
    return result;
}

// The table stays owned by this object; the caller must not delete it.
nXmlTable*
nXmlSpreadSheet::FindTable(const nString& name) const
{
    int tableIndex = this->FindTableIndex(name);
    return (-1 == tableIndex) ? 0 : this->tables[tableIndex];
}

// With duplicate names the first one wins. For tables read from the file the index is also the
// position of the worksheet, which is how FindTableElement gets back to the XML.
int
nXmlSpreadSheet::FindTableIndex(const nString& name) const
{
    n_assert(this->isOpen);
    for (int i = 0; i < this->tables.Size(); i++)
    {
        n_assert(this->tables[i]);
        if (this->tables[i]->GetName() == name)
        {
            return i;
        }
    }
    return -1;
}

// Stores a copy, so the caller keeps its own table. No worksheet is made for it in the document,
// so Save does not write it.
void
nXmlSpreadSheet::AddTable(const nXmlTable* t)
{
    n_assert(t);
    this->tables.Append(new nXmlTable(*t));
}

void
nXmlSpreadSheet::CheckWritable() const
{
    n_assert(this->isOpen);
    n_assert(Write == this->accessMode || ReadWrite == this->accessMode);
    n_assert(0 != this->spreadSheet);
}

// Writes one value per column into an existing row of the document. Row 0 holds the titles and is
// refused. The cell texts in the tables are not updated, so a search through them still sees what
// Open read.
void
nXmlSpreadSheet::SetRow(int tableIndex, int rowIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind)
{
    this->CheckWritable();
    n_assert(tableIndex >= 0 && tableIndex < this->tables.Size());
    n_assert(rowIndex > 0 && rowIndex < this->GetRows(tableIndex));
    n_assert(rowData.Size() == overwriteFlags.Size() && rowData.Size() == this->GetCols(tableIndex));
    TiXmlElement* row = this->FindRowElement(tableIndex, rowIndex);
    n_assert(row);

    // pair the cells with the values by column; columns the row leaves out get new cells
    const CellStyle& style = this->SelectStyle(styleKind);
    TiXmlElement* cell = row->FirstChildElement("Cell");
    int cellColumn = cell ? CellColumn(cell, 0) : 0;
    for (int col = 0; col < rowData.Size(); col++)
    {
        // Moves on to the first cell at or behind the wanted column. Take a row with cells at
        // columns 0 and 2, the second placed by "ss:Index" 3: column 0 uses the first cell, column
        // 1 stops at the second and inserts a new cell before it, and column 2 uses the second.
        while (cell && (cellColumn < col))
        {
            cell = cell->NextSiblingElement("Cell");
            cellColumn = cell ? CellColumn(cell, cellColumn + 1) : cellColumn;
        }
        TiXmlElement* target = cell;
        if (!cell || (cellColumn > col))
        {
            TiXmlElement newCell("Cell");
            // The new cell needs no "ss:Index": columns are handled from left to right, so those
            // before it already have cells. The insert links a copy, so the returned element is
            // used and not newCell.
            target = (cell ? row->InsertBeforeChild(cell, newCell) : row->InsertEndChild(newCell))->ToElement();
        }
        this->SetCell(target, rowData[col], overwriteFlags[col], style);
    }
}

void
nXmlSpreadSheet::SetCell(TiXmlElement* cell, const nString& value, bool overwrite, const CellStyle& style) const
{
    nString newValue = value;
    newValue.TrimLeft(Blanks);
    newValue.TrimRight(Blanks);
    nString oldValue;
    TiXmlElement* data = TakeDataElement(cell, oldValue);
    // An empty cell is filled even when overwriting is not allowed.
    if (oldValue.IsEmpty() || overwrite)
    {
        SetDataText(data, newValue);
    }
    // The highlight marks a real replacement. With overwrite set, "Foo" becoming "Bar" is
    // highlighted; "Foo" written again, or an empty cell being filled, gets the requested style.
    bool changed = overwrite && !oldValue.IsEmpty() && (oldValue != newValue);
    cell->SetAttribute("ss:StyleID", (changed ? this->highlightStyle : style).name.Get());
}

void
nXmlSpreadSheet::SetOrAddRow(int tableIndex, int rowIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind)
{
    this->CheckWritable();
    // Any index outside the data rows means append, and the row lands at the end, not at the
    // index: with 5 rows, index 9 writes row 5.
    if ((rowIndex >= 1) && (rowIndex < this->GetRows(tableIndex)))
    {
        this->SetRow(tableIndex, rowIndex, rowData, overwriteFlags, styleKind);
    }
    else
    {
        this->AppendRow(tableIndex);
        // AppendRow has already raised the row count, so the last index is the new row.
        this->SetRow(tableIndex, this->GetRows(tableIndex) - 1, rowData, overwriteFlags, styleKind);
    }
}

void
nXmlSpreadSheet::AddRow(int tableIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind)
{
    // The row count is one past the last row, which SetOrAddRow takes as a request to append.
    this->SetOrAddRow(tableIndex, this->GetRows(tableIndex), rowData, overwriteFlags, styleKind);
}

// Updates the row whose cell in the identifier column equals the new value in that column. Rows
// appended earlier are tried first, then the tables in order, and the first match ends the search.
// The values must fit the columns of table 0, because new rows go there.
void
nXmlSpreadSheet::SetRowByIdentifier(int identifierIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, bool addIfMissing, int styleKind)
{
    this->CheckWritable();
    n_assert(ReadWrite == this->accessMode);
    const int tableIndex = 0;
    n_assert(rowData.Size() == overwriteFlags.Size() && rowData.Size() == this->GetCols(tableIndex));
    n_assert(identifierIndex >= 0 && identifierIndex < rowData.Size());
    const nString& identifier = rowData[identifierIndex];

    // a row appended for the identifier earlier is updated again
    IndexT added = this->addedIdentifiers.FindIndex(identifier);
    if (InvalidIndex != added)
    {
        this->SetRow(tableIndex, this->addedRowIndices[added], rowData, overwriteFlags, styleKind);
        return;
    }
    for (int t = 0; t < this->tables.Size(); t++)
    {
        const nXmlTable* table = this->tables[t];
        // A table with another number of columns cannot take this row, as SetRow asserts equal
        // sizes.
        if (table->NumColumns() != rowData.Size())
        {
            continue;
        }
        // row 0 holds the titles, not data
        for (int row = 1; row < table->NumRows(); row++)
        {
            const nXmlTableCell& cell = table->Cell(row, identifierIndex);
            nString text = cell.Get();
            // The identifier is compared as UTF-8, so a text from a cell flagged for ANSI is
            // converted back first; otherwise names with non-ASCII characters would not match.
            if (cell.GetConvertToAnsi())
            {
                text.ConvertAnsiToUtf8();
            }
            if (text == identifier)
            {
                this->SetRow(t, row, rowData, overwriteFlags, styleKind);
                return;
            }
        }
    }
    // Without addIfMissing an unknown identifier changes nothing, and the caller is not told.
    if (addIfMissing)
    {
        this->AppendRow(tableIndex);
        int row = this->GetRows(tableIndex) - 1;
        this->addedIdentifiers.Append(identifier);
        this->addedRowIndices.Append(row);
        this->SetRow(tableIndex, row, rowData, overwriteFlags, styleKind);
    }
}

void
nXmlSpreadSheet::SetRowStyle(int tableIndex, int rowIndex, int styleKind)
{
    this->CheckWritable();
    n_assert(tableIndex >= 0 && tableIndex < this->tables.Size());
    n_assert(rowIndex > 0 && rowIndex < this->GetRows(tableIndex));
    TiXmlElement* row = this->FindRowElement(tableIndex, rowIndex);
    n_assert(row);
    const CellStyle& style = this->SelectStyle(styleKind);
    // Styles the cells the row has; unlike SetRow, it makes no cells for columns the row leaves
    // out.
    for (TiXmlElement* cell = row->FirstChildElement("Cell"); cell; cell = cell->NextSiblingElement("Cell"))
    {
        nString oldValue;
        TakeDataElement(cell, oldValue);
        cell->SetAttribute("ss:StyleID", style.name.Get());
    }
}

void
nXmlSpreadSheet::AppendRow(int tableIndex)
{
    n_assert(0 != this->spreadSheet);
    TiXmlElement* table = this->FindTableElement(tableIndex);
    n_assert(table);
    int expandedRowCount = 0;
    // A declared row count has to grow with the rows, as a spreadsheet program may reject a table
    // holding more rows than it declares. A table without the attribute is left without it.
    if (TIXML_SUCCESS == table->QueryIntAttribute("ss:ExpandedRowCount", &expandedRowCount))
    {
        table->SetAttribute("ss:ExpandedRowCount", expandedRowCount + 1);
    }
    const TiXmlElement* defaultStyle = this->FindStyle(this->defaultStyle.name);
    n_assert(0 != defaultStyle);
    const char* defaultStyleId = defaultStyle->Attribute("ss:ID");

    TiXmlElement row("Row");
    for (int col = 0; col < this->GetCols(tableIndex); col++)
    {
        TiXmlElement cell("Cell");
        cell.SetAttribute("ss:StyleID", defaultStyleId);
        // Each cell gets a "Data" element although it has no text yet: ReadTable ends a table at
        // the first row whose first cell lacks one, so the row would be lost on the next read.
        cell.InsertEndChild(NewDataElement());
        row.InsertEndChild(cell);
    }
    // behind the table's last row, ahead of any rows the reader does not count
    int numRows = this->GetRows(tableIndex);
    // If the table counts rows 0 to 4 and a row with an empty first cell follows, the new row
    // becomes row 5 and the other moves to 6. Appending at the very end would make index 5 find
    // the wrong row.
    TiXmlElement* lastRow = (numRows > 0) ? this->FindRowElement(tableIndex, numRows - 1) : 0;
    if (lastRow)
    {
        table->InsertAfterChild(lastRow, row);
    }
    else
    {
        table->InsertEndChild(row);
    }
    // Keeps the table's row count in step with the document; SetRow checks against it, and the
    // next AppendRow uses it to find its place.
    this->tables[tableIndex]->SetSize(numRows + 1, this->GetCols(tableIndex));
}

TiXmlElement*
nXmlSpreadSheet::FindStyle(const nString& id) const
{
    TiXmlElement* cellStyles = this->GetStylesElement();
    for (TiXmlElement* style = cellStyles->FirstChildElement("Style"); style; style = style->NextSiblingElement("Style"))
    {
        const char* styleId = style->Attribute("ss:ID");
        // Styles without an ID are passed over; comparing against a null text is avoided.
        if (styleId && (id == styleId))
        {
            return style;
        }
    }
    return 0;
}

void
nXmlSpreadSheet::AddStyle(const CellStyle& style)
{
    TiXmlElement* cellStyles = this->GetStylesElement();
    TiXmlElement styleElm("Style");
    styleElm.SetAttribute("ss:ID", style.name.Get());
    TiXmlElement alignment("Alignment");
    alignment.SetAttribute("ss:Vertical", "Bottom");
    alignment.SetAttribute("ss:WrapText", (1 == style.wrapText) ? "1" : "0");
    // InsertEndChild stores a copy, so each element must be complete before it is inserted;
    // attributes set afterwards would not reach the document.
    styleElm.InsertEndChild(alignment);
    TiXmlElement font("Font");
    font.SetAttribute("x:Family", "Swiss");
    font.SetAttribute("ss:Size", style.fontSize);
    font.SetAttribute("ss:Bold", "0");
    styleElm.InsertEndChild(font);
    if (style.name != this->defaultStyle.name)
    {
        TiXmlElement interior("Interior");
        interior.SetAttribute("ss:Color", style.color.Get());
        interior.SetAttribute("ss:Pattern", "Solid");
        styleElm.InsertEndChild(interior);
    }
    cellStyles->InsertEndChild(styleElm);
}

void
nXmlSpreadSheet::AddDefaultStyles()
{
    for (const CellStyle* style : { &this->defaultStyle, &this->modifiedStyle, &this->highlightStyle })
    {
        // A style the document already has under this ID is kept as it is, so opening a saved file
        // again adds no duplicates.
        if (0 == this->FindStyle(style->name))
        {
            this->AddStyle(*style);
        }
    }
}

const nXmlSpreadSheet::CellStyle&
nXmlSpreadSheet::SelectStyle(int styleKind) const
{
    switch (styleKind)
    {
        case 1:
            return this->modifiedStyle;
        case 2:
            return this->highlightStyle;
        // Every kind other than 1 and 2 means the default style.
        default:
            return this->defaultStyle;
    }
}

TiXmlElement*
nXmlSpreadSheet::GetStylesElement() const
{
    n_assert(0 != this->spreadSheet);
    TiXmlElement* workbook = this->spreadSheet->FirstChildElement("Workbook");
    TiXmlElement* cellStyles = workbook ? workbook->FirstChildElement("Styles") : 0;
    n_assert(cellStyles);
    return cellStyles;
}

// Worksheets are counted in document order, as in ReadTables. Returns null when there are too few
// of them or the worksheet has no "Table".
TiXmlElement*
nXmlSpreadSheet::FindTableElement(int tableIndex) const
{
    TiXmlElement* workbook = this->spreadSheet->FirstChildElement("Workbook");
    TiXmlElement* sheet = workbook ? workbook->FirstChildElement("Worksheet") : 0;
    for (int i = 0; sheet && (i < tableIndex); i++)
    {
        sheet = sheet->NextSiblingElement("Worksheet");
    }
    return sheet ? sheet->FirstChildElement("Table") : 0;
}

// Walks the "Row" elements from the start, so the cost grows with the index. Returns null past the
// last row.
TiXmlElement*
nXmlSpreadSheet::FindRowElement(int tableIndex, int rowIndex) const
{
    TiXmlElement* table = this->FindTableElement(tableIndex);
    TiXmlElement* row = table ? table->FirstChildElement("Row") : 0;
    for (int i = 0; row && (i < rowIndex); i++)
    {
        row = row->NextSiblingElement("Row");
    }
    return row;
}

void
nXmlSpreadSheet::ReadTables()
{
    const TiXmlElement* workbook = this->spreadSheet->FirstChildElement("Workbook");
    for (const TiXmlElement* sheet = workbook ? workbook->FirstChildElement("Worksheet") : 0; sheet;
         sheet = sheet->NextSiblingElement("Worksheet"))
    {
        nXmlTable* table = new nXmlTable;
        // The table is listed before it is filled, and also when it turns out empty, so that table
        // and worksheet indices agree.
        this->tables.Append(table);
        table->SetName(sheet->Attribute("ss:Name"));
        const TiXmlElement* xmlTable = sheet->FirstChildElement("Table");
        n_assert(xmlTable);
        this->ReadTable(xmlTable, table);
    }
}

void
nXmlSpreadSheet::ReadTable(const TiXmlElement* xmlTable, nXmlTable* table) const
{
    // the rows up to the first one whose first cell has no "Data"
    int numRows = 0;
    for (const TiXmlElement* row = xmlTable->FirstChildElement("Row"); row; row = row->NextSiblingElement("Row"))
    {
        const TiXmlElement* firstCell = row->FirstChildElement("Cell");
        if (!firstCell || !firstCell->FirstChildElement("Data"))
        {
            break;
        }
        numRows++;
    }
    // the cells of the title row that have "Data"
    int numCols = 0;
    const TiXmlElement* titleRow = xmlTable->FirstChildElement("Row");
    for (const TiXmlElement* cell = titleRow ? titleRow->FirstChildElement("Cell") : 0; cell; cell = cell->NextSiblingElement("Cell"))
    {
        numCols += cell->FirstChildElement("Data") ? 1 : 0;
    }
    // A table without rows or titles stays in the list but is never sized.
    if ((numRows <= 0) || (numCols <= 0))
    {
        return;
    }

    table->SetSize(numRows, numCols);
    const TiXmlElement* row = titleRow;
    for (int rowIndex = 0; rowIndex < numRows; rowIndex++, row = row->NextSiblingElement("Row"))
    {
        int col = 0;
        for (const TiXmlElement* cell = row->FirstChildElement("Cell"); cell && (col < numCols); cell = cell->NextSiblingElement("Cell"))
        {
            // cells placed beyond the titles are not part of the table
            col = CellColumn(cell, col);
            if (col >= numCols)
            {
                break;
            }
            nXmlTableCell& tableCell = table->Cell(rowIndex, col);
            // The setting in force during Open is stored with the cell, and SetRowByIdentifier
            // asks the cell for it later.
            tableCell.SetConvertToAnsi(this->convertToAnsi);
            nString value;
            if (ReadCellValue(cell, value))
            {
                tableCell.Set(value);
            }
            col++;
        }
    }
}
