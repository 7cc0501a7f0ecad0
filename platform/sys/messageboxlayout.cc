//------------------------------------------------------------------------------
//  sys/messageboxlayout.cc
//------------------------------------------------------------------------------
#include "sys/messageboxlayout.h"

#include <algorithm>
#include <vector>

namespace Sys
{
namespace
{
/// the lines of a text
std::vector<std::string>
SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last '\n' is a line even when empty: "a\n" gives "a" and "", and an empty
    // text gives one empty line, so the result is never empty.
    lines.push_back(text.substr(start));
    return lines;
}

/// wrap one line of a paragraph into lines of at most columns characters
void
WrapParagraph(const std::string& paragraph, size_t columns, std::vector<std::string>& out)
{
    std::string line;
    size_t pos = 0;
    while (pos < paragraph.size())
    {
        // a word with the spaces before it
        size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (std::string::npos == wordStart)
        {
            line.append(paragraph, pos, std::string::npos);
            break;
        }
        // When no space follows, find returns npos and the minimum turns it into the end of the
        // paragraph.
        size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        const size_t spaces = wordStart - pos;
        const size_t wordLength = wordEnd - wordStart;
        // With 10 columns, "hello world" needs 5 + 1 + 5 = 11, so "hello" is pushed and "world"
        // starts a new line without the space between them.
        if (line.size() + spaces + wordLength <= columns)
        {
            line.append(paragraph, pos, wordEnd - pos);
        }
        else if (wordLength <= columns)
        {
            out.push_back(line);
            line.assign(paragraph, wordStart, wordLength);
        }
        else
        {
            // a word longer than a line fills the current line and goes on in the next ones
            if (!line.empty() && (line.size() + spaces < columns))
            {
                line.append(spaces, ' ');
            }
            else if (!line.empty())
            {
                out.push_back(line);
                line.clear();
            }
            for (size_t i = wordStart; i < wordEnd;)
            {
                // A full line is pushed only when more of the word follows, so a word that ends
                // exactly at the edge leaves no empty line behind. With 5 columns, "ab cdefghij"
                // becomes "ab cd", "efghi" and "j".
                if (line.size() == columns)
                {
                    out.push_back(line);
                    line.clear();
                }
                // Takes at least one character, because columns is at least 1 and a full line was
                // just cleared; with 0 columns the loop would not end.
                const size_t take = std::min(columns - line.size(), wordEnd - i);
                line.append(paragraph, i, take);
                i += take;
            }
        }
        pos = wordEnd;
    }
    // Also reached for an empty paragraph, which keeps blank lines in the text.
    out.push_back(line);
}

/// wrap a text into lines of at most columns characters
std::vector<std::string>
WrapLines(const std::string& text, int columns)
{
    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitLines(text))
    {
        // Callers may pass zero or a negative count; it becomes 1 here, before the cast to an
        // unsigned type.
        WrapParagraph(paragraph, (size_t)std::max(1, columns), lines);
    }
    return lines;
}

/// the lines joined by '\n'
std::string
Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); i++)
    {
        text += (i > 0) ? "\n" : "";
        text += lines[i];
    }
    return text;
}
} // namespace

MessageBoxLayout::MessageBoxLayout(const std::string& t, const Metrics& m, int desktopWidth, int desktopHeight) :
    x(0),
    y(0),
    width(0),
    height(0)
{
    const bool desktop = (desktopWidth > 0) && (desktopHeight > 0);
    // Rounds down so that whole characters fit: 1024 pixels with a frame of 60 and glyphs of 9
    // give 964 / 9 = 107 columns. The metrics must not be zero where a desktop is known.
    const int widestColumns = desktop ? std::max(1, (desktopWidth - m.frameWidth) / m.glyphWidth) : PreferredColumns;
    const int rows = desktop ? std::max(1, (desktopHeight - m.frameHeight) / m.lineHeight) : 0;
    std::vector<std::string> lines = WrapLines(t, std::min(PreferredColumns, widestColumns));
    if (desktop && ((int)lines.size() > rows))
    {
        // Too tall at the preferred width, so the text is wrapped again from the start with the
        // widest lines, trading a wider box for fewer rows.
        lines = WrapLines(t, widestColumns);
    }
    if (desktop && ((int)lines.size() > rows))
    {
        // The note takes a row itself, hence the + 1: of 40 lines on 32 rows, 31 stay and the note
        // counts 9.
        const std::string more = "(" + std::to_string(lines.size() - rows + 1) + " more lines on standard error)";
        lines.resize(rows - 1);
        WrapParagraph(more, (size_t)widestColumns, lines);
        // On a narrow desktop the note may wrap into several lines; those beyond the last row are
        // cut.
        lines.resize(rows);
    }
    size_t longest = 0;
    for (const std::string& line : lines)
    {
        // Counts bytes, so UTF-8 text outside ASCII is estimated wider than its characters.
        longest = std::max(longest, line.size());
    }
    this->text = Join(lines);
    this->width = (int)longest * m.glyphWidth + m.frameWidth;
    this->height = (int)lines.size() * m.lineHeight + m.frameHeight;
    if (desktop)
    {
        // A box larger than the desktop, possible because at least one row and column are kept,
        // starts at the edge instead of at a negative position.
        this->x = std::max(0, (desktopWidth - this->width) / 2);
        this->y = std::max(0, (desktopHeight - this->height) / 2);
    }
}

const std::string&
MessageBoxLayout::GetText() const
{
    return this->text;
}

int
MessageBoxLayout::GetX() const
{
    return this->x;
}

int
MessageBoxLayout::GetY() const
{
    return this->y;
}

int
MessageBoxLayout::GetWidth() const
{
    return this->width;
}

int
MessageBoxLayout::GetHeight() const
{
    return this->height;
}

std::string
MessageBoxLayout::Wrap(const std::string& text, int columns)
{
    // Uses no desktop or metrics, so neither the preferred width nor the row limit applies.
    return Join(WrapLines(text, columns));
}
} // namespace Sys
