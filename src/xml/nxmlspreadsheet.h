#pragma once
//------------------------------------------------------------------------------
//  nXmlSpreadSheet
//
//  Reads a workbook saved as spreadsheet XML (worksheets of rows of cells)
//  into nXmlTable objects, the first row of each holding the column titles.
//  Opened for writing, it keeps the document to edit rows in place, flags
//  changed cells with cell styles and saves the document again. The tables
//  read at Open are not updated by the row editing.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/narray.h"
#include "util/nstring.h"
#include "xml/nxmltable.h"

class TiXmlElement;
namespace IO
{
class XmlDocument;
}

class nXmlSpreadSheet
{
public:
    /// what an open spreadsheet may do
    enum AccessMode
    {
        Read = 1,
        Write = 2,
        ReadWrite = 3,
    };

    /// a cell style written into the workbook's styles
    struct CellStyle
    {
        int wrapText;
        int fontSize;
        nString color;
        nString name;
    };

    /// closed, with the default, modified and highlight styles
    nXmlSpreadSheet();
    /// closes an open spreadsheet
    ~nXmlSpreadSheet();

    /// set the file's path (assigns allowed)
    void SetFilename(const nString& name);
    /// the file's path
    const nString& GetFilename() const;
    /// true between Open and Close
    bool IsOpen() const;
    /// set whether cell texts are converted from UTF-8 to the ANSI code page when read
    void SetConvertToAnsi(bool b);
    /// true when cell texts are converted to the ANSI code page when read
    bool GetConvertToAnsi() const;

    /// open and read the tables; Write starts from otherFile, ReadWrite from it when the file is missing
    bool Open(AccessMode mode, const nString& otherFile = "");
    /// drop the tables and the document
    void Close();
    /// save the document to the file name, closing afterwards when asked
    bool Save(bool closeAfter);

    /// number of tables
    int NumTables() const;
    /// the table at an index
    nXmlTable* GetTable(int tableIndex) const;
    /// number of rows of a table
    int GetRows(int tableIndex) const;
    /// number of columns of a table
    int GetCols(int tableIndex) const;
    /// the first table of the name, or null
    nXmlTable* FindTable(const nString& name) const;
    /// the index of the first table of the name, or -1
    int FindTableIndex(const nString& name) const;
    /// append a copy of a table
    void AddTable(const nXmlTable* t);

    /// write a row's values into the document (row 0, the titles, cannot be set)
    void SetRow(int tableIndex, int rowIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind);
    /// set an existing row, or append one and set it
    void SetOrAddRow(int tableIndex, int rowIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind);
    /// append a row and set it
    void AddRow(int tableIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, int styleKind);
    /// set the row whose identifier column holds the same value, appending one to table 0 when asked
    void SetRowByIdentifier(int identifierIndex, const nArray<nString>& rowData, const nArray<bool>& overwriteFlags, bool addIfMissing, int styleKind);
    /// give every cell of a row a style
    void SetRowStyle(int tableIndex, int rowIndex, int styleKind);
    /// append an empty row to a worksheet and its table
    void AppendRow(int tableIndex);

    /// the workbook's style element of an ID, or null
    TiXmlElement* FindStyle(const nString& id) const;
    /// add a style element to the workbook's styles
    void AddStyle(const CellStyle& style);
    /// add the default, modified and highlight styles the workbook lacks
    void AddDefaultStyles();

private:
    /// assert an open spreadsheet with a document that may be written
    void CheckWritable() const;
    /// the style of a kind: 1 modified, 2 highlight, else the default style
    const CellStyle& SelectStyle(int styleKind) const;
    /// the workbook's "Styles" element
    TiXmlElement* GetStylesElement() const;
    /// the "Table" element of a worksheet, or null
    TiXmlElement* FindTableElement(int tableIndex) const;
    /// the row element at a position of a worksheet's table, or null
    TiXmlElement* FindRowElement(int tableIndex, int rowIndex) const;
    /// read every worksheet of the document into a table
    void ReadTables();
    /// read one worksheet's table element into a table
    void ReadTable(const TiXmlElement* xmlTable, nXmlTable* table) const;
    /// write a value into a cell element and style it
    void SetCell(TiXmlElement* cell, const nString& value, bool overwrite, const CellStyle& style) const;

    nString filename;
    bool isOpen;
    int accessMode;
    Util::Array<nXmlTable*> tables;
    nArray<nString> addedIdentifiers;
    nArray<int> addedRowIndices;
    IO::XmlDocument* spreadSheet;
    CellStyle defaultStyle;
    CellStyle modifiedStyle;
    CellStyle highlightStyle;
    bool convertToAnsi;
};

inline void
nXmlSpreadSheet::SetFilename(const nString& name)
{
    this->filename = name;
}

inline const nString&
nXmlSpreadSheet::GetFilename() const
{
    return this->filename;
}

inline bool
nXmlSpreadSheet::IsOpen() const
{
    return this->isOpen;
}

inline void
nXmlSpreadSheet::SetConvertToAnsi(bool b)
{
    this->convertToAnsi = b;
}

inline bool
nXmlSpreadSheet::GetConvertToAnsi() const
{
    return this->convertToAnsi;
}

inline int
nXmlSpreadSheet::NumTables() const
{
    return this->tables.Size();
}

inline nXmlTable*
nXmlSpreadSheet::GetTable(int tableIndex) const
{
    return this->tables[tableIndex];
}

inline int
nXmlSpreadSheet::GetRows(int tableIndex) const
{
    return this->tables[tableIndex]->NumRows();
}

inline int
nXmlSpreadSheet::GetCols(int tableIndex) const
{
    return this->tables[tableIndex]->NumColumns();
}
