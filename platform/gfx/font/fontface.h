#pragma once
//------------------------------------------------------------------------------
//  Gfx::FontFace
//
//  One face of a font file read with FreeType at a pixel size: its line
//  metrics, the advances of its characters and their coverage bitmaps.
//  A positive height is the cell height (ascent plus descent), a negative
//  one the em height, as a Windows font height is. Main thread only.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>
#include <vector>

namespace Gfx
{
class FontFace
{
public:
    /// what a font file says about one of its faces
    struct Style
    {
        std::string family;
        bool bold = false;
        bool italic = false;
    };

    /// the coverage of one character, 0..255 per pixel, top row first
    struct Bitmap
    {
        int32_t width = 0;
        int32_t height = 0;
        /// pixels from the pen position to the left column
        int32_t left = 0;
        /// pixels from the baseline up to the top row
        int32_t top = 0;
        /// pixels the pen moves on
        int32_t advance = 0;
        /// width × height bytes
        std::vector<uint8_t> coverage;
    };

    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// the number of faces of a file and the style of each; false when FreeType cannot read it
    static bool Describe(const std::string& file, std::vector<Style>* styles);

    /// open a face of a file at a height; false when it cannot be read or sized
    bool Open(const std::string& file, int32_t index, int32_t height, bool antialiased);
    /// close the face
    void Close();
    /// true while a face is open
    bool IsOpen() const;
    /// pixels from the top of a line to the baseline
    int32_t GetAscent() const;
    /// pixels from one line to the next
    int32_t GetLineHeight() const;
    /// render a character (the face's missing-glyph shape when it has none); false when FreeType fails
    bool Render(uint32_t codePoint, Bitmap* bitmap);
    /// the pen advance of a character without rendering it, 0 when FreeType fails
    int32_t GetAdvance(uint32_t codePoint);

private:
    /// load a character's glyph with the face's hinting
    bool Load(uint32_t codePoint);

    void* face;
    bool antialiased;
    int32_t ascent;
    int32_t lineHeight;
};
} // namespace Gfx
