#pragma once
//------------------------------------------------------------------------------
//  Properties::PostEffectProperty
//
//  An empty property that entities and blueprints carry by name.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class PostEffectProperty : public Game::Property
{
    FrameworkDeclareClass(PostEffectProperty);

public:
    /// constructor
    PostEffectProperty();

protected:
    /// destructor
    virtual ~PostEffectProperty();
};
FrameworkRegisterClass(PostEffectProperty);
} // namespace Properties
