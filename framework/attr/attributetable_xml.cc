//------------------------------------------------------------------------------
//  attr/attributetable_xml.cc
//
//  Loading an attribute table from a spreadsheet: row 0 names the
//  attributes, rows 1 and 2 are notes, every further row is a table row.
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "core/debug.h"
#include "io/ioserver.h"
#include "io/uri.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/stringtools.h"
#include "xml/nxmlspreadsheet.h"

#include <cstdlib>

namespace Attr
{
namespace
{
// Fills the table one sheet column at a time: a title becomes a table column, then the cells below
// it are parsed by that column's value type and stored through the typed setters. Table rows are
// added during the first column, so later columns write into rows that already exist. Number texts
// are checked against the character sets below before they are converted. An unusable cell ends
// the load through a fatal error, while an empty one keeps the attribute's default.
const char* const IntChars = " \t-+01234567890";
// Only the lower-case exponent letter is in the set, so 1e3 passes and 1E3 is rejected.
const char* const FloatChars = " \t-+.e1234567890";
const char* const VectorChars = " \t-+.,e1234567890";
/// "no", "yes", "off", "on", "false", "true": an odd index means true
const int NumBoolWords = 6;
/// sheet rows before the first table row
const int FirstDataRow = 3;

/// read exactly a number of floats separated by commas, blanks and tabs
bool
ReadFloats(const nString& text, int count, float* values)
{
    if (!text.CheckValidCharSet(VectorChars))
    {
        return false;
    }
    Util::Array<nString> tokens;
    // Any other number of tokens fails before values is written: with a count of 3, the text 1,2,3
    // passes and 1,2 does not.
    if (text.Tokenize(", \t", tokens) != count)
    {
        return false;
    }
    for (int i = 0; i < count; i++)
    {
        values[i] = (float)atof(tokens[i].Get());
    }
    return true;
}

/// stop with the message of an invalid cell
[[noreturn]] void
InvalidCell(const char* typeName, const nString& text, const AttrId& id, IndexT rowIndex)
{
    n_error("AttributeTable::LoadXmlTable() \nInvalid %s value: %s \n Attribute: %s Row: %d", typeName, text.Get(), id.GetName().Get(), rowIndex);
}
} // namespace

bool
AttributeTable::LoadXmlTable(const nString& path)
{
    if (!IO::IoServer::Instance()->FileExists(IO::URI(path.Get())))
    {
        n_error("AttributeTable::LoadXmlTable(): File %s does not exist!", path.Get());
    }
    nXmlSpreadSheet spreadSheet;
    spreadSheet.SetFilename(path);
    spreadSheet.Open(nXmlSpreadSheet::Read);
    this->Clear();
    // The table count is tested first, so sheet 0 is not asked for its size when there is no
    // sheet. Exactly three sheet rows pass and give columns without table rows.
    if ((spreadSheet.NumTables() < 1) || (spreadSheet.GetCols(0) < 1) || (spreadSheet.GetRows(0) < FirstDataRow))
    {
        n_error("AttributeTable::LoadXmlTable(): %s needs a first sheet with a title row and two note rows!", path.Get());
    }
    const nXmlTable* sheet = spreadSheet.GetTable(0);
    for (int sheetCol = 0; sheetCol < sheet->NumColumns(); sheetCol++)
    {
        const nString& title = sheet->Cell(0, sheetCol).Get();
        // IsValidName asserts a non-empty name, so an empty title has to be caught before that
        // call.
        if (!title.IsValid() || !AttrId::IsValidName(title))
        {
            n_error("AttributeTable::LoadXmlTable() \n Unknown Attribute: %s", title.Get());
        }
        AttrId id(title);
        // Clear keeps the columns, so this catches a column the table had before the load as well
        // as a title repeated in the sheet.
        if (this->HasColumn(id))
        {
            n_error("AttributeTable::LoadXmlTable() \n Attribute %s is already a column!", title.Get());
        }
        this->AddColumn(id, true);
        IndexT colIndex = this->GetColumnIndex(id);
        for (int sheetRow = FirstDataRow; sheetRow < sheet->NumRows(); sheetRow++)
        {
            IndexT rowIndex = sheetRow - FirstDataRow;
            // Sheet row 3 is table row 0, so a sheet of five rows gives table rows 0 and 1. The
            // row is added even when its first cell is empty, which keeps later indices in step.
            if (rowIndex >= this->numRows)
            {
                this->AddRow();
            }
            const nString& text = sheet->Cell(sheetRow, sheetCol).Get();
            if (text.IsValid())
            {
                this->SetCellFromText(colIndex, rowIndex, text);
            }
        }
    }
    return true;
}

void
AttributeTable::SetCellFromText(IndexT colIndex, IndexT rowIndex, const nString& text)
{
    const AttrId& id = this->columns[colIndex].attrId;
    float values[16];
    switch (id.GetValueType())
    {
    case IntType:
        if (!text.CheckValidCharSet(IntChars))
        {
            InvalidCell("int", text, id, rowIndex);
        }
        this->SetInt(colIndex, rowIndex, atoi(text.Get()));
        break;
    case FloatType:
        if (!text.CheckValidCharSet(FloatChars))
        {
            InvalidCell("float", text, id, rowIndex);
        }
        this->SetFloat(colIndex, rowIndex, (float)atof(text.Get()));
        break;
    case BoolType:
    {
        // The lowest bit of the index is the value: yes is 1 and gives true, off is 2 and gives
        // false. A negative index means that no word matched.
        int word = Util::StringTools::FindBoolWord(text.Get(), NumBoolWords);
        if (word < 0)
        {
            InvalidCell("bool", text, id, rowIndex);
        }
        this->SetBool(colIndex, rowIndex, 1 == (word & 1));
        break;
    }
    case Vector3Type:
        if (!ReadFloats(text, 3, values))
        {
            InvalidCell("vector3", text, id, rowIndex);
        }
        this->SetVector3(colIndex, rowIndex, vector3(values[0], values[1], values[2]));
        break;
    case Vector4Type:
        if (!ReadFloats(text, 4, values))
        {
            InvalidCell("vector4", text, id, rowIndex);
        }
        this->SetVector4(colIndex, rowIndex, vector4(values[0], values[1], values[2], values[3]));
        break;
    case Matrix44Type:
        if (!ReadFloats(text, 16, values))
        {
            InvalidCell("matrix44", text, id, rowIndex);
        }
        this->SetMatrix44(colIndex, rowIndex, matrix44(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
            values[7], values[8], values[9], values[10], values[11], values[12], values[13], values[14], values[15]));
        break;
    case StringType:
        this->SetString(colIndex, rowIndex, text);
        break;
    // Blob and guid columns have no case above, so a non-empty cell in one is fatal; empty cells
    // are skipped by the caller.
    default:
        n_error("AttributeTable::LoadXmlTable() \nInvalid ValueType: %s", Variant::TypeToString(id.GetValueType()).Get());
    }
}
} // namespace Attr
