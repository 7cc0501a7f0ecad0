//------------------------------------------------------------------------------
//  util/textrenderer.cc
//------------------------------------------------------------------------------
#include "util/textrenderer.h"
#include "scene/nscenenode.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "graphics/resourcemanager.h"
#include "graphics/textoffscreenrenderer.h"
#include "kernel/nguid.h"
#include "locale/localeserver.h"
#include "scene/nabstractshadernode.h"
#include "ui/server.h"
#include "util/textutil.h"

#include <cmath>

namespace Util
{
namespace
{
/// the screen height the GUI's font heights are given for when no GUI server exists
const int DefaultReferenceHeight = 768;
/// the engine font's word break flag
const int WordBreakFlag = 256;
/// the number of fonts in a set: normal, bold, italic, bold italic
const int NumFonts = 4;
}

// Turns text settings into a texture that a shader node shows. Setters store values, and the fonts
// wait until GetFonts asks for them. RefreshTextGraphic works out the pixel size, has the
// offscreen renderer opened or reopened at that size, binds its target to the node, hands over the
// content and renders; SetShaderNode has to come before it. Measuring, laying out and splitting
// into pages share the fonts, render flags and inner rectangle, but need no texture. Text and
// laid-out lines replace each other, so one kind of content is held at a time.
TextRenderer::TextRenderer() :
    typeFace("Arial"),
    text("Text"),
    fontHeight(10),
    color(0.0f, 0.0f, 0.0f, 0.0f),
    weight(TextUtil::Normal),
    hAlignment(TextUtil::Left),
    vAlignment(TextUtil::Center),
    rect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)),
    borders(0.0f, 0.0f, 0.0f, 0.0f),
    localize(true),
    antiAliased(false),
    underline(false),
    italic(false),
    wordBreak(false),
    multiLine(false),
    plainText(false),
    shadow(true),
    dirty(true)
{
}

TextRenderer::~TextRenderer()
{
    // An open renderer is closed first, while its target is still referenced here; that reference
    // is given back further down.
    if (this->textOffscreenRenderer.isvalid() && this->textOffscreenRenderer->IsOpen())
    {
        this->textOffscreenRenderer->Close();
    }
    this->textOffscreenRenderer = nullptr;
    this->ReleaseFonts();
    if (this->textTexture.isvalid())
    {
        this->textTexture->Release();
        this->textTexture.invalidate();
    }
    this->shaderNode.invalidate();
}

void
TextRenderer::SetText(const nString& t)
{
    if (!(this->text == t))
    {
        this->text = t;
        this->dirty = true;
    }
    // Runs even when the text is unchanged, because lines left here would be drawn in place of the
    // text.
    this->parsedTextLines.Clear();
}

const nString&
TextRenderer::GetText() const
{
    return this->text;
}

void
TextRenderer::SetParsedTextLines(const Util::Array<TextLine>& lines)
{
    this->parsedTextLines = lines;
    // With the text gone, GetTextExtent returns a zero size while laid-out lines are in use.
    this->text.Clear();
    this->dirty = true;
}

const Util::Array<TextLine>&
TextRenderer::GetParsedTextLines() const
{
    return this->parsedTextLines;
}

void
TextRenderer::SetTypeFace(const nString& name)
{
    if (!(this->typeFace == name))
    {
        this->typeFace = name;
        // GetFonts builds the normal font only for an empty set, so the old set has to go before
        // the new face can appear in it.
        this->ReleaseFonts();
        this->dirty = true;
    }
}

const nString&
TextRenderer::GetTypeFace() const
{
    return this->typeFace;
}

void
TextRenderer::SetFontHeight(int h)
{
    if (this->fontHeight != h)
    {
        this->fontHeight = h;
        this->ReleaseFonts();
        this->dirty = true;
    }
}

int
TextRenderer::GetFontHeight() const
{
    return this->fontHeight;
}

/// store a setting and raise the dirty flag when it changes
template <class T>
static void
Change(T& field, const T& value, bool& dirty)
{
    // Written with operator== alone, so a type needs no operator!= to be used here.
    if (!(field == value))
    {
        field = value;
        dirty = true;
    }
}

void
TextRenderer::SetFontFile(const nString& path)
{
    Change(this->fontFile, path, this->dirty);
}

const nString&
TextRenderer::GetFontFile() const
{
    return this->fontFile;
}

void
TextRenderer::SetFontWeight(const nString& weightString)
{
    // An empty name or a single blank stops here, before it is turned into a weight.
    n_assert(!weightString.IsEmpty() && !(weightString == " "));
    Change(this->weight, TextUtil::StringToWeight(weightString), this->dirty);
}

