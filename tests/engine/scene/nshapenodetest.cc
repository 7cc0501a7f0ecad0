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

using ShapeNodeTest = SceneRenderTest;

namespace
{
nMesh2*
FindMesh(const char* name)
{
    return static_cast<nMesh2*>(nResourceServer::Instance()->FindResource(name, nResource::Mesh));
}
} // namespace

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

    plain->SetMesh("meshes:nocommon.nvx2");
    EXPECT_EQ(one->GetRefCount(), 1);
    EXPECT_TRUE(plain->AreResourcesValid());
    nMesh2* other = plain->GetMeshObject();
    EXPECT_EQ(other, FindMesh("meshes:nocommon.nvx2_1"));
    twin->UnloadResources();
    EXPECT_EQ(FindMesh("meshes:twogroup.nvx2_1"), nullptr);
}

TEST_F(ShapeNodeTest, NodesWithoutAMeshBindAndDrawNothing)
{
    nShapeNode* unnamed = this->Shape("unnamed", "shape", vector3(0.0f, 0.0f, 0.0f));
    unnamed->SetMesh("");
    EXPECT_TRUE(unnamed->LoadResources());
    EXPECT_EQ(unnamed->GetMeshObject(), nullptr);
    this->Log().Clear();
    this->Frame({ this->Context(this->root) });
    EXPECT_EQ(this->Log().Count("DrawIndexedPrimitive(*"), 0);
    EXPECT_EQ(this->Log().Count("SetIndices(ib*"), 0);
}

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
    for (int layer = 0; layer < nMultiLayeredNode::MaxLayers; layer++)
    {
        expected += "STUS " + std::to_string(layer) + (layer == 7 ? " 2.5\n" : " 1\n");
        expected += "SSPI " + std::to_string(layer) + (layer == 0 ? " 0.5\n" : " 1\n");
    }
    EXPECT_EQ(this->SaveAndDecode(node, "layers.hx2"), expected);
    node->Release();
}
