//------------------------------------------------------------------------------
//  ui/textview.cc
//------------------------------------------------------------------------------
#include "ui/textview.h"
#include "ui/textlabel.h"

namespace UI
{
FrameworkImplementClass(UI::TextView, UI::List);

/// the fixed children: the slider, the list rectangle and the template
static const int TextViewFixedChildren = 3;

TextView::TextView()
{
    this->firstListItem = TextViewFixedChildren;
}

TextView::~TextView()
{
}

void
TextView::OnCreate(Element* parentElement)
{
    List::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child && !this->textTemplate.isvalid(); child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        if ((kind == "TextLabel") && part && part->IsA(TextLabel::RTTI))
        {
            this->textTemplate = static_cast<TextLabel*>(part);
        }
    }
    if (!this->textTemplate.isvalid())
    {
        return;
    }
    this->textTemplate->SetLocalize(false);
    this->textTemplate->SetVisible(false);
    this->textTemplate->SetWordBreak(true);
    this->textTemplate->SetCanvasScaled(true);
    float width = this->textTemplate->GetScreenRect().Width();
    if (width > 0.0f)
    {
        vector3 scale = this->textTemplate->GetScale();
        scale.x *= this->GetItemArea().Width() / width;
        this->textTemplate->SetScale(scale);
    }
}

void
TextView::OnDestroy()
{
    this->textTemplate = nullptr;
    List::OnDestroy();
}

void
TextView::AddLine(const nString& text, const nString& name, bool plain)
{
    nTransformNode* templateNode = this->textTemplate->GetGfxNode();
    templateNode->SetIgnoreParent(false);
    TextLabel* line = static_cast<TextLabel*>(this->textTemplate->Clone(name, this));
    line->GetGfxNode()->SetIgnoreParent(true);
    templateNode->SetIgnoreParent(true);

    line->SetVisible(true);
    line->SetPlainText(plain);
    line->SetText(text.IsEmpty() ? nString(" ") : text);
    line->SetClipRect(this->GetItemArea());
    float height = line->GetScreenRect().Height();
    if (height > 0.0f)
    {
        vector3 scale = line->GetScale();
        scale.y *= line->GetTextExtent(true, 0, -1).y / height;
        line->SetScale(scale);
    }
    this->itemPositions.Append(vector2(0.0f, 0.0f));
    this->SetLayoutDirty(this->GetNumItems() - 1);
}

void
TextView::AppendText(const nString& text, const vector4& color, const nString& name, bool plain)
{
    this->AddLine(text, name, plain);
    n_assert(this->childElements[this->childElements.Size()-1]->IsInstanceOf(TextLabel::RTTI));
    static_cast<TextLabel*>(this->childElements.Back().GetRaw())->SetTextColor(color);
}

void
TextView::RemoveItem(const nString& name)
{
    List::RemoveItem(name);
}

TextLabel*
TextView::GetTemplate() const
{
    return this->textTemplate.GetRaw();
}
} // namespace UI