void
TextRenderer::SetFontWeight(int w)
{
    if (this->weight != w)
    {
        this->weight = w;
        this->ReleaseFonts();
        this->dirty = true;
    }
}

int
TextRenderer::GetFontWeight() const
{
    return this->weight;
}

void
TextRenderer::SetItalic(bool b)
{
    Change(this->italic, b, this->dirty);
}

bool
TextRenderer::GetItalic() const
{
    return this->italic;
}

void
TextRenderer::SetUnderline(bool b)
{
    Change(this->underline, b, this->dirty);
}

bool
TextRenderer::GetUnderline() const
{
    return this->underline;
}

void
TextRenderer::SetAntiAliased(bool b)
{
    Change(this->antiAliased, b, this->dirty);
}

bool
TextRenderer::GetAntiAliased() const
{
    return this->antiAliased;
}

void
TextRenderer::SetHAlignment(int a)
{
    Change(this->hAlignment, a, this->dirty);
}

int
TextRenderer::GetHAlignment() const
{
    return this->hAlignment;
}

void
TextRenderer::SetVAlignment(int a)
{
    Change(this->vAlignment, a, this->dirty);
}

int
TextRenderer::GetVAlignment() const
{
    return this->vAlignment;
}

void
TextRenderer::SetBorders(const vector4& b)
{
    if ((this->borders.x != b.x) || (this->borders.y != b.y) || (this->borders.z != b.z) || (this->borders.w != b.w))
    {
        this->borders = b;
        this->dirty = true;
    }
}

const vector4&
TextRenderer::GetBorders() const
{
    return this->borders;
}

void
TextRenderer::SetLocalize(bool b)
{
    Change(this->localize, b, this->dirty);
}

bool
TextRenderer::GetLocalize() const
{
    return this->localize;
}

void
TextRenderer::SetWordBreak(bool b)
{
    Change(this->wordBreak, b, this->dirty);
}

bool
TextRenderer::GetWordBreak() const
{
    return this->wordBreak;
}

void
TextRenderer::SetShadow(bool b)
{
    Change(this->shadow, b, this->dirty);
}

bool
TextRenderer::GetShadow() const
{
    return this->shadow;
}

void
TextRenderer::SetColor(const vector4& c)
{
    this->color = c;
    this->dirty = true;
}

const vector4&
TextRenderer::GetColor() const
{
    return this->color;
}

void
TextRenderer::SetMultiLine(bool b)
{
    Change(this->multiLine, b, this->dirty);
    // PrepareOffscreenRenderer copies this setting only when it creates the renderer, so one that
    // exists already has to be told here.
    if (this->textOffscreenRenderer.isvalid())
    {
        this->textOffscreenRenderer->manualLineBreaks = b;
    }
}

bool
TextRenderer::GetMultiLine() const
{
    return this->multiLine;
}

void
TextRenderer::SetPlainText(bool b)
{
    Change(this->plainText, b, this->dirty);
    // Passed on for the same reason as in SetMultiLine.
    if (this->textOffscreenRenderer.isvalid())
    {
        this->textOffscreenRenderer->SetPlainText(b);
    }
}

bool
TextRenderer::GetPlainText() const
{
    return this->plainText;
}

void
TextRenderer::SetRect(float left, float top, float right, float bottom)
{
    // The area is in fractions of the screen. A new size takes effect at the next
    // RefreshTextGraphic, and a caller who wants the dirty flag raised has to do it.
    this->rect = rectangle(vector2(left, top), vector2(right, bottom));
}

void
TextRenderer::SetDirty(bool b)
{
    this->dirty = b;
}

bool
TextRenderer::IsDirty() const
{
    return this->dirty;
}

void
TextRenderer::SetShaderNode(nAbstractShaderNode* sN)
{
    n_assert(sN != 0);
    this->shaderNode = sN;
}

nTexture2*
TextRenderer::GetTextTexture() const
{
    return this->textTexture.isvalid() ? this->textTexture.get() : nullptr;
}

int
TextRenderer::GetRenderFlags() const
{
    // The alignments are turned into names and then into engine flags; OR joins them with word
    // break in one value.
    int flags = this->wordBreak ? WordBreakFlag : 0;
    flags |= nFont2::StringToRenderFlag(TextUtil::AlignmentToString((TextUtil::Alignment)this->hAlignment));
    flags |= nFont2::StringToRenderFlag(TextUtil::AlignmentToString((TextUtil::Alignment)this->vAlignment));
    return flags;
}

