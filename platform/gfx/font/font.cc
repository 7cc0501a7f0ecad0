//------------------------------------------------------------------------------
//  gfx/font/font.cc
//------------------------------------------------------------------------------
#include "gfx/font/font.h"
#include "gfx/sprite.h"

#include <cstring>

namespace Gfx
{
namespace
{
/// Unicode of the Windows-1252 bytes 0x80..0x9F; the five unassigned ones stay as they are
const uint16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

/// the atlas page edge for a line height
uint32_t
PageEdge(int32_t lineHeight)
{
    // Larger text gets larger pages: a line height of 24 gives 256, 25 gives 512 and 65 gives
    // 1024.
    return lineHeight <= 24 ? 256 : (lineHeight <= 64 ? 512 : 1024);
}
} // namespace

//------------------------------------------------------------------------------
Font::Font(const FaceRegistry::Face& face) :
    face(face)
{
}

//------------------------------------------------------------------------------
Result
Font::Create(Device* device, const FaceRegistry& registry, const Desc& desc, Font** font)
{
    *font = nullptr;
    // The weight is reduced to a yes or no: 599 asks for the regular face, 600 for the bold one.
    const FaceRegistry::Face* face = registry.Find(desc.typeFace, desc.weight >= 600, desc.italic);
    if (!face || (0 == desc.height) || (desc.height > MaxHeight) || (desc.height < -MaxHeight))
    {
        return InvalidCall;
    }
    // The font keeps its own copy of the face, so later changes to the registry do not affect it.
    Font* made = new Font(*face);
    if (!made->fontFace.Open(face->file, face->index, desc.height, desc.antialiased))
    {
        delete made;
        return InvalidCall;
    }
    // The atlas comes after Open because its page size depends on the opened face's line height.
    // It keeps a pointer to the font's own fontFace, so the two must stay together in the one
    // object.
    made->atlas = std::make_unique<GlyphAtlas>(device, &made->fontFace, PageEdge(made->fontFace.GetLineHeight()));
    *font = made;
    return Ok;
}

//------------------------------------------------------------------------------
Font::~Font() = default;

//------------------------------------------------------------------------------
int32_t
Font::DrawText(Sprite* sprite, const char* text, int32_t count, Rect* rect, uint32_t format, uint32_t color)
{
    if (!text || !rect)
    {
        return 0;
    }
    // A negative count reads up to the terminator; otherwise reading stops at count bytes or the
    // terminator, whichever comes first.
    size_t length = (count < 0) ? std::strlen(text) : strnlen(text, (size_t)count);
    this->codePoints.resize(length);
    for (size_t i = 0; i < length; i++)
    {
        uint8_t byte = (uint8_t)text[i];
        // Only 0x80 to 0x9F need the table: 0x80 becomes 0x20AC, while 0xE9 is already its own
        // code point.
        this->codePoints[i] = ((byte >= 0x80) && (byte < 0xA0)) ? Windows1252High[byte - 0x80] : byte;
    }
    // The font passes itself as the metrics, so the layout gets its character widths through
    // Advance.
    this->layout.Build(this->codePoints.data(), (uint32_t)length, format, rect->right - rect->left, *this);
    const int32_t height = (int32_t)this->layout.GetLines().size() * this->fontFace.GetLineHeight();
    // Measuring ends before the sprite is looked at, so it works with a null sprite or outside a
    // batch.
    if (format & TextLayout::FormatCalcRect)
    {
        rect->right = rect->left + this->layout.GetWidth();
        rect->bottom = rect->top + height;
        return height;
    }
    if (!sprite || !sprite->IsInBatch())
    {
        return 0;
    }
    this->Place(sprite, *rect, format, color);
    // Both the layout and Place can add glyphs to the atlas, so the upload waits until both are
    // done and each changed page is sent once.
    this->atlas->Commit();
    return height;
}

//------------------------------------------------------------------------------
const FaceRegistry::Face&
Font::GetFace() const
{
    return this->face;
}

//------------------------------------------------------------------------------
int32_t
Font::GetLineHeight() const
{
    return this->fontFace.GetLineHeight();
}

//------------------------------------------------------------------------------
int32_t
Font::Advance(uint32_t codePoint)
{
    // Widths come from the atlas, so even measuring renders and caches the characters. A glyph
    // that could not be given a place counts as width 0.
    const GlyphAtlas::Glyph* glyph = this->atlas->Get(codePoint);
    return glyph ? glyph->advance : 0;
}

//------------------------------------------------------------------------------
void
Font::Place(Sprite* sprite, const Rect& rect, uint32_t format, uint32_t color)
{
    const std::vector<TextLayout::Line>& lines = this->layout.GetLines();
    const std::vector<TextLayout::Item>& items = this->layout.GetItems();
    const int32_t lineHeight = this->fontFace.GetLineHeight();
    const int32_t height = (int32_t)lines.size() * lineHeight;
    int32_t top = rect.top;
    // Two lines of 20 in a rectangle 100 high start 30 below its top. Text taller than the
    // rectangle gets a negative offset and sticks out at both ends. Centring wins when the bottom
    // bit is set too.
    if (format & TextLayout::FormatVCenter)
    {
        top += (rect.bottom - rect.top - height) / 2;
    }
    else if (format & TextLayout::FormatBottom)
    {
        top = rect.bottom - height;
    }
    const Rect* clip = (format & TextLayout::FormatNoClip) ? nullptr : &rect;
    for (size_t i = 0; i < lines.size(); i++)
    {
        const TextLayout::Line& line = lines[i];
        int32_t left = rect.left;
        // Each line is aligned by its own width, unlike the vertical placement, which moves the
        // block as a whole.
        if (format & TextLayout::FormatCenter)
        {
            left += (rect.right - rect.left - line.width) / 2;
        }
        else if (format & TextLayout::FormatRight)
        {
            left = rect.right - line.width;
        }
        // With top 10, line height 20 and ascent 15, the third line has its baseline at 10 + 40 +
        // 15 = 65.
        const int32_t baseline = top + (int32_t)i * lineHeight + this->fontFace.GetAscent();
        for (uint32_t k = line.first; k < line.first + line.count; k++)
        {
            const GlyphAtlas::Glyph* glyph = this->atlas->Get(items[k].codePoint);
            // Blank characters have no texture and draw nothing; their advance is already part of
            // the following positions.
            if (glyph && glyph->texture)
            {
                sprite->Draw(glyph->texture, glyph->source, (float)(left + items[k].x + glyph->offsetX), (float)(baseline + glyph->offsetY), color, clip);
            }
        }
    }
}
} // namespace Gfx
