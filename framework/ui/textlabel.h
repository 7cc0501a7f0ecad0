#pragma once
//------------------------------------------------------------------------------
//  UI::TextLabel
//
//  A label that shows text: its text renderer draws the text into a texture
//  bound to the text node, the first child of the label's child "normal",
//  whose background it can show or hide. All text settings come from the
//  label's GUI attributes; every change re-renders on the next visible frame.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "ui/label.h"
#include "util/textrenderer.h"

class nAbstractShaderNode;

namespace UI
{
class TextLabel : public Label
{
    FrameworkDeclareClass(TextLabel);
public:
    /// constructor, background hidden
    TextLabel();
    /// the label's creation, then the text node and the text settings of the attributes
    void OnCreate(Element* parent) override;
    /// render the text when dirty and restore it on every visible frame, then the label's frame
    void OnFrame() override;
    /// copy the label's settings, the text settings and the background
    void CopyTo(Element* target) override;
    /// set the text colour; with the background hidden also the quad's colour
    virtual void SetTextColor(const vector4& color);

    /// show or hide the text node's background
    void SetShowBackground(bool b);
    /// true when the background is shown
    bool GetShowBackground() const;
    /// set the background's transparency while shown
    void SetBackgroundAlpha(float a);
    /// the background's transparency while shown
    float GetBackgroundAlpha() const;
    /// set the second texture of every active shader node; empty or " " shows white
    void SetTextTexture(const nString& name);
    /// the size of part of the text in the label's rectangle
    vector2 GetTextExtent(bool wrap, int startPos, int endPos);
    /// a text laid out in the label's rectangle
    Util::Array<Util::TextLine> LayoutTextLines(const nString& text);
    /// a text cut into pages of the label's rectangle
    Util::Array<nString> SplitTextIntoPages(const nString& t);
    /// scale the label to its text, rounded up to grids of pixels
    void ResizeToText(int snapX, int snapY);
    /// the text renderer
    Util::TextRenderer& GetTextRenderer();

    /// set the text
    void SetText(const nString& text);
    /// the text
    const nString& GetText() const;
    /// set whether the text is a locale id
    void SetLocalize(bool b);
    /// set wrapping at the label's width
    void SetWordBreak(bool b);
    /// set the type face
    void SetTypeFace(const nString& name);
    /// set the file of a private font
    void SetFontFile(const nString& path);
    /// set the font height
    void SetFontHeight(int h);
    /// set the font weight by its name
    void SetFontWeight(const nString& name);
    /// set italic
    void SetItalic(bool b);
    /// set underline
    void SetUnderline(bool b);
    /// set anti-aliasing
    void SetAntiAliased(bool b);
    /// set the horizontal alignment
    void SetHAlignment(int a);
    /// set the vertical alignment
    void SetVAlignment(int a);
    /// set the insets: left, right, top, bottom
    void SetBorders(const vector4& b);
    /// set line-by-line drawing
    void SetMultiLine(bool b);
    /// show the text as its characters: no markup, no locale, breaks only at newline characters
    void SetPlainText(bool b);
    /// set the text shadow
    void SetShadow(bool b);

protected:
    /// destructor
    virtual ~TextLabel();

private:
    /// give the renderer the label's current screen rectangle
    void SyncRendererRect();
    /// set the text node's transparency
    void SetBackgroundTransparency(float a);

    bool showBackground;
    float backgroundAlpha;
    Util::TextRenderer textRenderer;
    nRef<nAbstractShaderNode> textNode;
};

//------------------------------------------------------------------------------
inline bool
TextLabel::GetShowBackground() const
{
    return this->showBackground;
}

inline float
TextLabel::GetBackgroundAlpha() const
{
    return this->backgroundAlpha;
}

inline Util::TextRenderer&
TextLabel::GetTextRenderer()
{
    return this->textRenderer;
}

inline void
TextLabel::SetText(const nString& text)
{
    this->textRenderer.SetText(text);
}

inline const nString&
TextLabel::GetText() const
{
    return this->textRenderer.GetText();
}

inline void
TextLabel::SetLocalize(bool b)
{
    this->textRenderer.SetLocalize(b);
}

inline void
TextLabel::SetWordBreak(bool b)
{
    this->textRenderer.SetWordBreak(b);
}

inline void
TextLabel::SetTypeFace(const nString& name)
{
    this->textRenderer.SetTypeFace(name);
}

inline void
TextLabel::SetFontFile(const nString& path)
{
    this->textRenderer.SetFontFile(path);
}

inline void
TextLabel::SetFontHeight(int h)
{
    this->textRenderer.SetFontHeight(h);
}

inline void
TextLabel::SetFontWeight(const nString& name)
{
    this->textRenderer.SetFontWeight(name);
}

inline void
TextLabel::SetItalic(bool b)
{
    this->textRenderer.SetItalic(b);
}

inline void
TextLabel::SetUnderline(bool b)
{
    this->textRenderer.SetUnderline(b);
}

inline void
TextLabel::SetAntiAliased(bool b)
{
    this->textRenderer.SetAntiAliased(b);
}

inline void
TextLabel::SetHAlignment(int a)
{
    this->textRenderer.SetHAlignment(a);
}

inline void
TextLabel::SetVAlignment(int a)
{
    this->textRenderer.SetVAlignment(a);
}

inline void
TextLabel::SetBorders(const vector4& b)
{
    this->textRenderer.SetBorders(b);
}

inline void
TextLabel::SetMultiLine(bool b)
{
    this->textRenderer.SetMultiLine(b);
}

inline void
TextLabel::SetPlainText(bool b)
{
    this->textRenderer.SetPlainText(b);
}

inline void
TextLabel::SetShadow(bool b)
{
    this->textRenderer.SetShadow(b);
}
} // namespace UI
