#pragma once
//------------------------------------------------------------------------------
//  Gfx::Font
//
//  Text in one face at one size, drawn through a sprite in the way of
//  DrawText: the text (Windows-1252) is laid out by TextLayout's format
//  bits inside a rectangle in target pixels, aligned left, centred or
//  right and top, centred or bottom as a block, and clipped to the
//  rectangle unless FormatNoClip is given. FormatCalcRect measures
//  instead: the rectangle keeps its left and top and gets the width of
//  the widest line and the height of all lines. The face comes from a
//  face registry; weights from 600 up ask for its bold variant.
//------------------------------------------------------------------------------
#include "gfx/font/faceregistry.h"
#include "gfx/font/fontface.h"
#include "gfx/font/glyphatlas.h"
#include "gfx/font/textlayout.h"

#include <memory>
#include <string>
#include <vector>

namespace Gfx
{
class Device;
class Sprite;

class Font : private TextLayout::Metrics
{
public:
    /// what a font is made of
    struct Desc
    {
        /// pixels: positive for the cell height, negative for the em height
        int32_t height = 16;
        /// 100 (thin) to 900 (black)
        uint32_t weight = 400;
        bool italic = false;
        bool antialiased = true;
        /// family name; empty gives the registry's default family
        std::string typeFace;
    };

    /// the largest height, cell or em, a font accepts
    static constexpr int32_t MaxHeight = 1024;

    /// a font of a registered face on a device; InvalidCall for a height of 0 or past MaxHeight or a face that cannot be read
    static Result Create(Device* device, const FaceRegistry& registry, const Desc& desc, Font** font);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// draw or measure a text of count bytes (-1: up to its end); the height of the text in pixels, 0 when nothing could be done
    int32_t DrawText(Sprite* sprite, const char* text, int32_t count, Rect* rect, uint32_t format, uint32_t color);
    /// the face the font was made of
    const FaceRegistry::Face& GetFace() const;
    /// pixels from one line to the next
    int32_t GetLineHeight() const;

private:
    explicit Font(const FaceRegistry::Face& face);

    /// the pen advance of a character
    int32_t Advance(uint32_t codePoint) override;
    /// queue the glyphs of the laid-out lines in a rectangle
    void Place(Sprite* sprite, const Rect& rect, uint32_t format, uint32_t color);

    FaceRegistry::Face face;
    FontFace fontFace;
    std::unique_ptr<GlyphAtlas> atlas;
    TextLayout layout;
    std::vector<uint32_t> codePoints;
};
} // namespace Gfx
