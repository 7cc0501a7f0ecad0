//------------------------------------------------------------------------------
//  tests/towergame/navigationdatatest.cc
//
//  The match levels' navigation maps as the generator writes them, loaded
//  as the level loader loads them: their nodes lie on the height field,
//  leave the obstacles and the lake out, carry the border walls beside
//  them, and the path finder leads from each deployment area to the other
//  around the obstacles.
//------------------------------------------------------------------------------
#include "game/gametimesource.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "navigation.h"
#include "navigation/map.h"
#include "navigation/navigationserver.h"
#include "navigation/path3d.h"
#include "support/tempfolder.h"
#include "terrain.h"
#include "worldtables.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
class NavigationDataTest : public testing::Test
{
protected:
    /// the maps are written once for the suite
    static void SetUpTestSuite()
    {
        Folder = new TempFolder;
        ASSERT_TRUE(Folder->Enter("navigationdata"));
        nKernelServer* kernel = new nKernelServer;
        const bool written = DemoData::NavigationMaps::Write(DemoData::WorldTables(), Folder->Path());
        delete kernel;
        ASSERT_TRUE(written);
    }

    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

    void SetUp() override
    {
        this->kernel = new nKernelServer;
    }

    void TearDown() override
    {
        delete this->kernel;
    }

    /// the loaded map of a level
    Ptr<Navigation::Map> Load(const std::string& level) const
    {
        Ptr<Navigation::Map> map = Navigation::Map::Create();
        EXPECT_TRUE(map->Load(File(level + ".map").c_str())) << level;
        return map;
    }

    static std::string File(const std::string& name)
    {
        return (Folder->Path() / "navigation" / name).string();
    }

    static TempFolder* Folder;
    nKernelServer* kernel = nullptr;
    const DemoData::WorldTables tables;
};

TempFolder* NavigationDataTest::Folder = nullptr;

/// true when a point lies inside the square of half edge h around a centre, on the ground plane
bool
Inside(const vector3& p, const vector3& centre, float h)
{
    return (std::fabs(p.x - centre.x) < h) && (std::fabs(p.z - centre.z) < h);
}
} // namespace

TEST_F(NavigationDataTest, MapsLieOnTheGroundAndLeaveTheObstaclesAndTheLakeOut)
{
    for (const std::string& level : DemoData::WorldTables::MatchLevels())
    {
        Ptr<Navigation::Map> map = this->Load(level);
        ASSERT_GT(map->nodes.Size(), 5000) << level;
        EXPECT_TRUE(map->Validate()) << level;
        EXPECT_TRUE(nFileServer2::Instance()->FileExists(File(level + "_0.nvx2").c_str())) << level;
        const std::vector<DemoData::NavigationMaps::Blocked> obstacles =
            DemoData::NavigationMaps::Obstacles(this->tables, level);
        ASSERT_FALSE(obstacles.empty()) << level;
        int border = 0;
        for (int i = 0; i < map->nodes.Size(); i++)
        {
            const vector3& p = map->nodes[i].position;
            ASSERT_NEAR(p.y, DemoData::Terrain::Height(level, p.x, p.z), 1e-4f) << level << " node " << i;
            for (const DemoData::NavigationMaps::Blocked& obstacle : obstacles)
            {
                ASSERT_FALSE(Inside(p, obstacle.center, 1.5f)) << level << " node " << i << " stands in an obstacle";
            }
            border += map->nodes[i].border ? 1 : 0;
        }
        EXPECT_GT(border, 0) << "the walls' nodes are flagged";
        // the middle of the lake, under water on both levels, has no node; the middle of the basin has one
        const vector3 lake(0.0f, DemoData::Terrain::Height(level, 0.0f, 95.0f), 95.0f);
        EXPECT_EQ(map->GetNearestNode(lake), -1) << level;
        EXPECT_NE(map->GetNearestNode(vector3(0.0f, 0.0f, 0.0f)), -1) << level;
    }
}

TEST_F(NavigationDataTest, PathsLeadFromOneDeploymentAreaToTheOtherAroundTheObstacles)
{
    Ptr<Game::GameTimeSource> timeSource = Game::GameTimeSource::Create();
    Ptr<Navigation::NavigationServer> server = Navigation::NavigationServer::Create();
    ASSERT_TRUE(server->Open());
    for (const std::string& level : DemoData::WorldTables::MatchLevels())
    {
        server->SetMap(this->Load(level));
        const std::vector<DemoData::NavigationMaps::Blocked> obstacles =
            DemoData::NavigationMaps::Obstacles(this->tables, level);
        for (int team = 0; team < 2; team++)
        {
            const vector3 from = DemoData::WorldTables::StartPosition(2, team);
            const vector3 to = DemoData::WorldTables::StartPosition(2, 1 - team);
            Ptr<Navigation::Path3D> path = server->MakePath(from, to);
            for (int frame = 0; (frame < 50) && !path->IsCompleted(); frame++)
            {
                server->Trigger();
            }
            ASSERT_TRUE(path->IsCompleted()) << level;
            ASSERT_TRUE(path->IsFound()) << level;
            ASSERT_GE(path->points.Size(), 2);
            EXPECT_LT(vector3::Distance(path->points.Back(), to), 2.5f) << level;
            // every leg of the path, sampled every 10 cm, stays out of the obstacles' boxes
            for (int i = 1; i < path->points.Size(); i++)
            {
                const vector3& a = path->points[i - 1];
                const vector3& b = path->points[i];
                const int steps = 1 + (int)(vector3::Distance(a, b) * 10.0f);
                for (int s = 0; s <= steps; s++)
                {
                    const vector3 p = a + (b - a) * ((float)s / (float)steps);
                    for (const DemoData::NavigationMaps::Blocked& obstacle : obstacles)
                    {
                        ASSERT_FALSE(Inside(p, obstacle.center, 1.0f)) << level << " leg " << i;
                    }
                }
            }
            server->RemovePath(path);
        }
    }
    server->Close();
}
