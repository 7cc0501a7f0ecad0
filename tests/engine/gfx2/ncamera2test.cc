//------------------------------------------------------------------------------
//  tests/engine/gfx2/ncamera2test.cc
//
//  Camera projections, shadow projection and view-volume box; the light
//  description's defaults and type names.
//------------------------------------------------------------------------------
#include "gfx2/ncamera2.h"
#include "gfx2/nlight.h"

#include <gtest/gtest.h>

namespace
{
/// componentwise equality of two colours
testing::AssertionResult
SameVector(const vector4& a, const vector4& b)
{
    // The comparison is exact, so it suits colours that are stored as given, not ones that went
    // through arithmetic.
    if ((a.x == b.x) && (a.y == b.y) && (a.z == b.z) && (a.w == b.w))
    {
        return testing::AssertionSuccess();
    }
    // Only the first vector is printed, so pass the value under test as a and the expected one as
    // b.
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ")";
}
} // namespace

TEST(Camera2Test, DefaultPerspectiveIsRightHanded)
{
    nCamera2 cam;
    const matrix44& p = cam.GetProjection();
    // The defaults follow from these two entries: 1.7320508 is the cotangent of 30 degrees, so the
    // vertical angle is 60 degrees, and 1.7320508 / 1.299038 gives the aspect ratio 4:3.
    EXPECT_NEAR(p.m[0][0], 1.299038f, 1e-5f);
    EXPECT_NEAR(p.m[1][1], 1.7320508f, 1e-5f);
    EXPECT_FLOAT_EQ(p.m[2][2], 5000.0f / (0.1f - 5000.0f));
    // With row vectors this entry makes w equal to -z, so points in front of the camera, at
    // negative z, get a positive w.
    EXPECT_EQ(p.m[2][3], -1.0f);
    EXPECT_EQ(p.m[3][3], 0.0f);
    EXPECT_FLOAT_EQ(p.m[3][2], 0.1f * 5000.0f / (0.1f - 5000.0f));
    // a point on the near plane maps to depth 0, one on the far plane to 1
    EXPECT_NEAR(p.TransformVector4(vector4(0, 0, -0.1f, 1)).z, 0.0f, 1e-6f);
    // Here w is 5000, so the depth needs the division by w; at the near plane the numerator is
    // already 0 and the division can be left out.
    vector4 farPoint = p.TransformVector4(vector4(0, 0, -5000.0f, 1));
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5f);
    // the inverse is the full inverse
    matrix44 product = p * cam.GetInvProjection();
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(product.m[i][j], (i == j) ? 1.0f : 0.0f, 1e-4f);
}

TEST(Camera2Test, ShadowProjectionMovesOnlyTheNearPlaneInSinglePrecision)
{
    nCamera2 cam;
    // This call brings the matrices up to date and clears the dirty flag, so the shadow matrix
    // read next must be right without a further change to the camera.
    cam.GetProjection();
    const matrix44& s = cam.GetShadowProjection();
    // near 0.09993, far 5000 - 0.00007 == 5000 in float
    const float zn = 0.1f - 0.00007f;
    EXPECT_NEAR(zn, 0.09993f, 1e-7f);
    // Neighbouring floats near 5000 are about 0.0005 apart, so subtracting 0.00007 rounds back to
    // 5000, while near 0.1 the same offset is kept.
    EXPECT_EQ(5000.0f - 0.00007f, 5000.0f);
    EXPECT_FLOAT_EQ(s.m[2][2], 5000.0f / (zn - 5000.0f));
    EXPECT_FLOAT_EQ(s.m[3][2], zn * 5000.0f / (zn - 5000.0f));
    EXPECT_EQ(s.m[0][0], cam.GetProjection().m[0][0]);
}

