//------------------------------------------------------------------------------
//  tests/framework/graphics/cameraentitytest.cc
//
//  The camera entity: its view volume's planes and clip codes, box clip
//  status, lazily derived matrices and the display's aspect ratio.
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "graphicsfixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// A clip code has one bit for each plane, at the position of the plane's enum value; a code of 0
// means inside all planes.
const int NearBit = 1 << Graphics::Frustum::Near;
const int FarBit = 1 << Graphics::Frustum::Far;
} // namespace

TEST_F(GraphicsTest, CameraClipCodesOfPointsAheadBehindAndBeyond)
{
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    const Graphics::Frustum& frustum = camera->GetFrustum();
    // The default camera stands at the origin and looks along negative z. Its far plane is at
    // 3000, so z = -3500 lies beyond it.
    const struct
    {
        const char* name;
        vector3 point;
        int code;
    } cases[] = {
        { "straight ahead", vector3(0.0f, 0.0f, -10.0f), 0 },
        { "behind", vector3(0.0f, 0.0f, 10.0f), NearBit },
        { "beyond the far plane", vector3(0.0f, 0.0f, -3500.0f), FarBit },
    };
    for (const auto& c : cases)
    {
        const int code = frustum.ClipCode(c.point);
        // A point behind the eye can fail the side planes too, so only the near bit is required
        // there. The other codes must match exactly.
        if (NearBit == c.code)
        {
            EXPECT_NE(code & NearBit, 0) << c.name;
        }
        else
        {
            EXPECT_EQ(code, c.code) << c.name;
        }
    }
}

TEST_F(GraphicsTest, DefaultCameraClipsBoxesAroundItAndDropsBoxesBehindIt)
{
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    EXPECT_FLOAT_EQ(camera->GetCamera().GetAspectRatio(), 1.25f);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetFarPlane(), 3000.0f);
    // Boxes are given by centre and half-size: the one behind spans z from 15 to 25, while the
    // first reaches from -10 to 10 and so crosses the near plane.
    const struct
    {
        const char* name;
        bbox3 box;
        Graphics::Entity::ClipStatus expected;
    } cases[] = {
        { "half-size 10 around the camera", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(10.0f, 10.0f, 10.0f)), Graphics::Entity::Clipped },
        { "wholly behind", bbox3(vector3(0.0f, 0.0f, 20.0f), vector3(5.0f, 5.0f, 5.0f)), Graphics::Entity::Outside },
        { "small, ahead", bbox3(vector3(0.0f, 0.0f, -50.0f), vector3(1.0f, 1.0f, 1.0f)), Graphics::Entity::Inside },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(camera->GetBoxClipStatus(c.box), c.expected) << c.name;
    }
    // moved 100 units back, the box around the origin lies ahead
    matrix44 back;
    // The checks above have already used the planes for the old position, so this also shows that
    // SetTransform makes them be derived again. The box now lies 90 to 110 units ahead. The view
    // matrix is the inverse of the transform, hence -100.
    back.Translate(vector3(0.0f, 0.0f, 100.0f));
    camera->SetTransform(back);
    EXPECT_EQ(camera->GetBoxClipStatus(cases[0].box), Graphics::Entity::Inside);
    EXPECT_TRUE(camera->GetView().GetPosition().IsEqual(vector3(0.0f, 0.0f, -100.0f), 1e-4f));
}

TEST_F(GraphicsTest, OrthogonalCameraBoxSpansItsViewSize)
{
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    nCamera2 ortho;
    ortho.SetType(nCamera2::Orthogonal);
    ortho.SetWidth(100.0f);
    ortho.SetHeight(50.0f);
    camera->SetCamera(ortho);
    const bbox3& box = camera->GetLocalBox();
    // Width and height are halved around the axis, 100 to 50 and 50 to 25, while the depth is a
    // fixed million units either way.
    EXPECT_TRUE(box.vmin.IsEqual(vector3(-50.0f, -25.0f, -1000000.0f), 0.0f));
    EXPECT_TRUE(box.vmax.IsEqual(vector3(50.0f, 25.0f, 1000000.0f), 0.0f));
}

TEST_F(GraphicsTest, ActivationTakesTheDisplayAspect)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    nDisplayMode2 mode;
    mode.SetWidth(1024);
    mode.SetHeight(768);
    this->server->SetDisplayMode(mode);
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    // The lens starts with an aspect of 2.0, so the expected 1024 / 768 = 1.3333 can only come
    // from the display mode, which is set beforehand.
    nCamera2 wide(60.0f, 2.0f, 0.1f, 3000.0f);
    camera->SetCamera(wide);
    this->level->SetCamera(camera);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetAspectRatio(), 1.3333334f);
}

