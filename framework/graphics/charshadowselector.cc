//------------------------------------------------------------------------------
//  graphics/charshadowselector.cc
//------------------------------------------------------------------------------
#include "graphics/charshadowselector.h"
#include "graphics/entity.h"

#include <cmath>

namespace Graphics
{
// Decides per frame who keeps a shadow: Begin empties both lists and opens the selection,
// AddCharEntity files a visible character under its distance, and End sorts by that distance and
// clears the shadow flag of those past the maximum. Outside a Begin and End pair, AddCharEntity
// and End do nothing. Shadow flags are only cleared here, so whoever renders must set them again
// before the next selection.
FrameworkImplementClass(Graphics::CharShadowSelector, Foundation::RefCounted);
ImplementSingleton(Graphics::CharShadowSelector);

CharShadowSelector::CharShadowSelector() :
    inFrame(false),
    maxNumShadowCastingCharacters(0),
    entries(0, 8),
    priorityIndexMap(0, 8)
{
    ConstructSingleton;
}

CharShadowSelector::~CharShadowSelector()
{
    n_assert(this->entries.IsEmpty());
    n_assert(this->priorityIndexMap.IsEmpty());
    DestructSingleton;
}

void
CharShadowSelector::SetMaxNumShadowCastingCharacters(int num)
{
    this->maxNumShadowCastingCharacters = num;
}

int
CharShadowSelector::GetMaxNumShadowCastingCharacters() const
{
    return this->maxNumShadowCastingCharacters;
}

void
CharShadowSelector::Begin(const vector3& point)
{
    this->inFrame = true;
    this->pointOfInterest = point;
    this->entries.Clear();
    this->priorityIndexMap.Clear();
}

void
CharShadowSelector::AddCharEntity(const Ptr<Entity>& charEntity, const Util::Array<Ptr<Entity>>& attachedEntities)
{
    if (!this->inFrame)
    {
        return;
    }
    n_assert(charEntity.isvalid());
    // The flag is read at this moment, so the frame's visibility must be settled before a
    // character registers.
    if (!charEntity->GetRenderContext().GetFlag(nRenderContext::ShapeVisible))
    {
        return;
    }
    Entry entry;
    entry.charEntity = charEntity;
    entry.attachedEntities = attachedEntities;
    this->entries.Append(entry);
    // The pair holds an index into entries, so sorting moves small pairs and leaves the entries in
    // place.
    this->priorityIndexMap.Append(Util::KeyValuePair<float, int>(this->ComputePriority(charEntity), this->entries.Size() - 1));
}

void
CharShadowSelector::End()
{
    if (!this->inFrame)
    {
        return;
    }
    this->priorityIndexMap.Sort();
    // With a maximum of 2 and keys 5.01, 1.01 and 9.01, the sorted indices are 1, 0, 2, and only
    // entry 2 loses its shadow.
    for (int i = this->maxNumShadowCastingCharacters; i < this->priorityIndexMap.Size(); i++)
    {
        Entry& entry = this->entries[this->priorityIndexMap[i].Value()];
        entry.charEntity->GetRenderContext().SetFlag(nRenderContext::ShadowVisible, false);
        for (int j = 0; j < entry.attachedEntities.Size(); j++)
        {
            entry.attachedEntities[j]->GetRenderContext().SetFlag(nRenderContext::ShadowVisible, false);
        }
    }
    // Clearing releases the counted references to the characters and meets the destructor's
    // asserts.
    this->entries.Clear();
    this->priorityIndexMap.Clear();
    this->inFrame = false;
}

float
CharShadowSelector::ComputePriority(Entity* entity) const
{
    vector3 distance = entity->GetTransform().GetPosition() - this->pointOfInterest;
    return std::fabs(distance.Length()) + 0.01f;
}
} // namespace Graphics
