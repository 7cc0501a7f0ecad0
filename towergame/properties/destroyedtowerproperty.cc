//------------------------------------------------------------------------------
//  properties/destroyedtowerproperty.cc
//------------------------------------------------------------------------------
#include "properties/destroyedtowerproperty.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "kernel/ntimeserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "vfx/vfxserver.h"

namespace Properties
{
// Removes a destroyed tower's rubble once its time is up. The constructor notes the creation time,
// and the begin-frame callback compares it with the time server until more than 30 s have passed.
// That frame frees the tower's slot, starts the vanishing effect and deletes the entity.
FrameworkImplementClass(Properties::DestroyedTowerProperty, Game::Property);

namespace
{
/// seconds the rubble stays
const double RubbleLifetime = 30.0;
} // namespace

DestroyedTowerProperty::DestroyedTowerProperty() :
    createTime(nTimeServer::Instance()->GetTime())
{
}

void
DestroyedTowerProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    // OnBeginFrame reads this attribute to tell the client which slot to free.
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::RubbleName);
}

void
DestroyedTowerProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
}

void
DestroyedTowerProperty::OnBeginFrame()
{
    // Created at 100.0, the rubble is still there at exactly 130.0 and goes in the first frame
    // after it.
    if (nTimeServer::Instance()->GetTime() - this->createTime <= RubbleLifetime)
    {
        return;
    }
    Game::Entity* rubble = this->GetEntity();
    // The name, and the transform below, are read from the rubble, so both steps come before its
    // deletion.
    GameClient::Instance()->ClearTowerPosition(rubble->GetString(Attr::RubbleName));
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    Ptr<VFX::Effect> vanish = vfx->CreateEffect("tower_rubble_disappear", rubble->GetTransform());
    if (vanish.isvalid())
    {
        vfx->AttachEffect(vanish);
    }
    Managers::EntityManager::Instance()->DeleteEntity(rubble);
}
} // namespace Properties
