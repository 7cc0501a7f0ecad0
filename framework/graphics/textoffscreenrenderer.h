#pragma once
//------------------------------------------------------------------------------
//  Graphics::TextOffscreenRenderer
//
//  Draws a text label into a pooled render target: clears it to transparent
//  black and draws the laid-out fragments of the text with the device's
//  text output, aligned by the render flags within a rectangle relative to
//  the target. Renders no scene and uses no render path section.
//------------------------------------------------------------------------------
#include "graphics/offscreenrendererbase.h"
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "util/array.h"
#include "util/textline.h"

class nFont2;

namespace Graphics
{
class TextOffscreenRenderer : public OffscreenRendererBase
{
    FrameworkDeclareClass(TextOffscreenRenderer);

public:
    /// constructor
    TextOffscreenRenderer();

    /// take a render target from the resource manager's pool
    void Open() override;
    /// give the render target back to the pool
    void Close() override;
    /// draw the text into the texture
    void Render() override;
    /// save the device camera, view and projection
    void BeginRender() override;
    /// give them back; the texture content becomes valid
    void EndRender() override;

    /// set the text; it is laid out again at the next render
    void SetText(const nString& t);
    /// the text
    const nString& GetText() const;
    /// set already laid-out lines; the text becomes empty
    void SetParsedTextLines(const Util::Array<Util::TextLine>& lines);
    /// the laid-out lines, empty until a render laid the text out
    const Util::Array<Util::TextLine>& GetParsedTextLines() const;
    /// set the fonts: normal, bold, italic, bold italic
    void SetFonts(const Util::Array<nRef<nFont2>>& f);
    /// set the render flags (the device font's numbering)
    void SetRenderFlags(int flags);
    /// set the rectangle to lay the text out in, relative to the target
    void SetRect(const rectangle& r);
    /// set the default text colour
    void SetColor(const vector4& c);
    /// let the text be a locale id translated before drawing
    void SetLocalize(bool b);
    /// lay the text out as plain characters: no markup, no locale, breaks only at newline characters
    void SetPlainText(bool b);

    /// break the text only at its line breaks and draw its lines one below the other
    bool manualLineBreaks;

protected:
    /// destructor
    virtual ~TextOffscreenRenderer();

private:
    /// where a row starts horizontally
    enum HAlign
    {
        AlignLeft,
        AlignRight,
        AlignCenter,
    };

    /// lay the text out when needed and draw its fragments
    void DrawText();
    /// draw the lines one per row
    void DrawRows(HAlign hAlign, float x, float y, float lineHeight, float spaceWidth);
    /// draw all lines on one row
    void DrawOneRow(HAlign hAlign, float x, float y, float lineHeight, float spaceWidth);
    /// draw a fragment into its rectangle, one line tall, from a position
    static void DrawFragment(const Util::TextFragment& fragment, float x, float y, float lineHeight);

    nString text;
    int renderFlags;
    rectangle rect;
    bool localize;
    bool plainText;
    vector4 color;
    Util::Array<nRef<nFont2>> fonts;
    Util::Array<Util::TextLine> parsedTextLines;
};

//------------------------------------------------------------------------------
inline const nString&
TextOffscreenRenderer::GetText() const
{
    return this->text;
}

inline const Util::Array<Util::TextLine>&
TextOffscreenRenderer::GetParsedTextLines() const
{
    return this->parsedTextLines;
}

inline void
TextOffscreenRenderer::SetRenderFlags(int flags)
{
    this->renderFlags = flags;
}

inline void
TextOffscreenRenderer::SetRect(const rectangle& r)
{
    this->rect = r;
}

inline void
TextOffscreenRenderer::SetColor(const vector4& c)
{
    this->color = c;
}

inline void
TextOffscreenRenderer::SetLocalize(bool b)
{
    this->localize = b;
}

inline void
TextOffscreenRenderer::SetPlainText(bool b)
{
    this->plainText = b;
}
} // namespace Graphics
