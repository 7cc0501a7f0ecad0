//------------------------------------------------------------------------------
//  util/textutil.cc
//------------------------------------------------------------------------------
#include "util/textutil.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"

#include <algorithm>
#include <cmath>

namespace Util
{
namespace
{
/// how close to a pixel's edge, in pixels, a coordinate counts as on it
const double GridTolerance = 1.0e-3;

// Indexed directly by the Alignment values, so the entries must keep the enum's order from Invalid
// (0) to VCenter (6).
const char* const AlignmentNames[] = { "Invalid", "Left", "Right", "Center", "Bottom", "Top", "VCenter" };
// Indexed by the Weight values, Thin (0) to ExtraBold (4); a new weight needs its name at the
// matching position.
const char* const WeightNames[] = { "Thin", "Light", "Normal", "Bold", "ExtraBold" };
/// the render flag that asks for word breaks
const int WordBreakFlag = 256;

/// the value of a hexadecimal digit, -1 for any other character
int
HexDigit(char c)
{
    if ((c >= '0') && (c <= '9'))
    {
        return c - '0';
    }
    if ((c >= 'a') && (c <= 'f'))
    {
        return c - 'a' + 10;
    }
    if ((c >= 'A') && (c <= 'F'))
    {
        return c - 'A' + 10;
    }
    return -1;
}

/// true when the text holds the characters of the tag at the position
bool
MatchesAt(const nString& text, int pos, const char* tag)
{
    // Does no bounds check of its own: TagLengthAt tests that the whole tag fits before the end
    // ahead of calling it.
    for (int i = 0; tag[i]; i++)
    {
        if (text[pos + i] != tag[i])
        {
            return false;
        }
    }
    return true;
}
} // namespace

// Carries one LayoutText run from word to word: BuildWord refills word, LayoutText appends its
// fragments to line, and CloseLine moves line into lines.
struct TextUtil::Layout
{
    Util::Array<TextLine> lines;
    TextLine line;
    TextLine word;
    // Outlives words and lines, so a style or colour opened in one word carries on into the next
    // ones until it is closed.
    TextFormatStack format;
    // Number of blanks behind the last word on line, whose width CloseLine takes off again.
    int lastTrailing = 0;
    // Measured once in fonts[0] and used for the blanks after a word whatever font that word has.
    float spaceWidth = 0.0f;
    // One display pixel as a fraction of the display width: the slack in the wrap test and the
    // extra width of a closed line.
    float pixel = 0.0f;
};

TextUtil::Alignment
TextUtil::StringToAlignment(const nString& name)
{
    for (int i = Invalid; i <= VCenter; i++)
    {
        if (name == AlignmentNames[i])
        {
            return (Alignment)i;
        }
    }
    n_error("TextUtil: The AlignmentString \"%s\" is unknown!", name.Get());
}

nString
TextUtil::AlignmentToString(Alignment alignment)
{
    if ((alignment < Invalid) || (alignment > VCenter))
    {
        n_error("TextUtil: Unknown Alignment found");
    }
    return AlignmentNames[alignment];
}

nString
TextUtil::WeightToString(int w)
{
    n_assert(w <= ExtraBold);
    n_assert(w >= Thin);
    return WeightNames[w];
}

int
TextUtil::StringToWeight(const nString& stringWeight)
{
    // An empty name passes and falls through to Normal, while a single blank is refused.
    n_assert(stringWeight.IsEmpty() || !(stringWeight == " "));
    for (int i = Thin; i <= ExtraBold; i++)
    {
        if (stringWeight == WeightNames[i])
        {
            return i;
        }
    }
    return Normal;
}

// Cuts the range at each tag that TagLengthAt recognises. "a<b>c" gives "a", "<b>", "c";
// "<b>x</b>" gives "<b>", "x", "</b>" and an empty remainder. Even an empty range yields one
// token, so BuildWord has a last fragment to hang the trailing blanks on.
Util::Array<nString>
TextUtil::ParseMarkup(const nString& source, int from, int num)
{
    n_assert(from >= 0);
    n_assert(num >= 0);
    n_assert(num + from <= source.Length());
    const int end = from + num;
    Util::Array<nString> tokens;
    int s = from;
    for (int p = from; p < end; p++)
    {
        const int length = TagLengthAt(source, p, end);
        if (length > 0)
        {
            if (p > s)
            {
                tokens.Append(source.ExtractRange(s, p - s));
            }
            tokens.Append(source.ExtractRange(p, length));
            // Stops on the tag's last character because the loop's own increment takes the final
            // step past it.
            p += length - 1;
            s = p + 1;
        }
    }
    tokens.Append(source.ExtractRange(s, end - s));
    return tokens;
}

// Each test first checks that the tag's last character lies before end, then compares. A tag cut
// off by the end of the range therefore gives 0 and stays ordinary text.
int
TextUtil::TagLengthAt(const nString& source, int pos, int end)
{
    if ('<' != source[pos])
    {
        return 0;
    }
    if (((pos + 5) < end) && MatchesAt(source, pos, "<nbsp>"))
    {
        return 6;
    }
    // Eight characters of "<color=#", six digits and ">" make 15, which puts the ">" at offset 14.
    // The digits themselves are not checked here; ParseColor copes with bad ones.
    if (((pos + 14) < end) && MatchesAt(source, pos, "<color=#") && ('>' == source[pos + 14]))
    {
        return 15;
    }
    if (((pos + 7) < end) && MatchesAt(source, pos, "</color>"))
    {
        return 8;
    }
    // a '<' near the end of the text starts no tag: nothing past the end is read
    const char style = ((pos + 1) < end) ? source[pos + 1] : '\0';
    if (((pos + 2) < end) && (('i' == style) || ('b' == style)) && ('>' == source[pos + 2]))
    {
        return 3;
    }
    const char closed = ((pos + 2) < end) ? source[pos + 2] : '\0';
    if (((pos + 3) < end) && ('/' == style) && (('i' == closed) || ('b' == closed)) && ('>' == source[pos + 3]))
    {
        return 4;
    }
    return 0;
}

// Works on a copy of the text and writes it back at the end. Tags that ApplyTag handles are cut
// out, "<nbsp>" becomes a blank, and anything else stays visible. That blank appears after
// ReadWord has split the text, so no line can break at it.
void
TextUtil::ApplyMarkup(TextFragment& fragment, const Util::Array<nRef<nFont2>>& fonts, TextFormatStack& stack)
{
    nString text = fragment.GetText();
    int pos = 0;
    while (pos < text.Length())
    {
        if ('<' != text[pos])
        {
            pos++;
            continue;
        }
        int close = text.FindCharIndex('>', pos);
        if (-1 == close)
        {
            // Without a ">" the candidate tag runs to the end of the text.
            close = text.Length() - 1;
        }
        const nString tag = text.ExtractRange(pos, close - pos + 1);
        if (!ApplyTag(tag, fragment, fonts, stack))
        {
            // An unhandled tag stays in the text, so the search must go on behind it or it would
            // find the same "<" forever.
            pos = close + 1;
        }
        else if (tag == "<nbsp>")
        {
            text = text.ExtractRange(0, pos) + nString(" ") + text.ExtractRange(close + 1, text.Length() - close - 1);
            pos++;
        }
        else
        {
            // The position stays put because the text behind the tag has moved up to it.
            text = text.ExtractRange(0, pos) + text.ExtractRange(close + 1, text.Length() - close - 1);
        }
    }
    fragment.SetText(text);
}

bool
TextUtil::ApplyTag(const nString& tag, TextFragment& fragment, const Util::Array<nRef<nFont2>>& fonts,
    TextFormatStack& stack)
{
    // An empty font stack stands for the normal font, index 0; 1 is bold, 2 italic and 3 bold
    // italic.
    const int top = stack.GetFontStack().IsEmpty() ? 0 : stack.TopFont();
    if ((tag == "<b>") || (tag == "<i>"))
    {
        const bool bold = (tag == "<b>");
        // Bold on top of italic (2), or italic on top of bold (1), combines to 3; otherwise the
        // tag selects its own font.
        const int index = (bold ? (2 == top) : (1 == top)) ? 3 : (bold ? 1 : 2);
        stack.PushFont(index);
        fragment.SetFont(fonts[index].get());
        return true;
    }
    if ((tag == "</b>") || (tag == "</i>"))
    {
        const bool bold = (tag == "</b>");
        // Font 3 carries both styles, so either closing tag matches it; fonts 1 and 2 match just
        // their own.
        const bool handled = (3 == top) || (top == (bold ? 1 : 2)) ;
        if (!handled)
        {
            n_printf(bold ? "WARNING: Invalid TextToken: </b> \n Check your text syntax! \n Text parsing might crash.\n"
                          : "Invalid TextToken: </i> \n Check your text syntax! \n Text parsing might crash.\n");
        }
        // a closing tag on the normal font has nothing to pop
        if (!stack.GetFontStack().IsEmpty())
        {
            stack.PopFont();
        }
        return handled;
    }
    const int hash = tag.FindCharIndex('#');
    // a colour tag without "#" is no colour tag: it stays visible like an unknown tag
    if ((-1 != tag.FindStringIndex("<color=")) && (-1 != hash))
    {
        // Entry 0 is the default colour that LayoutText pushes before any markup, so the tag
        // changes red, green and blue but keeps the default alpha.
        const vector4 color = ParseColor(tag, hash, stack.GetColorStack()[0]);
        stack.PushColor(color);
        fragment.SetColor(color);
        return true;
    }
    if (tag == "</color>")
    {
        // The bottom entry has to survive, since TopColor and ParseColor's alpha source rely on a
        // colour being there.
        if (stack.GetColorStack().Size() > 1)
        {
            stack.PopColor();
            return true;
        }
        n_printf("WARNING: Invalid TextToken: </color> \n Check your text syntax! \n Color is set to default color.\n");
        return false;
    }
    return tag == "<nbsp>";
}

// Reads two digits per channel, starting right behind the "#". "#ff8000" gives 255, 128 and 0, so
// about 1.0, 0.502 and 0.0.
vector4
TextUtil::ParseColor(const nString& tag, int hash, const vector4& defaultColor)
{
    // the digits are read only inside the tag, before its ">"
    const int last = ('>' == tag[tag.Length() - 1]) ? tag.Length() - 1 : tag.Length();
    float channels[3];
    for (int c = 0; c < 3; c++)
    {
        int value = 0;
        for (int i = 0; i < 2; i++)
        {
            const int pos = hash + 1 + 2 * c + i;
            const int digit = (pos < last) ? HexDigit(tag[pos]) : -1;
            if (digit < 0)
            {
                // Ends this channel with what was read so far: a lone "f" counts as 15 and no
                // digit at all as 0. The next channel still starts at its own fixed position.
                break;
            }
            value = value * 16 + digit;
        }
        channels[c] = value / 255.0f;
    }
    return vector4(channels[0], channels[1], channels[2], defaultColor.w);
}

// Takes the text word by word: ReadWord finds the end, the blanks behind it are counted, BuildWord
// styles and measures the word, and the line is closed first if the word no longer fits. A newline
// closes the line whether or not wrapping is on.
Util::Array<TextLine>
TextUtil::LayoutText(const nString& text, const rectangle& rect, const Util::Array<nRef<nFont2>>& fonts,
    int /*renderFlags*/, const vector4& defaultColor, bool wrap, bool plain)
{
    // ApplyTag can pick any font index from 0 to 3.
    n_assert(4 <= fonts.Size());
    n_assert(!text.IsEmpty());
    Layout layout;
    layout.pixel = 1.0f / (float)nGfxServer2::Instance()->GetDisplayMode().GetWidth();
    layout.format.PushColor(defaultColor);
    layout.spaceWidth = GetFragmentExtent(TextFragment(" ", fonts[0].get(), defaultColor, 0.0f)).x;
    const float rectWidth = rect.v1.x - rect.v0.x;
    const int length = text.Length();
    int pos = 0;
    while (pos < length)
    {
        const int start = pos;
        bool newline = false;
        const int end = ReadWord(text, pos, newline, plain);
        int trailing = 0;
        // Blanks are counted instead of stored in the fragment. At a leading blank ReadWord
        // returns an empty word without moving, and this loop is what advances the position.
        while (!newline && (pos < length) && (' ' == text[pos]))
        {
            trailing++;
            pos++;
        }
        const float wordWidth = BuildWord(text, start, end, trailing, fonts, plain, layout);
        // a word too wide for the rectangle at the start of a line puts no empty line before it
        if (wrap && (wordWidth > 0.0f) && !layout.line.GetFragments().IsEmpty() &&
            ((rectWidth + layout.pixel) < (layout.line.GetWidth() + wordWidth)))
        {
            CloseLine(layout);
        }
        const Util::Array<TextFragment>& fragments = layout.word.GetFragments();
        for (IndexT i = 0; i < fragments.Size(); i++)
        {
            layout.line.AppendFragment(fragments[i]);
        }
        layout.line.SetWidth(layout.line.GetWidth() + layout.spaceWidth * trailing);
        // Updated after the wrap test, so that CloseLine there still sees the blanks of the word
        // that ends the old line.
        layout.lastTrailing = trailing;
        if (newline)
        {
            CloseLine(layout);
        }
    }
    // Text that ends in a newline has left an empty line here and adds none. A last line without a
    // newline keeps the width of its trailing blanks and gets no extra pixel.
    if (!layout.line.GetFragments().IsEmpty())
    {
        layout.lines.Append(layout.line);
    }
    return layout.lines;
}

float
TextUtil::BuildWord(const nString& text, int start, int end, int trailing, const Util::Array<nRef<nFont2>>& fonts,
    bool plain, Layout& layout)
{
    layout.word.Clear();
    if (plain)
    {
        TextFragment fragment(text.ExtractRange(start, end - start), fonts[0].get(), layout.format.TopColor(), 0.0f);
        fragment.SetWidth(GetFragmentExtent(fragment).x);
        fragment.SetTrailingSpaces(trailing);
        layout.word.AppendFragment(fragment);
        return layout.word.GetWidth();
    }
    const Util::Array<nString> tokens = ParseMarkup(text, start, end - start);
    for (IndexT i = 0; i < tokens.Size(); i++)
    {
        // Looked up anew for each token, because ApplyMarkup on the previous token may have pushed
        // or popped a font.
        const int font = layout.format.GetFontStack().IsEmpty() ? 0 : layout.format.TopFont();
        TextFragment fragment(tokens[i], fonts[font].get(), layout.format.TopColor(), 0.0f);
        ApplyMarkup(fragment, fonts, layout.format);
        // Has to follow ApplyMarkup, which removes the tags from the text and may change the font.
        fragment.SetWidth(GetFragmentExtent(fragment).x);
        if (i == tokens.Size() - 1)
        {
            fragment.SetTrailingSpaces(trailing);
        }
        layout.word.AppendFragment(fragment);
    }
    return layout.word.GetWidth();
}

int
TextUtil::ReadWord(const nString& text, int& pos, bool& newline, bool plain)
{
    const int length = text.Length();
    while (pos < length)
    {
        const char c = text[pos];
        if (' ' == c)
        {
            // The blank is left unread for LayoutText to count.
            return pos;
        }
        if ('\n' == c)
        {
            newline = true;
            return pos++;
        }
        // A backslash followed by n or r, written as two characters, also breaks the line in
        // marked-up text. Each such pair is a break of its own.
        if (!plain && ('\\' == c) && ((pos + 1) < length) && (('n' == text[pos + 1]) || ('r' == text[pos + 1])))
        {
            newline = true;
            const int end = pos;
            pos += 2;
            return end;
        }
        pos++;
    }
    return pos;
}

void
TextUtil::CloseLine(Layout& layout)
{
    // A width of 0.30 with two trailing blanks of 0.01 and a pixel of 0.001 closes at 0.281.
    layout.line.SetWidth(layout.line.GetWidth() - layout.spaceWidth * layout.lastTrailing + layout.pixel);
    layout.lines.Append(layout.line);
    layout.line.Clear();
    layout.lastTrailing = 0;
}

vector2
TextUtil::MeasureText(const nString& t, const rectangle& rect, const Util::Array<nRef<nFont2>>& fonts,
    int renderFlags, const vector4& defaultColor, int startPos, int endPos, bool wrap, bool plain)
{
    if (-1 == endPos)
    {
        endPos = t.Length();
    }
    n_assert(endPos <= t.Length() && endPos >= startPos);
    n_assert(startPos >= 0 && startPos < t.Length());
    if (wrap)
    {
        renderFlags |= WordBreakFlag;
    }
    // An empty range measures the one character at startPos, since LayoutText refuses empty text.
    const int count = (endPos == startPos) ? 1 : (endPos - startPos);
    const Util::Array<TextLine> lines =
        LayoutText(t.ExtractRange(startPos, count), rect, fonts, renderFlags, defaultColor, wrap, plain);
    const float lineHeight = GetFragmentExtent(TextFragment("Qg", fonts[0].get(), defaultColor, 0.0f)).y;
    const float spaceWidth = GetFragmentExtent(TextFragment(" ", fonts[0].get(), defaultColor, 0.0f)).x;
    vector2 size(0.0f, lineHeight);
    for (IndexT i = 0; i < lines.Size(); i++)
    {
        if (wrap)
        {
            size.x = std::max(size.x, lines[i].GetWidth());
        }
        else
        {
            // Without wrapping, lines split by newlines are measured as if set side by side with a
            // blank between them, and the height stays that of one line.
            size.x += lines[i].GetWidth() + ((i > 0) ? spaceWidth : 0.0f);
        }
    }
    if (wrap)
    {
        size.y = lines.Size() * lineHeight;
    }
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    const double width = mode.GetWidth();
    const double height = mode.GetHeight();
    return vector2(SnapToGrid(size.x, width) + (float)(1.0 / width), SnapToGrid(size.y, height) + (float)(1.0 / height));
}

// The graphics server measures with its current font, so the fragment's font is set for the call
// and the previous one put back afterwards.
vector2
TextUtil::GetFragmentExtent(const TextFragment& w)
{
    n_assert(w.GetFont());
    if (w.GetText().IsEmpty())
    {
        return vector2(0.0f, 0.0f);
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    nFont2* previous = gfx->GetFont();
    gfx->SetFont(w.GetFont());
    const vector2 extent = gfx->GetTextExtent(w.GetText());
    gfx->SetFont(previous);
    return extent;
}

void
TextUtil::SnapRectToPixels(rectangle& rect)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    // SnapToGrid divides by these sizes.
    n_assert(mode.GetWidth() > 0);
    n_assert(mode.GetHeight() > 0);
    const double width = mode.GetWidth();
    const double height = mode.GetHeight();
    rect.v0.x = SnapToGrid(rect.v0.x, width);
    rect.v1.x = SnapToGrid(rect.v1.x, width);
    rect.v0.y = SnapToGrid(rect.v0.y, height);
    rect.v1.y = SnapToGrid(rect.v1.y, height);
}

// Scales to pixels, drops the fraction and scales back. On 100 pixels 0.2958 becomes 29.58 and
// then 0.29, and -0.015 becomes -0.01. A float 0.29 scales to slightly under 29 and would drop to
// 28 without the tolerance.
float
TextUtil::SnapToGrid(float coord, double pixels)
{
    // counted in whole pixels: the remainder by a rounded 1/pixels would throw away a whole pixel at the grid's lines
    double position = coord * pixels;
    const double nearest = std::nearbyint(position);
    if (std::fabs(position - nearest) < GridTolerance)
    {
        position = nearest;
    }
    return (float)(std::trunc(position) / pixels);
}
} // namespace Util
