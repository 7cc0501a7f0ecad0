//------------------------------------------------------------------------------
//  tests/support/treefixtures.cc
//------------------------------------------------------------------------------
#include "support/treefixtures.h"
#include "io/assignregistry.h"
#include "scene/ntransformnode.h"
#include "support/python.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

TreeFixtures::TreeFixtures()
{
    // ASSERT macros return from the function and so cannot stand in a constructor; a failure here
    // is recorded and construction goes on.
    EXPECT_TRUE(this->folder.Enter("treefixtures"));
    IO::AssignRegistry::Instance()->SetAssign(
        IO::Assign("meshes", ("file:///" + this->folder.Path().string()).c_str()));
}

TreeFixtures::~TreeFixtures()
{
    // The registry may be destroyed before this object, and then there is no assign left to clear.
    // The folder member removes the files after this body has run.
    if (IO::AssignRegistry::HasInstance())
    {
        IO::AssignRegistry::Instance()->ClearAssign("meshes");
    }
}

nMeshBuilder::Vertex
TreeFixtures::BillboardVertex(const vector3& position, int i, Extras extras)
{
    nMeshBuilder::Vertex v;
    v.SetCoord(position);
    v.SetNormal(vector3(0.0f, 1.0f, 0.0f));
    // u repeats every four vertices and v stays at 0.5: vertex 6 gets (0.5, 0.5).
    v.SetUv(0, vector2(0.25f * (float)(i % 4), 0.5f));
    if (WithUv1AndColor == extras)
    {
        // Here v repeats every eight vertices: vertex 10 gets (0.75, 0.25).
        v.SetUv(1, vector2(0.75f, 0.125f * (float)(i % 8)));
        v.SetColor(vector4(1.0f, 0.5f, 0.25f, 1.0f));
    }
    v.SetTangent(vector3(1.0f, 0.0f, 0.0f));
    v.SetBinormal(vector3(0.0f, 0.0f, 1.0f));
    return v;
}

std::string
TreeFixtures::Save(nMeshBuilder& builder, const std::string& name)
{
    // The pack flags belong to the builder and must be set before it saves. WritePositions does
    // not come through here, since its vertices carry nothing but a position.
    builder.SetPackNormals(true);
    builder.SetPackUvs(true);
    builder.SetPackColors(true);
    const std::string file = "meshes:" + name + ".nvx2";
    EXPECT_TRUE(builder.Save(file.c_str())) << file;
    return file;
}

std::string
TreeFixtures::WriteMesh(const std::string& name, int numVertices, Extras extras)
{
    nMeshBuilder builder;
    for (int i = 0; i < numVertices; i++)
    {
        // The vertices stand on a unit circle, each 0.1 higher than the one before, so no two
        // share a position. With 4 vertices, vertex 1 is at about (0, 1.1, 1).
        const float a = 6.2831853f * (float)i / (float)numVertices;
        builder.AddVertex(BillboardVertex(vector3(std::cos(a), 1.0f + 0.1f * (float)i, std::sin(a)), i, extras));
    }
    // A fan around vertex 0: 5 vertices give (0,1,2), (0,2,3) and (0,3,4), and fewer than 3 give
    // no triangle.
    for (int i = 1; i + 1 < numVertices; i++)
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(0, i, i + 1);
        builder.AddTriangle(t);
    }
    return Save(builder, name);
}

std::string
TreeFixtures::WriteQuad(const std::string& name, float h)
{
    nMeshBuilder builder;
    const vector3 corners[4] = { vector3(-h, -h, 0.0f), vector3(h, -h, 0.0f), vector3(h, h, 0.0f), vector3(-h, h, 0.0f) };
    for (int i = 0; i < 4; i++)
    {
        builder.AddVertex(BillboardVertex(corners[i], i, NoExtras));
    }
    // The quad is cut along the diagonal from corner 0 to corner 2, as (0,1,2) and (0,2,3), both
    // counterclockwise seen from +z.
    for (int i = 1; i < 3; i++)
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(0, i, i + 1);
        builder.AddTriangle(t);
    }
    return Save(builder, name);
}

