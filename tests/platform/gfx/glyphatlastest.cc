//------------------------------------------------------------------------------
//  tests/platform/gfx/glyphatlastest.cc
//
//  A glyph atlas page on the GL device, read back through a lock: the
//  characters' coverage in alpha over white, every other texel transparent
//  white, and characters of earlier commits kept by later ones.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/font/faceregistry.h"
#include "gfx/font/fontface.h"
#include "gfx/font/glyphatlas.h"
#include "gfx/texture.h"

#include <cstring>

namespace
{
class GlyphAtlasTest : public GLFixture
{
protected:
    enum { Edge = 64 };

    void SetUp() override
    {
        GLFixture::SetUp();
        const Gfx::FaceRegistry registry;
        const Gfx::FaceRegistry::Face* face = registry.Find("", false, false);
        ASSERT_TRUE(face);
        ASSERT_TRUE(this->face.Open(face->file, face->index, 16, true)) << face->file;
        this->atlas = std::make_unique<Gfx::GlyphAtlas>(this->device, &this->face, Edge);
    }

    void TearDown() override
    {
        this->atlas.reset();
        GLFixture::TearDown();
    }

    /// the page's texels as 0xAARRGGBB, from a read-only lock
    static std::vector<uint32_t> Texels(Gfx::Texture* page)
    {
        std::vector<uint32_t> texels(Edge * Edge);
        Gfx::LockedRect locked;
        EXPECT_EQ(page->LockRect(0, 0, &locked, Gfx::LockReadOnly), Gfx::Ok);
        for (int y = 0; y < Edge; y++)
        {
            std::memcpy(&texels[(size_t)y * Edge], static_cast<const uint8_t*>(locked.bits) + (ptrdiff_t)y * locked.pitch, Edge * 4);
        }
        page->UnlockRect(0, 0);
        return texels;
    }

    /// true when every texel of a glyph's rectangle is white, and some carry ink
    static bool InkedWhite(const std::vector<uint32_t>& texels, const Gfx::Rect& r)
    {
        bool inked = false;
        for (int32_t y = r.top; y < r.bottom; y++)
        {
            for (int32_t x = r.left; x < r.right; x++)
            {
                const uint32_t t = texels[(size_t)y * Edge + x];
                if ((t & 0x00FFFFFFu) != 0x00FFFFFFu)
                {
                    return false;
                }
                inked |= (0 != (t >> 24));
            }
        }
        return inked;
    }

    Gfx::FontFace face;
    std::unique_ptr<Gfx::GlyphAtlas> atlas;
};
} // namespace

TEST_F(GlyphAtlasTest, CommittedPageHoldsTheCharactersOfEveryCommitOnTransparentWhite)
{
    // distinct characters enough to fill the first row of a 64-texel page and start a second
    const char first[] = "WMQ";
    const char second[] = "ABCDEFGH";
    std::vector<Gfx::Rect> rects;
    Gfx::Texture* page = nullptr;
    for (const char* text : {first, second})
    {
        for (const char* c = text; *c; c++)
        {
            const Gfx::GlyphAtlas::Glyph* glyph = this->atlas->Get((uint32_t)*c);
            ASSERT_TRUE(glyph && glyph->texture) << *c;
            page = glyph->texture;
            rects.push_back(glyph->source);
        }
        ASSERT_TRUE(this->atlas->Commit());
    }
    ASSERT_EQ(this->atlas->GetNumPages(), 1u);
    ASSERT_GT(rects.back().top, rects.front().top) << "the later characters start a second row";

    const std::vector<uint32_t> texels = Texels(page);
    size_t inside = 0;
    for (const Gfx::Rect& r : rects)
    {
        EXPECT_TRUE(InkedWhite(texels, r)) << r.left << "," << r.top;
        inside += (size_t)(r.right - r.left) * (size_t)(r.bottom - r.top);
    }
    size_t empty = 0;
    for (uint32_t t : texels)
    {
        empty += (0x00FFFFFFu == t) ? 1 : 0;
    }
    EXPECT_GE(empty, texels.size() - inside) << "outside the characters every texel is transparent white";
    EXPECT_EQ(texels.back(), 0x00FFFFFFu) << "the rows below the characters too";
}
