//------------------------------------------------------------------------------
//  tests/engine/gfx2/ngfxserver2test.cc
//
//  The graphics server singleton and its batches of debug shapes.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"
#include "kernel/nkernelserver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class GfxServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->kernel = new nKernelServer;
        this->gfx = static_cast<nGfxServer2*>(this->kernel->New("nd3d9server", "/sys/servers/gfx"));
    }
    void TearDown() override { delete this->kernel; }

    /// a model matrix scaled by s and moved to (x, 0, 0)
    static matrix44 Placed(float s, float x)
    {
        matrix44 m;
        m.m[0][0] = m.m[1][1] = m.m[2][2] = s;
        m.m[3][0] = x;
        return m;
    }

    nKernelServer* kernel = nullptr;
    nGfxServer2* gfx = nullptr;
};
} // namespace

TEST_F(GfxServerTest, DeviceServerIsTheSingleton)
{
    EXPECT_EQ(nGfxServer2::Instance(), this->gfx);
    this->gfx->Release();
    EXPECT_DEATH(nGfxServer2::Instance(), "Singleton");
    // a second server may come once the first is gone
    nRoot* second = this->kernel->New("ngfxserver2", "/sys/servers/gfx2");
    EXPECT_EQ(nGfxServer2::Instance(), second);
}

TEST_F(GfxServerTest, SecondServerFails)
{
    EXPECT_DEATH(this->kernel->New("ngfxserver2", "/sys/servers/other"), "0 == Singleton");
}

TEST_F(GfxServerTest, ShapeBatchRecordsItsShapesInOrder)
{
    this->gfx->BeginShapes();
    EXPECT_TRUE(this->gfx->InBeginShapes());
    this->gfx->DrawShape(nGfxServer2::Box, Placed(2.0f, 1.0f), vector4(1.0f, 0.0f, 0.0f, 0.2f));
    this->gfx->DrawShape(nGfxServer2::Sphere, Placed(0.5f, -3.0f), vector4(1.0f, 1.0f, 0.0f, 0.2f));
    this->gfx->EndShapes();
    EXPECT_FALSE(this->gfx->InBeginShapes());

    ASSERT_EQ(this->gfx->GetNumDrawnShapes(), 2);
    const nGfxServer2::DrawnShape& box = this->gfx->GetDrawnShape(0);
    EXPECT_EQ(box.type, nGfxServer2::Box);
    EXPECT_EQ(box.model, Placed(2.0f, 1.0f));
    EXPECT_EQ(box.color.x, 1.0f);
    EXPECT_EQ(box.color.y, 0.0f);
    EXPECT_EQ(box.color.z, 0.0f);
    EXPECT_EQ(box.color.w, 0.2f);
    EXPECT_EQ(this->gfx->GetDrawnShape(1).type, nGfxServer2::Sphere);
    EXPECT_EQ(this->gfx->GetDrawnShape(1).model, Placed(0.5f, -3.0f));

    // the next batch starts empty
    this->gfx->BeginShapes();
    EXPECT_EQ(this->gfx->GetNumDrawnShapes(), 0);
    this->gfx->EndShapes();
}

TEST_F(GfxServerTest, ShapeCallsOutsideTheirBatchFail)
{
    matrix44 model;
    vector4 color(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_DEATH(this->gfx->DrawShape(nGfxServer2::Box, model, color), "this->inBeginShapes");
    EXPECT_DEATH(this->gfx->EndShapes(), "this->inBeginShapes");
    this->gfx->BeginShapes();
    EXPECT_DEATH(this->gfx->BeginShapes(), "!this->inBeginShapes");
    this->gfx->EndShapes();
}

TEST_F(GfxServerTest, MouseRayStartsBeyondTheNearPlaneAndRunsAwayFromTheEye)
{
    // right-handed perspective: 60 degrees, aspect 4:3, near 0.1, far 5000
    const float zn = 0.1f;
    const float zf = 5000.0f;
    const float ys = 1.0f / tanf(3.1415927f / 6.0f);
    const float xs = ys / (4.0f / 3.0f);
    matrix44 proj(xs, 0, 0, 0, 0, ys, 0, 0, 0, 0, zf / (zn - zf), -1, 0, 0, zn * zf / (zn - zf), 0);
    this->gfx->SetTransform(nGfxServer2::Projection, proj);
    this->gfx->SetNearPlane(zn);

    line3 center = this->gfx->ComputeWorldMouseRay(vector2(0.5f, 0.5f), 50.0f);
    EXPECT_TRUE(center.start.IsEqual(vector3(0.0f, 0.0f, -0.11f), 1e-5f));
    EXPECT_TRUE(center.direction.IsEqual(vector3(0.0f, 0.0f, -50.0f), 1e-3f));

    // the camera moved to (10, 0, 0): the ray moves along, and a point right of the centre bends right
    matrix44 view;
    view.SetPosition(vector3(-10.0f, 0.0f, 0.0f));
    this->gfx->SetTransform(nGfxServer2::View, view);
    EXPECT_TRUE(this->gfx->GetTransform(nGfxServer2::InvView).GetPosition().IsEqual(vector3(10, 0, 0), 1e-5f));
    line3 right = this->gfx->ComputeWorldMouseRay(vector2(1.0f, 0.5f), 2.0f);
    EXPECT_NEAR(right.direction.Length(), 2.0f, 1e-4f);
    EXPECT_GT(right.start.x, 10.0f);
    EXPECT_GT(right.direction.x, 0.0f);
    EXPECT_LT(right.direction.z, 0.0f);
    EXPECT_NEAR(right.direction.y, 0.0f, 1e-5f);
    // the lower screen half looks down
    EXPECT_LT(this->gfx->ComputeWorldMouseRay(vector2(0.5f, 1.0f), 1.0f).direction.y, 0.0f);
}
