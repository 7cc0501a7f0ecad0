// Minimal: the frame bracket, the registered entities and the maximum; no ranking, so every registered character keeps its shadow.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::CharShadowSelector
//
//  Chooses each frame which characters cast shadows: only the ones nearest
//  to a point of interest, up to a maximum.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"

namespace Graphics
{
class Entity;

class CharShadowSelector : public Foundation::RefCounted
{
    FrameworkDeclareClass(CharShadowSelector);

public:
    /// constructor
    CharShadowSelector();

    /// set how many characters may cast shadows at once
    void SetMaxNumShadowCastingCharacters(int num);
    /// how many characters may cast shadows at once
    int GetMaxNumShadowCastingCharacters() const;
    /// start the frame's selection from a point of interest
    void Begin(const vector3& pointOfInterest);
    /// register a character entity for this frame
    void AddCharEntity(Entity* entity);
    /// end the frame's selection
    void End();
    /// the entities registered this frame
    const Util::Array<Ptr<Entity>>& GetCharEntities() const;

protected:
    /// destructor
    virtual ~CharShadowSelector();

private:
    int maxNumShadowCastingCharacters;
    vector3 pointOfInterest;
    Util::Array<Ptr<Entity>> charEntities;
};
} // namespace Graphics
