//------------------------------------------------------------------------------
//  properties/inputproperty.cc
//------------------------------------------------------------------------------
#include "properties/inputproperty.h"

#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/focusmanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::InputProperty, Game::Property);

namespace
{
/// the attribute InputFocus
const Attr::BoolAttrId&
InputFocusAttr()
{
    static const Attr::BoolAttrId id(nString("InputFocus"));
    return id;
}
} // namespace

InputProperty::InputProperty()
{
}

InputProperty::~InputProperty()
{
}

void
InputProperty::OnActivate()
{
    Game::Property::OnActivate();
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetInputFocusEntity(this->GetEntity());
    }
}

void
InputProperty::OnDeactivate()
{
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetInputFocusEntity(nullptr);
    }
    Game::Property::OnDeactivate();
}

bool
InputProperty::AcceptsFocus() const
{
    return true;
}

void
InputProperty::OnObtainFocus()
{
    if (this->GetEntity()->HasAttr(InputFocusAttr()))
    {
        this->GetEntity()->SetBool(InputFocusAttr(), true);
    }
}

void
InputProperty::OnLoseFocus()
{
    if (this->GetEntity()->HasAttr(InputFocusAttr()))
    {
        this->GetEntity()->SetBool(InputFocusAttr(), false);
    }
}

bool
InputProperty::HasFocus() const
{
    return this->GetEntity()->HasAttr(InputFocusAttr()) && this->GetEntity()->GetBool(InputFocusAttr());
}
} // namespace Properties
