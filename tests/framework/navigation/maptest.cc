//------------------------------------------------------------------------------
//  tests/framework/navigation/maptest.cc
//
//  .map files written by Python's struct module: the three versions, the
//  round trip through Save, and files that must be refused.
//------------------------------------------------------------------------------
#include "navigationfixture.h"
#include "support/printcapture.h"

#include <sstream>
#include <sys/stat.h>

using Navigation::Map;

namespace
{
/// Python helpers writing .map files word by word
const char* const MapWriter = R"PY(
def node(x, y, z, nbrs, weight=None, border=None):
    b = struct.pack('<3fi', x, y, z, len(nbrs)) + struct.pack('<%di' % len(nbrs), *nbrs)
    if weight is not None: b += struct.pack('<f', weight)
    if border is not None: b += struct.pack('<i', border)
    return b
def mapfile(nodes, segments, version=None, count=None):
    b = struct.pack('<4i', -1, -1, 16, version) if version is not None else b''
    b += struct.pack('<i', len(nodes) if count is None else count) + b''.join(nodes)
    b += struct.pack('<i', len(segments))
    for s in segments: b += struct.pack('<i', len(s)) + struct.pack('<%di' % len(s), *s)
    return b
def write(name, data):
    open(name, 'wb').write(data)
# a triangle 0-1-2 and node 3 hanging off node 2
POS = [(0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 0.0, 1.0), (5.0, 1.0, 5.0)]
NBRS = [[1, 2], [2, 0], [0, 1, 3], [2]]
WEIGHTS = [0.25, 0.125, 0.0, 1.5]
BORDERS = [1, 0, 2, -1]
SEGS = [[0, 1], [3]]
def nodes(version):
    return [node(*POS[i], NBRS[i], WEIGHTS[i] if version >= 2 else None, BORDERS[i] if version >= 1 else None)
            for i in range(4)]
)PY";

/// the map loaded from a file in the folder, null when refused
Ptr<Map>
LoadMap(const std::string& path)
{
    Ptr<Map> map = Map::Create();
    // A refused file gives a null pointer, so callers test isvalid() before they use the map.
    return map->Load(path.c_str()) ? map : Ptr<Map>();
}

/// the node records and segments of a map as text
std::string
Describe(const Map* map)
{
    std::ostringstream out;
    for (int i = 0; i < map->nodes.Size(); i++)
    {
        const Map::Node& n = map->nodes[i];
        out << i << ": " << n.position.x << "," << n.position.y << "," << n.position.z << " [";
        for (int k = 0; k < n.numNeighbors; k++)
        {
            out << (k ? " " : "") << map->GetNeighbor(i, k);
        }
        // The flags print as 0 or 1. The enabled state has no field in the files written here, so
        // a loaded node is expected to show e=1.
        out << "] w=" << n.weight << " b=" << n.border << " e=" << n.enabled << "\n";
    }
    for (int s = 0; s < map->segments.Size(); s++)
    {
        out << "seg";
        for (int k = 0; k < map->segments[s].nodes.Size(); k++)
        {
            out << " " << map->segments[s].nodes[k];
        }
        out << "\n";
    }
    return out.str();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class NavigationMapTest : public NavigationFixture
{
};
} // namespace

