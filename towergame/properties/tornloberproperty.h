// Minimal: keeps an order's target and answers the question for it; no walking, camera, arrival or obstacle climbing yet.
#pragma once
//------------------------------------------------------------------------------
//  Properties::TornloberProperty
//
//  A Tornlober walking between the towers of its team.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "game/property.h"

namespace Properties
{
class TornloberProperty : public Game::Property
{
    FrameworkDeclareClass(TornloberProperty);

public:
    /// adds HasArrived and OccupyingTower to the categories
    void SetupCategoryAttrs() override;
    /// accepts TornloberMoveTo
    void SetupAcceptedMessages() override;
    /// an order keeps its target; a question gets the target when it is active
    void HandleMessage(Message::Msg* msg) override;
    /// drops the target
    void OnDeactivate() override;

private:
    Ptr<Game::Entity> target;
};
FrameworkRegisterClass(TornloberProperty);
} // namespace Properties