std::string
TreeFixtures::WriteTriangles(const std::string& name, int numTriangles)
{
    nMeshBuilder builder;
    for (int i = 0; i < 3 * numTriangles; i++)
    {
        // Triangle t lies in the plane x = t with corners (t,0,0), (t,1,0) and (t,0,1), so
        // triangles share no vertex: vertex 7 is corner 1 of triangle 2, at (2,1,0).
        builder.AddVertex(BillboardVertex(vector3((float)(i / 3), (float)(i % 3 == 1), (float)(i % 3 == 2)), i, NoExtras));
    }
    for (int i = 0; i < numTriangles; i++)
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(3 * i, 3 * i + 1, 3 * i + 2);
        builder.AddTriangle(t);
    }
    return Save(builder, name);
}

std::string
TreeFixtures::WritePositions(const std::string& name, const std::vector<vector3>& positions,
                             const std::vector<int>& indices)
{
    nMeshBuilder builder;
    for (const vector3& p : positions)
    {
        nMeshBuilder::Vertex v;
        v.SetCoord(p);
        builder.AddVertex(v);
    }
    // Writing the bound as i + 2 keeps the unsigned arithmetic from wrapping on an empty list. An
    // incomplete last triple is left out: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        nMeshBuilder::Triangle t;
        t.SetVertexIndices(indices[i], indices[i + 1], indices[i + 2]);
        builder.AddTriangle(t);
    }
    const std::string file = "meshes:" + name + ".nvx2";
    EXPECT_TRUE(builder.Save(file.c_str())) << file;
    return file;
}

void
TreeFixtures::WriteCollideMesh(const std::string& collideId, const std::string& fixture)
{
    const std::filesystem::path python = this->folder.Path() / "python";
    // The Python writer runs once per object. It is not told which fixture is wanted, so that one
    // run has to supply them all, and later calls just copy.
    if (!std::filesystem::exists(python))
    {
        std::filesystem::create_directories(python);
        int status = -1;
        const std::string out =
            TestSupport::RunCommand("python3 " COLLIDE_MESH_WRITER " '" + python.string() + "' 0 2>&1", &status);
        EXPECT_EQ(status, 0) << out;
    }
    // This overload throws when the fixture does not exist. Overwriting lets a test give the same
    // id another fixture.
    std::filesystem::copy_file(python / (fixture + ".nvx2"), this->folder.Path() / (collideId + "_c_0.nvx2"),
                               std::filesystem::copy_options::overwrite_existing);
}

nSceneNode*
TreeFixtures::BuildTree(const std::string& resourceName, const std::vector<float>& thresholds,
                        const std::vector<std::string>& meshes, const bbox3& box, int foreignBefore)
{
    nKernelServer* kernel = nKernelServer::Instance();
    const std::string root = "/res/gfx/" + resourceName;
    // New returns the base type and the casts here are unchecked, so the class name and the cast
    // type must be changed together.
    nSceneNode* rootNode = static_cast<nSceneNode*>(kernel->New("ntransformnode", root.c_str()));
    rootNode->SetLocalBox(box);
    kernel->New("ntransformnode", (root + "/model").c_str());
    nLodNode* lod = static_cast<nLodNode*>(kernel->New("nlodnode", (root + "/model/lod").c_str()));
    for (float t : thresholds)
    {
        lod->AppendThreshold(t);
    }
    // The number of levels comes from meshes alone; the caller must pass one mesh more than
    // thresholds.
    for (size_t i = 0; i < meshes.size(); i++)
    {
        // With foreignBefore 1 the creation order is level0, foreign, level1. A value that is no
        // index into meshes, such as -1, creates no foreign object.
        if ((int)i == foreignBefore)
        {
            kernel->New("nroot", (root + "/model/lod/foreign").c_str());
        }
        const std::string level = root + "/model/lod/level" + std::to_string(i);
        kernel->New("ntransformnode", level.c_str());
        nShapeNode* shape = static_cast<nShapeNode*>(kernel->New("nshapenode", (level + "/shape").c_str()));
        shape->SetMesh(meshes[i].c_str());
        shape->SetShader("shape");
    }
    return rootNode;
}

nSceneNode*
TreeFixtures::BuildBillboardTree(const std::string& resourceName, const std::string& mesh, const bbox3& box)
{
    // No threshold and one mesh make level0 the sole level and so also the last one, the
    // billboard.
    return BuildTree(resourceName, {}, { mesh }, box);
}
