//------------------------------------------------------------------------------
//  tests/framework/navigation/mapbordertest.cc
//
//  The border derivation that runs when a map is saved: border edges and
//  their orientation, straight runs merged, node weights, and the wall
//  meshes read back by the independent nvx2 reader.
//------------------------------------------------------------------------------
#include "navigationfixture.h"
#include "../application/warningcapture.h"
#include "support/printcapture.h"

#include <sys/stat.h>
#include <unistd.h>

using Navigation::Map;

namespace
{
/// a map of nodes linked as listed
Ptr<Map>
MakeMap(const std::vector<vector3>& positions, const std::vector<std::vector<int32_t>>& links)
{
    Ptr<Map> map = Map::Create();
    for (size_t i = 0; i < positions.size(); i++)
    {
        Util::Array<int32_t> neighbors;
        for (int32_t n : links[i])
        {
            neighbors.Append(n);
        }
        map->AddNode(positions[i], neighbors, 0.0f, false);
    }
    return map;
}

/// the edges as "from>to" pairs
std::string
Describe(const Util::Array<Map::BorderEdge>& edges)
{
    std::string text;
    for (int i = 0; i < edges.Size(); i++)
    {
        text += std::to_string(edges[i].from) + ">" + std::to_string(edges[i].to) + " ";
    }
    return text;
}

/// the triangle (0,0,0), (1,0,0), (0,0,1)
Ptr<Map>
Triangle()
{
    return MakeMap({ vector3(0, 0, 0), vector3(1, 0, 0), vector3(0, 0, 1) }, { { 1, 2 }, { 2, 0 }, { 0, 1 } });
}

/// Python that prints a wall mesh through the nvx2 reader: coordinates rounded to 3 places, triangles sorted
const char* const ReadWall = R"PY(
import subprocess
out = subprocess.run(['python3', READER, NAME], capture_output=True, text=True).stdout.splitlines()
for line in out:
    w = line.split()
    if w[0] == 'header':
        print(line)
    elif w[0] == 'vertex':
        print('vertex', ' '.join('%.3f' % float(v) for v in w[2:]).replace('-0.000', '0.000'))
print('\n'.join(sorted(line for line in out if line.startswith('triangle'))))
)PY";

class NavigationMapBorderTest : public NavigationFixture
{
protected:
    /// the wall file printed by the reader
    std::string ReadWallFile(const std::string& name) const
    {
        return this->Python("READER = '" NVX2_READER "'\nNAME = '" + name + "'\n" + ReadWall);
    }
};
} // namespace

TEST_F(NavigationMapBorderTest, ATriangleGetsThreeOutwardEdgesAndASixVertexWall)
{
    Ptr<Map> map = Triangle();
    EXPECT_EQ(Describe(map->FindBorderEdges()), "1>0 0>2 2>1 ");

    PrintCapture capture;
    ASSERT_TRUE(map->Save(this->Native("tri.map").c_str()));
    EXPECT_TRUE(capture.Contains("Reduced edges by 0 from 3 to 3\n")) << capture.Text();
    EXPECT_TRUE(capture.Contains("Building border collide with 6 vertices\n")) << capture.Text();

    // merged edges come out last first: (2,1), (0,2), (1,0), two triangles each; each node owns a bottom and a top
    // vertex pushed 0.3 out along the normalised average of its edges' outward normals
    EXPECT_EQ(this->ReadWallFile("tri_0.nvx2"),
              "header groups=1 vertices=6 width=3 triangles=6 edges=0 mask=0x1\n"
              "vertex -0.115 0.000 1.277\n"
              "vertex -0.115 2.000 1.277\n"
              "vertex 1.277 0.000 -0.115\n"
              "vertex 1.277 2.000 -0.115\n"
              "vertex -0.212 0.000 -0.212\n"
              "vertex -0.212 2.000 -0.212\n"
              "triangle 0 1 2\n"
              "triangle 0 5 1\n"
              "triangle 2 1 3\n"
              "triangle 2 3 4\n"
              "triangle 4 3 5\n"
              "triangle 4 5 0\n");
    for (int i = 0; i < 3; i++)
    {
        EXPECT_TRUE(map->nodes[i].border);
        EXPECT_EQ(map->nodes[i].weight, 0.25f);
    }
}

