#pragma once
//------------------------------------------------------------------------------
//  Graphics::CharShadowSelector
//
//  Chooses each frame which characters cast shadows: only the ones nearest
//  to a point of interest, up to a maximum. The others, and the entities
//  attached to them, lose their shadow for the frame.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/vector3.h"
#include "util/array.h"
#include "util/keyvaluepair.h"

namespace Graphics
{
class Entity;

class CharShadowSelector : public Foundation::RefCounted
{
    FrameworkDeclareClass(CharShadowSelector);
    DeclareSingleton(CharShadowSelector);

public:
    /// constructor
    CharShadowSelector();

    /// set how many characters may cast shadows at once
    void SetMaxNumShadowCastingCharacters(int num);
    /// how many characters may cast shadows at once
    int GetMaxNumShadowCastingCharacters() const;
    /// open the frame's selection from a point of interest
    void Begin(const vector3& pointOfInterest);
    /// register a visible character and its attached entities for this frame
    void AddCharEntity(const Ptr<Entity>& charEntity, const Util::Array<Ptr<Entity>>& attachedEntities);
    /// clear the shadows of the characters beyond the maximum and close the selection
    void End();
    /// distance of the entity from the point of interest, plus 0.01
    float ComputePriority(Entity* entity) const;

protected:
    /// destructor, no selection may be left over
    virtual ~CharShadowSelector();

private:
    /// a registered character with a copy of its attached entities
    struct Entry
    {
        Ptr<Entity> charEntity;
        Util::Array<Ptr<Entity>> attachedEntities;
    };

    bool inFrame;
    int maxNumShadowCastingCharacters;
    vector3 pointOfInterest;
    Util::Array<Entry> entries;
    Util::Array<Util::KeyValuePair<float, int>> priorityIndexMap;
};
} // namespace Graphics
