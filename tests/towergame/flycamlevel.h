#pragma once
//------------------------------------------------------------------------------
//  FlyCamLevelTest
//
//  The started game over the fixture project with a small match level
//  "nightlevel" for two teams: start positions "startpos_2_0" at
//  (0, 20, -50) and "startpos_2_1" at (0, 20, 50), both looking along +z;
//  the categories "Simpler" and "Simple" (transformable, with graphics),
//  "Tower" (template "Tower", no properties) and the graphics resources the
//  fly-camera states make. The level's geometry is static boxes added
//  while it loads: ground (Environment) with its top at y = 0 over
//  x, z in [-150, 150]; the camera box (FlyCamBox) with its inner faces at
//  x = ±100, y = 1 and 60, z = ±100; team 0's deployment area
//  (DeploymentArea) from y = -0.1 to 0.2 over x in [-40, 40], z in
//  [-50, 10]. A scripted host is connected unless ConnectToMatch is
//  overridden; SetUpMatch puts this player
//  (client id 0, colour 4) into team 0 of two, placing towers 0 and 1.
//------------------------------------------------------------------------------
#include "input2/key.h"
#include "input2/mousebutton.h"
#include "menufixture.h"
#include "net/matchpeer.h"

#include <vector>

namespace Tarnhold
{
class GameState_Deploy;
}

class FlyCamLevelTest : public MenuTest
{
public:
    /// the team 0 deployment area's extents
    static constexpr float AreaMinX = -40.0f;
    static constexpr float AreaMaxX = 40.0f;
    static constexpr float AreaMinZ = -50.0f;
    static constexpr float AreaMaxZ = 10.0f;
    /// leave out the camera box walls of the level
    static bool withoutCamBox;

protected:
    void SetUp() override;
    void TearDown() override;
    /// more of the world, added before it is written; nothing by default
    virtual void AddToWorld();
    /// connect the match client once the menu runs: to the scripted host by default
    virtual void ConnectToMatch();

    /// the match records of the host: lobby settings with a deploy time, teams, colour and tower share;
    /// drops what the client answered
    void SetUpMatch(int deployTime);
    /// from the menu into the deploy state; the state
    Tarnhold::GameState_Deploy* EnterDeploy();
    /// hand a record to the match client as its receive thread does
    template<class RECORD> static void Deliver(RECORD record, int clientId = 0)
    {
        record.header.clientId = clientId;
        DeliverBytes(&record, sizeof(record));
    }
    /// hand raw record bytes to the match client
    static void DeliverBytes(const void* record, int size);
    /// graphics resources of a plain transform node, written into the project
    void WritePlainResources(const std::vector<const char*>& resources) const;
    /// a key goes down and stays down
    static void Hold(Input2::Key::Code key);
    /// a key comes up
    static void Lift(Input2::Key::Code key);
    /// a mouse button goes down or comes up where the mouse is
    static void Button(Input2::MouseButton::Code button, bool down);
    /// the mouse at a normalized screen position
    static void MoveMouse(float x, float y);

    MatchPeer host;
};
