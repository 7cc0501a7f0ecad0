#pragma once
//------------------------------------------------------------------------------
//  Util::TextRenderer
//
//  Turns the text of one GUI widget into a texture: keeps the text settings,
//  builds the four fonts of the layout font set from them, and renders
//  through a text offscreen renderer whose target it binds to the widget's
//  shader node. Every setter raises the dirty flag on a change; the owner
//  refreshes and clears it.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector2.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/nstring.h"
#include "util/textline.h"

class nAbstractShaderNode;
class nFont2;
class nSceneNode;
class nTexture2;
namespace Graphics
{
class TextOffscreenRenderer;
}

namespace Util
{
class TextRenderer
{
public:
    /// the default settings, no fonts, texture or offscreen renderer
    TextRenderer();
    /// close the offscreen renderer, release the fonts, the texture and the node
    ~TextRenderer();

    /// set the text; always drops parsed lines
    void SetText(const nString& t);
    /// the text
    const nString& GetText() const;
    /// draw laid-out lines in place of the text
    void SetParsedTextLines(const Util::Array<TextLine>& lines);
    /// the laid-out lines drawn in place of the text
    const Util::Array<TextLine>& GetParsedTextLines() const;
    /// set the type face; a change releases the font set
    void SetTypeFace(const nString& name);
    /// the type face
    const nString& GetTypeFace() const;
    /// set the font height at the reference screen height; a change releases the font set
    void SetFontHeight(int h);
    /// the font height
    int GetFontHeight() const;
    /// set the file of a private font
    void SetFontFile(const nString& path);
    /// the file of a private font
    const nString& GetFontFile() const;
    /// set the weight by its name
    void SetFontWeight(const nString& weightString);
    /// set the weight by its value; a change releases the font set
    void SetFontWeight(int w);
    /// the weight
    int GetFontWeight() const;
    /// set italic
    void SetItalic(bool b);
    /// italic
    bool GetItalic() const;
    /// set underline
    void SetUnderline(bool b);
    /// underline
    bool GetUnderline() const;
    /// set anti-aliasing
    void SetAntiAliased(bool b);
    /// anti-aliasing
    bool GetAntiAliased() const;
    /// set the horizontal alignment
    void SetHAlignment(int a);
    /// the horizontal alignment
    int GetHAlignment() const;
    /// set the vertical alignment
    void SetVAlignment(int a);
    /// the vertical alignment
    int GetVAlignment() const;
    /// set the insets: left, right, top, bottom
    void SetBorders(const vector4& b);
    /// the insets: left, right, top, bottom
    const vector4& GetBorders() const;
    /// set whether the text is a locale id
    void SetLocalize(bool b);
    /// whether the text is a locale id
    bool GetLocalize() const;
    /// set wrapping at the text area's width
    void SetWordBreak(bool b);
    /// wrapping at the text area's width
    bool GetWordBreak() const;
    /// set whether the shader node gets shadow parameters
    void SetShadow(bool b);
    /// whether the shader node gets shadow parameters
    bool GetShadow() const;
    /// set the colour; always dirty
    void SetColor(const vector4& c);
    /// the colour
    const vector4& GetColor() const;
    /// set line-by-line drawing without wrapping, also on an existing offscreen renderer
    void SetMultiLine(bool b);
    /// set plain text: shown as its characters, without markup or locale, broken only at newline characters
    void SetPlainText(bool b);
    /// plain text
    bool GetPlainText() const;
    /// line-by-line drawing
    bool GetMultiLine() const;
    /// set the text area; not dirty
    void SetRect(float left, float top, float right, float bottom);
    /// set or clear the dirty flag
    void SetDirty(bool b);
    /// true when settings changed since the last refresh
    bool IsDirty() const;
    /// set the shader node that shows the text
    void SetShaderNode(nAbstractShaderNode* sN);

    /// render the text into the render target
    void RefreshTextGraphic();
    /// render again when the target lost its contents
    void RestoreTextGraphic();
    /// the font set, built when empty
    const Util::Array<nRef<nFont2>>& GetFonts();
    /// the normal font
    nFont2* GetFont();
    /// the text texture, null before the first refresh
    nTexture2* GetTextTexture() const;
    /// the size of part of the text
    vector2 GetTextExtent(bool wrap, int startPos, int endPos);
    /// the size of the whole text with the borders, 0.01 for an empty side, rounded up to a grid of pixels
    vector2 GetFittedSize(int gridX, int gridY);
    /// a text laid out in the text area, always wrapped
    Util::Array<TextLine> LayoutTextLines(const nString& t);
    /// a text cut into pages that fit the text area
    Util::Array<nString> SplitTextIntoPages(const nString& t);
    /// the engine font flags of the alignments and word break
    int GetRenderFlags() const;
    /// give another renderer this one's text, font, alignments, borders, styles, word break and shadow
    void CopyTextSettingsTo(TextRenderer& to) const;
    /// take the font, styles, alignments and shadow from a GUI node's "olGui" attributes
    void SetupFontFromAttrs(const nSceneNode* attrs);

private:
    /// the text area inside the borders
    rectangle InnerRect() const;
    /// build the normal font
    void CreateNormalFont();
    /// build or look up the bold, italic and bold italic fonts
    void CreateStyleFonts();
    /// release every font of the set
    void ReleaseFonts();
    /// open the offscreen renderer at a size, or reopen it when the size changed
    void PrepareOffscreenRenderer(int w, int h, const rectangle& textRect);
    /// give the renderer a new name, size and text rectangle, open it and take its target
    void OpenOffscreenRenderer(int w, int h, const rectangle& textRect);
    /// the shadow parameters of the shader node
    void ApplyShadow(int w, int h);

    nString typeFace;
    nString text;
    nString fontFile;
    int fontHeight;
    vector4 color;
    int weight;
    int hAlignment;
    int vAlignment;
    rectangle rect;
    vector4 borders;
    bool localize;
    bool antiAliased;
    bool underline;
    bool italic;
    bool wordBreak;
    bool multiLine;
    bool plainText;
    bool shadow;
    bool dirty;
    Util::Array<nRef<nFont2>> refFonts;
    nRef<nTexture2> textTexture;
    nRef<nAbstractShaderNode> shaderNode;
    Ptr<Graphics::TextOffscreenRenderer> textOffscreenRenderer;
    Util::Array<TextLine> parsedTextLines;
};
} // namespace Util