rectangle
TextRenderer::InnerRect() const
{
    // The borders are ordered left, right, top, bottom, so x and z move the first corner inwards
    // and y and w the second. An area from (0, 0) to (1, 1) with borders (0.1, 0.2, 0.05, 0.05)
    // becomes (0.1, 0.05) to (0.8, 0.95).
    return rectangle(vector2(this->rect.v0.x + this->borders.x, this->rect.v0.y + this->borders.z),
                     vector2(this->rect.v1.x - this->borders.y, this->rect.v1.y - this->borders.w));
}

const Util::Array<nRef<nFont2>>&
TextRenderer::GetFonts()
{
    // An empty array means that no set was built yet or that it was released. The normal font must
    // come first, since the style fonts take their height from it.
    if (this->refFonts.IsEmpty())
    {
        this->CreateNormalFont();
    }
    this->CreateStyleFonts();
    return this->refFonts;
}

nFont2*
TextRenderer::GetFont()
{
    return this->GetFonts()[0].get();
}

void
TextRenderer::CreateNormalFont()
{
    const int referenceHeight =
        UI::Server::HasInstance() ? UI::Server::Instance()->GetReferenceScreenHeight() : DefaultReferenceHeight;
    // Converts a height meant for the reference screen to the real one: height 10 with a reference
    // of 768 on a display 1080 pixels high gives 14.06, which the cast cuts to 14.
    const float scale = (float)nGfxServer2::Instance()->GetDisplayMode().GetHeight() / (float)referenceHeight;
    nFontDesc desc;
    desc.SetHeight((int)(this->fontHeight * scale));
    desc.SetWeight(nFontDesc::StringToWeight(TextUtil::WeightToString(this->weight)));
    desc.SetItalic(this->italic);
    desc.SetUnderline(this->underline);
    desc.SetAntiAliased(this->antiAliased);
    desc.SetTypeFace(this->typeFace.Get());
    desc.SetFilename(this->fontFile.Get());
    // Makes all four slots at once, so that CreateStyleFonts can reach slots 1 to 3 by index.
    for (int i = 0; i < NumFonts; i++)
    {
        this->refFonts.Append(nRef<nFont2>());
    }
    this->refFonts[0] = Graphics::ResourceManager::Instance()->CreateFont(desc);
}

void
TextRenderer::CreateStyleFonts()
{
    n_assert(this->refFonts[0].isvalid());
    // One step heavier than the normal weight, stopping at ExtraBold; a text that is already
    // ExtraBold gets a bold style of the same weight.
    const int bolder = (this->weight < TextUtil::ExtraBold) ? this->weight + 1 : (int)TextUtil::ExtraBold;
    // The order has to match the font slots: bold goes to slot 1, italic to slot 2 and bold italic
    // to slot 3.
    const struct
    {
        bool italic;
        int weight;
    } styles[] = { { false, bolder }, { true, this->weight }, { true, bolder } };
    for (int i = 0; i < 3; i++)
    {
        nFontDesc desc;
        // Read from the finished normal font, so the screen scale is already in it and must not be
        // applied again.
        desc.SetHeight(this->refFonts[0]->GetFontDesc().GetHeight());
        desc.SetWeight((nFontDesc::Weight)styles[i].weight);
        desc.SetItalic(styles[i].italic);
        desc.SetUnderline(this->underline);
        desc.SetAntiAliased(this->antiAliased);
        desc.SetTypeFace(this->typeFace.Get());
        desc.SetFilename(this->fontFile.Get());
        nFont2* font = Graphics::ResourceManager::Instance()->CreateFont(desc);
        if (this->refFonts[i + 1].isvalid() && (this->refFonts[i + 1].get() != font))
        {
            Graphics::ResourceManager::Instance()->ReleaseFont(this->refFonts[i + 1].get());
        }
        this->refFonts[i + 1] = font;
    }
}

void
TextRenderer::ReleaseFonts()
{
    for (IndexT i = 0; i < this->refFonts.Size(); i++)
    {
        if (this->refFonts[i].isvalid())
        {
            Graphics::ResourceManager::Instance()->ReleaseFont(this->refFonts[i].get());
            this->refFonts[i].invalidate();
        }
    }
    // Removes the slots themselves and not just their contents, because GetFonts looks for an
    // empty array when it decides to rebuild.
    this->refFonts.Clear();
}