TEST_F(NavigationMapTest, LoadsTheThreeVersions)
{
    // The helpers are put in front of the script that uses them. Comparing the printed "ok" stops
    // the test at once if the script fails, before a file that was not written is loaded.
    ASSERT_EQ(this->Python(std::string(MapWriter) + R"PY(
write('v0.map', mapfile(nodes(0), SEGS))
write('v1.map', mapfile(nodes(1), SEGS, 1))
write('v2.map', mapfile(nodes(2), SEGS, 2))
print('ok')
)PY"), "ok\n");
    // W and B keys stand where the result depends on the version. Fixed values hold for all three:
    // node 3 stores border -1 and must load as 0, while node 2 stores 2 and must load as 1, so a
    // positive number is what marks a border.
    const std::string links = "0: 0,0,0 [1 2] w=W0 b=B0 e=1\n1: 1,0,0 [2 0] w=W1 b=0 e=1\n"
                              "2: 0,0,1 [0 1 3] w=0 b=B2 e=1\n3: 5,1,5 [2] w=W3 b=0 e=1\nseg 0 1\nseg 3\n";
    // Works on a copy of the template, so one call's values do not leak into the next.
    auto expect = [&](const char* w0, const char* w1, const char* w3, const char* b0, const char* b2) {
        std::string text = links;
        for (auto [key, value] : { std::pair{ "W0", w0 }, { "W1", w1 }, { "W3", w3 }, { "B0", b0 }, { "B2", b2 } })
        {
            // The 2 is the length of the key, not of the value: "w=W1" becomes "w=0.125". Each key
            // occurs once in the template, so replacing the first match is enough; a key missing
            // from it would make replace throw.
            text.replace(text.find(key), 2, value);
        }
        return text;
    };
    // Version 0 has no header and neither weights nor borders, so both load as 0. Version 1 adds
    // the borders, version 2 the weights.
    for (auto [file, expected] : { std::pair{ "v0.map", expect("0", "0", "0", "0", "0") },
                                   { "v1.map", expect("0", "0", "0", "1", "1") },
                                   { "v2.map", expect("0.25", "0.125", "1.5", "1", "1") } })
    {
        Ptr<Map> map = LoadMap(this->Native(file));
        ASSERT_TRUE(map.isvalid()) << file;
        EXPECT_EQ(Describe(map), expected) << file;
        // Node 3 at (5, 1, 5) is 2 away from the point, and the other nodes are more than 7 away.
        EXPECT_EQ(map->GetNearestNode(vector3(5.0f, 1.0f, 7.0f)), 3);
    }
}

TEST_F(NavigationMapTest, SaveWritesVersionTwoThatLoadsAndPythonReadsBack)
{
    ASSERT_EQ(this->Python(std::string(MapWriter) + "write('v1.map', mapfile(nodes(1), SEGS, 1))\nprint('ok')\n"),
              "ok\n");
    Ptr<Map> map = LoadMap(this->Native("v1.map"));
    ASSERT_TRUE(map.isvalid());
    // This weight is not expected to survive: saving derives the borders anew and replaces it with
    // 0.25.
    map->nodes[3].weight = 0.75f;
    ASSERT_TRUE(map->Save(this->Native("out.map").c_str()));
    Ptr<Map> again = LoadMap(this->Native("out.map"));
    ASSERT_TRUE(again.isvalid());
    // Equal texts show that Save also changes the map in memory. Had it put the derived flags and
    // weights into the file alone, the saved map would still show 0.75 at node 3.
    EXPECT_EQ(Describe(again), Describe(map));

    // Reads the file as 32-bit words, independently of the loader. Words 0 to 3 are the header and
    // word 4 is the node count. A node takes 6 + k words: three for the position, the neighbour
    // count k, k neighbours, weight and border. Node 0 starts at word 5 with k = 2, so node 1
    // starts at 13. The lambda f reinterprets a word's bits as a float.
    EXPECT_EQ(this->Python(R"PY(
d = open('out.map', 'rb').read()
w = list(struct.unpack('<%di' % (len(d) // 4), d))
f = lambda i: struct.unpack('<f', struct.pack('<i', w[i]))[0]
print(w[:5])
i = 5
for n in range(w[4]):
    k = w[i + 3]
    print([f(i), f(i + 1), f(i + 2)], w[i + 4:i + 4 + k], f(i + 4 + k), w[i + 5 + k])
    i += 6 + k
print(w[i:])
)PY"),
              // every link of this map borders the walkable area: saving flags all nodes and weighs them 0.25
              "[-1, -1, 16, 2, 4]\n"
              "[0.0, 0.0, 0.0] [1, 2] 0.25 1\n"
              "[1.0, 0.0, 0.0] [2, 0] 0.25 1\n"
              "[0.0, 0.0, 1.0] [0, 1, 3] 0.25 1\n"
              "[5.0, 1.0, 5.0] [2] 0.25 1\n"
              "[2, 2, 0, 1, 1, 3]\n");

    // a save to a file that cannot be opened fails
    ASSERT_EQ(mkdir(this->Native("taken.map").c_str(), 0777), 0);
    // The folder made above occupies the name, so opening it as a file for writing fails.
    EXPECT_FALSE(map->Save(this->Native("taken.map").c_str()));
}

TEST_F(NavigationMapTest, HostileFilesAreRefusedWithoutReadingPastTheBuffer)
{
    // name, then the text the refusal prints
    const char* const cases[][2] = {
        { "negative_count", "no nodes" },
        { "zero_nodes", "no nodes" },
        { "huge_count", "node count runs past" },
        { "negative_neighbors", "bad neighbour count" },
        { "neighbors_65536", "bad neighbour count" },
        { "huge_neighbors", "bad neighbour count" },
        { "neighbor_out_of_range", "neighbour index out of range" },
        { "negative_neighbor", "neighbour index out of range" },
        { "nan_position", "not finite" },
        { "inf_position", "not finite" },
        { "nan_weight", "not finite" },
        { "negative_weight", "out of range" },
        // finite, but beyond what keeps the path costs finite
        { "huge_position", "node position out of range" },
        { "huge_weight", "out of range" },
        { "self_link", "i != neighborIndex\nNode has it self as neighbor\n" },
        { "one_way_link", "found\nthis->nodes[neighborIndex].neighbors.Find(i)\n" },
        { "no_neighbors", "numNeighbors > 0\nNode with no neighbors\n" },
        { "negative_segments", "bad segment count" },
        { "huge_segments", "bad segment count" },
        { "negative_segment_nodes", "bad segment node count" },
        { "empty_segment", "numNodes > 0" },
        { "segment_out_of_range",
          "this->segments[i].nodes[j] >= 0 && this->segments[i].nodes[j] < (uint) this->nodes.Size()" },
    };
    // Most of the bad files differ from the good one in a single respect, so that the refusal can
    // be tied to its cause. neighbors_65536 carries all the neighbours it announces, so it must be
    // refused for the count itself and not for running out of data. Where a segment count is
    // forged, [:-4] first cuts off the zero count that an empty segment list writes. The printed
    // 43 is the good file's length in words: 5 for header and node count, 32 for the nodes, 6 for
    // the segments.
    ASSERT_EQ(this->Python(std::string(MapWriter) + R"PY(
good = mapfile(nodes(2), SEGS, 2)
write('good.map', good)
for cut in range(0, len(good), 4): write('cut_%d.map' % cut, good[:cut])
write('cut_odd.map', good[:-1])
nan = float('nan')
def v2(pos=POS, nbrs=NBRS, weights=WEIGHTS, segs=SEGS, count=None):
    return mapfile([node(*pos[i], nbrs[i], weights[i], 1) for i in range(len(nbrs))], segs, 2, count)
def with_node(i, nbrs):
    n = list(NBRS); n[i] = nbrs; return n
write('negative_count', v2(count=-1))
write('zero_nodes', mapfile([], [], 2))
write('huge_count', v2(count=0x7fffffff))
write('negative_neighbors', mapfile([node(0, 0, 0, [], 0, 0)[:12] + struct.pack('<i', -1)], [], 2))
write('neighbors_65536', mapfile([node(0, 0, 0, [1] * 65536, 0, 0), node(1, 0, 0, [0], 0, 0)], [], 2))
write('huge_neighbors', mapfile([node(0, 0, 0, [], 0, 0)[:12] + struct.pack('<i', 0x7fffffff)], [], 2))
write('neighbor_out_of_range', v2(nbrs=with_node(3, [4])))
write('negative_neighbor', v2(nbrs=with_node(3, [-1])))
write('nan_position', v2(pos=[(nan, 0.0, 0.0)] + POS[1:]))
write('inf_position', v2(pos=POS[:2] + [(0.0, float('inf'), 1.0)] + POS[3:]))
write('nan_weight', v2(weights=[0, nan, 0, 0]))
write('negative_weight', v2(weights=[0, 0, -0.5, 0]))
write('huge_position', v2(pos=POS[:3] + [(5.0, 1.0, 3.0e38)]))
write('huge_weight', v2(weights=[0, 0, 1.0e30, 0]))
write('self_link', v2(nbrs=with_node(3, [2, 3])))
write('one_way_link', v2(nbrs=with_node(3, [2, 0])))
write('no_neighbors', v2(nbrs=[[1, 2], [2, 0], [0, 1], []]))
write('negative_segments', v2(segs=[])[:-4] + struct.pack('<i', -1))
write('huge_segments', v2(segs=[])[:-4] + struct.pack('<i', 0x7fffffff))
write('negative_segment_nodes', v2(segs=[])[:-4] + struct.pack('<2i', 1, -2))
write('empty_segment', v2(segs=[[]]))
write('segment_out_of_range', v2(segs=[[0, 4]]))
print(len(good) // 4)
)PY"), "43\n");

    for (const auto& c : cases)
    {
        // A new capture per case keeps the text of an earlier refusal from satisfying this one,
        // and it has to exist before Load prints.
        PrintCapture capture;
        Ptr<Map> map = Map::Create();
        EXPECT_FALSE(map->Load(this->Native(c[0]).c_str())) << c[0];
        EXPECT_TRUE(capture.Contains(c[1])) << c[0] << ": " << capture.Text();
        // A refused load must not leave half-read nodes behind, even when the fault lies in the
        // segments after them.
        EXPECT_TRUE(map->nodes.IsEmpty()) << c[0];
    }
    // The bound must match the script's range over the good file: cuts run from 0, an empty file,
    // to 168, where just the last word is missing. A file that does not exist is refused too, so a
    // wrong name here would pass without testing a cut.
    for (int cut = 0; cut < 43 * 4; cut += 4)
    {
        EXPECT_FALSE(LoadMap(this->Native("cut_" + std::to_string(cut) + ".map")).isvalid()) << cut;
    }
    // Here 171 of 172 bytes remain, so the last word is incomplete.
    EXPECT_FALSE(LoadMap(this->Native("cut_odd.map")).isvalid());

    // a good file after a refused one, and a reload, start with empty segments
    Ptr<Map> map = Map::Create();
    // This file fails on a node index inside a segment, at a point where the map already holds
    // segments that the next load has to drop.
    EXPECT_FALSE(map->Load(this->Native("segment_out_of_range").c_str()));
    ASSERT_TRUE(map->Load(this->Native("good.map").c_str()));
    // Loading the same file twice shows that the arrays are replaced: appending would give 4
    // segments and 8 nodes.
    ASSERT_TRUE(map->Load(this->Native("good.map").c_str()));
    EXPECT_EQ(map->segments.Size(), 2);
    EXPECT_EQ(map->nodes.Size(), 4);
    EXPECT_FALSE(map->Load(this->Native("missing.map").c_str()));
}

TEST_F(NavigationMapTest, NearestNodeAndRadiusLimitsAreStrict)
{
    Ptr<Map> map = GridMap(3, 3);
    // The point is exactly 3 from node 0, which is already too far and gives -1; at 2.999 the node
    // is found.
    EXPECT_EQ(map->GetNearestNode(vector3(-3.0f, 0.0f, 0.0f)), -1);
    EXPECT_EQ(map->GetNearestNode(vector3(-2.999f, 0.0f, 0.0f)), 0);
    // Node (1, 2) is about 0.52 away, most of it from the height of 0.5.
    EXPECT_EQ(map->GetNearestNode(vector3(1.1f, 0.5f, 1.9f)), GridIndex(3, 1, 2));
    // The two neighbours at exactly 1 are left out, so the node at the centre remains alone.
    Util::Array<int32_t> inRadius = map->GetNodesInRadius(vector3(0.0f, 0.0f, 0.0f), 1.0f);
    ASSERT_EQ(inRadius.Size(), 1);
    EXPECT_EQ(inRadius[0], 0);
    // The slightly larger radius takes in both neighbours, but not the diagonal node at about
    // 1.41.
    EXPECT_EQ(map->GetNodesInRadius(vector3(0.0f, 0.0f, 0.0f), 1.0001f).Size(), 3);
}
