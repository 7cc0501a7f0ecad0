#pragma once
//------------------------------------------------------------------------------
//  Util::TextFragment
//
//  A run of text drawn in one font and one colour, with its measured width
//  in relative screen units and the number of blanks that followed it in
//  the source text. A value type.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "kernel/nref.h"
#include "mathlib/vector4.h"
#include "util/nstring.h"

namespace Util
{
class TextFragment
{
public:
    /// empty text, no font, width 0, colour 0, no trailing spaces
    TextFragment();
    /// a run of text in a font and colour with a width, no trailing spaces
    TextFragment(const nString& text, nFont2* font, const vector4& color, float width);
    /// destructor
    virtual ~TextFragment();

    /// set the text
    void SetText(const nString& t);
    /// the text
    const nString& GetText() const;
    /// set the font
    void SetFont(nFont2* f);
    /// the font, null when none is set
    nFont2* GetFont() const;
    /// set the width in relative units
    void SetWidth(float w);
    /// the width in relative units
    float GetWidth() const;
    /// set the colour
    void SetColor(const vector4& c);
    /// the colour
    const vector4& GetColor() const;
    /// set the number of blanks that follow the run
    void SetTrailingSpaces(int i);
    /// the number of blanks that follow the run
    int GetTrailingSpaces() const;

private:
    nString text;
    nRef<nFont2> font;
    float width;
    vector4 color;
    int trailingSpaces;
};
} // namespace Util
