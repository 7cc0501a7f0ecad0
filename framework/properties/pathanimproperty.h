// Minimal: the category attributes only; no animation loading, playing or messages yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::PathAnimProperty
//
//  Moves an entity along the animation path named by its AnimPath attribute.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class PathAnimProperty : public Game::Property
{
    FrameworkDeclareClass(PathAnimProperty);

public:
    /// constructor
    PathAnimProperty();
    /// add the attribute columns the property needs to the category being set up
    void SetupCategoryAttrs() override;

protected:
    /// destructor
    virtual ~PathAnimProperty();
};
FrameworkRegisterClass(PathAnimProperty);
} // namespace Properties
