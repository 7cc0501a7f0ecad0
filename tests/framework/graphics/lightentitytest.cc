//------------------------------------------------------------------------------
//  tests/framework/graphics/lightentitytest.cc
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"
#include "graphics/resource.h"
#include "graphicsfixture.h"

#include <cstdlib>

namespace
{
class LightEntityTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->NewLevel(1, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    }

    /// a light of a type and range at a position
    static Ptr<Graphics::LightEntity> NewLight(nLight::Type type, float range, const vector3& position)
    {
        Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
        // The transform goes in before the light, because SetLight scales a point light's
        // transform by its range. The other way round, the plain translation would replace that
        // scale.
        light->SetTransform(At(position));
        nLight description;
        description.SetType(type);
        description.SetRange(range);
        light->SetLight(description);
        return light;
    }

    /// the number at the end of an active light's node name
    static int NodeNumber(const Graphics::LightEntity* light)
    {
        // The name has the form "lights/light7". The fixed part is 12 characters long, so the
        // number starts at offset 12.
        const nString& name = light->GetResourceName();
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_EQ(0, strncmp(name.Get(), "lights/light", 12)) << name.Get();
        return atoi(name.Get() + 12);
    }
};

void
ExpectVector(const vector4& v, float x, float y, float z, float w)
{
    // These comparisons allow for rounding in the last places, which products such as 0.8 * 0.5
    // need.
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}
} // namespace

// The numbers are compared with the first one read and not with fixed values, since lights made
// earlier in the same process move the counter on.
TEST_F(LightEntityTest, NodesAreNumberedOnAndDieWithTheirEntity)
{
    Ptr<Graphics::LightEntity> first = NewLight(nLight::Point, 1.0f, vector3(5.0f, 5.0f, 5.0f));
    this->level->AttachEntity(first);
    const int n = NodeNumber(first);
    Ptr<Graphics::LightEntity> second = NewLight(nLight::Point, 1.0f, vector3(5.0f, 5.0f, 5.0f));
    this->level->AttachEntity(second);
    EXPECT_EQ(NodeNumber(second), n + 1);
    nString path;
    // The resource name is relative; in the kernel's tree the node lies below "/res/gfx/".
    path.Format("/res/gfx/lights/light%d", n);
    nRoot* node = this->kernel->Lookup(path.Get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, first->GetLightNode());
    EXPECT_EQ(first->GetResource()->GetNode(), node);

    this->level->RemoveEntity(first);
    this->level->RemoveEntity(second);
    // Removal clears the entity's own pointer to the node at once. The node itself may live on
    // until the entity is destroyed, which is why the path is looked up only after both pointers
    // are dropped.
    EXPECT_EQ(first->GetLightNode(), nullptr);
    // the render context lets go of its root with the entity
    first = nullptr;
    second = nullptr;
    EXPECT_EQ(this->kernel->Lookup(path.Get()), nullptr);

    Ptr<Graphics::LightEntity> third = NewLight(nLight::Point, 1.0f, vector3(5.0f, 5.0f, 5.0f));
    this->level->AttachEntity(third);
    // The third light gets n + 2 although n and n + 1 are free again: numbers are not used twice.
    EXPECT_EQ(NodeNumber(third), n + 2);
    this->level->RemoveEntity(third);
}

// The light sits at x = 10 with range 5, so its cube spans 5 to 15 in x and -5 to 5 in y and z. A
// box strictly within the cube is Inside; otherwise its distance to the sphere decides between
// Clipped and Outside.
TEST_F(LightEntityTest, PointLightReachesBoxesWithinItsSphere)
{
    struct Case
    {
        vector3 vmin, vmax;
        Graphics::Entity::ClipStatus expected;
    };
    // In the second row the nearest point is (14, 0, 0), 4 units from the centre, and so within
    // reach; in the third it is 6 units away. In the last row the nearest corner is off by 3.9 on
    // each axis, which is inside the cube, but its distance is about 6.75 and beyond the sphere.
    const Case cases[] = {
        { vector3(8.0f, -1.0f, -1.0f), vector3(12.0f, 1.0f, 1.0f), Graphics::Entity::Inside },
        { vector3(14.0f, 0.0f, 0.0f), vector3(20.0f, 1.0f, 1.0f), Graphics::Entity::Clipped },
        { vector3(16.0f, 0.0f, 0.0f), vector3(20.0f, 1.0f, 1.0f), Graphics::Entity::Outside },
        // touching the cube's face is not inside
        { vector3(5.0f, -1.0f, -1.0f), vector3(12.0f, 1.0f, 1.0f), Graphics::Entity::Clipped },
        // inside the cube's corner but beyond the sphere
        { vector3(13.9f, 3.9f, 3.9f), vector3(20.0f, 20.0f, 20.0f), Graphics::Entity::Outside },
    };
    // The light is not attached to the level; the clip status follows from its type, range and
    // transform.
    Ptr<Graphics::LightEntity> light = NewLight(nLight::Point, 5.0f, vector3(10.0f, 0.0f, 0.0f));
    for (const Case& c : cases)
    {
        EXPECT_EQ(light->GetBoxClipStatus(Box(c.vmin, c.vmax)), c.expected) << c.vmin.x << " " << c.vmin.y;
    }
}

