//------------------------------------------------------------------------------
//  gfx2/nd3d9server_text.cc
//
//  Text: the default font and the sprite that live with the device, the
//  text queue, immediate text and measuring. Rectangles and extents are
//  relative to the display mode's size.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "gfx/font/font.h"
#include "gfx/sprite.h"
#include "gfx2/nd3d9font.h"
#include "gfx2/ndxtrace.h"

namespace
{
/// the sprite batch of text: blended, sorted by texture
const uint32_t TextSpriteFlags = Gfx::Sprite::AlphaBlend | Gfx::Sprite::SortTexture;

/// the layout format bits of render flags
uint32_t
FormatOf(uint flags)
{
    // The flags are translated one by one because the two sets need not share bit values; a flag
    // without a line here has no effect on the layout.
    uint32_t format = 0;
    if (flags & nFont2::Bottom) format |= Gfx::TextLayout::FormatBottom;
    if (flags & nFont2::Center) format |= Gfx::TextLayout::FormatCenter;
    if (flags & nFont2::Right) format |= Gfx::TextLayout::FormatRight;
    if (flags & nFont2::VCenter) format |= Gfx::TextLayout::FormatVCenter;
    if (flags & nFont2::NoClip) format |= Gfx::TextLayout::FormatNoClip;
    if (flags & nFont2::ExpandTabs) format |= Gfx::TextLayout::FormatExpandTabs;
    if (flags & nFont2::WordBreak) format |= Gfx::TextLayout::FormatWordBreak;
    return format;
}

/// load a font that is not loaded yet
void
LoadIfUnloaded(nFont2* font)
{
    // A font in any other state is left alone, so a font that is already loaded costs only this
    // test.
    if (nResource::Unloaded == font->GetState())
    {
        font->Load();
    }
}
} // namespace

uint32_t
nD3D9Server::PackColor(const vector4& color)
{
    // Red, green, blue and alpha come in as x, y, z and w, and alpha goes first in the packed
    // value. Components must lie between 0 and 1, as nothing is clamped; 1.0 becomes 255 and 0.5
    // becomes 127, since the cast cuts off.
    return N_ARGB((int)(color.w * 255.0f), (int)(color.x * 255.0f), (int)(color.y * 255.0f), (int)(color.z * 255.0f));
}

void
nD3D9Server::RestoreTextObjects()
{
    n_assert(this->d3d9Device);
    // The default font outlives ReleaseTextObjects() and is released only in the destructor, so it
    // is made once, while the sprite is made anew on each restore.
    if (!this->refDefaultFont.isvalid())
    {
        nFontDesc desc;
        desc.SetHeight(16);
        desc.SetWeight(nFontDesc::Bold);
        desc.SetAntiAliased(true);
        desc.SetTypeFace("Arial");
        nFont2* font = this->NewFont("Default", desc);
        if (!font->Load())
        {
            n_error("nD3D9Server: Failed to load default font!");
        }
        this->refDefaultFont = font;
        // Makes it the current font, so DrawText() has one to use before anyone else chooses a
        // font.
        this->SetFont(font);
    }
    // A sprite left from before would be lost when the pointer is overwritten, so
    // ReleaseTextObjects() must have run since the last restore.
    n_assert(0 == this->d3dSprite);
    Gfx::Result hr = Gfx::Sprite::Create(this->d3d9Device, &this->d3dSprite);
    n_dxtrace(hr, "D3DCreateSprite() failed!");
}

void
nD3D9Server::ReleaseTextObjects()
{
    // Text still waiting in the queue is dropped, not carried over to the next restore.
    this->textElements.Clear();
    delete this->d3dSprite;
    this->d3dSprite = nullptr;
}

