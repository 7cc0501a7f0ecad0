#pragma once
//------------------------------------------------------------------------------
//  Util::TextFormatStack
//
//  The markup state of one layout run: a stack of font indices into the
//  font set (empty means the normal font) and a stack of colours whose
//  bottom is the layout's default colour.
//------------------------------------------------------------------------------
#include "mathlib/vector4.h"
#include "util/array.h"

namespace Util
{
class TextFormatStack
{
public:
    /// empty stacks
    TextFormatStack();
    /// destructor
    virtual ~TextFormatStack();

    /// push a font index
    void PushFont(int index);
    /// pop the top font index
    void PopFont();
    /// remove the font index at a position
    void RemoveFont(int index);
    /// the top font index
    int TopFont() const;
    /// the font indices, bottom first
    const Util::Array<int>& GetFontStack() const;

    /// push a colour
    void PushColor(const vector4& color);
    /// pop the top colour
    void PopColor();
    /// remove the colour at a position
    void RemoveColor(int index);
    /// the top colour
    const vector4& TopColor() const;
    /// the colours, bottom (the default colour) first
    const Util::Array<vector4>& GetColorStack() const;

private:
    Util::Array<int> fontStack;
    Util::Array<vector4> colorStack;
};
} // namespace Util