TEST(Camera2Test, DegreeConstructorAndOrthogonalProjection)
{
    // The arguments are angle in degrees, aspect ratio, near and far. The getter returns radians;
    // cot(45 degrees) is 1, and divided by the aspect ratio 2 it gives the 0.5 below.
    nCamera2 cam(90.0f, 2.0f, 1.0f, 11.0f);
    EXPECT_FLOAT_EQ(cam.GetAngleOfView(), 90.0f * 3.1415927f / 180.0f);
    EXPECT_NEAR(cam.GetProjection().m[1][1], 1.0f, 1e-6f);
    EXPECT_NEAR(cam.GetProjection().m[0][0], 0.5f, 1e-6f);

    cam.SetType(nCamera2::Orthogonal);
    cam.SetWidth(4.0f);
    cam.SetHeight(2.0f);
    // The setters only mark the projection as out of date; the next GetProjection computes it.
    EXPECT_TRUE(cam.IsProjDirty());
    const matrix44& o = cam.GetProjection();
    // Scales are 2 / width = 2 / 4 and 2 / height = 2 / 2. Depth scale and offset are both -0.1
    // because the near distance is 1.
    EXPECT_FLOAT_EQ(o.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(o.m[1][1], 1.0f);
    EXPECT_FLOAT_EQ(o.m[2][2], 1.0f / (1.0f - 11.0f));
    EXPECT_FLOAT_EQ(o.m[3][2], 1.0f / (1.0f - 11.0f));
    EXPECT_EQ(o.m[3][3], 1.0f);
    const bbox3& box = cam.GetBox();
    // An orthogonal box is half the width and height to each side, and its z range ignores the
    // near and far distances 1 and 11.
    EXPECT_TRUE(box.vmin.IsEqual(vector3(-2.0f, -1.0f, -1000000.0f), 0.0f));
    EXPECT_TRUE(box.vmax.IsEqual(vector3(2.0f, 1.0f, 1000000.0f), 0.0f));
}

TEST(Camera2Test, BoxAndProjectionFollowTheAspectRatio)
{
    nCamera2 cam;
    const bbox3& box = cam.GetBox();
    // Half the height at the far plane is 5000 * tan(30 degrees) = 2886.75, and times 4/3 it gives
    // the half width 3849. The box holds z as positive distances, although the projection looks
    // along negative z.
    EXPECT_NEAR(box.vmax.y, 2886.75f, 0.01f);
    EXPECT_NEAR(box.vmax.x, 3849.0f, 0.01f);
    EXPECT_NEAR(box.vmin.x, -3849.0f, 0.01f);
    EXPECT_FLOAT_EQ(box.vmin.z, 0.1f);
    EXPECT_FLOAT_EQ(box.vmax.z, 5000.0f);

    cam.SetAspectRatio(1.0f);
    EXPECT_TRUE(cam.IsProjDirty());
    // With aspect ratio 1 the x scale equals the y scale, and the box below becomes as wide as it
    // is high.
    EXPECT_NEAR(cam.GetProjection().m[0][0], 1.7320508f, 1e-5f);
    EXPECT_NEAR(cam.GetShadowProjection().m[0][0], 1.7320508f, 1e-5f);
    EXPECT_NEAR(cam.GetBox().vmax.x, 2886.75f, 0.01f);
}

TEST(Camera2DeathTest, UpdateWithoutChangeFails)
{
    nCamera2 cam;
    cam.GetProjection();
    // The first GetProjection has cleared the flag, and a direct update insists on a pending
    // change.
    EXPECT_DEATH(cam.UpdateProjection(), "this->projDirty");
}

TEST(LightTest, DefaultIsAWhitePointLight)
{
    nLight l;
    EXPECT_EQ(l.GetType(), nLight::Point);
    EXPECT_EQ(l.GetRange(), 1.0f);
    EXPECT_TRUE(SameVector(l.GetDiffuse(), vector4(1, 1, 1, 1)));
    EXPECT_TRUE(SameVector(l.GetSpecular(), vector4(1, 1, 1, 1)));
    EXPECT_TRUE(SameVector(l.GetAmbient(), vector4(0, 0, 0, 0)));
    EXPECT_TRUE(SameVector(l.GetBackLightColor(), vector4(0.45f, 0.52f, 0.608f, 1.0f)));
    EXPECT_EQ(l.GetShadowIntensity(), 0.5f);
    EXPECT_EQ(l.GetBackLightFactor(), 0.0f);
    EXPECT_FALSE(l.GetCastShadows());
    EXPECT_EQ(l.GetTransform(), matrix44());
}

TEST(LightTest, TypeNamesAreExactAndOthersFatal)
{
    EXPECT_EQ(nLight::StringToType("Directional"), nLight::Directional);
    EXPECT_EQ(nLight::StringToType("Spot"), nLight::Spot);
    EXPECT_STREQ(nLight::TypeToString(nLight::Point), "Point");
    // Names are case sensitive, and an unknown one ends the program instead of falling back to a
    // default type.
    EXPECT_DEATH(nLight::StringToType("point"), "invalid light type string");
    EXPECT_DEATH(nLight::TypeToString(nLight::InvalidType), "invalid light type value");
}
