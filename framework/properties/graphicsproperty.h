// Minimal: the category attribute Graphics only; no graphics entities, messages or transforms yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::GraphicsProperty
//
//  Shows an entity through graphics entities made from its Graphics resource.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class GraphicsProperty : public Game::Property
{
    FrameworkDeclareClass(GraphicsProperty);

public:
    /// constructor
    GraphicsProperty();
    /// add the attribute columns the property needs to the category being set up
    void SetupCategoryAttrs() override;

protected:
    /// destructor
    virtual ~GraphicsProperty();
};
FrameworkRegisterClass(GraphicsProperty);
} // namespace Properties
