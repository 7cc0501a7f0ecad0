//------------------------------------------------------------------------------
//  properties/statenaviblockadeproperty.cc
//------------------------------------------------------------------------------
#include "properties/statenaviblockadeproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/stateentity.h"
#include "util/physicentitybox.h"

namespace Properties
{
// Ties a navigation blockade to one named state of its entity. OnActivate settles the state name
// and OnStart creates the blockade only if there is one. After that, each
// InternalSwitchActiveState message turns the blockade on or off by comparing names.
// GetTransformAndScale picks the box from three sources in order: the explicit size, the physics
// box of the blockade state, then a fixed fallback.
FrameworkImplementClass(Properties::StateNaviBlockadeProperty, Properties::NavigationBlockadeProperty);

namespace
{
/// the attribute BlockadeState
const Attr::StringAttrId&
BlockadeStateAttr()
{
    // Built on first use, so it does not depend on the initialization order of statics in other
    // source files.
    static const Attr::StringAttrId id(nString("BlockadeState"));
    return id;
}

/// the attribute BlockadeSize
const Attr::Vector3AttrId&
BlockadeSizeAttr()
{
    static const Attr::Vector3AttrId id(nString("BlockadeSize"));
    return id;
}
} // namespace

StateNaviBlockadeProperty::StateNaviBlockadeProperty()
{
}

StateNaviBlockadeProperty::~StateNaviBlockadeProperty()
{
}

void
StateNaviBlockadeProperty::SetupAcceptedMessages()
{
    NavigationBlockadeProperty::SetupAcceptedMessages();
    this->AcceptMessage(Message::InternalSwitchActiveState::Id);
}

void
StateNaviBlockadeProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg != 0);
    // The message is consumed here and not handed to the parent. With BlockadeState "closed", the
    // announcement "closed" activates the blockade, while "open" or a transition state such as
    // "opening" deactivates it.
    if (msg->CheckId(Message::InternalSwitchActiveState::Id))
    {
        const nString& stateName = static_cast<Message::InternalSwitchActiveState*>(msg)->GetStateName();
        this->SetActive(stateName == this->GetEntity()->GetString(BlockadeStateAttr()));
    }
    else
    {
        NavigationBlockadeProperty::HandleMessage(msg);
    }
}

void
StateNaviBlockadeProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::AttrId(nString("BlockadeState")));
}

void
StateNaviBlockadeProperty::OnActivate()
{
    Game::Entity* entity = this->GetEntity();
    // A BlockadeState that was given is kept. If State is empty as well, the name stays empty and
    // OnStart creates no blockade.
    if (!entity->GetString(BlockadeStateAttr()).IsValid())
    {
        static const Attr::StringAttrId stateAttr(nString("State"));
        entity->SetString(BlockadeStateAttr(), entity->GetString(stateAttr));
    }
    Game::Property::OnActivate();
}

void
StateNaviBlockadeProperty::OnStart()
{
    if (this->GetEntity()->GetString(BlockadeStateAttr()).IsValid())
    {
        NavigationBlockadeProperty::OnStart();
    }
}

void
StateNaviBlockadeProperty::GetTransformAndScale(matrix44& m, vector3& scale)
{
    NavigationBlockadeProperty::GetTransformAndScale(m, scale);
    Game::Entity* entity = this->GetEntity();
    const matrix44& e = entity->GetTransform();
    vector3 position = e.GetPosition();
    scale = entity->GetVector3(BlockadeSizeAttr());
    // Length compares the diagonal with minSize, not the single axes, so a box that is thin on one
    // axis still counts as large enough.
    if (scale.Length() < this->minSize)
    {
        // Set before the physics query, so this size also stands when no physics entity answers;
        // that case prints no warning.
        scale.Set(1.2f, 4.0f, 1.2f);
        Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
        // The dispatcher call fills in the answer before it returns, which is why the result can
        // be read on the next line.
        entity->GetDispatcher()->HandleMessage(ask);
        if (ask->GetEntity().isvalid())
        {
            const nString& blockadeState = entity->GetString(BlockadeStateAttr());
            n_assert(blockadeState.IsValid());
            n_assert(ask->GetEntity()->IsA(Physics::StateEntity::RTTI));
            const bbox3 box = Util::PhysicEntityBox::ComputeStateBox(
                static_cast<Physics::StateEntity*>(ask->GetEntity().GetRaw()), blockadeState);
            const vector3 margin(this->sizeMargin, this->sizeMargin, this->sizeMargin);
            const vector3 size = box.Size() + margin;
            if (size.Length() > this->minSize)
            {
                // The box is in entity space, so its center has to be carried into the world. A
                // box from (0,0,0) to (2,4,2) has its center at (1,2,1); for an unrotated,
                // unscaled entity at (10,0,5) the blockade sits at (11,2,6).
                position = e.TransformPoint(box.Center());
                scale = size;
            }
            else
            {
                static const Attr::StringAttrId nameAttr(nString("Name"));
                n_printf("Warning: PhysicEntity for destroyable object '%s' is to small. Using fallback size %.2f/%.2f/%.2f\n",
                    entity->HasAttr(nameAttr) ? entity->GetString(nameAttr).Get() : "", scale.x, scale.y, scale.z);
            }
        }
    }
    m.SetPosition(position);
}
} // namespace Properties
