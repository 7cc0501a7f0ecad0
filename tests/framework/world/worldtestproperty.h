#pragma once
//------------------------------------------------------------------------------
//  Properties::WorldTestProperty
//
//  The property of the test world's "Object" blueprint: it adds the column
//  TestFloatAttr to its category.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class WorldTestProperty : public Game::Property
{
    FrameworkDeclareClass(WorldTestProperty);

public:
    void SetupCategoryAttrs() override;
};
} // namespace Properties
