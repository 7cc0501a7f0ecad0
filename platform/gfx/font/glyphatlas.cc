//------------------------------------------------------------------------------
//  gfx/font/glyphatlas.cc
//------------------------------------------------------------------------------
#include "gfx/font/glyphatlas.h"
#include "gfx/device.h"
#include "gfx/font/fontface.h"
#include "gfx/texture.h"

#include <algorithm>
#include <cstring>

namespace Gfx
{
namespace
{
/// transparent white, so sampling between characters adds no colour
const uint32_t EmptyTexel = 0x00FFFFFFu;
/// texels kept free around each character so filtering never reaches a neighbour
constexpr int32_t Padding = 1;
} // namespace

//------------------------------------------------------------------------------
GlyphAtlas::GlyphAtlas(Device* device, FontFace* face, uint32_t pageEdge) :
    device(device),
    face(face),
    pageEdge((int32_t)pageEdge)
{
}

//------------------------------------------------------------------------------
GlyphAtlas::~GlyphAtlas()
{
    // Each page owns the reference it got from CreateTexture; glyphs only borrow the pointer and
    // are not to release it.
    for (Page& page : this->pages)
    {
        page.texture->Release();
    }
}

//------------------------------------------------------------------------------
const GlyphAtlas::Glyph*
GlyphAtlas::Get(uint32_t codePoint)
{
    auto found = this->glyphs.find(codePoint);
    if (found != this->glyphs.end())
    {
        return &found->second;
    }
    Glyph glyph{};
    // A failure is not cached, so the next request tries again. Glyphs without an image succeed
    // and are cached like others.
    if (!this->Add(codePoint, &glyph))
    {
        return nullptr;
    }
    return &this->glyphs.emplace(codePoint, glyph).first->second;
}

//------------------------------------------------------------------------------
bool
GlyphAtlas::Commit()
{
    for (Page& page : this->pages)
    {
        if (!page.dirty)
        {
            continue;
        }
        LockedRect locked;
        // On failure this page and those after it stay dirty, so a later Commit sends them.
        // Discard gives up the old contents, which is why every row is written below, not just the
        // new ones.
        if (Ok != page.texture->LockRect(0, 0, &locked, LockDiscard))
        {
            return false;
        }
        const size_t rowBytes = (size_t)this->pageEdge * sizeof(uint32_t);
        // The memory copy reaches only as far down as glyphs were placed: 7680 texels at an edge
        // of 256 are 30 rows. The rows below are filled with the empty texel.
        const int32_t filledRows = (int32_t)(page.texels.size() / (size_t)this->pageEdge);
        for (int32_t y = 0; y < this->pageEdge; y++)
        {
            uint8_t* row = static_cast<uint8_t*>(locked.bits) + (ptrdiff_t)y * locked.pitch;
            if (y < filledRows)
            {
                std::memcpy(row, &page.texels[(size_t)y * this->pageEdge], rowBytes);
            }
            else
            {
                std::fill_n(reinterpret_cast<uint32_t*>(row), this->pageEdge, EmptyTexel);
            }
        }
        page.texture->UnlockRect(0, 0);
        page.dirty = false;
    }
    return true;
}

//------------------------------------------------------------------------------
size_t
GlyphAtlas::GetNumPages() const
{
    return this->pages.size();
}

//------------------------------------------------------------------------------
bool
GlyphAtlas::Add(uint32_t codePoint, Glyph* glyph)
{
    FontFace::Bitmap bitmap;
    if (!this->face->Render(codePoint, &bitmap))
    {
        // a character FreeType cannot render is drawn as nothing
        glyph->advance = this->face->GetAdvance(codePoint);
        return true;
    }
    glyph->advance = bitmap.advance;
    glyph->offsetX = bitmap.left;
    // FreeType measures the top upwards from the baseline while target pixels run downwards, hence
    // the sign change.
    glyph->offsetY = -bitmap.top;
    // The padding counts too, so a page edge of 256 takes glyphs up to 254 wide or high.
    bool tooLarge = (bitmap.width + 2 * Padding > this->pageEdge) || (bitmap.height + 2 * Padding > this->pageEdge);
    // Blank and oversized glyphs keep their advance but get no texture, so text keeps its spacing
    // and nothing is drawn for them.
    if ((0 == bitmap.width) || (0 == bitmap.height) || tooLarge)
    {
        return true;
    }
    Page* page = nullptr;
    int32_t x = 0, y = 0;
    if (!this->Place(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding, &page, &x, &y))
    {
        return false;
    }
    // This must come before a pointer into texels is taken, as growing can move the storage.
    this->GrowTexels(*page, y + bitmap.height + 2 * Padding);
    x += Padding;
    y += Padding;
    for (int32_t row = 0; row < bitmap.height; row++)
    {
        uint32_t* out = &page->texels[(size_t)(y + row) * this->pageEdge + x];
        const uint8_t* in = &bitmap.coverage[(size_t)row * bitmap.width];
        for (int32_t col = 0; col < bitmap.width; col++)
        {
            // Coverage goes into alpha over white: 128 becomes 0x80FFFFFF.
            out[col] = ((uint32_t)in[col] << 24) | 0x00FFFFFFu;
        }
    }
    page->dirty = true;
    glyph->texture = page->texture;
    // The source leaves out the padding: a 10 by 12 glyph placed at 0, 0 gets the rectangle 1, 1,
    // 11, 13.
    glyph->source = Rect{x, y, x + bitmap.width, y + bitmap.height};
    return true;
}

//------------------------------------------------------------------------------
bool
GlyphAtlas::Place(int32_t width, int32_t height, Page** page, int32_t* x, int32_t* y)
{
    if (this->pages.empty() && !this->AddPage())
    {
        return false;
    }
    // Only the last page is filled; space left on earlier pages is not used again.
    Page* last = &this->pages.back();
    // Glyphs go left to right in rows: at an edge of 256 with rowX at 250, a width of 12 starts a
    // new row below the tallest glyph of the current one.
    if (last->rowX + width > this->pageEdge)
    {
        last->rowY += last->rowHeight;
        last->rowX = 0;
        last->rowHeight = 0;
    }
    // Checked after the row change, so it tests the row really used. A new page starts at 0, 0,
    // where the glyph fits because Add has already turned away larger ones.
    if (last->rowY + height > this->pageEdge)
    {
        if (!this->AddPage())
        {
            return false;
        }
        // Adding a page can move the others in memory, so the pointer is fetched again.
        last = &this->pages.back();
    }
    *page = last;
    *x = last->rowX;
    *y = last->rowY;
    last->rowX += width;
    last->rowHeight = std::max(last->rowHeight, height);
    return true;
}

//------------------------------------------------------------------------------
bool
GlyphAtlas::AddPage()
{
    Texture* texture = nullptr;
    if (Ok != this->device->CreateTexture((uint32_t)this->pageEdge, (uint32_t)this->pageEdge, 1, 0, FmtA8R8G8B8, PoolManaged, &texture))
    {
        return false;
    }
    // A page starts dirty and without texels, so the next Commit writes the whole texture even
    // where no glyph lies.
    this->pages.push_back(Page{texture, std::vector<uint32_t>(), 0, 0, 0, true});
    return true;
}

//------------------------------------------------------------------------------
void
GlyphAtlas::GrowTexels(Page& page, int32_t rows)
{
    const size_t size = (size_t)rows * (size_t)this->pageEdge;
    // The copy only grows. Rows are a full page edge wide, so adding rows at the end leaves the
    // placed glyphs where they are.
    if (page.texels.size() < size)
    {
        page.texels.resize(size, EmptyTexel);
    }
}
} // namespace Gfx
