//------------------------------------------------------------------------------
//  properties/inputproperty.cc
//------------------------------------------------------------------------------
#include "properties/inputproperty.h"

#include "attr/typedattrid.h"
#include "game/entity.h"
#include "input2/inputserver.h"
#include "managers/categorymanager.h"
#include "managers/focusmanager.h"

namespace Properties
{
// Keeps the entity's InputFocus attribute and the focus manager in step, and hands the focus on
// when Tab goes down. A set attribute claims the focus on activation and gives it up on
// deactivation, while OnObtainFocus and OnLoseFocus write the attribute. OnBeginFrame acts for the
// focus entity alone and compares input frame ids, so that one key press moves the focus once.
FrameworkImplementClass(Properties::InputProperty, Game::Property);

namespace
{
/// the attribute InputFocus
const Attr::BoolAttrId&
InputFocusAttr()
{
    // Being local to the function, the id is built on the first call and does not depend on the
    // order in which other files' static objects are initialized.
    static const Attr::BoolAttrId id(nString("InputFocus"));
    return id;
}
} // namespace

InputProperty::InputProperty() :
    focusFrameId(-1)
{
}

InputProperty::~InputProperty()
{
}

int
InputProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
InputProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(InputFocusAttr());
}

void
InputProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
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
    // The test keeps an entity without the focus from clearing the focus that another entity
    // holds.
    if (this->HasFocus())
    {
        Managers::FocusManager::Instance()->SetInputFocusEntity(nullptr);
    }
    Game::Property::OnDeactivate();
}

void
InputProperty::OnBeginFrame()
{
    Managers::FocusManager* focusManager = Managers::FocusManager::Instance();
    // Without this test, the input property of each live entity would react to the same Tab press.
    if (focusManager->GetInputFocusEntity() != this->GetEntity())
    {
        return;
    }
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    const Input2::Keyboard* keyboard = inputServer->GetDefaultKeyboard();
    // a focus that just arrived by Tab in this input frame is not passed on by the same key press
    if (!keyboard->KeyDown(Input2::Key::Tab) || (this->focusFrameId == inputServer->GetFrameId()))
    {
        return;
    }
    if (keyboard->KeyDown(Input2::Key::LeftControl))
    {
        focusManager->SetCameraFocusToNextEntity();
    }
    else
    {
        focusManager->SetFocusToNextEntity();
    }
}

void
InputProperty::OnObtainFocus()
{
    if (Input2::InputServer::HasInstance())
    {
        // Suppose the focus arrives in input frame 50. OnBeginFrame then ignores Tab while the
        // frame id is still 50 and reacts again from frame 51 on.
        this->focusFrameId = Input2::InputServer::Instance()->GetFrameId();
    }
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
    // HasAttr comes first so that GetBool is not asked for a missing attribute. An entity without
    // InputFocus simply counts as not focused.
    return this->GetEntity()->HasAttr(InputFocusAttr()) && this->GetEntity()->GetBool(InputFocusAttr());
}

bool
InputProperty::AcceptsInputFocus() const
{
    return true;
}
} // namespace Properties
