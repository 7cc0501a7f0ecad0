//------------------------------------------------------------------------------
//  xml/nxmltable.cc
//------------------------------------------------------------------------------
#include "xml/nxmltable.h"
#include "core/debug.h"

#include <climits>

// Keeps a table's cells in one flat array, row after row, so that the cell at a row and column
// sits at row * numCols + column. The title search reads the first numCols entries as row 0, and
// both ways of finding a cell compute their index by that formula. Growing the table therefore has
// to move cells whenever the number of columns changes.
nXmlTable::nXmlTable() :
    numRows(0),
    numCols(0)
{
}

int
nXmlTable::FindColumnIndex(const nString& title) const
{
    for (int col = 0; (col < this->numCols) && (this->numRows > 0); col++)
    {
        if (this->cells[col].Get() == title)
        {
            return col;
        }
    }
    return -1;
}

nXmlTableCell&
nXmlTable::Cell(int row, const nString& columnTitle) const
{
    int col = this->FindColumnIndex(columnTitle);
    if (-1 == col)
    {
        n_error("nXmlTable::Cell: invalid column title '%s'!", columnTitle.Get());
    }
    // a row outside the table stops at the cell array's index check
    int64_t index = (int64_t)row * this->numCols + col;
    // The product is formed in 64 bits, so a huge row cannot wrap round to a valid index.
    return this->cells[(index >= 0) && (index <= INT_MAX) ? (IndexT)index : InvalidIndex];
}

nXmlTableCell&
nXmlTable::Cell(int row, int column) const
{
    n_assert((row >= 0) && (row < this->numRows) && (column >= 0) && (column < this->numCols));
    return this->cells[row * this->numCols + column];
}

void
nXmlTable::SetSize(int rows, int cols)
{
    n_assert((rows > 0) && (cols > 0));
    n_assert(rows >= this->numRows && cols >= this->numCols);
    n_assert((int64_t)rows * cols <= INT_MAX);
    // With the width unchanged every index stays right, so appending is enough: 2x3 to 4x3 adds 6
    // cells.
    if (cols == this->numCols)
    {
        int numMissing = rows * cols - this->cells.Size();
        if (numMissing > 0)
        {
            this->cells.Reserve(numMissing);
            for (int i = 0; i < numMissing; i++)
            {
                this->cells.Append(nXmlTableCell());
            }
        }
    }
    else
    {
        // wider rows: rebuild, so that each cell keeps its row and column
        Util::Array<nXmlTableCell> grown(rows * cols, 0);
        // Going from 2 to 3 columns, the cell at row 1, column 0 moves from index 2 to 3.
        for (int row = 0; row < rows; row++)
        {
            for (int col = 0; col < cols; col++)
            {
                bool isOld = (row < this->numRows) && (col < this->numCols);
                grown.Append(isOld ? this->cells[row * this->numCols + col] : nXmlTableCell());
            }
        }
        this->cells = grown;
    }
    // Set last, because the copy above still needs the old sizes.
    this->numRows = rows;
    this->numCols = cols;
}
