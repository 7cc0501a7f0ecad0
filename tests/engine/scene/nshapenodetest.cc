//------------------------------------------------------------------------------
//  tests/engine/scene/nshapenodetest.cc
//
//  Shape and multi-layered nodes: mesh resources by usage, nodes without a
//  mesh, their commands and saved files.
//------------------------------------------------------------------------------
#include "resource/nresourceserver.h"
#include "scene/nmultilayerednode.h"
#include "scenerendertest.h"
#include "support/printcapture.h"

#include <string>
#include <utility>
#include <vector>

using ShapeNodeTest = SceneRenderTest;

namespace
{
// Gives null when no such resource is loaded, which the tests use to check that a mesh is gone.
// The plain cast relies on the lookup being limited to mesh resources.
nMesh2*
FindMesh(const char* name)
{
    return static_cast<nMesh2*>(nResourceServer::Instance()->FindResource(name, nResource::Mesh));
}
} // namespace

// The usage is part of the resource name: the plain nodes find the mesh ending in _1, the one
// needing a vertex shader the mesh ending in _129. Two plain nodes therefore share one object with
// two references, while the third node loads the same file separately.
TEST_F(ShapeNodeTest, MeshesAreSharedPerUsageAndReleasedBySetMesh)
{
    nShapeNode* plain = this->Shape("plain", "shape", vector3(0.0f, 0.0f, 0.0f));
    nShapeNode* vs = this->Shape("vs", "shape", vector3(0.0f, 0.0f, 0.0f));
    nShapeNode* twin = this->Shape("twin", "shape", vector3(0.0f, 0.0f, 0.0f));
    vs->SetNeedsVertexShader(true);
    vs->SetGroupIndex(1);
    for (nShapeNode* node : { plain, vs, twin })
    {
        EXPECT_TRUE(node->LoadResources());
    }
    nMesh2* one = FindMesh("meshes:twogroup.nvx2_1");
    nMesh2* withVs = FindMesh("meshes:twogroup.nvx2_129");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(withVs, nullptr);
    EXPECT_EQ(plain->GetMeshObject(), one);
    EXPECT_EQ(twin->GetMeshObject(), one);
    EXPECT_EQ(vs->GetMeshObject(), withVs);
    EXPECT_EQ(one->GetRefCount(), 2);
    // the local box follows the mesh group
    EXPECT_EQ(plain->GetLocalBox().vmax.y, 2.0f);
    EXPECT_EQ(vs->GetLocalBox().vmin.x, 5.0f);

    // Changing the mesh gives up the old one at once, so its count falls from 2 to 1. No
    // LoadResources call is needed: the node stays valid and returns the mesh of the new file.
    plain->SetMesh("meshes:nocommon.nvx2");
    EXPECT_EQ(one->GetRefCount(), 1);
    EXPECT_TRUE(plain->AreResourcesValid());
    nMesh2* other = plain->GetMeshObject();
    EXPECT_EQ(other, FindMesh("meshes:nocommon.nvx2_1"));
    // This drops the last reference, and the mesh goes with it. The check looks it up by name
    // because the pointer held in one may not be used any more.
    twin->UnloadResources();
    EXPECT_EQ(FindMesh("meshes:twogroup.nvx2_1"), nullptr);
}

TEST_F(ShapeNodeTest, NodesWithoutAMeshBindAndDrawNothing)
{
    nShapeNode* unnamed = this->Shape("unnamed", "shape", vector3(0.0f, 0.0f, 0.0f));
    // The helper gives its shapes a mesh, so the name is emptied to get a node without one.
    // Loading still succeeds and leaves the mesh object null.
    unnamed->SetMesh("");
    EXPECT_TRUE(unnamed->LoadResources());
    EXPECT_EQ(unnamed->GetMeshObject(), nullptr);
    this->Log().Clear();
    this->Frame({ this->Context(this->root) });
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 0);
    EXPECT_EQ(this->Log().Count("SetIndices(ib*"), 0);
}

