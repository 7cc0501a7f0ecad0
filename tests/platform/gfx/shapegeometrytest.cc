//------------------------------------------------------------------------------
//  tests/platform/gfx/shapegeometrytest.cc
//
//  The five debug shapes: their bounds, outward faces and normals, and
//  drawing a shape mesh's one subset through the recording device.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/buffer.h"
#include "gfx/program.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/shapes/shapegeometry.h"
#include "gfx/shapes/shapemesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using Vec = std::array<float, 3>;

Vec
Sub(const Vec& a, const Vec& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

float
Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The argument order sets the sign: x cross y gives +z, y cross x gives -z. The winding check
// depends on it.
Vec
Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A vertex is six floats, position first and then normal, so vertex 2 has its position at floats
// 12 to 14.
Vec
Position(const Gfx::ShapeGeometry& g, uint32_t i)
{
    return {g.vertices[i * 6], g.vertices[i * 6 + 1], g.vertices[i * 6 + 2]};
}

// The normal follows the position: vertex 2 has it at floats 15 to 17.
Vec
Normal(const Gfx::ShapeGeometry& g, uint32_t i)
{
    return {g.vertices[i * 6 + 3], g.vertices[i * 6 + 4], g.vertices[i * 6 + 5]};
}

/// the point a surface point's outside is measured from: the origin, or the torus's ring
using Core = Vec (*)(const Vec& p);
Vec Origin(const Vec&) { return {0, 0, 0}; }
// Finds the nearest point on the circle of radius 1 in the z = 0 plane, the centre line of the
// torus in the table. The outermost point (1.5, 0, 0) maps to (1, 0, 0), so its outside direction
// is (0.5, 0, 0). A point on the z axis would divide by zero; the torus stays well away from it.
Vec Ring(const Vec& p)
{
    float r = std::sqrt(p[0] * p[0] + p[1] * p[1]);
    return {p[0] / r, p[1] / r, 0};
}

// One row of the shape table. Only the upper bounds are stored, because a centred shape has the
// same bounds negated on the low side. A null core skips both the exact bounds and the facing
// checks.
struct ShapeCase
{
    const char* name;
    Gfx::ShapeGeometry (*make)();
    Vec high;
    /// null for shapes that are not convex around a core (the teapot)
    Core core;
};

/// 18 points around a circle lie every 20 degrees: the highest at 80
const float Sin80 = std::sin(80.0f * 3.14159265f / 180.0f);

// The counts decide which bounds are reached exactly. The cylinder's 18 points include 0 degrees,
// so x reaches 1, but none lies at 90, so y stops at Sin80, about 0.985. The sphere's 12 steps of
// 30 degrees do hit 90. The torus has 18 points around its tube, which shortens z, and 12 around
// the ring, which leaves x and y at the full 1.5. The teapot's zeros are never compared.
const ShapeCase Shapes[] = {
    {"box", [] { return Gfx::MakeBox(1, 1, 1); }, {0.5f, 0.5f, 0.5f}, Origin},
    {"cylinder", [] { return Gfx::MakeCylinder(1, 1, 1, 18, 1); }, {1, Sin80, 0.5f}, Origin},
    {"sphere", [] { return Gfx::MakeSphere(1, 12, 6); }, {1, 1, 1}, Origin},
    {"torus", [] { return Gfx::MakeTorus(1, 0.5f, 18, 12); }, {1.5f, 1.5f, 0.5f * Sin80}, Ring},
    {"teapot", Gfx::MakeTeapot, {0, 0, 0}, nullptr},
};

TEST(ShapeGeometryTest, ShapesAreCentredWithTheirBounds)
{
    for (const ShapeCase& c : Shapes)
    {
        Gfx::ShapeGeometry g = c.make();
        ASSERT_GT(g.GetNumTriangles(), 0u) << c.name;
        // Starts from a real vertex instead of zero, so that a shape lying wholly on one side of
        // the origin would not pass as reaching it.
        Vec low = Position(g, 0), high = low;
        for (uint32_t i = 0; i < g.GetNumVertices(); i++)
        {
            for (int a = 0; a < 3; a++)
            {
                low[a] = std::min(low[a], Position(g, i)[a]);
                high[a] = std::max(high[a], Position(g, i)[a]);
            }
        }
        for (int a = 0; a < 3; a++)
        {
            // Equal and opposite extremes on an axis mean that the shape is centred there; this
            // holds for the teapot too.
            EXPECT_NEAR(low[a], -high[a], 1e-5f) << c.name << " axis " << a;
            if (c.core)
            {
                EXPECT_NEAR(high[a], c.high[a], 1e-5f) << c.name << " axis " << a;
            }
        }
        if (!c.core)
        {
            EXPECT_GT(high[0] - low[0], 2.5f) << "a teapot stand-in about three units across";
            EXPECT_LT(high[0] - low[0], 3.5f);
        }
    }
}

TEST(ShapeGeometryTest, FacesAndNormalsPointOutwards)
{
    for (const ShapeCase& c : Shapes)
    {
        Gfx::ShapeGeometry g = c.make();
        for (uint16_t index : g.indices)
        {
            // Stops the test before the loops below use an index to read vertices.
            ASSERT_LT(index, g.GetNumVertices()) << c.name;
        }
        for (uint32_t i = 0; i < g.GetNumVertices(); i++)
        {
            // The dot product of a normal with itself is its squared length, so no square root is
            // needed to test for unit length.
            ASSERT_NEAR(Dot(Normal(g, i), Normal(g, i)), 1.0f, 1e-4f) << c.name << " vertex " << i;
        }
        // With a null core the loop runs zero times, so the teapot is checked for index range and
        // normal length only.
        for (uint32_t t = 0; c.core && t < g.GetNumTriangles(); t++)
        {
            Vec p0 = Position(g, g.indices[t * 3]), p1 = Position(g, g.indices[t * 3 + 1]), p2 = Position(g, g.indices[t * 3 + 2]);
            Vec centroid = {(p0[0] + p1[0] + p2[0]) / 3, (p0[1] + p1[1] + p2[1]) / 3, (p0[2] + p1[2] + p2[2]) / 3};
            Vec outward = Sub(centroid, c.core(centroid));
            // On the box face at x = 0.5, edges (0, 1, 0) and (0, 0, 1) give the cross product (1,
            // 0, 0), and its dot product with the outward vector is 0.5. Swapping two indices
            // turns that into -0.5. A triangle without area gives 0 and fails as well.
            ASSERT_GT(Dot(Cross(Sub(p1, p0), Sub(p2, p0)), outward), 0.0f) << c.name << " triangle " << t << " winds inwards";
            for (int k = 0; k < 3; k++)
            {
                Vec p = Position(g, g.indices[t * 3 + k]);
                // Only the sign matters, since a box normal is not parallel to the line from the
                // centre. At the corner (0.5, 0.5, 0.5) the normal (1, 0, 0) gives 0.5.
                ASSERT_GT(Dot(Normal(g, g.indices[t * 3 + k]), Sub(p, c.core(p))), 0.0f) << c.name << " normal of triangle " << t;
            }
        }
    }
}

TEST(ShapeMeshTest, HoldsTheGeometryAndDrawsOneSubset)
{
    Gfx::RecordingSystem system;
    Gfx::PresentParameters params{};
    params.backBufferWidth = 16;
    params.backBufferHeight = 16;
    params.backBufferFormat = Gfx::FmtX8R8G8B8;
    Gfx::Device* d = nullptr;
    ASSERT_EQ(system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &d), Gfx::Ok);
    // The cast gives access to NameOf, which the expected log lines need, and the pointer takes
    // over the device that CreateDevice handed out.
    std::unique_ptr<Gfx::RecordingDevice> device(static_cast<Gfx::RecordingDevice*>(d));

    Gfx::ShapeGeometry box = Gfx::MakeBox(1, 1, 1);
    Gfx::ShapeMesh* mesh = nullptr;
    ASSERT_EQ(Gfx::ShapeMesh::Create(device.get(), box, &mesh), Gfx::Ok);
    EXPECT_EQ(mesh->GetIndexBuffer()->GetFormat(), Gfx::FmtIndex16);
    void* bytes = nullptr;
    ASSERT_EQ(mesh->GetVertexBuffer()->Lock(0, 0, &bytes, Gfx::LockReadOnly), Gfx::Ok);
    // The box has 24 vertices of 6 floats, so 576 bytes have to match the geometry exactly.
    EXPECT_EQ(std::memcmp(bytes, box.vertices.data(), box.vertices.size() * sizeof(float)), 0);
    mesh->GetVertexBuffer()->Unlock();

    ASSERT_EQ(device->BeginScene(), Gfx::Ok);
    // Drops the calls made while creating the device and the mesh, so the checks below see only
    // what DrawSubset does.
    system.GetLog().Clear();
    // The mesh has subset 0 alone; any draw logged for subset 1 would show up in the count.
    EXPECT_EQ(mesh->DrawSubset(1), Gfx::InvalidCall);
    EXPECT_EQ(system.GetLog().Count("Draw*"), 0);
    EXPECT_EQ(mesh->DrawSubset(0), Gfx::Ok);
    const std::string vb = device->NameOf(mesh->GetVertexBuffer()), ib = device->NameOf(mesh->GetIndexBuffer());
    std::string why;
    // The stride of 24 is six floats of 4 bytes. The box draws 24 vertices, four for each of its
    // six faces so that each face has its own normals, and 12 triangles, two per face.
    EXPECT_TRUE(system.GetLog().Matches({"SetStreamSource(0, " + vb + ", 0, 24)", "SetIndices(" + ib + ")", "DrawIndexedPrimitive(4, 0, 0, 24, 0, 12)"}, &why)) << why;
    device->EndScene();
    // The mesh is deleted by hand while the device it was created on still exists.
    delete mesh;
}

