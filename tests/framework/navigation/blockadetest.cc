//------------------------------------------------------------------------------
//  tests/framework/navigation/blockadetest.cc
//------------------------------------------------------------------------------
#include "navigation/boxblockade.h"
#include "navigation/path3d.h"
#include "navigation/pathfinder.h"
#include "navigation/sphereblockade.h"
#include "navigationfixture.h"

#include <algorithm>
#include <set>

using Navigation::Map;

namespace
{
// Fixture for blockades on grid maps. A test places a blockade with Placed and compares the nodes
// it covers through Cells.
class BlockadeTest : public NavigationFixture
{
protected:
    /// a transform scaled by s and placed at p
    static matrix44 Placed(const vector3& s, const vector3& p)
    {
        matrix44 m;
        // The position is set after the scale, so it stays as given whatever the scale is.
        m.Scale(s);
        m.SetPosition(p);
        return m;
    }

    /// the grid positions (x, z) of a blockade's nodes, sorted
    static std::set<std::pair<int, int>> Cells(const Map* map, const Navigation::Blockade* blockade)
    {
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < blockade->GetNodes().Size(); i++)
        {
            // A blockade's nodes are indices into the map's node array, so the map passed in must
            // be the one the blockade was placed on.
            const vector3& p = map->nodes[blockade->GetNodes()[i]].position;
            // The cast truncates, which loses nothing for whole grid coordinates. Being a set, the
            // result does not show whether a node was listed twice.
            cells.insert({ (int)p.x, (int)p.z });
        }
        return cells;
    }
};
} // namespace

TEST_F(BlockadeTest, BoxAndSphereCoverTheirNodes)
{
    Ptr<Map> map = GridMap(11, 11);
    // The map has to be set before a blockade gets its transform; without one the blockade finds
    // no nodes.
    this->server->SetMap(map);
    std::set<std::pair<int, int>> expected;
    for (int x = 3; x <= 7; x++)
    {
        for (int z = 3; z <= 7; z++)
        {
            expected.insert({ x, z });
        }
    }
    // scale (4, 1, 4): local coordinates up to 0.55 are covered, 2.2 from the centre
    Ptr<Navigation::BoxBlockade> box = Navigation::BoxBlockade::Create();
    // A reach of 2.2 around 5 takes in 3 to 7, which lie at most 2 away, and leaves out 2 and 8 at
    // distance 3: five by five nodes.
    box->SetTransform(Placed(vector3(4, 1, 4), vector3(5, 0, 5)));
    EXPECT_EQ(Cells(map, box), expected);
    // The reach grows to 4.5 * 0.55 = 2.475, still short of the next row at 3, so the count stays
    // 25.
    box->SetTransform(Placed(vector3(4.5f, 1, 4.5f), vector3(5, 0, 5)));
    EXPECT_EQ(Cells(map, box).size(), 25u);
    // Height counts as well: with a y scale of 1 the reach is 0.55, and the nodes at y = 0 lie 0.6
    // below the centre.
    box->SetTransform(Placed(vector3(4, 1, 4), vector3(5, 0.6f, 5)));
    EXPECT_TRUE(box->GetNodes().IsEmpty());

    // the sphere's radius is the length of the z row
    Ptr<Navigation::SphereBlockade> sphere = Navigation::SphereBlockade::Create();
    // The 9s in the x and y rows must have no effect. The radius is 1, and the neighbours exactly
    // 1 away stay outside.
    sphere->SetTransform(Placed(vector3(9, 9, 1), vector3(5, 0, 5)));
    EXPECT_EQ(Cells(map, sphere), (std::set<std::pair<int, int>>{ { 5, 5 } }));
    // A radius of 1.5 adds the four neighbours at 1 and the four diagonal ones at about 1.41, but
    // not those at 2.
    sphere->SetTransform(Placed(vector3(0, 0, 1.5f), vector3(5, 0, 5)));
    EXPECT_EQ(Cells(map, sphere).size(), 9u);
}

TEST_F(BlockadeTest, OnThenOffRestoresWeightsAndBorderFlags)
{
    Ptr<Map> map = GridMap(9, 9);
    // the map's own border nodes keep their flag
    for (int i = 0; i < 9; i++)
    {
        map->nodes[GridIndex(9, i, 0)].weight = 0.25f;
        map->nodes[GridIndex(9, i, 0)].border = true;
    }
    this->server->SetMap(map);
    // A copy of the nodes taken before the blockade acts, against which the restored map is
    // compared at the end.
    Util::Array<Map::Node> before = map->nodes;

    Ptr<Navigation::BoxBlockade> box = Navigation::BoxBlockade::Create();
    box->SetTransform(Placed(vector3(2, 1, 2), vector3(4, 0, 1)));
    // The reach is 1.1, so x = 3 to 5 and z = 0 to 2 are covered. That includes three of the nodes
    // flagged above, whose own flag and weight must survive.
    ASSERT_EQ(Cells(map, box).size(), 9u);
    this->server->AttachBlockade(box);
    box->SetActive(true);
    box->ApplyToMap();
    EXPECT_FALSE(map->nodes[GridIndex(9, 4, 1)].enabled);
    // (4, 3) touches the covered row z = 2 at (3, 2), (4, 2) and (5, 2)
    EXPECT_FLOAT_EQ(map->nodes[GridIndex(9, 4, 3)].weight, 0.75f);
    EXPECT_TRUE(map->nodes[GridIndex(9, 4, 3)].border);
    // Row z = 4 is two rows away from the covered z = 2, so it is neither disabled nor flagged.
    EXPECT_TRUE(map->nodes[GridIndex(9, 4, 4)].enabled);
    EXPECT_FALSE(map->nodes[GridIndex(9, 4, 4)].border);

    // a search now goes around the box
    Ptr<Navigation::Path3D> path = this->server->MakePath(vector3(1, 0, 1), vector3(7, 0, 1));
    const Util::Array<int32_t>& chain = this->server->GetRequestQueue().Back()->GetNodeChain();
    // The straight way along z = 1 is blocked at x = 3 to 5. An empty chain would pass this loop,
    // so the IsFound check after it is needed as well.
    for (int i = 0; i < chain.Size(); i++)
    {
        EXPECT_TRUE(map->nodes[chain[i]].enabled);
    }
    EXPECT_TRUE(path->IsFound());

    box->SetActive(false);
    box->ApplyToMap();
    for (int i = 0; i < map->nodes.Size(); i++)
    {
        EXPECT_FLOAT_EQ(map->nodes[i].weight, before[i].weight) << i;
        EXPECT_EQ(map->nodes[i].border, before[i].border) << i;
        EXPECT_TRUE(map->nodes[i].enabled) << i;
    }
    this->server->RemoveBlockade(box);
}

TEST_F(BlockadeTest, WithoutAMapNothingChanges)
{
    Ptr<Navigation::BoxBlockade> box = Navigation::BoxBlockade::Create();
    box->SetTransform(Placed(vector3(4, 1, 4), vector3(0, 0, 0)));
    EXPECT_TRUE(box->GetNodes().IsEmpty());
    box->SetActive(true);
    box->ApplyToMap();
    // Although the blockade is active, applying it without a map must not register a map change.
    EXPECT_DOUBLE_EQ(this->server->GetMapChangeTime(), 0.0);
}