// SetMeshObject takes no reference: the count stays 1 while the mesh is borrowed and after the
// borrower is released. The owner must therefore keep the mesh loaded for as long as a borrower
// uses it. The borrower still takes over the mesh's local box.
TEST_F(ShapeNodeTest, SetMeshObjectBorrowsTheMesh)
{
    nShapeNode* owner = this->Shape("owner", "shape", vector3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(owner->LoadMesh());
    nMesh2* mesh = owner->GetMeshObject();
    nShapeNode* borrower = this->New<nShapeNode>("nshapenode", "/borrower");
    borrower->SetMeshObject(mesh);
    EXPECT_EQ(mesh->GetRefCount(), 1);
    EXPECT_EQ(borrower->GetMeshObject(), mesh);
    EXPECT_EQ(borrower->GetLocalBox().vmax.y, 2.0f);
    borrower->SetMeshObject(nullptr);
    EXPECT_EQ(borrower->GetMeshObject(), nullptr);
    borrower->Release();
    EXPECT_EQ(mesh->GetRefCount(), 1);
}

// Unlike the plain scene node, a shape saves its mesh name, group index and vertex shader flag
// even at their defaults. The loader and the scissor rectangle appear only once they are set.
TEST_F(ShapeNodeTest, CommandsAndSavedFiles)
{
    nShapeNode* shape = this->New<nShapeNode>("nshapenode", "/shape");
    EXPECT_EQ(this->Run(shape, "getmesh"), "");
    EXPECT_EQ(this->Run(shape, "getmeshresourceloader"), "");
    EXPECT_EQ(this->SaveAndDecode(shape, "shape.hx2"), "SMSH \nSGRI 0\nSNVS 0\n");

    this->Run(shape, "setmesh", { "meshes:twogroup.nvx2" });
    this->Run(shape, "setgroupindex", { 1 });
    this->Run(shape, "setneedsvertexshader", { true });
    this->Run(shape, "setscissorrect", { 0.25f, 0.5f, 0.75f, 1.0f });
    // A loader path without an object behind it reads back as empty; the path of an existing
    // server reads back in full.
    this->Run(shape, "setmeshresourceloader", { "/nowhere" });
    EXPECT_EQ(this->Run(shape, "getneedsvertexshader"), "1");
    EXPECT_EQ(this->Run(shape, "getscissorrect"), "0.25 0.5 0.75 1");
    EXPECT_EQ(this->Run(shape, "getmeshresourceloader"), "");
    this->Run(shape, "setmeshresourceloader", { "/sys/servers/resource" });
    EXPECT_EQ(this->Run(shape, "getmeshresourceloader"), "/sys/servers/resource");
    EXPECT_EQ(this->SaveAndDecode(shape, "shape2.hx2"),
              "SMSH meshes:twogroup.nvx2\nSGRI 1\nSMRL /sys/servers/resource\nSNVS 1\nSSCS 0.25 0.5 0.75 1\n");
    shape->Release();
}

// Layer 7 is the last valid one, as 8 and -1 are refused. Setting a refused layer prints a warning
// and changes nothing, and reading one gives 1.0.
TEST_F(ShapeNodeTest, MultiLayeredNodesSaveEveryLayerAndIgnoreLayersOutOfRange)
{
    nMultiLayeredNode* node = this->New<nMultiLayeredNode>("nmultilayerednode", "/layers");
    PrintCapture capture;
    this->Run(node, "setuvstretch", { 7, 2.5f });
    this->Run(node, "setspecintensity", { 0, 0.5f });
    this->Run(node, "setuvstretch", { 8, 3.0f });
    this->Run(node, "setspecintensity", { -1, 3.0f });
    EXPECT_TRUE(capture.Contains("WARNING: invalid layer 8 in object 'layers'\n"));
    EXPECT_TRUE(capture.Contains("WARNING: invalid layer -1 in object 'layers'\n"));
    EXPECT_EQ(node->GetUVStretch(8), 1.0f);
    EXPECT_EQ(node->GetSpecIntensity(-1), 1.0f);
    std::string expected = "SMSH \nSGRI 0\nSNVS 0\n";
    // Every layer is written, stretch before intensity, even where the value is the default 1.
    // Only layers 7 and 0 differ, since the two refused calls must leave no trace.
    for (int layer = 0; layer < nMultiLayeredNode::MaxLayers; layer++)
    {
        expected += "STUS " + std::to_string(layer) + (layer == 7 ? " 2.5\n" : " 1\n");
        expected += "SSPI " + std::to_string(layer) + (layer == 0 ? " 0.5\n" : " 1\n");
    }
    EXPECT_EQ(this->SaveAndDecode(node, "layers.hx2"), expected);
    node->Release();
}

namespace
{
/// the primitive counts of the logged DrawIndexedPrimitive calls, with their start indices
std::vector<std::pair<std::string, std::string>>
IndexedDraws(const Gfx::CallLog& log)
{
    std::vector<std::pair<std::string, std::string>> draws;
    for (const std::string& line : log.GetLines())
    {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // skips lines that do not begin with the call.
        if (0 != line.rfind("DrawIndexedPrimitive(", 0))
        {
            continue;
        }
        // DrawIndexedPrimitive(type, baseVertex, minIndex, numVertices, startIndex, primitiveCount)
        std::vector<std::string> args;
        std::string arg;
        // sizeof counts the closing zero of the literal, so one less is the length of the prefix
        // and the loop starts at the first argument.
        for (char c : line.substr(sizeof("DrawIndexedPrimitive(") - 1))
        {
            // A comma or the closing bracket ends an argument and spaces are dropped, so "...,
            // 2880, 2176)" gives the entries "2880" and "2176".
            if ((',' == c) || (')' == c))
            {
                args.push_back(arg);
                arg.clear();
            }
            else if (' ' != c)
            {
                arg += c;
            }
        }
        // A call logged with too few arguments gives empty strings instead of reading past the
        // end, and the comparison in the test then fails.
        draws.emplace_back(args.size() > 4 ? args[4] : "", args.size() > 5 ? args[5] : "");
    }
    return draws;
}
} // namespace

TEST_F(ShapeNodeTest, ALargeGroupDrawsOnlyTheChunksInTheView)
{
    // the grid's rows lie at y 0..4.5, moved to -2..2.5: rows 0..14 lie below the view, rows 49..71 above it
    nShapeNode* grid = this->Shape("grid", "shape", vector3(0.0f, -2.0f, 0.0f));
    grid->SetMesh(Nvx2Fixtures::Name("grid").c_str());
    ASSERT_TRUE(grid->LoadResources());
    const nMeshGroup& group = grid->GetMeshObject()->GetGroup(0);
    ASSERT_EQ(group.numChunks, 72);
    // Each row is 4.5 / 72 = 0.0625 high. Row 15 spans -1.0625 to -1 and row 48 spans 1 to 1.0625,
    // so both just touch the view and count as visible. Without culling all 72 rows are drawn: 72
    // * 64 = 4608 triangles.
    const struct
    {
        bool culling;
        std::pair<std::string, std::string> draw;
    } cases[] = {
        { true, { "2880", "2176" } },  // rows 15..48: from index 15 * 64 * 3, 34 rows of 64 triangles
        { false, { "0", "4608" } },
    };
    for (const auto& c : cases)
    {
        // The switch is static and applies to all shape nodes, so it is turned back on after the
        // loop.
        nShapeNode::SetChunkCulling(c.culling);
        // With an identity projection the view reaches from -1 to 1 in x and y, so the expected
        // rows follow directly from the node's position.
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
        this->Log().Clear();
        this->Frame({ this->Context(this->root) });
        const std::vector<std::pair<std::string, std::string>> draws = IndexedDraws(this->Log());
        // Visible chunks that follow each other are joined into one draw, so 34 rows give one
        // call. The assert also guards the access to the first element below.
        ASSERT_EQ(draws.size(), 1u) << this->Log().ToString();
        EXPECT_EQ(draws[0], c.draw) << "culling " << c.culling;
    }
    nShapeNode::SetChunkCulling(true);
}

TEST_F(ShapeNodeTest, ChunksOnTheEdgeOfTheViewAreDrawnAndAGroupWhollyOutsideIsNot)
{
    nShapeNode* grid = this->Shape("grid", "shape", vector3(0.0f, 0.0f, 0.0f));
    grid->SetMesh(Nvx2Fixtures::Name("grid").c_str());
    ASSERT_TRUE(grid->LoadResources());
    // Touching an edge counts as inside. At y -1, row 32 starts at -1 + 32 * 0.0625 = 1, so 33
    // rows of 64 triangles make 2112. At y -5.5 only row 71 is left, starting at index 71 * 64 * 3
    // = 13632. An empty list means that no draw call is made at all.
    const struct
    {
        vector3 position;
        std::vector<std::pair<std::string, std::string>> draws;
    } cases[] = {
        { vector3(0.0f, -1.0f, 0.0f), { { "0", "2112" } } },  // rows 0..32, row 32 touching the top edge
        { vector3(3.0f, 0.0f, 0.0f), {} },                    // right of the view
        { vector3(0.0f, -5.5f, 0.0f), { { "13632", "64" } } }, // the last row's top edge on the bottom edge
        { vector3(0.0f, 0.0f, -2.0f), {} },                   // at z -1.5, behind the near plane
    };
    for (const auto& c : cases)
    {
        // The same grid is moved for each case, so chunk visibility must be worked out anew from
        // its current position in every frame.
        grid->SetPosition(c.position);
        this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
        this->Log().Clear();
        this->Frame({ this->Context(this->root) });
        EXPECT_EQ(IndexedDraws(this->Log()), c.draws) << c.position.x << " " << c.position.y << " " << c.position.z;
    }
}
