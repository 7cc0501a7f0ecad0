//------------------------------------------------------------------------------
//  properties/posteffectproperty.cc
//------------------------------------------------------------------------------
#include "properties/posteffectproperty.h"

namespace Properties
{
// Registers a property class that adds no behaviour of its own to Game::Property, so attaching it
// to an entity only marks that entity.
FrameworkImplementClass(Properties::PostEffectProperty, Game::Property);

PostEffectProperty::PostEffectProperty()
{
}

PostEffectProperty::~PostEffectProperty()
{
}
} // namespace Properties
