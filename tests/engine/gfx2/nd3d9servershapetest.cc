//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9servershapetest.cc
//
//  Debug shapes and user primitives on the recording device: the meshes
//  the device set-up makes, the call order of a shape batch, the draws
//  without a batch and without the shape shader.
//------------------------------------------------------------------------------
#include "gfx/buffer.h"
#include "gfx2/nshader2.h"
#include "support/printcapture.h"
#include "support/recordinggfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace
{
// Records the device calls of the shape drawing as text and compares them with patterns. SetUp
// opens a display, begins a scene and clears the log, so a test sees its own calls without those
// of the set-up. Matches looks at the log since the last Clear, which is why a test with several
// phases clears it in between.
class D3D9ServerShapeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open());
        this->gfx = this->recording.Get();
        ASSERT_EQ(this->recording.Device()->BeginScene(), Gfx::Ok);
        this->recording.Log().Clear();
    }

    // A star in a pattern stands for any text. A mismatch is reported as a non-fatal failure
    // together with the full log, so callers may ignore the result.
    bool Matches(const std::vector<std::string>& patterns)
    {
        std::string why;
        bool matches = this->recording.Log().Matches(patterns, &why);
        EXPECT_TRUE(matches) << why << "\n" << this->recording.Log().ToString();
        return matches;
    }

    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    nD3D9Server* gfx = nullptr;
};

struct BoundsCase
{
    nGfxServer2::ShapeType type;
    vector3 vmin;
    vector3 vmax;
    // Round shapes are built from flat facets, whose corners may miss the extreme points by a
    // little; the box has its corners exactly there.
    float tolerance;
};
} // namespace

TEST_F(D3D9ServerShapeTest, TheFiveMeshesHaveTheirSizes)
{
    // The torus reaches 1.5 outward, a ring of radius 1 plus a tube of radius 0.5, and 0.5 along
    // z. The cylinder has radius 1 and length 1 along z.
    const BoundsCase cases[] = {
        { nGfxServer2::Box, vector3(-0.5f, -0.5f, -0.5f), vector3(0.5f, 0.5f, 0.5f), 1e-6f },
        { nGfxServer2::Cylinder, vector3(-1, -1, -0.5f), vector3(1, 1, 0.5f), 0.02f },
        { nGfxServer2::Sphere, vector3(-1, -1, -1), vector3(1, 1, 1), 0.02f },
        { nGfxServer2::Torus, vector3(-1.5f, -1.5f, -0.5f), vector3(1.5f, 1.5f, 0.5f), 0.02f },
    };
    for (const BoundsCase& c : cases)
    {
        Gfx::ShapeMesh* mesh = this->gfx->GetShapeMesh(c.type);
        ASSERT_NE(mesh, nullptr) << c.type;
        EXPECT_EQ(mesh->GetNumSubsets(), 1u);
        void* data = nullptr;
        ASSERT_EQ(mesh->GetVertexBuffer()->Lock(0, 0, &data, 0), Gfx::Ok);
        const float* v = static_cast<const float*>(data);
        vector3 vmin(FLT_MAX, FLT_MAX, FLT_MAX), vmax(-FLT_MAX, -FLT_MAX, -FLT_MAX);
        for (uint32_t i = 0; i < mesh->GetNumVertices(); i++)
        {
            // The stride counts bytes while v steps in floats: with a stride of 24, vertex 2
            // begins at float 2 * 24 / 4 = 12. The position comes first in the vertex.
            const float* p = v + i * mesh->GetStride() / sizeof(float);
            vmin.Set(std::min(vmin.x, p[0]), std::min(vmin.y, p[1]), std::min(vmin.z, p[2]));
            vmax.Set(std::max(vmax.x, p[0]), std::max(vmax.y, p[1]), std::max(vmax.z, p[2]));
        }
        mesh->GetVertexBuffer()->Unlock();
        EXPECT_TRUE(vmin.IsEqual(c.vmin, c.tolerance)) << c.type << ": " << vmin.x << " " << vmin.y << " " << vmin.z;
        EXPECT_TRUE(vmax.IsEqual(c.vmax, c.tolerance)) << c.type << ": " << vmax.x << " " << vmax.y << " " << vmax.z;
    }
    EXPECT_NE(this->gfx->GetShapeMesh(nGfxServer2::Teapot), nullptr);
    // Closing the display gives up the meshes, so a mesh pointer fetched earlier must not be used
    // after this.
    this->gfx->CloseDisplay();
    EXPECT_EQ(this->gfx->GetShapeMesh(nGfxServer2::Box), nullptr) << "the meshes live with the device";
}