using ShapeMeshPixelTest = GLFixture;

TEST_F(ShapeMeshPixelTest, BoxCoversItsSquareOnTheTarget)
{
    Target target = this->MakeTarget(16, 16, Gfx::FmtA8R8G8B8);
    // Opaque black gives every pixel outside the box a red value of 0.
    this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
    Gfx::Program* program = this->MakeProgram(ColorVertexShader, ColorPixelShader);
    this->SetColor(program, 1, 0, 0, 1);
    // pushed into 0..1 depth, the box's x and y of ±0.5 cover the middle half of the target
    std::vector<float> model = Translation(0, 0, 0.5f);
    this->device->SetUniformMatrices(program->FindUniform("ModelViewProjection"), model.data(), 1);
    Gfx::ShapeMesh* mesh = nullptr;
    ASSERT_EQ(Gfx::ShapeMesh::Create(this->device, Gfx::MakeBox(1, 1, 1), &mesh), Gfx::Ok);
    EXPECT_EQ(mesh->DrawSubset(0), Gfx::Ok);
    delete mesh;
    // Puts the fixture's own vertex declaration back after the mesh, whose vertices also carry
    // normals, has been drawn.
    this->device->SetVertexDeclaration(this->positions);
    std::vector<uint8_t> image = this->Read(target, 4);
    for (int y = 0; y < 16; y++)
    {
        for (int x = 0; x < 16; x++)
        {
            // An edge at -0.5 lands on pixel (-0.5 + 1) / 2 * 16 = 4 and one at 0.5 on pixel 12,
            // so columns and rows 4 to 11 are covered.
            bool inside = (x >= 4) && (x < 12) && (y >= 4) && (y < 12);
            // Pixels are stored as blue, green, red, alpha, so byte 2 is red.
            EXPECT_EQ(image[(y * 16 + x) * 4 + 2], inside ? 255 : 0) << x << ", " << y;
        }
    }
    this->Release(target);
}
} // namespace
