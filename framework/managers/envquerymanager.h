#pragma once
//------------------------------------------------------------------------------
//  Managers::EnvQueryManager
//
//  What is under the mouse: the point where the mouse ray meets the world,
//  the surface normal there, the material hit and the game entity owning
//  it. Each question is asked through a filter, a mask of physics collide
//  categories the ray may hit. A filter's answer is computed at most once
//  per frame, on its first query; the default filter's at the start of
//  every frame. Registered picking entities get BeginPicking and
//  EndPicking around every mouse-ray test. The manager also collects the
//  game entities inside a sphere or a box.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "physics/filterset.h"
#include "util/array.h"
#include "util/dictionary.h"

#include <cstdint>

namespace Game
{
class Entity;
}

namespace Physics
{
class Entity;
}

namespace Managers
{
class EnvQueryManager : public Game::Manager
{
    FrameworkDeclareClass(EnvQueryManager);
    DeclareSingleton(EnvQueryManager);

public:
    /// the filter registered on activation and evaluated every frame: Environment | Character | Pickable
    static constexpr uint32_t DefaultFilter = 0x10006;

    /// constructor
    EnvQueryManager();

    /// register the default filter, set up the volume query filter
    void OnActivate() override;
    /// remove every filter; every picking entity must have left
    void OnDeactivate() override;
    /// invalidate the answers, evaluate the default filter
    void OnBeginFrame() override;
    /// invalidate the answers
    void OnEndFrame() override;

    /// register a filter
    void AddFilter(uint32_t filter);
    /// unregister a filter
    void RemoveFilter(uint32_t filter);
    /// true when the filter is registered
    bool HasFilter(uint32_t filter) const;

    /// true when the mouse ray hit something through the filter
    bool HasMouseIntersection(uint32_t filter);
    /// the point the mouse ray hit, (0, 0, 0) when nothing
    const vector3& GetMousePos3d(uint32_t filter);
    /// the surface normal of the last hit, (0, 1, 0) before the first
    const vector3& GetMouseNormal3d(uint32_t filter);
    /// the material hit, -1 when none
    int GetMouseMaterial(uint32_t filter);
    /// the active game entity under the mouse, or null
    Game::Entity* GetEntityUnderMouse(uint32_t filter);

    /// register an entity that receives the picking messages
    void AddPickingEntity(Game::Entity* entity);
    /// unregister a picking entity; one not registered is ignored
    void RemovePickingEntity(Game::Entity* entity);

    /// the live game entities whose pickable or character shapes touch a sphere
    Util::Array<Ptr<Game::Entity>> GetEntitiesInSphere(const vector3& pos, float radius);
    /// the live game entities whose pickable or character shapes touch a box of the size scale placed by a transform
    Util::Array<Ptr<Game::Entity>> GetEntitiesInBox(const vector3& scale, const matrix44& m);

protected:
    /// destructor
    virtual ~EnvQueryManager();

private:
    /// the cached answer of one filter
    struct FilterEntry
    {
        FilterEntry();

        Ptr<Game::Entity> entity;
        vector3 mousePos3d;
        vector3 mouseNormal3d;
        bool hasBeenEvaluated;
        bool hasIntersection;
        int materialType;
    };

    /// the entry of a filter, evaluated for this frame
    const FilterEntry& EvaluatedEntry(uint32_t filter);
    /// test the mouse ray through a filter
    void EvaluateFilter(uint32_t filter);
    /// take the answer from the contact under the mouse
    void ApplyContact(FilterEntry& entry, uint32_t filter, const vector2& mousePos);
    /// send a picking message to every triggered picking entity
    void SendToPickingEntities(Message::Msg* msg) const;
    /// release the entities and clear the evaluated flags
    void InvalidateEntries();
    /// the live game entities owning physicsEntities, then clear physicsEntities
    Util::Array<Ptr<Game::Entity>> TakeGameEntities();

    Util::Dictionary<uint32_t, FilterEntry> filterMap;
    Util::Array<Ptr<Game::Entity>> pickingEntities;
    Physics::FilterSet filterSet;
    Util::Array<Ptr<Physics::Entity>> physicsEntities;
};
} // namespace Managers
