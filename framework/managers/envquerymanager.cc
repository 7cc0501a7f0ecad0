//------------------------------------------------------------------------------
//  managers/envquerymanager.cc
//------------------------------------------------------------------------------
#include "managers/envquerymanager.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "message/cameramessages.h"
#include "physics/entity.h"
#include "physics/server.h"
#include "ui/server.h"

namespace Managers
{
// Answers which point and game entity lie under the mouse, and which game entities lie inside a
// sphere or box. Mouse results are cached per collide filter: OnBeginFrame discards them and
// evaluates the default filter, while other filters are evaluated by their first query. A filter
// must be added before it is queried. Volume queries are not cached; they collect physics entities
// in a shared scratch array that TakeGameEntities translates and empties.
FrameworkImplementClass(Managers::EnvQueryManager, Game::Manager);
ImplementSingleton(Managers::EnvQueryManager);

namespace
{
/// length of the mouse ray
constexpr float MouseRayLength = 50.0f;
/// the collide categories of the volume queries: Pickable | Character
constexpr uint32_t VolumeQueryCategories = 6;
} // namespace

EnvQueryManager::FilterEntry::FilterEntry() :
    mousePos3d(0.0f, 0.0f, 0.0f),
    mouseNormal3d(0.0f, 1.0f, 0.0f),
    hasBeenEvaluated(false),
    hasIntersection(false),
    materialType(-1)
{
}

EnvQueryManager::EnvQueryManager()
{
    ConstructSingleton;
}

EnvQueryManager::~EnvQueryManager()
{
    // Picking entities must have unregistered themselves before the manager goes away.
    n_assert(this->pickingEntities.IsEmpty());
    DestructSingleton;
}

void
EnvQueryManager::OnActivate()
{
    Game::Manager::OnActivate();
    this->AddFilter(DefaultFilter);
    this->filterSet.SetCollideBits(VolumeQueryCategories);
}

void
EnvQueryManager::OnDeactivate()
{
    n_assert(this->pickingEntities.IsEmpty());
    // Emptying the map lets a later OnActivate add the default filter again without tripping the
    // assertion in AddFilter.
    this->filterMap.Clear();
    Game::Manager::OnDeactivate();
}

void
EnvQueryManager::OnBeginFrame()
{
    // Needed although OnEndFrame has invalidated too: a query made between frames evaluates its
    // entry again, and EvaluateFilter asserts that the entry is not yet evaluated.
    this->InvalidateEntries();
    this->EvaluateFilter(DefaultFilter);
}

void
EnvQueryManager::OnEndFrame()
{
    this->InvalidateEntries();
}

void
EnvQueryManager::InvalidateEntries()
{
    for (IndexT i = 0; i < this->filterMap.Size(); i++)
    {
        FilterEntry& entry = this->filterMap.ValueAtIndex(i);
        // EvaluateFilter does not clear the entity itself, so a miss reports no entity only
        // because it was reset here. This also stops the cache from keeping the entity referenced.
        entry.entity = nullptr;
        entry.hasBeenEvaluated = false;
    }
}

void
EnvQueryManager::AddFilter(uint32_t filter)
{
    n_assert(!this->filterMap.Contains(filter));
    this->filterMap.Add(filter, FilterEntry());
}

void
EnvQueryManager::RemoveFilter(uint32_t filter)
{
    n_assert(this->filterMap.Contains(filter));
    this->filterMap.Erase(filter);
}

bool
EnvQueryManager::HasFilter(uint32_t filter) const
{
    return this->filterMap.Contains(filter);
}

// The reference points into filterMap, so do not hold it across AddFilter or RemoveFilter.
const EnvQueryManager::FilterEntry&
EnvQueryManager::EvaluatedEntry(uint32_t filter)
{
    if (!this->filterMap[filter].hasBeenEvaluated)
    {
        this->EvaluateFilter(filter);
    }
    return this->filterMap[filter];
}

bool
EnvQueryManager::HasMouseIntersection(uint32_t filter)
{
    return this->EvaluatedEntry(filter).hasIntersection;
}

// A miss gives (0, 0, 0), which is also a possible hit position; use HasMouseIntersection to tell
// them apart.
const vector3&
EnvQueryManager::GetMousePos3d(uint32_t filter)
{
    return this->EvaluatedEntry(filter).mousePos3d;
}

const vector3&
EnvQueryManager::GetMouseNormal3d(uint32_t filter)
{
    return this->EvaluatedEntry(filter).mouseNormal3d;
}

int
EnvQueryManager::GetMouseMaterial(uint32_t filter)
{
    return this->EvaluatedEntry(filter).materialType;
}

Game::Entity*
EnvQueryManager::GetEntityUnderMouse(uint32_t filter)
{
    const FilterEntry& entry = this->EvaluatedEntry(filter);
    // The entity may have been deactivated since the filter was evaluated, so its state is checked
    // at each query.
    if (entry.entity.isvalid() && entry.entity->IsActive())
    {
        return entry.entity.GetRaw();
    }
    return nullptr;
}

void
EnvQueryManager::EvaluateFilter(uint32_t filter)
{
    FilterEntry& entry = this->filterMap[filter];
    n_assert(!entry.hasBeenEvaluated);
    entry.mousePos3d.Set(0.0f, 0.0f, 0.0f);
    entry.hasIntersection = false;
    // Set before the picking messages go out, so a handler that queries the same filter gets the
    // reset values instead of starting a second evaluation.
    entry.hasBeenEvaluated = true;
    entry.materialType = -1;
    // Over the GUI the entry counts as evaluated without a hit, and no picking messages are sent.
    if (UI::Server::Instance()->IsMouseOverGui())
    {
        return;
    }

    const vector2& mousePos = Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
    line3 worldMouseRay = nGfxServer2::Instance()->ComputeWorldMouseRay(mousePos, MouseRayLength);
    Ptr<Message::BeginPicking> beginPicking = Message::BeginPicking::Create();
    beginPicking->SetRayStart(worldMouseRay.start);
    beginPicking->SetRayVector(worldMouseRay.direction);
    this->SendToPickingEntities(beginPicking);

    // The early returns for a miss stay inside ApplyContact, so each BeginPicking is followed by
    // its EndPicking.
    this->ApplyContact(entry, filter, mousePos);

    Ptr<Message::EndPicking> endPicking = Message::EndPicking::Create();
    this->SendToPickingEntities(endPicking);
}

void
EnvQueryManager::ApplyContact(FilterEntry& entry, uint32_t filter, const vector2& mousePos)
{
    Physics::FilterSet mouseFilterSet;
    mouseFilterSet.SetCollideBits(filter);
    Physics::Server* physicsServer = Physics::Server::Instance();
    const Physics::ContactPoint* contact =
        physicsServer->GetClosestContactUnderMouse(mousePos, MouseRayLength, mouseFilterSet);
    if (!contact)
    {
        return;
    }
    entry.mousePos3d = contact->GetPosition();
    entry.mouseNormal3d = contact->GetUpVector();
    entry.hasIntersection = true;
    // A contact without a physics entity still supplies position and normal, but the material
    // stays -1 and the entity null.
    if (0 == contact->GetEntityId())
    {
        return;
    }
    Physics::Entity* physicsEntity = physicsServer->FindEntityByUniqueId(contact->GetEntityId());
    if (physicsEntity)
    {
        entry.materialType = contact->GetMaterial();
        // The user data of a physics entity holds the unique id of its game entity, with 0 for
        // none. The lookup is for live entities, so a sleeping one gives null.
        uint32_t gameEntityId = (uint32_t)physicsEntity->GetUserData();
        if (0 != gameEntityId)
        {
            entry.entity = EntityManager::Instance()->GetEntityByUniqueId(gameEntityId, true);
        }
    }
}

// Handlers must not add or remove picking entities, as the array is being walked.
void
EnvQueryManager::SendToPickingEntities(Message::Msg* msg) const
{
    for (const Ptr<Game::Entity>& entity : this->pickingEntities)
    {
        if (entity->IsTriggered())
        {
            entity->GetDispatcher()->HandleMessage(msg);
        }
    }
}

// The array is kept sorted because both methods use binary search. Adding an entity twice asserts,
// while removing an unregistered one does nothing.
void
EnvQueryManager::AddPickingEntity(Game::Entity* entity)
{
    n_assert(InvalidIndex == this->pickingEntities.BinarySearchIndex(entity));
    this->pickingEntities.InsertSorted(entity);
}

void
EnvQueryManager::RemovePickingEntity(Game::Entity* entity)
{
    IndexT index = this->pickingEntities.BinarySearchIndex(entity);
    if (InvalidIndex != index)
    {
        this->pickingEntities.EraseIndex(index);
    }
}

Util::Array<Ptr<Game::Entity>>
EnvQueryManager::GetEntitiesInSphere(const vector3& pos, float radius)
{
    // The scratch array must be empty here, or results of another query would mix with this one.
    n_assert(this->physicsEntities.IsEmpty());
    Physics::Server::Instance()->GetEntitiesInSphere(pos, radius, this->filterSet, this->physicsEntities);
    return this->TakeGameEntities();
}

Util::Array<Ptr<Game::Entity>>
EnvQueryManager::GetEntitiesInBox(const vector3& scale, const matrix44& m)
{
    n_assert(this->physicsEntities.IsEmpty());
    Physics::Server::Instance()->GetEntitiesInBox(scale, m, this->filterSet, this->physicsEntities);
    return this->TakeGameEntities();
}

Util::Array<Ptr<Game::Entity>>
EnvQueryManager::TakeGameEntities()
{
    Util::Array<Ptr<Game::Entity>> result;
    EntityManager* entityManager = EntityManager::Instance();
    for (const Ptr<Physics::Entity>& physicsEntity : this->physicsEntities)
    {
        uint32_t gameEntityId = (uint32_t)physicsEntity->GetUserData();
        // Skips ids that are not registered or not live, so the result holds no null entries.
        // Duplicates are not filtered: two physics entities with the same id add their game entity
        // twice.
        if (entityManager->ExistsEntityByUniqueId(gameEntityId, true))
        {
            result.Append(entityManager->GetEntityByUniqueId(gameEntityId, true));
        }
    }
    this->physicsEntities.Clear();
    return result;
}
} // namespace Managers
