#pragma once
//------------------------------------------------------------------------------
//  Properties::StandingTower
//
//  A tower property without parts, tuning or frame work, whose physics is one
//  Tower box standing on the tower's position with the tower as its user
//  data. AddTo makes the fly-camera level's "Tower" such towers, with a
//  Tornlober offset, and adds the "Tornlober" category.
//------------------------------------------------------------------------------
#include "physics/entity.h"
#include "properties/towerproperty.h"

namespace WorldTest
{
struct WorldData;
}

namespace Properties
{
class StandingTower : public Properties::TowerProperty
{
    FrameworkDeclareClass(StandingTower);

public:
    /// register the property and give the world's towers and Tornlobers their records
    static void AddTo(WorldTest::WorldData& world);

    void SetupAcceptedMessages() override;
    void SetupCallbacks() override;
    void OnLoad() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void HandleMessage(Message::Msg* msg) override;

private:
    Ptr<Physics::Entity> body;
};
} // namespace Properties
