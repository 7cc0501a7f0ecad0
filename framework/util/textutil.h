// Minimal: plain text in the normal font only; the markup tags, alignment and weight names and MeasureText come with the GUI.
#pragma once
//------------------------------------------------------------------------------
//  Util::TextUtil
//
//  The GUI's text toolbox: lays a text out into lines of fragments that fit
//  a rectangle, measures fragments and snaps rectangles to whole pixels.
//  Positions and sizes are relative to the current display mode.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/nstring.h"
#include "util/textline.h"

class nFont2;

namespace Util
{
class TextUtil
{
public:
    /// the text as lines of fragments; fonts are normal, bold, italic and bold italic
    static Util::Array<TextLine> LayoutText(const nString& text, const rectangle& rect,
        const Util::Array<nRef<nFont2>>& fonts, int renderFlags, const vector4& defaultColor, bool wrap);
    /// width and height of a fragment's text in its font
    static vector2 GetFragmentExtent(const TextFragment& w);
    /// move the rectangle's coordinates towards zero onto the display's pixel grid
    static void SnapRectToPixels(rectangle& rect);

private:
    /// a layout run's state
    struct Layout;
    /// read the word at the position: its end, the position after it and its blanks, and whether a line break ended it
    static int ReadWord(const nString& text, int& pos, bool& newline);
    /// a relative coordinate moved towards zero onto the grid of a number of pixels
    static float SnapToGrid(float coord, double pixels);
    /// append a line closed before its trailing blanks, one pixel wider, and start a new one
    static void CloseLine(Layout& layout);
};
} // namespace Util
