//------------------------------------------------------------------------------
//  gfx/font/fontface.cc
//------------------------------------------------------------------------------
#include "gfx/font/fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstring>

namespace Gfx
{
namespace
{
/// the process's FreeType library, made on first use and kept
FT_Library
Library()
{
    // The initialiser runs once, so a failed start stays null and is not tried again. Describe and
    // Open check for that null.
    static FT_Library library = []() {
        FT_Library made = nullptr;
        return (0 == FT_Init_FreeType(&made)) ? made : nullptr;
    }();
    return library;
}

/// 26.6 fixed point to whole pixels, rounded up
int32_t
CeilPixels(FT_Pos value)
{
    // In units of 1/64 pixel, 64 gives 1 and 65 gives 2.
    return (int32_t)((value + 63) >> 6);
}

/// 26.6 fixed point to whole pixels, rounded down
int32_t
FloorPixels(FT_Pos value)
{
    // The shift rounds towards minus infinity, so -65 gives -2, which suits descenders below the
    // baseline.
    return (int32_t)(value >> 6);
}
} // namespace

//------------------------------------------------------------------------------
FontFace::FontFace() :
    face(nullptr),
    antialiased(true),
    ascent(0),
    lineHeight(0)
{
}

//------------------------------------------------------------------------------
FontFace::~FontFace()
{
    this->Close();
}

//------------------------------------------------------------------------------
bool
FontFace::Describe(const std::string& file, std::vector<Style>* styles)
{
    styles->clear();
    FT_Face first = nullptr;
    // Face 0 is opened first only to learn how many faces the file holds.
    if (!Library() || (0 != FT_New_Face(Library(), file.c_str(), 0, &first)))
    {
        return false;
    }
    FT_Long count = first->num_faces;
    FT_Done_Face(first);
    for (FT_Long i = 0; i < count; i++)
    {
        FT_Face face = nullptr;
        // One unreadable face fails the whole file. The list may then hold the faces read so far,
        // so it counts only when the result is true.
        if (0 != FT_New_Face(Library(), file.c_str(), i, &face))
        {
            return false;
        }
        Style style;
        // FreeType may report no family name, and a string cannot be built from null.
        style.family = face->family_name ? face->family_name : "";
        style.bold = 0 != (face->style_flags & FT_STYLE_FLAG_BOLD);
        style.italic = 0 != (face->style_flags & FT_STYLE_FLAG_ITALIC);
        FT_Done_Face(face);
        if (!style.family.empty())
        {
            styles->push_back(style);
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
FontFace::Open(const std::string& file, int32_t index, int32_t height, bool antialiased)
{
    // Closing first lets an object be reopened at another size, and means that a failed Open
    // leaves no face open.
    this->Close();
    FT_Face opened = nullptr;
    if (!Library() || (0 != FT_New_Face(Library(), file.c_str(), index, &opened)))
    {
        return false;
    }
    FT_Size_RequestRec request;
    // Zeroed resolutions make FreeType take the height as pixels in 26.6 form, and a zero width
    // makes the horizontal scale follow the vertical one.
    std::memset(&request, 0, sizeof(request));
    // a positive height is the cell (ascent + descent), a negative one the em square
    request.type = height < 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL : FT_SIZE_REQUEST_TYPE_CELL;
    // A height of -20 becomes 20 * 64 = 1280. Negating in 64 bits keeps even the lowest int32_t
    // value from overflowing.
    request.height = (FT_Long)(height < 0 ? -(int64_t)height : height) << 6;
    if ((0 == request.height) || (0 != FT_Request_Size(opened, &request)))
    {
        // The face is not yet stored in the object, so it has to be released here.
        FT_Done_Face(opened);
        return false;
    }
    this->face = opened;
    this->antialiased = antialiased;
    const FT_Size_Metrics& metrics = opened->size->metrics;
    // Rounding the ascent up and the descent down makes room for both: an ascender of 14.25 and a
    // descender of -3.5 give 15 and -4, a line height of 19. The font's extra line gap is not
    // included.
    this->ascent = CeilPixels(metrics.ascender);
    this->lineHeight = this->ascent - FloorPixels(metrics.descender);
    return true;
}

//------------------------------------------------------------------------------
void
FontFace::Close()
{
    if (this->face)
    {
        FT_Done_Face((FT_Face)this->face);
        // Clearing the pointer makes a second Close harmless and lets IsOpen and Load see that no
        // face is open.
        this->face = nullptr;
    }
}

//------------------------------------------------------------------------------
bool
FontFace::IsOpen() const
{
    return nullptr != this->face;
}

//------------------------------------------------------------------------------
int32_t
FontFace::GetAscent() const
{
    return this->ascent;
}

//------------------------------------------------------------------------------
int32_t
FontFace::GetLineHeight() const
{
    return this->lineHeight;
}

//------------------------------------------------------------------------------
bool
FontFace::Render(uint32_t codePoint, Bitmap* bitmap)
{
    if (!this->Load(codePoint))
    {
        return false;
    }
    // The face has a single glyph slot that the next load overwrites, so the result is copied out
    // below.
    FT_GlyphSlot slot = ((FT_Face)this->face)->glyph;
    if (0 != FT_Render_Glyph(slot, this->antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO))
    {
        return false;
    }
    const FT_Bitmap& source = slot->bitmap;
    bitmap->width = (int32_t)source.width;
    bitmap->height = (int32_t)source.rows;
    bitmap->left = slot->bitmap_left;
    bitmap->top = slot->bitmap_top;
    // Rounds to the nearest pixel: 672, or 10.5 pixels, gives 11. GetAdvance must round the same
    // way so that both report one width.
    bitmap->advance = (int32_t)((slot->advance.x + 32) >> 6);
    bitmap->coverage.assign((size_t)bitmap->width * bitmap->height, 0);
    for (int32_t y = 0; y < bitmap->height; y++)
    {
        // Rows lie pitch bytes apart, which can differ from the width because of padding or packed
        // bits.
        const uint8_t* row = source.buffer + (ptrdiff_t)y * source.pitch;
        uint8_t* out = &bitmap->coverage[(size_t)y * bitmap->width];
        for (int32_t x = 0; x < bitmap->width; x++)
        {
            bool mono = FT_PIXEL_MODE_MONO == source.pixel_mode;
            // Mono bitmaps hold eight pixels per byte, leftmost in the high bit: x = 10 tests mask
            // 0x20 of byte 1. Set bits become 255, so callers see one format in both modes.
            out[x] = mono ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
        }
    }
    return true;
}

//------------------------------------------------------------------------------
int32_t
FontFace::GetAdvance(uint32_t codePoint)
{
    if (!this->Load(codePoint))
    {
        return 0;
    }
    return (int32_t)((((FT_Face)this->face)->glyph->advance.x + 32) >> 6);
}

//------------------------------------------------------------------------------
bool
FontFace::Load(uint32_t codePoint)
{
    if (!this->face)
    {
        return false;
    }
    FT_Face f = (FT_Face)this->face;
    // The hinting target has to match the mode Render uses, or outlines hinted for grey levels
    // would be drawn in black and white.
    FT_Int32 flags = this->antialiased ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    // A character the face lacks maps to glyph index 0, the missing-glyph shape, so it still loads
    // successfully.
    return 0 == FT_Load_Glyph(f, FT_Get_Char_Index(f, codePoint), flags);
}
} // namespace Gfx