void
nD3D9Server::DrawText(const nString& text, const vector4& textColor, const vector4& shadowColor, const rectangle& rect, uint flags, bool immediate)
{
    // Without a current font the text is dropped, queued text included.
    if (!this->refFont.isvalid())
    {
        return;
    }
    if (immediate)
    {
        if (text.IsEmpty() || !this->d3dSprite)
        {
            return;
        }
        const vector2 size = this->GetCurrentRenderTargetSize();
        this->d3dSprite->Begin(TextSpriteFlags, (uint32_t)size.x, (uint32_t)size.y);
        this->DrawTextElement(this->refFont.get(), text, textColor, rect, flags);
        this->d3dSprite->End();
    }
    else
    {
        TextElement elm;
        // The element keeps the font that is current now, so a later SetFont() does not change
        // text already queued.
        elm.refFont = this->refFont.get();
        elm.text = text;
        elm.color = textColor;
        elm.shadowColor = shadowColor;
        elm.rect = rect;
        elm.flags = flags;
        this->textElements.Append(elm);
    }
}

void
nD3D9Server::DrawTextBuffer()
{
    // Without a sprite nothing is drawn, but the queue is still emptied below, so it cannot grow
    // from frame to frame.
    if (this->d3dSprite)
    {
        const vector2 size = this->GetCurrentRenderTargetSize();
        // One batch covers the whole queue, while immediate text opens and closes a batch for each
        // call.
        this->d3dSprite->Begin(TextSpriteFlags, (uint32_t)size.x, (uint32_t)size.y);
        for (int i = 0; i < this->textElements.Size(); i++)
        {
            TextElement& elm = this->textElements[i];
            if (!elm.text.IsEmpty())
            {
                n_assert(0 != elm.refFont);
                this->DrawTextElement(elm.refFont.get(), elm.text, elm.color, elm.rect, elm.flags);
            }
        }
        this->d3dSprite->End();
    }
    this->textElements.Clear();
}

void
nD3D9Server::DrawTextElement(nFont2* font, const nString& text, const vector4& color, const rectangle& rect, uint flags)
{
    n_assert(0 != font);
    // Fonts load on first use, here possibly in the middle of a sprite batch.
    LoadIfUnloaded(font);
    const nDisplayMode2& mode = this->GetDisplayMode();
    const float w = (float)mode.GetWidth(), h = (float)mode.GetHeight();
    // Relative edges become whole pixels of the display mode: on 800 by 600 a corner at (0.25,
    // 0.5) lands on (200, 300).
    Gfx::Rect r{ (int32_t)(rect.v0.x * w), (int32_t)(rect.v0.y * h), (int32_t)(rect.v1.x * w), (int32_t)(rect.v1.y * h) };
    Gfx::Font* d3dFont = static_cast<nD3D9Font*>(font)->GetD3DFont();
    // A length of -1 tells the font to read up to the terminating zero.
    d3dFont->DrawText(this->d3dSprite, text.Get(), -1, &r, FormatOf(flags), PackColor(color));
}

vector2
nD3D9Server::GetTextExtent(const nString& text)
{
    nString measured = text;
    // Blanks at the end of a line are commonly left out when text is measured, so each one is
    // counted as a dot: \"a b \" is measured as \"a.b.\". Only the local copy is changed.
    measured.ReplaceCharacters(" ", '.');
    if (!this->refFont.isvalid())
    {
        return vector2(0.0f, 0.0f);
    }
    nFont2* font = this->refFont.get();
    LoadIfUnloaded(font);
    Gfx::Font* d3dFont = static_cast<nD3D9Font*>(font)->GetD3DFont();
    Gfx::Rect r{ 0, 0, 0, 0 };
    // With the calculation flag the font fills in the rectangle and draws nothing, so neither a
    // sprite nor a colour is needed.
    const uint32_t format = Gfx::TextLayout::FormatCalcRect | Gfx::TextLayout::FormatNoClip;
    if (measured.IsEmpty())
    {
        // Empty text still has the height of a line: a blank is measured for it, and then the
        // width is set to zero.
        d3dFont->DrawText(nullptr, " ", -1, &r, format, 0);
        r.right = r.left;
    }
    else
    {
        d3dFont->DrawText(nullptr, measured.Get(), -1, &r, format, 0);
    }
    const nDisplayMode2& mode = this->GetDisplayMode();
    // The extent is relative to the display mode, like the rectangles of DrawText(): 80 by 15
    // pixels on 800 by 600 gives (0.1, 0.025).
    return vector2((float)(r.right - r.left) / (float)mode.GetWidth(), (float)(r.bottom - r.top) / (float)mode.GetHeight());
}
