//------------------------------------------------------------------------------
//  graphics/charshadowselector.cc
//------------------------------------------------------------------------------
#include "graphics/charshadowselector.h"
#include "graphics/entity.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::CharShadowSelector, Foundation::RefCounted);

CharShadowSelector::CharShadowSelector() :
    maxNumShadowCastingCharacters(4),
    charEntities(0, 8)
{
}

CharShadowSelector::~CharShadowSelector()
{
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
    this->pointOfInterest = point;
    this->charEntities.Clear();
}

void
CharShadowSelector::AddCharEntity(Entity* entity)
{
    n_assert(entity);
    this->charEntities.Append(entity);
}

void
CharShadowSelector::End()
{
    this->charEntities.Clear();
}

const Util::Array<Ptr<Entity>>&
CharShadowSelector::GetCharEntities() const
{
    return this->charEntities;
}
} // namespace Graphics
