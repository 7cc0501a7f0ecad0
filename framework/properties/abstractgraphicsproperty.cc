//------------------------------------------------------------------------------
//  properties/abstractgraphicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/abstractgraphicsproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"

namespace Properties
{
// Supplies what the properties that show an entity have in common: they run in the live pool only
// and read their graphics resource from one entity attribute.
FrameworkImplementClass(Properties::AbstractGraphicsProperty, Game::Property);

AbstractGraphicsProperty::AbstractGraphicsProperty()
{
}

AbstractGraphicsProperty::~AbstractGraphicsProperty()
{
}

int
AbstractGraphicsProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

nString
AbstractGraphicsProperty::GetGraphicsResource() const
{
    // Function-local static, so the attribute id is built on the first call and reused afterwards.
    static const Attr::StringAttrId graphicsAttr(nString("Graphics"));
    return this->GetEntity()->GetString(graphicsAttr);
}
} // namespace Properties
