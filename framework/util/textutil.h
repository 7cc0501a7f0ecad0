#pragma once
//------------------------------------------------------------------------------
//  Util::TextUtil
//
//  The GUI's text toolbox: names and parses alignments and font weights,
//  splits a text with inline markup into tokens, lays it out into lines of
//  styled fragments that fit a rectangle, measures texts and snaps
//  rectangles to whole pixels. Positions and sizes are relative to the
//  current display mode. The font set holds the normal, bold, italic and
//  bold italic fonts in that order.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/nstring.h"
#include "util/textformatstack.h"
#include "util/textline.h"

class nFont2;

namespace Util
{
class TextUtil
{
public:
    /// text alignments as GUI resources name them
    enum Alignment
    {
        Invalid = 0,
        Left,
        Right,
        Center,
        Bottom,
        Top,
        VCenter,
    };
    /// font weights, numbered as the engine's font description's
    enum Weight
    {
        Thin = 0,
        Light,
        Normal,
        Bold,
        ExtraBold,
    };

    /// the alignment of a name; an unknown name is fatal
    static Alignment StringToAlignment(const nString& name);
    /// the name of an alignment; an unknown value is fatal
    static nString AlignmentToString(Alignment alignment);
    /// the name of a weight
    static nString WeightToString(int w);
    /// the weight of a name, Normal for an unknown or empty name
    static int StringToWeight(const nString& stringWeight);

    /// the plain-text runs and whole markup tags of a range, always ending with the remainder
    static Util::Array<nString> ParseMarkup(const nString& source, int from, int num);
    /// apply the markup of a token fragment to it and to the format stack
    static void ApplyMarkup(TextFragment& fragment, const Util::Array<nRef<nFont2>>& fonts, TextFormatStack& stack);
    /// the text as lines of styled fragments; a plain text has no markup and breaks only at newline characters
    static Util::Array<TextLine> LayoutText(const nString& text, const rectangle& rect,
        const Util::Array<nRef<nFont2>>& fonts, int renderFlags, const vector4& defaultColor, bool wrap,
        bool plain = false);
    /// the extent of a range of a text laid out, on whole pixels plus one
    static vector2 MeasureText(const nString& t, const rectangle& rect, const Util::Array<nRef<nFont2>>& fonts,
        int renderFlags, const vector4& defaultColor, int startPos, int endPos, bool wrap, bool plain = false);
    /// width and height of a fragment's text in its font
    static vector2 GetFragmentExtent(const TextFragment& w);
    /// move the rectangle's coordinates towards zero onto the display's pixel grid
    static void SnapRectToPixels(rectangle& rect);

private:
    /// a layout run's state
    struct Layout;
    /// the length of the markup tag at a position inside [pos, end), or 0
    static int TagLengthAt(const nString& source, int pos, int end);
    /// apply one candidate tag; true when it was handled and is to be cut out
    static bool ApplyTag(const nString& tag, TextFragment& fragment, const Util::Array<nRef<nFont2>>& fonts,
        TextFormatStack& stack);
    /// the colour of a "<color=#rrggbb>" tag on the default colour's alpha
    static vector4 ParseColor(const nString& tag, int hash, const vector4& defaultColor);
    /// read the word at the position: its end, the position after it, and whether a line break ended it (in a
    /// plain text only a newline character breaks)
    static int ReadWord(const nString& text, int& pos, bool& newline, bool plain);
    /// the styled fragments of a word and their total width
    static float BuildWord(const nString& text, int start, int end, int trailing,
        const Util::Array<nRef<nFont2>>& fonts, bool plain, Layout& layout);
    /// a relative coordinate moved towards zero onto the grid of a number of pixels
    static float SnapToGrid(float coord, double pixels);
    /// append a line closed before its trailing blanks, one pixel wider, and start a new one
    static void CloseLine(Layout& layout);
};
} // namespace Util
