//------------------------------------------------------------------------------
//  tests/towergame/demovegetationtest.cc
//
//  Where the generated demo set's trees stand: on the match levels' hills,
//  clear of every team count's deployment areas and of the lake, on the
//  ground's height field.
//------------------------------------------------------------------------------
#include "terrain.h"
#include "vegetation.h"
#include "worldtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
/// half the edge of a deployment area, and the farthest a tree's crown reaches from its trunk
const float AreaHalfEdge = 10.0f;
const float CrownReach = 3.2f;
} // namespace

TEST(DemoVegetationTest, TreesStandOnTheHillsClearOfTheDeployAreasAndTheLake)
{
    const std::vector<std::string> resources = DemoData::Vegetation::TreeResources();
    for (const std::string& level : DemoData::WorldTables::MatchLevels())
    {
        SCOPED_TRACE(level);
        const std::vector<DemoData::Vegetation::Tree> trees = DemoData::Vegetation::Trees(level);
        EXPECT_GT(trees.size(), 100u);
        for (const DemoData::Vegetation::Tree& tree : trees)
        {
            const vector3& p = tree.position;
            EXPECT_NE(std::find(resources.begin(), resources.end(), tree.resource), resources.end()) << tree.resource;
            for (int teams = 1; teams <= DemoData::WorldTables::MaxTeams; teams++)
            {
                for (int team = 0; team < teams; team++)
                {
                    const vector3 area = DemoData::WorldTables::StartPosition(teams, team);
                    const float dx = std::max(std::fabs(p.x - area.x) - AreaHalfEdge, 0.0f);
                    const float dz = std::max(std::fabs(p.z - area.z) - AreaHalfEdge, 0.0f);
                    EXPECT_GT(std::sqrt(dx * dx + dz * dz), CrownReach) << p.x << " " << p.z;
                }
            }
            // rooted in the ground, which stands above the water there
            const float ground = DemoData::Terrain::Height(level, p.x, p.z);
            EXPECT_GT(ground, 0.3f) << p.x << " " << p.z;
            EXPECT_NEAR(p.y, ground, 0.3f);
        }
    }
}
