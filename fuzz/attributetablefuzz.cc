//------------------------------------------------------------------------------
//  attributetablefuzz.cc
//
//  Spreadsheet XML files loaded as attribute tables (a title row of
//  attribute names, two note rows, then the rows). Files whose first sheet
//  the loader refuses as a whole (no title row and note rows, a title that
//  names no attribute or one already taken) are fatal errors of the loader
//  and skipped, so that the fuzzing reaches the cells.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "attr/attributetable.h"
#include "core/ptr.h"
#include "fuzzservers.h"
#include "xml/nxmlspreadsheet.h"
#include "xmlfile.h"

#include <set>
#include <string>

namespace
{
/// true when the first sheet has a title row of distinct attribute names and two note rows
bool
HasTableShape(const std::string& path)
{
    nXmlSpreadSheet spreadSheet;
    spreadSheet.SetFilename(path.c_str());
    spreadSheet.Open(nXmlSpreadSheet::Read);
    bool shaped = (spreadSheet.NumTables() > 0) && (spreadSheet.GetCols(0) > 0) && (spreadSheet.GetRows(0) >= 3);
    std::set<std::string> titles;
    for (int col = 0; shaped && (col < spreadSheet.GetCols(0)); col++)
    {
        const nString& title = spreadSheet.GetTable(0)->Cell(0, col).Get();
        shaped = title.IsValid() && Attr::AttrId::IsValidName(title) &&
                 titles.insert(Attr::AttrId(title).GetName().Get()).second;
    }
    spreadSheet.Close();
    return shaped;
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenIo();
    // a file the XML reader refuses is a fatal error of the spreadsheet
    const std::string path = XmlFile::WriteReadable("table.xml", data, size);
    if (path.empty() || !HasTableShape(path))
    {
        return 0;
    }
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    (void)table->LoadXmlTable(path.c_str());
    return 0;
}
