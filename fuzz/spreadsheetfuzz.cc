//------------------------------------------------------------------------------
//  spreadsheetfuzz.cc
//
//  Spreadsheet XML files through nXmlSpreadSheet: every cell of every table
//  read, with the ANSI conversion on for inputs of odd length.
//------------------------------------------------------------------------------
#include "fuzzservers.h"
#include "xmlfile.h"
#include "xml/nxmlspreadsheet.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenIo();
    // a file the XML reader refuses is a fatal error of the spreadsheet
    const std::string path = XmlFile::WriteReadable("sheet.xml", data, size);
    if (path.empty())
    {
        return 0;
    }
    nXmlSpreadSheet spreadSheet;
    spreadSheet.SetFilename(path.c_str());
    spreadSheet.SetConvertToAnsi(1 == (size & 1));
    if (spreadSheet.Open(nXmlSpreadSheet::Read))
    {
        for (int tableIndex = 0; tableIndex < spreadSheet.NumTables(); tableIndex++)
        {
            const nXmlTable* table = spreadSheet.GetTable(tableIndex);
            (void)spreadSheet.FindTable(table->GetName());
            for (int row = 0; row < table->NumRows(); row++)
            {
                for (int col = 0; col < table->NumColumns(); col++)
                {
                    (void)table->Cell(row, col).Get().Length();
                }
            }
            if ((table->NumRows() > 0) && (table->NumColumns() > 0))
            {
                (void)table->FindColumnIndex(table->Cell(0, table->NumColumns() - 1).Get());
            }
        }
        spreadSheet.Close();
    }
    return 0;
}
