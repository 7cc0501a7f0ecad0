#pragma once
//------------------------------------------------------------------------------
//  nXmlTableCell
//
//  One text cell of a spreadsheet table. A cell whose conversion flag is set
//  keeps the texts stored into it in the ANSI code page (Windows-1252).
//------------------------------------------------------------------------------
#include "util/nstring.h"

class nXmlTableCell
{
public:
    /// empty cell that converts what is stored
    nXmlTableCell();

    /// store a UTF-8 text, converted to the ANSI code page when the flag is set
    void Set(const nString& str);
    /// the stored text
    const nString& Get() const;
    /// set whether stored texts are converted to the ANSI code page
    void SetConvertToAnsi(bool b);
    /// true when stored texts are converted to the ANSI code page
    bool GetConvertToAnsi() const;

private:
    nString text;
    bool convertToAnsi;
};

inline const nString&
nXmlTableCell::Get() const
{
    return this->text;
}

inline void
nXmlTableCell::SetConvertToAnsi(bool b)
{
    this->convertToAnsi = b;
}

inline bool
nXmlTableCell::GetConvertToAnsi() const
{
    return this->convertToAnsi;
}
