//------------------------------------------------------------------------------
//  tests/towergame/standingtower.cc
//------------------------------------------------------------------------------
#include "standingtower.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "physics/boxshape.h"
#include "physics/collidecategory.h"
#include "physics/composite.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "properties/towersettransform.h"
#include "framework/world/worlddata.h"

namespace Properties
{
FrameworkImplementClass(Properties::StandingTower, Properties::TowerProperty);

void
StandingTower::AddTo(WorldTest::WorldData& world)
{
    // The blueprints refer to the property by its name as a string, so the class must be known to
    // the factory before a tower is built from them.
    RegisterWithFactory();
    for (WorldTest::BluePrintData& blueprint : world.blueprints)
    {
        if (blueprint.type == "Tower")
        {
            // The assignment replaces the whole list: a Tower entity gets this property and no
            // other.
            blueprint.properties = { "StandingTower" };
        }
    }
    world.StaticTable("_Template_Tower").AddColumn("TornloberOffset", "BLOB", "V3(0, 13, 0)");
    world.GameTable("_Instance_Tower").AddColumn("TornloberOffset", "BLOB", "V3(0, 13, 0)");
    world.AddCategory("Tornlober", "_Template_Tornlober", "_Instance_Tornlober");
    world.StaticTable("_Template_Tornlober").rows.push_back({ "'Esmeralda'" });
    for (WorldTest::TableData* table : { &world.StaticTable("_Template_Tornlober"), &world.GameTable("_Instance_Tornlober") })
    {
        table->AddColumn("Name", "TEXT", "''");
        table->AddColumn("Transform", "BLOB", "M(0, 0, 0)");
        table->AddColumn("CameraFocus", "INTEGER", "1");
        table->AddColumn("HasArrived", "INTEGER", "1");
    }
    // The empty list makes it an entity without properties, which carries just the attributes from
    // the tables above.
    world.blueprints.push_back({ "Tornlober", "Entity", {} });
}

void
StandingTower::SetupAcceptedMessages()
{
    // Adds the query that HandleMessage answers with the box body; the messages of the parent
    // class are still accepted through the call below.
    this->AcceptMessage(Message::GetPhysicsEntity::Id);
    Properties::TowerProperty::SetupAcceptedMessages();
}

// Left empty on purpose of the override: the parent's version does not run, so none of its
// callbacks are set up.
void
StandingTower::SetupCallbacks()
{
}

void
StandingTower::OnLoad()
{
    // Goes straight to the base property and skips the loading step of TowerProperty.
    Game::Property::OnLoad();
}

void
StandingTower::OnActivate()
{
    Properties::TowerProperty::OnActivate();
    Physics::Server* server = Physics::Server::Instance();
    matrix44 boxCentre;
    // The box is 10 high and centred at y = 5, so it stands from 0 to 10 with the entity's origin
    // at its foot.
    boxCentre.SetPosition(vector3(0.0f, 5.0f, 0.0f));
    Ptr<Physics::Composite> composite = server->CreateComposite();
    composite->BeginShapes(1);
    composite->AddShape(server->CreateBoxShape(boxCentre, Physics::MaterialTable::StringToMaterialType("Wood"),
                                               vector3(6.0f, 10.0f, 6.0f), 0));
    composite->EndShapes();
    this->body = Physics::Entity::Create();
    this->body->SetComposite(composite);
    this->body->SetCollideCategory(Physics::Tower);
    // The id leads from the physics body back to the tower entity it belongs to.
    this->body->SetUserData((int)this->GetEntity()->GetUniqueId());
    // Placed before it is attached, so the body enters the level at the tower's position and not
    // at the origin.
    this->body->SetTransform(this->GetEntity()->GetTransform());
    server->GetLevel()->AttachEntity(this->body);
}

void
StandingTower::OnDeactivate()
{
    // Undoes OnActivate in reverse: the body leaves the level while the pointer still names it,
    // and the parent is deactivated last.
    Physics::Server::Instance()->GetLevel()->RemoveEntity(this->body);
    this->body = nullptr;
    Properties::TowerProperty::OnDeactivate();
}

void
StandingTower::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::GetPhysicsEntity::Id))
    {
        static_cast<Message::GetPhysicsEntity*>(msg)->SetEntity(this->body);
    }
    else if (msg->CheckId(Message::TowerSetTransform::Id))
    {
        const matrix44& m = static_cast<Message::TowerSetTransform*>(msg)->GetTransform();
        // Entity and body move together; setting one alone would leave the collision box away from
        // the tower. The parent does not see this message.
        this->GetEntity()->SetTransform(m, true);
        this->body->SetTransform(m);
    }
    else if (!msg->CheckId(Message::GfxSetVisible::Id))
    {
        // GfxSetVisible is dropped here, and what is not handled above goes on to the parent.
        Properties::TowerProperty::HandleMessage(msg);
    }
}
} // namespace Properties
