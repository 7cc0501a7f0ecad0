//------------------------------------------------------------------------------
//  util/textutil.cc
//------------------------------------------------------------------------------
#include "util/textutil.h"
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"

#include <cmath>

namespace Util
{
namespace
{
/// how close to a pixel's edge, in pixels, a coordinate counts as on it
const double GridTolerance = 1.0e-3;
}

struct TextUtil::Layout
{
    Util::Array<TextLine> lines;
    TextLine line;
    int lastTrailing = 0;
    float spaceWidth = 0.0f;
    float pixel = 0.0f;
};

Util::Array<TextLine>
TextUtil::LayoutText(const nString& text, const rectangle& rect, const Util::Array<nRef<nFont2>>& fonts,
    int /*renderFlags*/, const vector4& defaultColor, bool wrap)
{
    n_assert(4 <= fonts.Size());
    n_assert(!text.IsEmpty());
    nFont2* normalFont = fonts[0].get();
    Layout layout;
    layout.pixel = 1.0f / (float)nGfxServer2::Instance()->GetDisplayMode().GetWidth();
    layout.spaceWidth = GetFragmentExtent(TextFragment(" ", normalFont, defaultColor, 0.0f)).x;
    const float rectWidth = rect.v1.x - rect.v0.x;
    const int length = text.Length();
    int pos = 0;
    while (pos < length)
    {
        const int start = pos;
        bool newline = false;
        const int end = ReadWord(text, pos, newline);
        int trailing = 0;
        while (!newline && (pos < length) && (' ' == text[pos]))
        {
            trailing++;
            pos++;
        }
        TextFragment fragment(text.ExtractRange(start, end - start), normalFont, defaultColor, 0.0f);
        fragment.SetWidth(GetFragmentExtent(fragment).x);
        fragment.SetTrailingSpaces(trailing);
        const float wordWidth = fragment.GetWidth();
        // a word too wide for the rectangle at the start of a line puts no empty line before it
        if (wrap && (wordWidth > 0.0f) && !layout.line.GetFragments().IsEmpty() &&
            ((rectWidth + layout.pixel) < (layout.line.GetWidth() + wordWidth)))
        {
            CloseLine(layout);
        }
        layout.line.AppendFragment(fragment);
        layout.line.SetWidth(layout.line.GetWidth() + layout.spaceWidth * trailing);
        layout.lastTrailing = trailing;
        if (newline)
        {
            CloseLine(layout);
        }
    }
    if (!layout.line.GetFragments().IsEmpty())
    {
        layout.lines.Append(layout.line);
    }
    return layout.lines;
}

int
TextUtil::ReadWord(const nString& text, int& pos, bool& newline)
{
    const int length = text.Length();
    while (pos < length)
    {
        const char c = text[pos];
        if (' ' == c)
        {
            return pos;
        }
        if ('\n' == c)
        {
            newline = true;
            return pos++;
        }
        if (('\\' == c) && ((pos + 1) < length) && (('n' == text[pos + 1]) || ('r' == text[pos + 1])))
        {
            newline = true;
            const int end = pos;
            pos += 2;
            return end;
        }
        pos++;
    }
    return pos;
}

void
TextUtil::CloseLine(Layout& layout)
{
    layout.line.SetWidth(layout.line.GetWidth() - layout.spaceWidth * layout.lastTrailing + layout.pixel);
    layout.lines.Append(layout.line);
    layout.line.Clear();
    layout.lastTrailing = 0;
}

vector2
TextUtil::GetFragmentExtent(const TextFragment& w)
{
    n_assert(w.GetFont());
    if (w.GetText().IsEmpty())
    {
        return vector2(0.0f, 0.0f);
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    nFont2* previous = gfx->GetFont();
    gfx->SetFont(w.GetFont());
    const vector2 extent = gfx->GetTextExtent(w.GetText());
    gfx->SetFont(previous);
    return extent;
}

void
TextUtil::SnapRectToPixels(rectangle& rect)
{
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    n_assert(mode.GetWidth() > 0);
    n_assert(mode.GetHeight() > 0);
    const double width = mode.GetWidth();
    const double height = mode.GetHeight();
    rect.v0.x = SnapToGrid(rect.v0.x, width);
    rect.v1.x = SnapToGrid(rect.v1.x, width);
    rect.v0.y = SnapToGrid(rect.v0.y, height);
    rect.v1.y = SnapToGrid(rect.v1.y, height);
}

float
TextUtil::SnapToGrid(float coord, double pixels)
{
    // counted in whole pixels: the remainder by a rounded 1/pixels would throw away a whole pixel at the grid's lines
    double position = coord * pixels;
    const double nearest = std::nearbyint(position);
    if (std::fabs(position - nearest) < GridTolerance)
    {
        position = nearest;
    }
    return (float)(std::trunc(position) / pixels);
}
} // namespace Util