// Leaves the dirty flag as it is, so an owner that polls IsDirty has to lower it with SetDirty
// afterwards.
void
TextRenderer::RefreshTextGraphic()
{
    n_assert(this->shaderNode.isvalid());
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    const int W = mode.GetWidth();
    const int H = mode.GetHeight();
    // Rounds to the nearest pixel: a tenth of a 768 pixel high screen is 76.8, which becomes 77.
    int w = (int)(W * (this->rect.v1.x - this->rect.v0.x) + 0.5f);
    int h = (int)(H * (this->rect.v1.y - this->rect.v0.y) + 0.5f);
    // One side below a pixel is enough to shrink both, so an area of 200 x 0 is rendered at 1 x 1.
    // This also keeps ApplyShadow from dividing by zero.
    if ((w < 1) || (h < 1))
    {
        w = 1;
        h = 1;
        n_printf("The textsize in the textrenderer is Zero!\n");
    }
    // Only reports the case; w and h go on unchanged, so the target may be larger than the screen.
    if ((h > H) || (w > W))
    {
        n_printf("TextRenderer::RefreshTextGraphic: Nobody will ever read this text in full, cause it's to long for "
                 "the screen!\n");
        n_printf("DisplayMode: (%d x %d) TextSize: (%d x %d)\n", W, H, w, h);
        n_printf("%s", this->text.Get());
        n_printf("\nTextRenderer::RefreshTextGraphic: Cut the text!\n");
    }
    // Relative to the text area's own corner and not to the screen: an area from x 0.2 to 0.7 with
    // 0.05 borders left and right gives 0.05 to 0.45.
    const rectangle textRect(vector2(this->borders.x, this->borders.z),
                             vector2((this->rect.v1.x - this->rect.v0.x) - this->borders.y,
                                     (this->rect.v1.y - this->rect.v0.y) - this->borders.w));
    // Has to run before the texture is bound, because it creates textTexture or replaces it when
    // the size changed.
    this->PrepareOffscreenRenderer(w, h, textRect);
    this->shaderNode->SetTexture(nShaderState::DiffMap1, this->textTexture->GetName());
    Graphics::TextOffscreenRenderer* renderer = this->textOffscreenRenderer.get();
    // each setter empties the other content, so only the one that is drawn is set
    if (this->parsedTextLines.IsEmpty())
    {
        renderer->SetText(this->text);
    }
    else
    {
        renderer->SetParsedTextLines(this->parsedTextLines);
    }
    renderer->SetColor(this->color);
    renderer->SetRenderFlags(this->GetRenderFlags());
    this->ApplyShadow(w, h);
    // Comes last, as it draws with the content, colour and flags set above.
    renderer->Render();
}

void
TextRenderer::PrepareOffscreenRenderer(int w, int h, const rectangle& textRect)
{
    if (!this->textOffscreenRenderer.isvalid())
    {
        // OpenOffscreenRenderer overwrites the texture reference without releasing it, so none may
        // be held at this point.
        n_assert(!this->textTexture.isvalid());
        this->textOffscreenRenderer = Graphics::TextOffscreenRenderer::Create();
        this->textOffscreenRenderer->SetFormat(nTexture2::A8R8G8B8);
        this->textOffscreenRenderer->SetFonts(this->GetFonts());
        this->textOffscreenRenderer->SetLocalize(this->localize);
        this->textOffscreenRenderer->SetPlainText(this->plainText);
        this->textOffscreenRenderer->manualLineBreaks = this->multiLine;
        this->OpenOffscreenRenderer(w, h, textRect);
    }
    n_assert(this->textOffscreenRenderer->IsOpen());
    // A change from 200 x 40 to 200 x 60 closes the same renderer object and opens it again, while
    // an equal size keeps the target.
    if ((this->textOffscreenRenderer->GetWidth() != w) || (this->textOffscreenRenderer->GetHeight() != h))
    {
        // The old target's reference is given up before closing; OpenOffscreenRenderer then takes
        // one on the new target.
        this->textTexture->Release();
        this->textTexture.invalidate();
        this->textOffscreenRenderer->Close();
        this->OpenOffscreenRenderer(w, h, textRect);
    }
}

