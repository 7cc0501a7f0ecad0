//------------------------------------------------------------------------------
//  towercrosshairtest.cc
//
//  The controlled tower's crosshair on the open HUD: it follows the aim
//  only once the aim point leaves it.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "net/gameclient.h"
#include "properties/towerproperty.h"
#include "towergame/playstatefixture.h"
#include "towerhud.h"

#include <gtest/gtest.h>

using TowerCrosshairTest = PlayStateTest;

TEST_F(TowerCrosshairTest, TheCrosshairStaysWhileTheAimPointIsOnItAndFollowsItOff)
{
    Game::Entity* tower = this->MakeTower(0, vector3(5.0f, 0.0f, 7.0f));
    this->client->SetCurrentTowerIndex(0);
    this->Enter("GameState_Battle");
    Properties::TowerProperty* property =
        static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    TowerHud* hud = TowerHud::Instance();
    property->UpdateSight();
    const vector2 placed = hud->GetCrosshairPosition();
    ASSERT_TRUE(hud->IsOnCrosshair(placed));

    // a slightly raised aim still points at the crosshair
    property->SetTargetPitch(0.001f);
    property->UpdateSight();
    EXPECT_EQ(hud->GetCrosshairPosition().y, placed.y);

    property->SetTargetPitch(0.3f);
    property->UpdateSight();
    const vector2 moved = hud->GetCrosshairPosition();
    EXPECT_FLOAT_EQ(moved.x, 0.5f);
    EXPECT_GT(moved.y, placed.y + 0.01f);
    EXPECT_TRUE(hud->IsOnCrosshair(moved));
}
