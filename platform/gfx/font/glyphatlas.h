#pragma once
//------------------------------------------------------------------------------
//  Gfx::GlyphAtlas
//
//  The rendered characters of one font face, packed in rows into square
//  A8R8G8B8 textures of the managed pool (white, coverage in alpha), so
//  they survive a device reset. Characters are rendered on first use into
//  a copy in main memory; Commit uploads the pages that changed. A page
//  that is full is followed by a new one; a character larger than a page
//  keeps its advance and has no ink.
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Gfx
{
class Device;
class FontFace;
class Texture;

class GlyphAtlas
{
public:
    /// where a character is and how it sits on the pen
    struct Glyph
    {
        /// the page, null for characters without ink
        Texture* texture;
        /// texels of the page
        Rect source;
        /// offset of the top left texel from the pen on the baseline (y down)
        int32_t offsetX;
        int32_t offsetY;
        int32_t advance;
    };

    /// an atlas of a face's characters on a device, pages of an edge in texels
    GlyphAtlas(Device* device, FontFace* face, uint32_t pageEdge);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// a character, rendered on first use; null when no page can be made
    const Glyph* Get(uint32_t codePoint);
    /// upload the pages that changed; false when a page cannot be locked
    bool Commit();
    /// number of pages
    size_t GetNumPages() const;

private:
    /// one texture with its copy and the row being filled
    struct Page
    {
        Texture* texture;
        /// the rows down to the lowest character; the rows below are empty texels
        std::vector<uint32_t> texels;
        int32_t rowX;
        int32_t rowY;
        int32_t rowHeight;
        bool dirty;
    };

    /// render a character into a page
    bool Add(uint32_t codePoint, Glyph* glyph);
    /// a free spot of a size, on the last page or a new one; false when none can be had
    bool Place(int32_t width, int32_t height, Page** page, int32_t* x, int32_t* y);
    /// append an empty page
    bool AddPage();
    /// make a page's copy hold a number of rows
    void GrowTexels(Page& page, int32_t rows);

    Device* device;
    FontFace* face;
    int32_t pageEdge;
    std::vector<Page> pages;
    std::unordered_map<uint32_t, Glyph> glyphs;
};
} // namespace Gfx
