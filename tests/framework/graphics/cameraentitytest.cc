//------------------------------------------------------------------------------
//  tests/framework/graphics/cameraentitytest.cc
//
//  The camera entity: its view volume's planes and clip codes, box clip
//  status, lazily derived matrices and the display's aspect ratio.
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "graphicsfixture.h"

#include <gtest/gtest.h>

namespace
{
const int NearBit = 1 << Graphics::Frustum::Near;
const int FarBit = 1 << Graphics::Frustum::Far;
} // namespace

TEST_F(GraphicsTest, CameraClipCodesOfPointsAheadBehindAndBeyond)
{
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    const Graphics::Frustum& frustum = camera->GetFrustum();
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
    nCamera2 wide(60.0f, 2.0f, 0.1f, 3000.0f);
    camera->SetCamera(wide);
    this->level->SetCamera(camera);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetAspectRatio(), 1.3333334f);
}
