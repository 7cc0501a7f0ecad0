//------------------------------------------------------------------------------
//  graphics/textoffscreenrenderer.cc
//------------------------------------------------------------------------------
#include "graphics/textoffscreenrenderer.h"
#include "foundation/calllog.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "graphics/resourcemanager.h"
#include "locale/localeserver.h"
#include "util/textutil.h"

#include <cmath>

namespace Graphics
{
// Turns a string or ready-made lines into a texture holding one text label. Open must come before
// Render, as it supplies the target that Render draws into and Close hands back. Render clears the
// target, then DrawText lays the string out if no lines are stored and works out an anchor point.
// DrawRows or DrawOneRow walks the fragments from that anchor, and DrawFragment outputs them one
// at a time. Positions are fractions of the target, so 0.5 is its middle.
FrameworkImplementClass(Graphics::TextOffscreenRenderer, Graphics::OffscreenRendererBase);

namespace
{
/// centred in the fragment's rectangle, not clipped
const uint FragmentFlags = nFont2::Center | nFont2::VCenter | nFont2::NoClip;
}

TextOffscreenRenderer::TextOffscreenRenderer() :
    manualLineBreaks(false),
    renderFlags(0),
    rect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)),
    localize(false),
    plainText(false),
    color(0.0f, 0.0f, 0.0f, 1.0f)
{
}

TextOffscreenRenderer::~TextOffscreenRenderer()
{
    // The target must go back to the pool even when the renderer is dropped while open. A virtual
    // call made in a destructor stays in this class, so this Close runs and not an override
    // further down.
    if (this->isOpen)
    {
        this->Close();
    }
}

// Dropping the stored lines forces a new layout; with the old ones left in place DrawText would
// draw the previous label.
void
TextOffscreenRenderer::SetText(const nString& t)
{
    this->text = t;
    this->parsedTextLines.Clear();
}

// With lines present DrawText skips the layout, so text, fonts and colours come from the caller's
// fragments. Such lines must not be combined with localize unless plainText is set, or Render
// asserts.
void
TextOffscreenRenderer::SetParsedTextLines(const Util::Array<Util::TextLine>& lines)
{
    this->parsedTextLines = lines;
    this->text.Clear();
}

void
TextOffscreenRenderer::SetFonts(const Util::Array<nRef<nFont2>>& f)
{
    // Entries past the fourth are ignored. Index 0 is the font that DrawText measures the row
    // height and the space width with.
    n_assert(f.Size() >= 4);
    this->fonts.Clear();
    for (IndexT i = 0; i < 4; i++)
    {
        this->fonts.Append(f[i]);
    }
}

void
TextOffscreenRenderer::Open()
{
    n_assert(!this->isOpen);
    this->renderTarget = ResourceManager::Instance()->CreateRenderTarget(this->width, this->height, this->format);
    n_assert(this->renderTarget.isvalid());
    this->isOpen = true;
}

void
TextOffscreenRenderer::Close()
{
    n_assert(this->isOpen);
    // The release needs the pointer, so the reference is invalidated only afterwards.
    ResourceManager::Instance()->ReleaseRenderTarget(this->renderTarget.get());
    this->renderTarget.invalidate();
    this->isOpen = false;
}

void
TextOffscreenRenderer::BeginRender()
{
    this->SaveCamera();
}

void
TextOffscreenRenderer::EndRender()
{
    this->RestoreCamera();
    this->renderTarget->SetState(nResource::Valid);
}

