#pragma once
//------------------------------------------------------------------------------
//  nXmlTable
//
//  One worksheet of a spreadsheet: a named table of text cells stored row
//  after row. Row 0 holds the column titles.
//------------------------------------------------------------------------------
#include "util/array.h"
#include "util/nstring.h"
#include "xml/nxmltablecell.h"

class nXmlTable
{
public:
    /// empty table without a name
    nXmlTable();

    /// set the table's name
    void SetName(const nString& n);
    /// the table's name
    const nString& GetName() const;
    /// number of rows, the title row included
    int NumRows() const;
    /// number of columns
    int NumColumns() const;

    /// the first column whose title equals the text, -1 when none
    int FindColumnIndex(const nString& title) const;
    /// the cell in a row under a column title; an unknown title is a fatal error
    nXmlTableCell& Cell(int row, const nString& columnTitle) const;
    /// the cell at a row and column
    nXmlTableCell& Cell(int row, int column) const;

    /// grow to at least the current size, keeping every cell at its row and column
    void SetSize(int rows, int cols);

private:
    nString name;
    int numRows;
    int numCols;
    Util::Array<nXmlTableCell> cells;
};

inline void
nXmlTable::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nXmlTable::GetName() const
{
    return this->name;
}

inline int
nXmlTable::NumRows() const
{
    return this->numRows;
}

inline int
nXmlTable::NumColumns() const
{
    return this->numCols;
}