TEST_F(D3D9ServerShapeTest, ABatchDrawsEachShapeInAPassOfTheShapeShader)
{
    matrix44 model;
    model.Translate(vector3(1, 2, 3));
    this->gfx->BeginShapes();
    this->gfx->DrawShape(nGfxServer2::Box, model, vector4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(this->gfx->GetTransform(nGfxServer2::Model), matrix44()) << "the model is popped";
    this->gfx->DrawShape(nGfxServer2::Sphere, model, vector4(0.0f, 0.0f, 1.0f, 0.25f));
    this->gfx->EndShapes();
    EXPECT_FALSE(this->gfx->InBeginShapes());
    // the shape shader begins saving state and runs one pass per shape
    // after the batch no mesh stays bound
    Matches({ "EffectBegin(0)", "EffectSet(MatDiffuse)", "EffectBeginPass(0)", "DrawIndexedPrimitive(4, 0, 0, *)", "EffectEndPass()",
              "EffectSet(MatDiffuse)", "EffectBeginPass(0)", "DrawIndexedPrimitive(4, 0, 0, *)", "EffectEndPass()", "EffectEnd()",
              "SetStreamSource(0, null, 0, 0)", "SetIndices(null)" });
    // With identity view and projection the recorded positions are the translations of the models
    // themselves.
    this->gfx->SetTransform(nGfxServer2::View, matrix44());
    this->gfx->SetTransform(nGfxServer2::Projection, matrix44());
    this->recording.Log().Clear();
    this->gfx->BeginShapes();
    this->gfx->DrawShape(nGfxServer2::Box, model, vector4(1.0f, 0.5f, 0.0f, 1.0f));
    this->gfx->DrawShape(nGfxServer2::Sphere, matrix44(), vector4(0.0f, 0.0f, 1.0f, 0.25f));
    this->gfx->EndShapes();
    // Each entry gives the number of the shape type, the four colour components and the position.
    EXPECT_EQ(this->recording.DrawnShapes(true), (std::vector<std::string>{ "0 1 0.5 0 1 at 1 2 3", "2 0 0 1 0.25 at 0 0 0" }));
}

TEST_F(D3D9ServerShapeTest, UserPrimitivesDrawFromMainMemoryWithTheirStrideAndIndexSize)
{
    const float vertices[4][4] = { { 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 1, 1, 0, 1 }, { 0, 1, 0, 1 } };
    const uint16_t indices16[6] = { 0, 1, 2, 0, 2, 3 };
    const uint32_t indices32[6] = { 0, 1, 2, 0, 2, 3 };
    const vector3* v = reinterpret_cast<const vector3*>(&vertices[0][0]);
    const matrix44 model;
    const vector4 color(1, 1, 1, 1);
    this->gfx->BeginShapes();
    // The 4 after v is the number of floats per vertex, which makes the stride 4 * 4 = 16 bytes in
    // the log. Three line strip segments use all four points.
    this->gfx->DrawShapePrimitives(nGfxServer2::LineStrip, 3, v, 4, model, color);
    // The index size argument 0 goes with 16-bit indices and 101 in the log, 1 with 32-bit indices
    // and 102. The void pointer hides the type of the array, so flag and array must be kept in
    // step by hand.
    this->gfx->DrawShapeIndexedPrimitives(nGfxServer2::TriangleList, 2, v, 4, 4, (void*)indices16, 0, model, color);
    this->gfx->DrawShapeIndexedPrimitives(nGfxServer2::TriangleFan, 2, v, 4, 4, (void*)indices32, 1, model, color);
    this->gfx->EndShapes();
    Matches({ "EffectBeginPass(0)", "DrawPrimitiveUP(3, 3, 16)", "EffectEndPass()",
              "EffectBeginPass(0)", "DrawIndexedPrimitiveUP(4, 0, 4, 2, 101, 16)", "EffectEndPass()",
              "EffectBeginPass(0)", "DrawIndexedPrimitiveUP(6, 0, 4, 2, 102, 16)", "EffectEndPass()", "EffectEnd()" });
}

TEST_F(D3D9ServerShapeTest, DrawShapeNSCommitsOnTheCurrentShaderWithoutABatch)
{
    nShader2* shader = this->gfx->NewShader("shape");
    this->gfx->SetShader(shader);
    ASSERT_EQ(shader->Begin(true), 1);
    shader->BeginPass(0);
    this->recording.Log().Clear();
    // The pass is already running when the model matrix changes, so the effect needs CommitChanges
    // for the draw to see it. The caller owns the pass, and no second one is begun.
    this->gfx->DrawShapeNS(nGfxServer2::Cylinder, matrix44());
    Matches({ "EffectCommitChanges()", "DrawIndexedPrimitive(4, *)" });
    EXPECT_EQ(this->recording.Log().Count("EffectBeginPass(*"), 0);
    EXPECT_EQ(this->recording.DrawnShapes().size(), 1u);
    shader->EndPass();
    shader->End();
    this->gfx->SetShader(nullptr);
    shader->Release();
    EXPECT_DEATH(this->gfx->DrawShape(nGfxServer2::Box, matrix44(), vector4()), "this->inBeginShapes");
}

TEST(D3D9ServerShapeShaderTest, WithoutTheShapeShaderShapesWarnOnceAndDrawNothing)
{
    // the shape shader lives with the device: a closed display has none
    nKernelServer kernel;
    // No OpenDisplay here, unlike in the fixture above, which is why this test stands outside it.
    RecordingGfx recording(&kernel);
    nD3D9Server* gfx = recording.Get();
    PrintCapture capture;
    const float vertices[3][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 } };
    const uint16_t indices[3] = { 0, 1, 2 };
    const vector3* v = reinterpret_cast<const vector3*>(&vertices[0][0]);
    // The second batch shows that the warning isn't repeated. BeginShapes sets its state even
    // without the shader, so InBeginShapes is true while the draws return without a device call.
    for (int batch = 0; batch < 2; batch++)
    {
        gfx->BeginShapes();
        EXPECT_TRUE(gfx->InBeginShapes());
        gfx->DrawShapePrimitives(nGfxServer2::TriangleList, 1, v, 3, matrix44(), vector4(1, 1, 1, 1));
        gfx->DrawShapeIndexedPrimitives(nGfxServer2::TriangleList, 1, v, 3, 3, (void*)indices, 0, matrix44(), vector4(1, 1, 1, 1));
        gfx->EndShapes();
        EXPECT_FALSE(gfx->InBeginShapes());
    }
    EXPECT_EQ(recording.Log().Count("Draw*"), 0) << recording.Log().ToString();
    const std::string text = capture.Text();
    const std::string warning = "shaders:shape.fx is not loaded";
    ASSERT_NE(text.find(warning), std::string::npos) << text;
    // The search resumes one character after the first hit, so npos means there's no second one.
    EXPECT_EQ(text.find(warning, text.find(warning) + 1), std::string::npos) << "one warning: " << text;
}
