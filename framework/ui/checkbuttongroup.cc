//------------------------------------------------------------------------------
//  ui/checkbuttongroup.cc
//------------------------------------------------------------------------------
#include "ui/checkbuttongroup.h"
#include "kernel/nkernelserver.h"
#include "scene/ntransformnode.h"

namespace UI
{
FrameworkImplementClass(UI::CheckButtonGroup, UI::Frame);

CheckButtonGroup::CheckButtonGroup()
{
}

CheckButtonGroup::~CheckButtonGroup()
{
}

void
CheckButtonGroup::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    nClass* transformNodeClass = nKernelServer::Instance()->FindClass("ntransformnode");
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        if (!child->IsA(transformNodeClass))
        {
            continue;
        }
        nTransformNode* node = static_cast<nTransformNode*>(child);
        if (node->HasAttr("olGui") && (node->GetStringAttr("olGuiType") == "CheckButton"))
        {
            Element* element = this->FindChildElement(node->GetName());
            n_assert(element && element->IsA(UI::CheckButton::RTTI));
            this->AddCheckButton(static_cast<CheckButton*>(element));
        }
    }
    if (!this->checkButtons.IsEmpty())
    {
        this->CheckAt(0);
    }
}

void
CheckButtonGroup::OnDestroy()
{
    Element::OnDestroy();
}

void
CheckButtonGroup::CopyTo(Element* target)
{
    Element::CopyTo(target);
    n_assert(target->IsA(UI::CheckButtonGroup::RTTI));
}

void
CheckButtonGroup::AddCheckButton(CheckButton* cb)
{
    if (InvalidIndex != this->checkButtons.FindIndex(cb))
    {
        return;
    }
    cb->SetGroup(this);
    this->checkButtons.Append(cb);
    if (cb->GetParent() != this)
    {
        cb->SetParent(this, true);
    }
}

void
CheckButtonGroup::RemoveCheckButton(CheckButton* cb)
{
    const IndexT index = this->checkButtons.FindIndex(cb);
    n_assert(index != InvalidIndex);
    this->checkButtons.EraseIndex(index);
}

void
CheckButtonGroup::DetachCheckButton(CheckButton* cb)
{
    if (InvalidIndex != this->checkButtons.FindIndex(cb))
    {
        Ptr<CheckButton> keep = cb;
        cb->LeaveGroup();
        this->RemoveChildElement(cb);
    }
}

void
CheckButtonGroup::LeaveGroupByName(const nString& name)
{
    for (IndexT i = 0; i < this->checkButtons.Size(); i++)
    {
        if (this->checkButtons[i]->GetName() == name)
        {
            this->checkButtons[i]->LeaveGroup();
            return;
        }
    }
}

void
CheckButtonGroup::CheckAt(int index)
{
    n_assert(index >= 0 && index < this->checkButtons.Size());
    this->checkButtons[index]->SetChecked(true);
    this->OnCheckButtonToggled(this->checkButtons[index]);
}

void
CheckButtonGroup::Check(CheckButton* cb)
{
    n_assert(cb);
    const IndexT index = this->checkButtons.FindIndex(cb);
    n_assert(index != InvalidIndex);
    this->CheckAt(index);
}

int
CheckButtonGroup::GetCheckedIndex() const
{
    IndexT index = InvalidIndex;
    for (IndexT i = 0; (i < this->checkButtons.Size()) && (InvalidIndex == index); i++)
    {
        if (this->checkButtons[i]->IsChecked())
        {
            index = i;
        }
    }
    n_assert(index != InvalidIndex);
    return index;
}

CheckButton*
CheckButtonGroup::GetCheckedButton() const
{
    return this->checkButtons[this->GetCheckedIndex()];
}

bool
CheckButtonGroup::IsPartOfGroup(CheckButton* cb) const
{
    return !this->checkButtons.IsEmpty() && (InvalidIndex != this->checkButtons.FindIndex(cb));
}

void
CheckButtonGroup::OnCheckButtonToggled(CheckButton* cb)
{
    n_assert(this->IsPartOfGroup(cb));
    if (!cb->IsChecked())
    {
        cb->SetChecked(true);
        return;
    }
    for (IndexT i = 0; i < this->checkButtons.Size(); i++)
    {
        if (this->checkButtons[i].get() != cb)
        {
            this->checkButtons[i]->SetChecked(false);
        }
    }
}

const Util::Array<Ptr<CheckButton>>&
CheckButtonGroup::GetCheckButtons() const
{
    return this->checkButtons;
}
} // namespace UI
