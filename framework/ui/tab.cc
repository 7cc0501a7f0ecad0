//------------------------------------------------------------------------------
//  ui/tab.cc
//------------------------------------------------------------------------------
#include "ui/tab.h"
#include "ui/textbutton.h"

namespace UI
{
FrameworkImplementClass(UI::Tab, UI::Control);

Tab::Tab()
{
}

Tab::~Tab()
{
}

void
Tab::OnCreate(Element* parentElement)
{
    Control::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(this->transformNodeClass))
        {
            continue;
        }
        nTransformNode* node = static_cast<nTransformNode*>(child);
        if (!node->HasAttr("olGui"))
        {
            continue;
        }
        const nString type = node->GetStringAttr("olGuiType");
        if ((type == "TextButton") && !this->button.isvalid())
        {
            Element* element = this->FindChildElement(node->GetName());
            n_assert(element && element->IsA(UI::TextButton::RTTI));
            this->button = static_cast<TextButton*>(element);
            this->button->SetToggle(true);
        }
        else if ((type == "Frame") && !this->frame.isvalid())
        {
            this->frame = this->FindChildElement(node->GetName());
        }
    }
}

void
Tab::OnDestroy()
{
    this->frame = nullptr;
    this->button = nullptr;
    Control::OnDestroy();
}

Element*
Tab::GetFrame() const
{
    return this->frame;
}

TextButton*
Tab::GetButton() const
{
    return this->button;
}
} // namespace UI