namespace
{
/// a camera pose: where the eye stands, its turn about y and its pitch down in degrees, and its lens
struct ViewCase
{
    const char* name;
    vector3 eye;
    float yaw;
    float pitch;
    nCamera2 lens;
};

class CameraViewVolumeTest : public GraphicsTest, public testing::WithParamInterface<ViewCase>
{
};

/// true when a clip-space point lies inside the view volume by more than a small share of w
bool
WellInside(const vector4& p)
{
    // A point with w of 0 or less is behind the eye and never inside. In this clip space x and y
    // run from -w to w but z from 0 to w. The margin keeps points on a plane, where rounding
    // decides, from counting as errors.
    const float w = p.w * (1.0f - 1e-4f);
    return (p.w > 0.0f) && (std::fabs(p.x) < w) && (std::fabs(p.y) < w) && (p.z > 1e-4f * p.w) && (p.z < w);
}
} // namespace

// the planes agree with the clip space the vertices are drawn in, at the side edges of a wide view as well
TEST_P(CameraViewVolumeTest, BoxesOutsideThePlanesHaveNoCornerInsideTheClipVolume)
{
    const ViewCase& c = GetParam();
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    camera->SetCamera(c.lens);
    const float degrees = 3.14159265f / 180.0f;
    matrix44 m;
    // Pitch comes before yaw, so the camera tilts about its own side axis whatever way it faces.
    // It is negated because a positive pitch means looking down. The position is set last, so the
    // turns cannot move the eye.
    m.RotateX(-c.pitch * degrees);
    m.RotateY(c.yaw * degrees);
    m.SetPosition(c.eye);
    camera->SetTransform(m);
    const matrix44& viewProjection = camera->GetViewProjection();
    int outside = 0;
    int wronglyOutside = 0;
    // Lays 61 by 61 boxes on the ground, each 0.8 wide and 1 high, all around the origin, so that
    // many fall near the side edges of the view.
    for (float x = -45.0f; x <= 45.0f; x += 1.5f)
    {
        for (float z = -45.0f; z <= 45.0f; z += 1.5f)
        {
            const bbox3 box(vector3(x, 0.5f, z), vector3(0.4f, 0.5f, 0.4f));
            // Only boxes reported as outside are examined. A box that is kept although it cannot
            // be seen costs drawing time but is no error here.
            if (Graphics::Entity::Outside != camera->GetBoxClipStatus(box))
            {
                continue;
            }
            outside++;
            for (int i = 0; i < 8; i++)
            {
                if (WellInside(viewProjection.TransformVector4(vector4(box.Corner(i), 1.0f))))
                {
                    wronglyOutside++;
                    // One visible corner is enough, and stopping there counts each box once.
                    break;
                }
            }
        }
    }
    // Without this check a camera that never reports a box as outside would pass the next one with
    // nothing tested.
    EXPECT_GT(outside, 0);
    EXPECT_EQ(wronglyOutside, 0) << "of " << outside << " boxes outside the planes";
}

// The lens arguments are the angle of view, the aspect ratio and the near and far distances. The
// names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraViewVolumeTest,
    testing::Values(ViewCase{ "GameLensStanding", vector3(1.0f, 1.7f, -3.0f), 0.0f, 10.0f, nCamera2(60.0f, 16.0f / 9.0f, 0.1f, 5000.0f) },
                    ViewCase{ "GameLensOnATower", vector3(1.0f, 5.0f, -3.0f), 0.0f, 25.0f, nCamera2(60.0f, 16.0f / 9.0f, 0.1f, 5000.0f) },
                    ViewCase{ "GameLensHigh", vector3(1.0f, 12.0f, -3.0f), 33.0f, 45.0f, nCamera2(60.0f, 16.0f / 9.0f, 0.1f, 5000.0f) },
                    ViewCase{ "EntityDefaultLens", vector3(0.0f, 8.0f, 0.0f), 97.0f, 30.0f, nCamera2(60.0f, 1.25f, 0.1f, 3000.0f) },
                    ViewCase{ "ShortLens", vector3(0.0f, 3.0f, 0.0f), 200.0f, 15.0f, nCamera2(45.0f, 4.0f / 3.0f, 1.0f, 100.0f) }),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });
