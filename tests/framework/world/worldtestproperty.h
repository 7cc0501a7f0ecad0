#pragma once
//------------------------------------------------------------------------------
//  Properties::WorldTestProperty
//
//  The property of the test world's "Object" blueprint: it adds the column
//  TestFloatAttr to its category and counts its activations.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class WorldTestProperty : public Game::Property
{
    FrameworkDeclareClass(WorldTestProperty);

public:
    /// activations of all instances
    static int NumActivations;

    void SetupCategoryAttrs() override;
    void OnActivate() override;
};
} // namespace Properties