TEST_F(NavigationMapBorderTest, AStraightRunMergesIntoOneEdgeAndFlagsTheJoints)
{
    // a strip of triangles 1 unit wide: bottom row 0..3 at z = 0, top row 4..7 at z = 1
    std::vector<vector3> positions;
    for (int z = 0; z < 2; z++)
    {
        for (int x = 0; x < 4; x++)
        {
            positions.push_back(vector3((float)x, 0.0f, (float)z));
        }
    }
    Ptr<Map> map = MakeMap(positions, { { 1, 4 }, { 0, 2, 4, 5 }, { 1, 3, 5, 6 }, { 2, 6, 7 },
                                        { 0, 1, 5 }, { 1, 2, 4, 6 }, { 2, 3, 5, 7 }, { 3, 6 } });
    PrintCapture capture;
    ASSERT_TRUE(map->Save(this->Native("strip.map").c_str()));
    // eight border links (three along each row, the two ends), merged into the four sides
    EXPECT_TRUE(capture.Contains("Reduced edges by 4 from 8 to 4\n")) << capture.Text();
    EXPECT_TRUE(capture.Contains("Building border collide with 8 vertices\n")) << capture.Text();
    EXPECT_NE(this->ReadWallFile("strip_0.nvx2").find("header groups=1 vertices=8 width=3 triangles=8"),
              std::string::npos);
    for (int i = 0; i < 8; i++)
    {
        EXPECT_TRUE(map->nodes[i].border) << i;
        EXPECT_EQ(map->nodes[i].weight, 0.25f) << i;
    }
}

TEST_F(NavigationMapBorderTest, InteriorNodesNextToTheBorderWeighAtLeastAnEighth)
{
    // a 3 x 3 grid: only the centre is inside
    Ptr<Map> map = GridMap(3, 3, 0.0f);
    map->nodes[GridIndex(3, 1, 1)].weight = 0.5f;
    Util::Array<Map::BorderEdge> edges = map->FindBorderEdges();
    EXPECT_EQ(edges.Size(), 8);
    EXPECT_FALSE(map->nodes[GridIndex(3, 1, 1)].border);
    EXPECT_EQ(map->nodes[GridIndex(3, 1, 1)].weight, 0.5f);

    Ptr<Map> low = GridMap(3, 3, 0.0f);
    low->FindBorderEdges();
    EXPECT_EQ(low->nodes[GridIndex(3, 1, 1)].weight, 0.125f);
    EXPECT_EQ(low->nodes[GridIndex(3, 0, 0)].weight, 0.25f);
}

TEST_F(NavigationMapBorderTest, ALinkWithoutTrianglesGivesBothEdgesAndAnUnshiftedWall)
{
    Ptr<Map> map = MakeMap({ vector3(1, 0, 2), vector3(3, 0, 2) }, { { 1 }, { 0 } });
    PrintCapture capture;
    EXPECT_EQ(Describe(map->FindBorderEdges()), "1>0 0>1 ");
    EXPECT_TRUE(capture.Contains("Unhandled edge: x:1.00 y:0.00 z:2.00\n")) << capture.Text();

    // the two opposite edges fold into one from node 0 back to itself, whose normal is zero:
    // its vertices keep their place
    capture.Clear();
    ASSERT_TRUE(map->Save(this->Native("line.map").c_str()));
    EXPECT_TRUE(capture.Contains("Reduced edges by 1 from 2 to 1\n")) << capture.Text();
    const std::string wall = this->ReadWallFile("line_0.nvx2");
    EXPECT_NE(wall.find("vertices=2 "), std::string::npos) << wall;
    EXPECT_NE(wall.find("vertex 1.000 0.000 2.000\nvertex 1.000 2.000 2.000\n"), std::string::npos) << wall;
}

TEST_F(NavigationMapBorderTest, AMapWithoutBorderWarnsAndStillSaves)
{
    Ptr<Map> map = Map::Create();
    WarningCapture capture;
    ASSERT_TRUE(map->Save(this->Native("empty.map").c_str()));
    EXPECT_NE(capture.Text().find("Error: No border edges generated for Navmap!"), std::string::npos) << capture.Text();
    struct stat info;
    EXPECT_NE(stat(this->Native("empty_0.nvx2").c_str(), &info), 0);
}

TEST_F(NavigationMapBorderTest, TheWallGoesIntoTheMapsFolderWhichIsCreated)
{
    Ptr<Map> map = Triangle();
    ASSERT_TRUE(map->Save(this->Native("levels/sub/tri.map").c_str()));
    struct stat info;
    EXPECT_EQ(stat(this->Native("levels/sub/tri_0.nvx2").c_str(), &info), 0);
}

TEST_F(NavigationMapBorderTest, ABareFileNameWritesTheWallBesideTheMap)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(this->Native("").c_str()), 0);
    Ptr<Map> map = Triangle();
    const bool saved = map->Save("bare.map");
    struct stat wall;
    const bool wallBeside = stat("bare_0.nvx2", &wall) == 0;
    struct stat folder;
    const bool folderMade = stat("bare", &folder) == 0;
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(wallBeside);
    EXPECT_FALSE(folderMade);
}
