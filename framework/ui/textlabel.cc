//------------------------------------------------------------------------------
//  ui/textlabel.cc
//------------------------------------------------------------------------------
#include "ui/textlabel.h"
#include "kernel/nkernelserver.h"
#include "scene/nabstractshadernode.h"
#include "scene/ntransformnode.h"
#include "util/textutil.h"

namespace UI
{
// Connects a text renderer to the shader node that shows its output, and keeps text colour and
// background visibility consistent on that node. OnCreate() finds the node and loads the settings,
// after which changes collect in the renderer until OnFrame() sees its dirty flag on a visible
// frame. The measuring and layout methods work between frames, so they first hand the renderer the
// current screen rectangle. Showing or hiding the background only changes the node's transparency,
// with the wanted value remembered separately.
FrameworkImplementClass(UI::TextLabel, UI::Label);

namespace
{
const char* const WhiteTexture = "textures:system/white.dds";

/// set the second texture on every active shader node of a subtree that shows another
void
ApplyTextTexture(nRoot* node, const nString& name, const nClass* shaderNodeClass)
{
    if (node->IsA(shaderNodeClass))
    {
        nAbstractShaderNode* shaderNode = static_cast<nAbstractShaderNode*>(node);
        const char* current = shaderNode->GetTexture(nShaderState::DiffMap1);
        // Nodes that already show the texture are skipped, and a node without one counts as
        // different. Inactive nodes are left alone, yet their children are still visited below.
        if (shaderNode->IsActive() && (!current || !(name == current)))
        {
            shaderNode->SetTexture(nShaderState::DiffMap1, name.Get());
        }
    }
    for (nRoot* child = node->GetHead(); child; child = child->GetSucc())
    {
        ApplyTextTexture(child, name, shaderNodeClass);
    }
}
} // namespace

TextLabel::TextLabel() :
    showBackground(false),
    backgroundAlpha(1.0f)
{
}

TextLabel::~TextLabel()
{
}

void
TextLabel::OnCreate(Element* parentElement)
{
    Label::OnCreate(parentElement);
    nRoot* normal = this->gfxNode->Find("normal");
    nRoot* node = normal ? normal->GetHead() : nullptr;
    // The node is cast without a further check after this, so the label's graphics must follow
    // this layout.
    if (!node || !node->IsA(this->abstractShaderNodeClass))
    {
        n_error("UI::TextLabel::OnCreate(): text label '%s' needs a child 'normal' whose first child is a shader node",
                this->GetName().Get());
    }
    this->textNode = static_cast<nAbstractShaderNode*>(node);

    nTransformNode* attrs = this->gfxNode.get();
    this->textRenderer.SetText(attrs->GetStringAttr("olGuiText"));
    this->textRenderer.SetLocalize(attrs->GetBoolAttr("olGuiLocalize"));
    this->textRenderer.SetWordBreak(attrs->GetBoolAttr("olGuiWordBreak"));
    // The authored transparency is read before the background is hidden, since hiding overwrites
    // it with 0. A value of 0.4 is remembered as it is; 0 becomes 1, so that showing the
    // background later has a visible effect.
    const float transparency = this->textNode->GetFloat(nShaderState::MatTransparency);
    this->backgroundAlpha = (0.0f == transparency) ? 1.0f : transparency;
    // Assigned directly because SetShowBackground() returns early on an unchanged value. The flag
    // starts false, so a false attribute would never reach the node.
    this->showBackground = attrs->GetBoolAttr("olGuiShowBackground");
    if (!this->showBackground)
    {
        this->SetBackgroundTransparency(0.0f);
    }
    this->textRenderer.SetupFontFromAttrs(attrs);
    vector4 color = attrs->GetVector4Attr("olGuiColor");
    // Opacity has its own attribute and replaces the fourth component of the colour.
    // SetTextColor() reads showBackground, so it has to follow the assignment above.
    color.w = attrs->GetFloatAttr("olGuiAlpha");
    this->SetTextColor(color);
    this->textRenderer.SetShaderNode(this->textNode.get());
}

void
TextLabel::OnFrame()
{
    if (this->IsVisible())
    {
        if (this->textRenderer.IsDirty())
        {
            rectangle r = this->GetScreenRect();
            // Snapping works on a copy, so the label's own rectangle keeps its exact position.
            Util::TextUtil::SnapRectToPixels(r);
            this->textRenderer.SetRect(r.v0.x, r.v0.y, r.v1.x, r.v1.y);
            this->textRenderer.RefreshTextGraphic();
            // Cleared after the rectangle is set and the text drawn, so a flag raised by those
            // steps does not cause another render next frame. A hidden label stays dirty until it
            // is visible.
            this->textRenderer.SetDirty(false);
            this->MarkDirty();
        }
        this->textRenderer.RestoreTextGraphic();
    }
    Label::OnFrame();
}

void
TextLabel::CopyTo(Element* target)
{
    Label::CopyTo(target);
    n_assert(target->IsA(UI::TextLabel::RTTI));
    TextLabel* label = static_cast<TextLabel*>(target);
    this->textRenderer.CopyTextSettingsTo(label->textRenderer);
    label->textRenderer.SetMultiLine(this->textRenderer.GetMultiLine());
    label->textRenderer.SetPlainText(this->textRenderer.GetPlainText());
    label->SetTextColor(this->textRenderer.GetColor());
    // The target ends up with the same background whichever state it had: SetBackgroundAlpha()
    // applies the value at once when shown and just stores it when hidden.
    label->SetShowBackground(this->showBackground);
    label->SetBackgroundAlpha(this->backgroundAlpha);
}

void
TextLabel::SetTextColor(const vector4& color)
{
    this->textRenderer.SetColor(color);
    if (!this->showBackground)
    {
        this->SetColor(color);
    }
}

void
TextLabel::SetBackgroundTransparency(float a)
{
    // Writes to the node alone and leaves backgroundAlpha untouched, which lets a hidden
    // background return at its former value.
    this->textNode->SetFloat(nShaderState::MatTransparency, a);
}

void
TextLabel::SetShowBackground(bool b)
{
    if (b == this->showBackground)
    {
        return;
    }
    this->showBackground = b;
    this->SetBackgroundTransparency(b ? this->backgroundAlpha : 0.0f);
}

void
TextLabel::SetBackgroundAlpha(float a)
{
    if (a == this->backgroundAlpha)
    {
        return;
    }
    this->backgroundAlpha = a;
    // While hidden, the value is only kept. Setting 0.5 now leaves the node at 0 until
    // SetShowBackground(true) applies 0.5.
    if (this->showBackground)
    {
        this->SetBackgroundTransparency(a);
    }
}

void
TextLabel::SetTextTexture(const nString& name)
{
    const nString texture = (name.IsEmpty() || (name == " ")) ? nString(WhiteTexture) : name;
    ApplyTextTexture(this->gfxNode.get(), texture, this->abstractShaderNodeClass);
}

void
TextLabel::SyncRendererRect()
{
    // OnFrame() passes a rectangle only when the text is dirty, so a label that has moved or been
    // scaled could otherwise be measured with old bounds. This one is not snapped to pixels.
    const rectangle& r = this->GetScreenRect();
    this->textRenderer.SetRect(r.v0.x, r.v0.y, r.v1.x, r.v1.y);
}

vector2
TextLabel::GetTextExtent(bool wrap, int startPos, int endPos)
{
    // The end may equal the length: a text of 3 characters accepts 0 to 3, or -1 for the whole.
    n_assert(-1 == endPos || (endPos >= 0 && endPos <= this->textRenderer.GetText().Length()));
    this->SyncRendererRect();
    return this->textRenderer.GetTextExtent(wrap, startPos, endPos);
}

Util::Array<Util::TextLine>
TextLabel::LayoutTextLines(const nString& text)
{
    this->SyncRendererRect();
    return this->textRenderer.LayoutTextLines(text);
}

Util::Array<nString>
TextLabel::SplitTextIntoPages(const nString& t)
{
    n_assert(t.IsValid());
    this->SyncRendererRect();
    return this->textRenderer.SplitTextIntoPages(t);
}

void
TextLabel::ResizeToText(int snapX, int snapY)
{
    this->SyncRendererRect();
    // The fitted size is computed from the current rectangle before scaling changes it. The text
    // must then be drawn again for the new size, hence the dirty flag.
    this->ScaleToSize(this->textRenderer.GetFittedSize(snapX, snapY));
    this->textRenderer.SetDirty(true);
}
} // namespace UI
