//------------------------------------------------------------------------------
//  physics/server.cc
//------------------------------------------------------------------------------
#include "physics/server.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "mathlib/line3.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/meshshape.h"

namespace
{
/// true when the entity is among the elements from index first on
bool
AppendedSince(const Util::Array<Ptr<Physics::Entity>>& entities, IndexT first, const Physics::Entity* entity)
{
    for (IndexT i = first; i < entities.Size(); i++)
    {
        if (entities[i].GetRaw() == entity)
        {
            return true;
        }
    }
    return false;
}
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Server, Foundation::RefCounted);
ImplementSingleton(Physics::Server);

Server::Server() :
    isOpen(false),
    time(0.0),
    uniqueIdCounter(0),
    numMouseQueries(0)
{
    ConstructSingleton;
}

Server::~Server()
{
    n_assert(!this->isOpen);
    this->curLevel = nullptr;
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Open");
    this->isOpen = true;
    return true;
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Close");
    this->curLevel = nullptr;
    this->isOpen = false;
}

bool
Server::IsOpen() const
{
    return this->isOpen;
}

void
Server::Trigger()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Trigger");
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Physics::Server::RenderDebug");
}

void
Server::SetTime(double t)
{
    this->time = t;
}

double
Server::GetTime() const
{
    return this->time;
}

void
Server::SetLevel(Level* level)
{
    n_assert(this->isOpen);
    this->curLevel = level;
}

Level*
Server::GetLevel() const
{
    return this->curLevel.GetRaw();
}

MeshShape*
Server::CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename, int meshGroupIndex,
                        int /*flags*/)
{
    MeshShape* shape = MeshShape::Create();
    shape->SetTransform(m);
    shape->SetMaterialType(matType);
    shape->SetFileName(meshFilename);
    shape->SetMeshGroupIndex(meshGroupIndex);
    return shape;
}

int
Server::RegisterEntity(Entity* entity, uint32_t ownerUniqueId)
{
    n_assert(entity);
    Registration registration = { entity, ++this->uniqueIdCounter, ownerUniqueId };
    this->entityRegistry.Add(registration.uniqueId, registration);
    return registration.uniqueId;
}

void
Server::UnregisterEntity(Entity* entity)
{
    n_assert(entity);
    n_assert(this->entityRegistry.Size() > 0);
    for (IndexT i = 0; i < this->entityRegistry.Size(); i++)
    {
        if (this->entityRegistry.ValueAtIndex(i).entity == entity)
        {
            this->entityRegistry.EraseAtIndex(i);
            return;
        }
    }
}

Entity*
Server::FindEntityByUniqueId(int uniqueId) const
{
    if ((0 == uniqueId) || this->entityRegistry.IsEmpty())
    {
        return nullptr;
    }
    IndexT index = this->entityRegistry.FindIndex(uniqueId);
    return (InvalidIndex == index) ? nullptr : this->entityRegistry.ValueAtIndex(index).entity;
}

uint32_t
Server::GetOwnerUniqueId(const Entity* entity) const
{
    for (IndexT i = 0; i < this->entityRegistry.Size(); i++)
    {
        if (this->entityRegistry.ValueAtIndex(i).entity == entity)
        {
            return this->entityRegistry.ValueAtIndex(i).ownerUniqueId;
        }
    }
    return 0;
}

const Util::Array<ContactPoint>&
Server::GetContactPoints() const
{
    return this->contactPoints;
}

template<class TEST> void
Server::CollectContacts(const FilterSet& filterSet, TEST test)
{
    this->contactPoints.Clear();
    for (const ScriptedContact& scripted : this->scriptedContacts)
    {
        if (!filterSet.CheckCategory(scripted.category) && test(scripted.contact))
        {
            this->contactPoints.Append(scripted.contact);
        }
    }
}

const ContactPoint*
Server::GetClosestContactAlongRay(const vector3& start, const vector3& vec, const FilterSet& filterSet)
{
    this->CollectContacts(filterSet, [](const ContactPoint&) { return true; });
    const ContactPoint* closest = nullptr;
    float bestDistance = vec.Length();
    for (ContactPoint& contact : this->contactPoints)
    {
        float distance = vector3::Distance(contact.GetPosition(), start);
        contact.SetDepth(distance);
        if (bestDistance > distance)
        {
            bestDistance = distance;
            closest = &contact;
        }
    }
    return closest;
}

const ContactPoint*
Server::GetClosestContactUnderMouse(const vector2& mousePos, float length, const FilterSet& filterSet)
{
    this->numMouseQueries++;
    line3 ray = nGfxServer2::Instance()->ComputeWorldMouseRay(mousePos, length);
    return this->GetClosestContactAlongRay(ray.start, ray.direction, filterSet);
}

int
Server::AppendContactEntities(Util::Array<Ptr<Entity>>& result) const
{
    SizeT oldSize = result.Size();
    for (const ContactPoint& contact : this->contactPoints)
    {
        Entity* entity = contact.GetEntity();
        if (entity && !AppendedSince(result, oldSize, entity))
        {
            result.Append(entity);
        }
    }
    return result.Size() - oldSize;
}

int
Server::GetEntitiesInSphere(const vector3& pos, float radius, const FilterSet& filterSet,
    Util::Array<Ptr<Entity>>& result)
{
    n_assert(radius >= 0.0f);
    this->CollectContacts(filterSet,
        [&](const ContactPoint& c) { return vector3::Distance(c.GetPosition(), pos) <= radius; });
    return this->AppendContactEntities(result);
}

int
Server::GetEntitiesInBox(const vector3& scale, const matrix44& m, const FilterSet& filterSet,
    Util::Array<Ptr<Entity>>& result)
{
    n_assert(scale.x >= 0 && scale.y >= 0 && scale.z >= 0);
    vector3 axes[3] = { m.GetXAxis(), m.GetYAxis(), m.GetZAxis() };
    float halfSize[3] = { scale.x * 0.5f, scale.y * 0.5f, scale.z * 0.5f };
    vector3 center = m.GetPosition();
    this->CollectContacts(filterSet, [&](const ContactPoint& c) {
        vector3 d = c.GetPosition() - center;
        for (int i = 0; i < 3; i++)
        {
            vector3 axis = axes[i];
            axis.Normalize();
            float dist = d.Dot(axis);
            if ((dist > halfSize[i]) || (dist < -halfSize[i]))
            {
                return false;
            }
        }
        return true;
    });
    return this->AppendContactEntities(result);
}

void
Server::AddScriptedContact(const ContactPoint& contact, uint32_t category)
{
    this->scriptedContacts.Append({ contact, category });
}

void
Server::ClearScriptedContacts()
{
    this->scriptedContacts.Clear();
}

int
Server::GetNumMouseQueries() const
{
    return this->numMouseQueries;
}
} // namespace Physics