void
TextRenderer::OpenOffscreenRenderer(int w, int h, const rectangle& textRect)
{
    // A fresh GUID for each opening keeps the name apart from those of other renderers and from
    // the one used before.
    nGuid guid;
    guid.Generate();
    this->textOffscreenRenderer->SetName(guid.AsString());
    this->textOffscreenRenderer->SetWidth(w);
    this->textOffscreenRenderer->SetHeight(h);
    this->textOffscreenRenderer->SetRect(textRect);
    this->textOffscreenRenderer->Open();
    n_assert(this->textOffscreenRenderer->IsOpen());
    this->textTexture = this->textOffscreenRenderer->GetRenderTarget();
    // This reference belongs to the text renderer and is given back in the destructor or before a
    // reopening.
    this->textTexture->AddRef();
}

void
TextRenderer::ApplyShadow(int w, int h)
{
    // The matrix starts as the identity, so with the shadow off no offset is applied.
    matrix44 transform;
    vector4 specular(0.0f, 0.0f, 0.0f, 0.0f);
    if (this->shadow)
    {
        // Shifts by one pixel of the target in texture coordinates: a 200 x 50 texture gives
        // -0.005 and -0.02. The size must therefore be the target's and not the screen's.
        transform.m[3][0] = -1.0f / w;
        transform.m[3][1] = -1.0f / h;
        specular.w = 1.0f;
    }
    // Both values are written with the shadow off as well, so that those of an earlier refresh do
    // not stay on the node.
    this->shaderNode->SetMatrix(nShaderState::TextureTransform2, transform);
    this->shaderNode->SetVector(nShaderState::MatSpecular, specular);
}

void
TextRenderer::RestoreTextGraphic()
{
    // Before the first refresh there is no texture, and the call does nothing.
    if (this->textTexture.isvalid() &&
        ((nResource::Lost == this->textTexture->GetState()) || (nResource::Empty == this->textTexture->GetState())))
    {
        this->dirty = true;
        this->RefreshTextGraphic();
        // A state left at Lost or Empty would make the next call render again. The texture is read
        // anew here, since the refresh may have replaced it.
        this->textTexture->SetState(nResource::Valid);
    }
}

vector2
TextRenderer::GetTextExtent(bool wrap, int startPos, int endPos)
{
    // An end of -1 is accepted beside real positions; GetFittedSize passes it to measure the whole
    // text.
    n_assert(-1 == endPos || (endPos >= 0 && endPos <= this->text.Length()));
    // Leaves before GetFonts is called, so measuring an empty text builds no fonts.
    if (this->text.IsEmpty())
    {
        return vector2(0.0f, 0.0f);
    }
    nString t = this->text;
    // Measures the localized text and not its id; plain text is taken literally and skips the
    // lookup.
    if (this->localize && !this->plainText)
    {
        t = Locale::LocaleServer::Instance()->GetLocaleText(t);
    }
    return TextUtil::MeasureText(t, this->InnerRect(), this->GetFonts(), this->GetRenderFlags(), this->color, startPos,
                                 endPos, wrap, this->plainText);
}

/// a length grown to the next whole multiple of a grid of pixels, for grids above one pixel
static float
RoundUpToGrid(float length, int grid, int displayPixels)
{
    // Also catches zero and negative grids, which would otherwise give fmodf a useless unit.
    if (grid <= 1)
    {
        return length;
    }
    // The size of one grid cell as a fraction of the display: 16 pixels of 1024 are 0.015625.
    const float unit = (float)grid / (float)displayPixels;
    // With that unit, 0.02 (20.48 pixels) leaves a remainder of 0.004375, so 0.01125 is added to
    // reach 0.03125, or 32 pixels. The outer fmodf turns a full unit into 0, which keeps an exact
    // multiple from growing by another cell.
    return length + fmodf(unit - fmodf(length, unit), unit);
}

vector2
TextRenderer::GetFittedSize(int gridX, int gridY)
{
    vector2 size = this->GetTextExtent(this->wordBreak, 0, -1);
    size.x += this->borders.x + this->borders.y;
    size.y += this->borders.z + this->borders.w;
    // Replaced before the rounding, so an empty side still fills a grid cell: 0.01 of 1024 pixels
    // is 10.24 and grows to 16 on a grid of 16.
    size.x = (0.0f == size.x) ? 0.01f : size.x;
    size.y = (0.0f == size.y) ? 0.01f : size.y;
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    return vector2(RoundUpToGrid(size.x, gridX, mode.GetWidth()), RoundUpToGrid(size.y, gridY, mode.GetHeight()));
}

// Takes the string as given, with no locale lookup, and asks for wrapping whatever the word break
// setting is.
Util::Array<TextLine>
TextRenderer::LayoutTextLines(const nString& t)
{
    return TextUtil::LayoutText(t, this->InnerRect(), this->GetFonts(), this->GetRenderFlags(), this->color, true,
                                this->plainText);
}