TEST_F(LightEntityTest, DirectionalLightReachesEverything)
{
    Ptr<Graphics::LightEntity> sun = NewLight(nLight::Directional, 5.0f, vector3(10.0f, 10.0f, 10.0f));
    this->level->AttachEntity(sun);
    // The box starts at 10000 on each axis, far outside the range of 5 the light was given, and
    // still counts as Inside.
    EXPECT_EQ(sun->GetBoxClipStatus(Box(vector3(1e4f, 1e4f, 1e4f), vector3(2e4f, 2e4f, 2e4f))),
              Graphics::Entity::Inside);
    nLightNode* node = sun->GetLightNode();
    // On activation the node gets a range and a box of 100000 in place of the 5 in the
    // description, so the scene behind it does not cut the light off either.
    EXPECT_FLOAT_EQ(node->GetFloat(nShaderState::LightRange), 100000.0f);
    EXPECT_FLOAT_EQ(node->GetLocalBox().vmax.x, 100000.0f);
    EXPECT_EQ(node->GetType(), nLight::Directional);
    this->level->RemoveEntity(sun);
}

TEST_F(LightEntityTest, DirectionalLightIsRenderedGlobalOrNotNearOrFar)
{
    // a sun's position means nothing: neither the class distances nor the screen size may drop it
    this->server->SetEntityClassDistances(&Graphics::LightEntity::RTTI, 10.0f, 100.0f, 0.5f);
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    this->level->SetCamera(camera);
    for (bool global : { false, true })
    {
        // With class distances of 10 and 100, the three positions lie before the near one, between
        // the two and far past the far one.
        for (float distance : { 0.0f, 50.0f, 1.0e5f })
        {
            Ptr<Graphics::LightEntity> sun = NewLight(nLight::Directional, 1.0f, vector3(0.0f, 0.0f, -distance));
            sun->SetGlobal(global);
            this->level->AttachEntity(sun);
            EXPECT_TRUE(sun->ComputeCameraClipStatus()) << "global " << global << ", distance " << distance;
            // Removed in every round, so each sun is judged as the only one in the level.
            this->level->RemoveEntity(sun);
        }
    }
    // a point light far away is still dropped
    Ptr<Graphics::LightEntity> lamp = NewLight(nLight::Point, 1.0f, vector3(0.0f, 0.0f, -1.0e5f));
    this->level->AttachEntity(lamp);
    EXPECT_FALSE(lamp->ComputeCameraClipStatus());
    this->level->RemoveEntity(lamp);
    this->level->SetCamera(nullptr);
}

// The intensity multiplies all four components, alpha included: at 0.5 the colour (1, 0.8, 0.6, 1)
// becomes (0.5, 0.4, 0.3, 0.5). The offset is added to the position, so y goes from 2 to 3.
TEST_F(LightEntityTest, FlickerScalesTheDiffuseColourAndOffsetsTheTransform)
{
    Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
    nLight description;
    description.SetType(nLight::Directional);
    description.SetDiffuse(vector4(1.0f, 0.8f, 0.6f, 1.0f));
    light->SetLight(description);
    light->SetTransform(At(vector3(1.0f, 2.0f, 3.0f)));
    this->level->AttachEntity(light);
    // Checked before any flicker is set: without one, the colour reaches the node unchanged.
    ExpectVector(light->GetLightNode()->GetVector(nShaderState::LightDiffuse), 1.0f, 0.8f, 0.6f, 1.0f);

    light->SetFlickerIntensity(0.5f);
    light->SetFlickerOffset(At(vector3(0.0f, 1.0f, 0.0f)));
    // Called by hand because no frame is rendered here; it carries the flicker values over to the
    // node and the render context.
    light->UpdateRenderContextVariables();
    ExpectVector(light->GetLightNode()->GetVector(nShaderState::LightDiffuse), 0.5f, 0.4f, 0.3f, 0.5f);
    EXPECT_EQ(light->GetRenderContext().GetTransform().GetPosition().y, 3.0f);
    this->level->RemoveEntity(light);
}

TEST_F(LightEntityTest, SetLightScalesOnlyPointLightsByTheirRange)
{
    Ptr<Graphics::LightEntity> light = NewLight(nLight::Point, 3.0f, vector3(1.0f, 2.0f, 3.0f));
    // The range 3 stands on the diagonal and the position in the fourth row, where it is not
    // scaled.
    const matrix44 scaled(3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 1.0f, 2.0f, 3.0f, 1.0f);
    EXPECT_TRUE(light->GetTransform() == scaled);

    nLight sun;
    sun.SetType(nLight::Directional);
    sun.SetRange(7.0f);
    light->SetLight(sun);
    // The directional light has range 7, yet the transform keeps the scale of 3 from the point
    // light before it: it is neither rescaled nor set back to 1.
    EXPECT_TRUE(light->GetTransform() == scaled);
}

TEST_F(LightEntityTest, ShadowFlagFollowsCastShadows)
{
    Ptr<Graphics::LightEntity> light = NewLight(nLight::Point, 3.0f, vector3(5.0f, 5.0f, 5.0f));
    // The light has to be attached first, as its node exists only while it is active.
    this->level->AttachEntity(light);
    // A copy of the light's own description, so that the type and range stay as they are and only
    // the shadow flag changes.
    nLight description = light->GetLight();
    // On, off and on again, so that a flag which can only be set, or only be cleared, is caught.
    for (bool casts : { true, false, true })
    {
        description.SetCastShadows(casts);
        light->SetLight(description);
        EXPECT_EQ(light->GetRenderContext().GetFlag(nRenderContext::CastShadows), casts);
        EXPECT_EQ(light->GetLightNode()->GetCastShadows(), casts);
    }
    this->level->RemoveEntity(light);
}

TEST_F(LightEntityTest, SpotLightDiesOnABoxQuery)
{
    Ptr<Graphics::LightEntity> spot = NewLight(nLight::Spot, 3.0f, vector3(5.0f, 5.0f, 5.0f));
    // The query runs in a child process, so the abort does not end the test run. The message is
    // matched as a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(spot->GetBoxClipStatus(Box(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f))),
                 "LightEntity::GetBoxClipStatus\\(\\) Invalid light type!");
}
