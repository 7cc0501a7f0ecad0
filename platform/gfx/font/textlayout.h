#pragma once
//------------------------------------------------------------------------------
//  Gfx::TextLayout
//
//  Breaks a text into lines and places its characters along them, as a
//  DrawText format asks: lines end at "\n" ("\r" is skipped), WordBreak
//  also breaks between words where a line would pass the wrap width (a
//  word wider than that keeps a line of its own), and ExpandTabs moves a
//  tab to the next stop every eight widths of "x" (without it a tab is a
//  blank). A wrapped line drops the blanks at the break; the last line of
//  a paragraph keeps its trailing blanks in its width.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
class TextLayout
{
public:
    /// DrawText format bits
    enum : uint32_t
    {
        FormatTop = 0x0,
        FormatLeft = 0x0,
        FormatCenter = 0x1,
        FormatRight = 0x2,
        FormatVCenter = 0x4,
        FormatBottom = 0x8,
        FormatWordBreak = 0x10,
        FormatExpandTabs = 0x40,
        FormatNoClip = 0x100,
        FormatCalcRect = 0x400,
    };

    /// pen advances of characters in pixels
    class Metrics
    {
    public:
        virtual ~Metrics() = default;
        virtual int32_t Advance(uint32_t codePoint) = 0;
    };

    /// one line: a range of placed characters and its width
    struct Line
    {
        uint32_t first;
        uint32_t count;
        int32_t width;
    };

    /// one placed character, x in pixels from its line's start
    struct Item
    {
        uint32_t codePoint;
        int32_t x;
    };

    /// lay a text out; wrapWidth counts with FormatWordBreak only
    void Build(const uint32_t* text, uint32_t length, uint32_t format, int32_t wrapWidth, Metrics& metrics);
    /// the lines, top first
    const std::vector<Line>& GetLines() const;
    /// the placed characters, line after line
    const std::vector<Item>& GetItems() const;
    /// the width of the widest line
    int32_t GetWidth() const;

private:
    /// the advance of the character at i with the pen at x
    int32_t AdvanceAt(uint32_t i, int32_t x) const;
    /// the end of the line that starts at begin within a paragraph that ends at end
    uint32_t BreakLine(uint32_t begin, uint32_t end) const;
    /// place the characters of [begin, end) as one line
    void PlaceLine(uint32_t begin, uint32_t end);

    const uint32_t* text = nullptr;
    uint32_t format = 0;
    int32_t wrapWidth = 0;
    int32_t tabStop = 0;
    Metrics* metrics = nullptr;
    std::vector<Line> lines;
    std::vector<Item> items;
    int32_t width = 0;
};
} // namespace Gfx