Util::Array<nString>
TextRenderer::SplitTextIntoPages(const nString& t)
{
    // Measures a capital together with a letter that reaches below the baseline, so the height
    // covers both.
    const float textHeight = TextUtil::GetFragmentExtent(TextFragment("Qg", this->GetFont(), this->color, 0.0f)).y;
    n_assert(textHeight > 0.f);
    const rectangle inner = this->InnerRect();
    // Whole lines only: an inner height of 0.5 with lines of 0.06 gives 8, and then 7 lines a
    // page.
    const int numLines = (int)((inner.v1.y - inner.v0.y) / textHeight);
    n_assert2(numLines > 0, "TextRect to small. Fit Text isn't possible.\nTry rescaling TextLabel.");
    // a one-line area gets one line a page, so that the pages end
    const int perPage = (numLines - 1 > 1) ? numLines - 1 : 1;
    // Unlike LayoutTextLines, this wraps only when word break is set.
    const Util::Array<TextLine> lines =
        TextUtil::LayoutText(t, inner, this->GetFonts(), this->GetRenderFlags(), this->color, this->wordBreak,
                             this->plainText);
    Util::Array<nString> pages;
    nString page;
    int linesOnPage = 0;
    for (IndexT i = 0; i < lines.Size(); i++)
    {
        const Util::Array<TextFragment>& fragments = lines[i].GetFragments();
        for (IndexT j = 0; j < fragments.Size(); j++)
        {
            // Each fragment gets one blank after it, whatever its trailing space count, so the
            // blanks of the source text are not restored exactly.
            page += fragments[j].GetText();
            page += nString(" ");
        }
        page += nString("\n");
        // The page is handed over as soon as it is full, and the count starts again: 15 lines at 7
        // a page give pages of 7, 7 and 1.
        if (++linesOnPage == perPage)
        {
            pages.Append(page);
            page.Clear();
            linesOnPage = 0;
        }
    }
    // Adds the last, partly filled page. When the lines fill the pages exactly, the string is
    // empty here and no blank page follows; a layout without lines gives no pages.
    if (!page.IsEmpty())
    {
        pages.Append(page);
    }
    return pages;
}

// Goes through the setters, so the target drops its laid-out lines and handles its own fonts and
// dirty flag. Colour, text area, plain text, multi-line drawing and shader node stay the target's
// own, and laid-out lines held here are not passed on.
void
TextRenderer::CopyTextSettingsTo(TextRenderer& to) const
{
    to.SetText(this->GetText());
    to.SetLocalize(this->GetLocalize());
    to.SetTypeFace(this->GetTypeFace());
    to.SetFontFile(this->GetFontFile());
    to.SetFontHeight(this->GetFontHeight());
    to.SetFontWeight(this->GetFontWeight());
    to.SetHAlignment(this->GetHAlignment());
    to.SetVAlignment(this->GetVAlignment());
    to.SetBorders(this->GetBorders());
    to.SetAntiAliased(this->GetAntiAliased());
    to.SetUnderline(this->GetUnderline());
    to.SetItalic(this->GetItalic());
    to.SetWordBreak(this->GetWordBreak());
    to.SetShadow(this->GetShadow());
}

// The node must not be null. The weight attribute is a name, and an empty one or a single blank
// stops at SetFontWeight's assertion.
void
TextRenderer::SetupFontFromAttrs(const nSceneNode* attrs)
{
    this->SetTypeFace(attrs->GetStringAttr("olGuiTypeFace"));
    this->SetFontFile(attrs->GetStringAttr("olGuiFilePath"));
    this->SetFontHeight(attrs->GetIntAttr("olGuiHeight"));
    this->SetFontWeight(attrs->GetStringAttr("olGuiWeight"));
    this->SetItalic(attrs->GetBoolAttr("olGuiItalic"));
    this->SetUnderline(attrs->GetBoolAttr("olGuiUnderline"));
    this->SetAntiAliased(attrs->GetBoolAttr("olGuiAntiAliased"));
    this->SetHAlignment(TextUtil::StringToAlignment(attrs->GetStringAttr("olGuiHAlignment")));
    this->SetVAlignment(TextUtil::StringToAlignment(attrs->GetStringAttr("olGuiVAlignment")));
    // The one attribute that is tested for first: a node without it turns the shadow off, although
    // a new renderer starts with it on.
    this->SetShadow(attrs->HasAttr("olGuiShadow") && attrs->GetBoolAttr("olGuiShadow"));
}
} // namespace Util
