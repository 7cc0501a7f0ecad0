//------------------------------------------------------------------------------
//  properties/cameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/cameraproperty.h"

#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/focusmanager.h"

namespace Properties
{
FrameworkImplementClass(Properties::CameraProperty, Game::Property);

namespace
{
/// the attribute CameraFocus
const Attr::BoolAttrId&
CameraFocusAttr()
{
    static const Attr::BoolAttrId id(nString("CameraFocus"));
    return id;
}
} // namespace

CameraProperty::CameraProperty()
{
}

CameraProperty::~CameraProperty()
{
}

void
CameraProperty::OnStart()
{
    Game::Property::OnStart();
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetCameraFocusEntity(this->GetEntity());
    }
}

void
CameraProperty::OnDeactivate()
{
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetCameraFocusEntity(nullptr);
    }
    Game::Property::OnDeactivate();
}

void
CameraProperty::OnObtainFocus()
{
    if (this->GetEntity()->HasAttr(CameraFocusAttr()))
    {
        this->GetEntity()->SetBool(CameraFocusAttr(), true);
    }
}

void
CameraProperty::OnLoseFocus()
{
    if (this->GetEntity()->HasAttr(CameraFocusAttr()))
    {
        this->GetEntity()->SetBool(CameraFocusAttr(), false);
    }
}

bool
CameraProperty::HasFocus() const
{
    return this->GetEntity()->HasAttr(CameraFocusAttr()) && this->GetEntity()->GetBool(CameraFocusAttr());
}
} // namespace Properties
