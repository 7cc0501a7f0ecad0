//------------------------------------------------------------------------------
//  gfx/font/textlayout.cc
//------------------------------------------------------------------------------
#include "gfx/font/textlayout.h"

#include <algorithm>

namespace Gfx
{
namespace
{
// These are the characters a wrapped line may break at. A carriage return is not among them, so
// BreakLine takes it as part of a word, with no width.
bool
IsBlank(uint32_t c)
{
    return (' ' == c) || ('\t' == c);
}
} // namespace

//------------------------------------------------------------------------------
void
TextLayout::Build(const uint32_t* text, uint32_t length, uint32_t format, int32_t wrapWidth, Metrics& metrics)
{
    this->text = text;
    this->format = format;
    this->wrapWidth = wrapWidth;
    this->metrics = &metrics;
    // Zero doubles as the sign that tabs are not expanded, and keeps AdvanceAt from dividing by
    // zero when "x" has no advance. An "x" of 7 pixels puts the stops 56 pixels apart.
    this->tabStop = (format & FormatExpandTabs) ? 8 * metrics.Advance('x') : 0;
    this->lines.clear();
    this->items.clear();
    this->width = 0;
    uint32_t paragraph = 0;
    // An empty text gives no lines, and a newline at the very end opens no further line: "a\n" is
    // one line.
    while (paragraph < length)
    {
        uint32_t end = paragraph;
        while ((end < length) && ('\n' != text[end]))
        {
            end++;
        }
        uint32_t begin = paragraph;
        // The body runs before the test so that an empty paragraph still gets its line: "a\n\nb"
        // gives three lines, the middle one with a count of 0.
        do
        {
            uint32_t lineEnd = this->BreakLine(begin, end);
            this->PlaceLine(begin, lineEnd);
            // the blanks at a break belong to neither line
            begin = lineEnd;
            while ((begin < end) && IsBlank(text[begin]))
            {
                begin++;
            }
        } while (begin < end);
        paragraph = end + 1;
    }
}

//------------------------------------------------------------------------------
const std::vector<TextLayout::Line>&
TextLayout::GetLines() const
{
    return this->lines;
}

//------------------------------------------------------------------------------
const std::vector<TextLayout::Item>&
TextLayout::GetItems() const
{
    return this->items;
}

//------------------------------------------------------------------------------
int32_t
TextLayout::GetWidth() const
{
    return this->width;
}

//------------------------------------------------------------------------------
int32_t
TextLayout::AdvanceAt(uint32_t i, int32_t x) const
{
    uint32_t c = this->text[i];
    if ('\r' == c)
    {
        return 0;
    }
    if ('\t' == c)
    {
        // With stops every 56 pixels a pen at 60 moves 52 to reach 112. A pen exactly on a stop
        // moves a whole 56, so an expanded tab has a width above zero.
        return (this->tabStop > 0) ? (x / this->tabStop + 1) * this->tabStop - x : this->metrics->Advance(' ');
    }
    return this->metrics->Advance(c);
}

//------------------------------------------------------------------------------
/**
    Takes blanks and the word behind them together; without word breaks,
    or while the line holds no word yet, everything up to the paragraph's
    end fits.
*/
uint32_t
TextLayout::BreakLine(uint32_t begin, uint32_t end) const
{
    if (!(this->format & FormatWordBreak))
    {
        return end;
    }
    int32_t x = 0;
    uint32_t i = begin;
    bool hasWord = false;
    while (i < end)
    {
        uint32_t j = i;
        int32_t wordX = x;
        while ((j < end) && IsBlank(this->text[j]))
        {
            // Tabs depend on the pen, so widths are summed from the line's start just as PlaceLine
            // does later; otherwise the break and the placed line could disagree.
            wordX += this->AdvanceAt(j++, wordX);
        }
        uint32_t k = j;
        while ((k < end) && !IsBlank(this->text[k]))
        {
            wordX += this->AdvanceAt(k++, wordX);
        }
        // A width equal to the limit still fits, and trailing blanks without a word cause no
        // break. With 10 pixels per character and a limit of 50, "aaa bbb" reaches 70 at the
        // second word, so the line ends at index 3 and Build resumes at 4.
        if (hasWord && (k > j) && (wordX > this->wrapWidth))
        {
            return i;
        }
        hasWord = hasWord || (k > j);
        x = wordX;
        i = k;
    }
    return end;
}

//------------------------------------------------------------------------------
void
TextLayout::PlaceLine(uint32_t begin, uint32_t end)
{
    // The line refers to its characters by index into items, which stays valid while that vector
    // grows. The count is taken afterwards because skipped carriage returns make it smaller than
    // end - begin.
    Line line{(uint32_t)this->items.size(), 0, 0};
    int32_t x = 0;
    for (uint32_t i = begin; i < end; i++)
    {
        int32_t advance = this->AdvanceAt(i, x);
        if ('\r' != this->text[i])
        {
            this->items.push_back(Item{this->text[i], x});
        }
        x += advance;
    }
    line.count = (uint32_t)this->items.size() - line.first;
    line.width = x;
    this->width = std::max(this->width, x);
    this->lines.push_back(line);
}
} // namespace Gfx
