//------------------------------------------------------------------------------
//  properties/navigationblockadeproperty.cc
//------------------------------------------------------------------------------
#include "properties/navigationblockadeproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "message/entitymessages.h"
#include "navigation/blockade.h"
#include "navigation/boxblockade.h"
#include "navigation/navigationserver.h"
#include "navigation/sphereblockade.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"

namespace Properties
{
// Puts a navigation obstacle and a matching physics shape in place for an entity, and keeps the
// two switched on or off together. OnStart reads the shape name and the entity's transform, builds
// both objects, registers them and then applies the stored active flag through SetActive, the same
// method that the activate and deactivate messages reach. BlockadeIsActive on the entity carries
// the state, so a switch made while no blockade exists is picked up when OnStart creates one.
// OnDeactivate has to run before destruction, because the destructor asserts that both references
// are gone.
FrameworkImplementClass(Properties::NavigationBlockadeProperty, Game::Property);

namespace
{
/// the shape tag of blockade shapes
const int BlockadeShapeTag = 7;
/// the smallest scale a blockade accepts
const float N_TINY = 0.0000001f;

/// the attribute BlockadeShape
const Attr::StringAttrId&
BlockadeShapeAttr()
{
    // A function-local static is built on the first call, not during static initialization of the
    // program.
    static const Attr::StringAttrId id(nString("BlockadeShape"));
    return id;
}

/// the attribute BlockadeIsActive
const Attr::BoolAttrId&
BlockadeIsActiveAttr()
{
    static const Attr::BoolAttrId id(nString("BlockadeIsActive"));
    return id;
}
} // namespace

NavigationBlockadeProperty::NavigationBlockadeProperty() :
    sizeMargin(0.25f),
    minSize(0.1f),
    blockadeRadius(0.0f)
{
}

NavigationBlockadeProperty::~NavigationBlockadeProperty()
{
    // Neither reference is released here; OnDeactivate must already have unregistered both objects
    // and cleared them.
    n_assert(!this->blockade.isvalid());
    n_assert(!this->blockadeShape.isvalid());
}

void
NavigationBlockadeProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::ActivateBlockade::Id);
    this->AcceptMessage(Message::DeactivateBlockade::Id);
    this->AcceptMessage(Message::GetBlockadeRadius::Id);
}

void
NavigationBlockadeProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg != 0);
    if (msg->CheckId(Message::ActivateBlockade::Id))
    {
        this->SetActive(true);
    }
    else if (msg->CheckId(Message::DeactivateBlockade::Id))
    {
        this->SetActive(false);
    }
    else if (msg->CheckId(Message::GetBlockadeRadius::Id))
    {
        // The answer is written into the message itself, so the sender reads it after the
        // dispatch. It is 0 until OnStart has created a blockade.
        static_cast<Message::GetBlockadeRadius*>(msg)->SetRadius(this->blockadeRadius);
    }
}

int
NavigationBlockadeProperty::GetActiveEntityPools() const
{
    // The pools are bit flags. The property is also active in the sleeping pool, although OnStart
    // builds a blockade in the live pool alone, so the other methods must cope with a null
    // blockade.
    return Game::Entity::LivePool | Game::Entity::SleepingPool;
}

void
NavigationBlockadeProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::AttrId(nString("BlockadeSize")));
}

void
NavigationBlockadeProperty::OnDeactivate()
{
    if (this->blockade.isvalid())
    {
        // The server gets the blockade while this reference still holds it; clearing the pointer
        // first would leave nothing to unregister.
        Navigation::NavigationServer::Instance()->RemoveBlockade(this->blockade);
        this->blockade = nullptr;
    }
    if (this->blockadeShape.isvalid())
    {
        // The level is asked to remove the shape only if it is attached; the reference is dropped
        // in either case.
        if (this->blockadeShape->IsAttached())
        {
            Physics::Server::Instance()->GetLevel()->RemoveShape(this->blockadeShape);
        }
        this->blockadeShape = nullptr;
    }
    Game::Property::OnDeactivate();
}