void
TextOffscreenRenderer::Render()
{
    OffscreenRendererBase::Render();
    this->BeginRender();
    // The translation overwrites the id in text. A render that laid text out leaves its lines
    // behind, so a localized label needs a new SetText before it is rendered again, or the assert
    // fires.
    if (this->localize && !this->plainText)
    {
        n_assert(this->parsedTextLines.IsEmpty());
        this->text = Locale::LocaleServer::Instance()->GetLocaleText(this->text);
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetRenderTarget(this->renderTarget.get());
    if (gfx->BeginFrame())
    {
        if (gfx->BeginScene())
        {
            gfx->Clear(nGfxServer2::AllBuffers, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0);
            // An empty string or one single space draws nothing, but the clear has already run, so
            // the texture ends up blank instead of keeping its former label.
            if (!this->parsedTextLines.IsEmpty() || (!this->text.IsEmpty() && (this->text != " ")))
            {
                this->DrawText();
            }
            gfx->EndScene();
        }
        gfx->EndFrame();
    }
    gfx->SetRenderTarget(nullptr);
    this->EndRender();
}

void
TextOffscreenRenderer::DrawText()
{
    // Lines are kept from one render to the next. Changing the rectangle, flags, fonts or colour
    // does not lay them out again, though the placement below uses the current rectangle and
    // flags. SetText empties the list.
    if (this->parsedTextLines.IsEmpty())
    {
        this->parsedTextLines = Util::TextUtil::LayoutText(this->text, this->rect, this->fonts, this->renderFlags,
                                                           this->color, !this->manualLineBreaks, this->plainText);
    }
    const Util::Array<Util::TextLine>& lines = this->parsedTextLines;
    n_assert(lines.Size() > 0);

    nFont2* normalFont = this->fonts[0].get();
    // Q and g together span capital height and descender. This one height serves every row,
    // whichever fonts its fragments use, so the rows stay evenly spaced.
    const float lineHeight = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", normalFont, this->color, 0.0f)).y;
    const float spaceWidth = Util::TextUtil::GetFragmentExtent(Util::TextFragment(" ", normalFont, this->color, 0.0f)).x;

    HAlign hAlign = AlignCenter;
    float x = 0.5f * (this->rect.v0.x + this->rect.v1.x);
    // Left wins over Right, and Bottom over Top, when both are set. With neither, the anchor is
    // the middle: a rectangle from 0.2 to 1.0 gives 0.6.
    if (this->renderFlags & nFont2::Left)
    {
        hAlign = AlignLeft;
        x = this->rect.v0.x;
    }
    else if (this->renderFlags & nFont2::Right)
    {
        hAlign = AlignRight;
        x = this->rect.v1.x;
    }
    float y = 0.5f * (this->rect.v0.y + this->rect.v1.y);
    if (this->renderFlags & nFont2::Bottom)
    {
        y = this->rect.v1.y - lineHeight;
    }
    else if (this->renderFlags & nFont2::Top)
    {
        y = this->rect.v0.y;
    }

    nGfxServer2* gfx = nGfxServer2::Instance();
    // DrawFragment changes the device font, so the current one is kept here and put back after the
    // last fragment.
    nFont2* previousFont = gfx->GetFont();
    if ((this->renderFlags & nFont2::WordBreak) || this->manualLineBreaks)
    {
        this->DrawRows(hAlign, x, y, lineHeight, spaceWidth);
    }
    else
    {
        this->DrawOneRow(hAlign, x, y, lineHeight, spaceWidth);
    }
    gfx->SetFont(previousFont);
}

void
TextOffscreenRenderer::DrawRows(HAlign hAlign, float x, float y, float lineHeight, float spaceWidth)
{
    const Util::Array<Util::TextLine>& lines = this->parsedTextLines;
    const int numLines = lines.Size();
    if (this->renderFlags & nFont2::Bottom)
    {
        // y already leaves room for one row, so only the other rows move it up. With three lines
        // of height 0.1 and a bottom edge at 1.0, y goes from 0.9 to 0.7 and the last row ends at
        // 1.0.
        y -= (numLines - 1) * lineHeight;
    }
    else if (!(this->renderFlags & nFont2::Top))
    {
        // Half of the block goes above the middle: three lines of height 0.1 around 0.5 start at
        // 0.35 and end at 0.65.
        y -= lineHeight * numLines / 2.0f;
    }
    for (IndexT i = 0; i < numLines; i++)
    {
        const float rowY = y + i * lineHeight;
        const Util::Array<Util::TextFragment>& fragments = lines[i].GetFragments();
        if (AlignRight == hAlign)
        {
            float pen = x;
            for (IndexT j = fragments.Size() - 1; j >= 0; j--)
            {
                const Util::TextFragment& fragment = fragments[j];
                DrawFragment(fragment, pen - fragment.GetWidth(), rowY, lineHeight);
                pen -= fragment.GetWidth() + fragment.GetTrailingSpaces() * spaceWidth;
            }
        }
        else
        {
            float pen = (AlignCenter == hAlign) ? (x - 0.5f * lines[i].GetWidth()) : x;
            for (IndexT j = 0; j < fragments.Size(); j++)
            {
                const Util::TextFragment& fragment = fragments[j];
                DrawFragment(fragment, pen, rowY, lineHeight);
                // Trailing spaces are added apart from the width: a fragment 0.2 wide with two
                // spaces of 0.01 moves the pen by 0.22.
                pen += fragment.GetWidth() + fragment.GetTrailingSpaces() * spaceWidth;
            }
        }
    }
}

void
TextOffscreenRenderer::DrawOneRow(HAlign hAlign, float x, float y, float lineHeight, float spaceWidth)
{
    const Util::Array<Util::TextLine>& lines = this->parsedTextLines;
    // Top and bottom anchors are already the upper edge of the row. The middle anchor still has to
    // move up half a row, from 0.5 to 0.45 at height 0.1.
    if (!(this->renderFlags & (nFont2::Bottom | nFont2::Top)))
    {
        y -= 0.5f * lineHeight;
    }
    if (AlignCenter == hAlign)
    {
        float rowWidth = spaceWidth * (lines.Size() - 1);
        for (IndexT i = 0; i < lines.Size(); i++)
        {
            rowWidth += lines[i].GetWidth();
        }
        // From here on x is a left edge, so the centred row can share the left-to-right loop with
        // the left-aligned one.
        x -= 0.5f * rowWidth;
    }
    if (AlignRight == hAlign)
    {
        float lineStart = x;
        float lastSpaceWidth = 0.0f;
        for (IndexT i = lines.Size() - 1; i >= 0; i--)
        {
            const Util::Array<Util::TextFragment>& fragments = lines[i].GetFragments();
            float pen = lineStart;
            for (IndexT j = fragments.Size() - 1; j >= 0; j--)
            {
                const Util::TextFragment& fragment = fragments[j];
                DrawFragment(fragment, pen - fragment.GetWidth(), y, lineHeight);
                lastSpaceWidth = Util::TextUtil::GetFragmentExtent(
                    Util::TextFragment(" ", fragment.GetFont(), fragment.GetColor(), 0.0f)).x;
                pen -= fragment.GetWidth() + lastSpaceWidth;
            }
            lineStart -= lines[i].GetWidth() + lastSpaceWidth;
        }
    }
    else
    {
        float lineStart = x;
        for (IndexT i = 0; i < lines.Size(); i++)
        {
            const Util::Array<Util::TextFragment>& fragments = lines[i].GetFragments();
            float pen = lineStart;
            for (IndexT j = 0; j < fragments.Size(); j++)
            {
                const Util::TextFragment& fragment = fragments[j];
                DrawFragment(fragment, pen, y, lineHeight);
                pen += fragment.GetWidth() + fragment.GetTrailingSpaces() * spaceWidth;
            }
            lineStart += lines[i].GetWidth();
        }
    }
}

void
TextOffscreenRenderer::DrawFragment(const Util::TextFragment& fragment, float x, float y, float lineHeight)
{
    // The rectangle takes the common row height and not the fragment's own, so vertical centring
    // lines up fragments of different fonts.
    rectangle fragmentRect(vector2(x, y), vector2(x + fragment.GetWidth(), y + lineHeight));
    Util::TextUtil::SnapRectToPixels(fragmentRect);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The argument string is built just while logging is on. Fractions are scaled by the display
    // size, so 0.25 at a width of 800 is recorded as 200.
    if (Foundation::CallLog::IsEnabled())
    {
        const nDisplayMode2& mode = gfx->GetDisplayMode();
        nString arg;
        arg.Format("%s %ld %ld %ld %ld", fragment.GetText().Get(), std::lround(fragmentRect.v0.x * mode.GetWidth()),
                   std::lround(fragmentRect.v0.y * mode.GetHeight()), std::lround(fragmentRect.v1.x * mode.GetWidth()),
                   std::lround(fragmentRect.v1.y * mode.GetHeight()));
        Foundation::CallLog::Record("Graphics::TextOffscreenRenderer::DrawFragment", arg);
    }
    gfx->SetFont(fragment.GetFont());
    // FragmentFlags stands in for renderFlags because the alignment is already worked into the
    // rectangle.
    gfx->DrawText(fragment.GetText(), fragment.GetColor(), fragmentRect, FragmentFlags, true);
}
} // namespace Graphics
