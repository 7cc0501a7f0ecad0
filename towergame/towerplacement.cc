//------------------------------------------------------------------------------
//  towerplacement.cc
//------------------------------------------------------------------------------
#include "towerplacement.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "game/entity.h"
#include "gfx2/nd3d9server.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/server.h"
#include "properties/graphicsproperty.h"
#include "screencontrol.h"

#include <cstring>

namespace Tarnhold
{
namespace
{
/// length of the ray under the mouse that turns a placement
const float MouseRayLength = 1000.0f;
/// the deployment-area ray starts this far above the ground point and reaches this far down
const float AreaRayHeight = 3.0f;
// Longer than the starting height by 0.5, so the ray ends just below the ground point: for ground
// at y = 10 it runs from 13 down to 9.5. An area shape lying slightly under the ground surface is
// therefore still hit.
const float AreaRayLength = 3.5f;
/// the position table's entry of a tower that does not block spots
const vector3 NoTower(1000.0f, 1000.0f, 1000.0f);
/// pending tower graphics
const char* const RedTower = "towers/tower_01_red";
const char* const GreenTower = "towers/tower_01_green";

/// the contact nearest to the camera under the mouse among shapes of a category, or null
const Physics::ContactPoint*
ContactUnderMouse(float length, uint32_t category)
{
    Physics::FilterSet filter;
    filter.SetCollideBits(category);
    const vector2& mouse = Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
    return Physics::Server::Instance()->GetClosestContactUnderMouse(mouse, length, filter);
}

/// hand a message to an entity
void
SendTo(Game::Entity* entity, Message::Msg* msg)
{
    entity->GetDispatcher()->HandleMessage(msg);
}

/// a new live entity of a category made of attributes, attached to the world
Ptr<Game::Entity>
AttachNewEntity(const char* category, const Util::Array<Attr::Attribute>& attrs)
{
    Ptr<Game::Entity> entity =
        Managers::FactoryManager::Instance()->CreateEntityByAttrs(category, attrs, Game::Entity::LivePool);
    // The attributes are already on the entity at this point, so attaching comes last, after the
    // transform and resource names are set.
    Managers::EntityManager::Instance()->AttachEntity(entity);
    return entity;
}
} // namespace

bool
TurnTowardMouse(matrix44& transform, float minDistanceSq)
{
    // Filtering on Environment keeps shapes of other categories from catching the ray.
    const Physics::ContactPoint* contact = ContactUnderMouse(MouseRayLength, Physics::Environment);
    if (!contact)
    {
        return false;
    }
    const vector3 pos = transform.GetPosition();
    // The height difference is dropped so that the turn stays about the up axis, even on sloping
    // ground.
    const vector3 d(contact->GetPosition().x - pos.x, 0.0f, contact->GetPosition().z - pos.z);
    // The comparison includes equality, so even a minimum of 0 rejects a point straight above or
    // below the position, which would give no direction to turn to.
    if (d.LengthSquared() <= minDistanceSq)
    {
        return false;
    }
    // The target is the point mirrored through pos, because LookAt points the z axis away from its
    // target. With pos at the origin and the contact at (3, 0, 4), the target is (-3, 0, -4) and z
    // becomes (0.6, 0, 0.8), toward the mouse.
    transform.LookAt(pos - d, vector3(0, 1, 0));
    return true;
}

void
WarpCursorToPoint(const vector3& p)
{
    const vector3 s = Graphics::Server::Instance()->GetCamera()->GetViewProjection().TransformCoord(p);
    const nDisplayMode2& mode = nD3D9Server::Instance()->GetDisplayMode();
    // Projected coordinates run from -1 to 1 with y up, while pixels start at the top left, hence
    // the negated y. On an 800 by 600 display, (0.5, 0.5) lands on pixel (600, 150).
    ScreenControl::SetCursorPosition((int)((s.x * 0.5f + 0.5f) * mode.GetWidth()),
                                     (int)((-s.y * 0.5f + 0.5f) * mode.GetHeight()));
}

bool
FindSpotUnderMouse(float rayLength, vector3& spot, bool& inArea)
{
    const Physics::ContactPoint* ground = ContactUnderMouse(rayLength, Physics::Environment);
    // On a miss, spot and inArea keep whatever the caller had in them, so they may be read only
    // after a true result.
    if (!ground)
    {
        return false;
    }
    spot = ground->GetPosition();
    Physics::FilterSet area;
    area.SetCollideBits(Physics::DeploymentArea);
    inArea = (0 != Physics::Server::Instance()->GetClosestContactAlongRay(
                       spot + vector3(0.0f, AreaRayHeight, 0.0f), vector3(0.0f, -AreaRayLength, 0.0f), area));
    return true;
}

Game::Entity*
EntityUnderMouse(float rayLength, uint32_t category)
{
    const Physics::ContactPoint* contact = ContactUnderMouse(rayLength, category);
    // Both a miss and a contact without a physics entity end up as null here.
    Physics::Entity* physicsEntity = contact ? contact->GetEntity() : nullptr;
    if (!physicsEntity)
    {
        return nullptr;
    }
    // The physics entity's user data serves as the unique id of its game entity, which links the
    // two.
    return Managers::EntityManager::Instance()->GetEntityByUniqueId((uint32_t)physicsEntity->GetUserData(), true);
}

float
HorizontalDistanceSq(const vector3& a, const vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

matrix44
LevelledStartTransform()
{
    matrix44 start = GameClient::Instance()->GetFlyCamStartTransform();
    // The tilt is the angle between world up and the transform's own y axis, undone about its x
    // axis. This suits a camera that is pitched but not rolled.
    start.RotateAxis(start.GetXAxis(), vector3::Angle(vector3(0.0f, 1.0f, 0.0f), start.GetYAxis()));
    return start;
}

Ptr<Game::Entity>
CreatePendingTower(const matrix44& transform)
{
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, transform));
    attrs.Append(Attr::Attribute(Attr::Graphics, nString(RedTower)));
    return AttachNewEntity("Simpler", attrs);
}