void
NavigationBlockadeProperty::OnStart()
{
    Game::Entity* entity = this->GetEntity();
    const nString shapeName = entity->GetString(BlockadeShapeAttr());
    // An entity with an empty BlockadeShape gets no blockade and no shape, and that is not an
    // error.
    if ((Game::Entity::LivePool == entity->GetEntityPool()) && shapeName.IsValid())
    {
        const int material = Physics::MaterialTable::StringToMaterialType("NavMapBorder");
        matrix44 m;
        vector3 scaling;
        this->GetTransformAndScale(m, scaling);
        // The scale later multiplies the axes of the blockade's transform, so an axis near zero
        // would flatten the obstacle. GetTransformAndScale also divides by these values.
        n_assert2(scaling.x > N_TINY && scaling.y > N_TINY && scaling.z > N_TINY, "Zero scale in NavigationBlockade!");

        Physics::Server* physicsServer = Physics::Server::Instance();
        if (shapeName == "box")
        {
            this->blockade = Navigation::BoxBlockade::Create();
            this->blockadeShape = physicsServer->CreateBoxShape(m, material, scaling, BlockadeShapeTag);
            this->blockadeShape->Attach();
            // Half the space diagonal reaches the corners of the box: a scale of (2, 4, 4) has
            // length 6 and gives 3.
            this->blockadeRadius = scaling.Length() / 2.0f;
        }
        else if (shapeName == "sphere")
        {
            this->blockade = Navigation::SphereBlockade::Create();
            this->blockadeShape = physicsServer->CreateSphereShape(m, material, scaling.x, BlockadeShapeTag);
            this->blockadeShape->Attach();
            // A sphere takes its radius from the x scale alone; y and z do not affect it here.
            this->blockadeRadius = scaling.x;
        }
        // Adds a margin of five percent, so the box radius 3 from a scale of (2, 4, 4) is reported
        // as 3.15.
        this->blockadeRadius += this->blockadeRadius * 0.05f;

        // Any shape name other than "box" or "sphere" ends here, since neither branch created a
        // blockade.
        n_assert(this->blockade.isvalid());
        matrix44 scaled = m;
        // The shape received its size separately from the unscaled matrix, but the blockade takes
        // one matrix, so the scale is multiplied back into the three axis rows. The position row
        // stays as it is.
        for (int c = 0; c < 3; c++)
        {
            scaled.m[0][c] *= scaling.x;
            scaled.m[1][c] *= scaling.y;
            scaled.m[2][c] *= scaling.z;
        }
        this->blockade->SetTransform(scaled);
        Navigation::NavigationServer::Instance()->AttachBlockade(this->blockade);

        n_assert(this->blockadeShape.isvalid());
        physicsServer->GetLevel()->AttachShape(this->blockadeShape);
        // Comes last because SetActive uses both objects once the blockade is valid.
        this->SetActive(entity->GetBool(BlockadeIsActiveAttr()));
    }
    Game::Property::OnStart();
}

void
NavigationBlockadeProperty::OnSave()
{
    if (this->blockade.isvalid())
    {
        this->GetEntity()->SetBool(BlockadeIsActiveAttr(), this->blockade->IsActive());
    }
    Game::Property::OnSave();
}

void
NavigationBlockadeProperty::GetTransformAndScale(matrix44& m, vector3& scale)
{
    const matrix44& e = this->GetEntity()->GetTransform();
    // The length of each axis row is its scale: an x axis of (0, 0, 2) gives scale.x 2 and is
    // normalized below to (0, 0, 1).
    scale.Set(e.GetXAxis().Length(), e.GetYAxis().Length(), e.GetZAxis().Length());
    const float s[3] = { scale.x, scale.y, scale.z };
    for (int r = 0; r < 3; r++)
    {
        for (int c = 0; c < 3; c++)
        {
            m.m[r][c] = e.m[r][c] / s[r];
        }
    }
    m.SetPosition(e.GetPosition());
}

void
NavigationBlockadeProperty::SetActive(bool active)
{
    // Written before the early return, so the request is remembered even when there is no blockade
    // to switch.
    this->GetEntity()->SetBool(BlockadeIsActiveAttr(), active);
    if (!this->blockade.isvalid())
    {
        return;
    }
    // The map is updated only when the state really changes; repeating the same request leaves it
    // alone.
    if (this->blockade->IsActive() != active)
    {
        this->blockade->SetActive(active);
        this->blockade->ApplyToMap();
    }
    // An inactive shape stays in the level with empty category and collide bits, so switching back
    // on needs no new shape.
    const uint32_t category = this->blockade->IsActive() ? (uint32_t)Physics::NavMapBorder : 0u;
    const uint32_t collide = this->blockade->IsActive() ? Physics::GetCollideMaskForCategory(Physics::NavMapBorder) : 0u;
    this->blockadeShape->SetCategoryBits(category);
    this->blockadeShape->SetCollideBits(collide);
}

Navigation::Blockade*
NavigationBlockadeProperty::GetBlockade() const
{
    return this->blockade.GetRaw();
}

Physics::Shape*
NavigationBlockadeProperty::GetBlockadeShape() const
{
    return this->blockadeShape.GetRaw();
}
} // namespace Properties
