#pragma once
//------------------------------------------------------------------------------
//  Properties::TransformableProperty
//
//  Gives an entity a transform that other code sets by message: SetTransform
//  becomes an UpdateTransform to the whole entity, UpdateTransform moves the
//  entity's cached transform.
//------------------------------------------------------------------------------
#include "game/property.h"

namespace Properties
{
class TransformableProperty : public Game::Property
{
    FrameworkDeclareClass(TransformableProperty);

public:
    /// constructor
    TransformableProperty();

    /// accept UpdateTransform and SetTransform
    void SetupAcceptedMessages() override;
    /// move the entity
    void HandleMessage(Message::Msg* msg) override;
    /// add Transform to the category being set up
    void SetupCategoryAttrs() override;

protected:
    /// destructor
    virtual ~TransformableProperty();
};
FrameworkRegisterClass(TransformableProperty);
} // namespace Properties