void
SetPendingTowerColour(Game::Entity* tower, bool green, bool visible)
{
    // The attribute has to change before the restart below, since activation reads it.
    tower->SetString(Attr::Graphics, green ? GreenTower : RedTower);
    Game::Property* graphics = tower->FindProperty(Properties::GraphicsProperty::RTTI);
    if (!graphics)
    {
        return;
    }
    // the reactivated graphics property loads the new resource
    graphics->OnDeactivate();
    if (!visible)
    {
        Ptr<Message::GfxSetVisible> hide = Message::GfxSetVisible::Create();
        hide->SetVisible(false);
        SendTo(tower, hide);
    }
    graphics->OnActivate();
}

Ptr<Game::Entity>
CreateDeploymentArea(const nString& levelName)
{
    const GameClient* client = GameClient::Instance();
    nString resource;
    // For a level "x" with two teams and own team index 1 this gives "deploymentareas/x_2_1", used
    // for both graphics and physics.
    resource.Format("deploymentareas/%s_%d_%d", levelName.Get(), client->GetNumTeams(), client->GetOwnTeamIndex());
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Graphics, resource));
    attrs.Append(Attr::Attribute(Attr::Physics, resource));
    attrs.Append(Attr::Attribute(Attr::PhysicCategory, nString("DeploymentArea")));
    return AttachNewEntity("Simple", attrs);
}

void
ShowSelectionEffect(Ptr<Game::Entity>& effect, const matrix44& transform)
{
    // The handle is overwritten below, so the old entity must be deleted first or it would stay in
    // the world.
    DeleteHelperEntity(effect);
    Util::Array<Attr::Attribute> attrs;
    attrs.Append(Attr::Attribute(Attr::Transform, transform));
    attrs.Append(Attr::Attribute(Attr::Graphics, nString("effects/tower_selection")));
    effect = AttachNewEntity("Simpler", attrs);
}

void
SendTransform(Game::Entity* entity, const matrix44& transform)
{
    Ptr<Message::SetTransform> msg = Message::SetTransform::Create();
    // The base class is named explicitly because, within the message class SetTransform, that name
    // means the class itself and hides the inherited method.
    msg->UpdateTransform::SetTransform(transform);
    SendTo(entity, msg);
}

void
DeleteHelperEntity(Ptr<Game::Entity>& entity)
{
    if (entity.isvalid())
    {
        Managers::EntityManager::Instance()->DeleteEntity(entity);
        // Clearing the caller's handle makes a second call do nothing.
        entity = nullptr;
    }
}

void
ReleaseTowerSpot(int towerIndex)
{
    Util::Array<vector3>& positions = GameClient::Instance()->GetTowerPositions();
    if ((towerIndex >= 0) && (towerIndex < positions.Size()))
    {
        // The entry is overwritten rather than removed, so the other towers keep their indices.
        positions[towerIndex] = NoTower;
    }
}

void
RestoreTowerSpot(int towerIndex)
{
    GameClient* client = GameClient::Instance();
    Game::Entity* tower = client->FindTower(towerIndex);
    Util::Array<vector3>& positions = client->GetTowerPositions();
    if (tower && (towerIndex >= 0) && (towerIndex < positions.Size()))
    {
        // The position is read from the entity now, so a tower that has moved since its release
        // blocks its new spot.
        positions[towerIndex] = tower->GetTransform().GetPosition();
    }
}

void
SendTowerMoved(int towerIndex, const matrix44& transform)
{
    GameClient* client = GameClient::Instance();
    NetMessage::TowerMoved record;
    record.header.clientId = client->GetOwnClientId();
    record.teamIndex = client->GetOwnTeamIndex();
    record.towerIndex = towerIndex;
    // The record's field sets the byte count, so its layout must match the start of the matrix's
    // memory.
    std::memcpy(record.transform, &transform.m[0][0], sizeof(record.transform));
    client->Send(&record);
}
} // namespace Tarnhold
