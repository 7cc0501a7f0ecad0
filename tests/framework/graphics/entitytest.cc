//------------------------------------------------------------------------------
//  tests/framework/graphics/entitytest.cc
//
//  Graphics entities: their clock, render-context variables, world, global
//  and shadow boxes and the box clip status.
//------------------------------------------------------------------------------
#include "game/timesource.h"
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"
#include "graphics/resource.h"
#include "graphicsfixture.h"
#include "scene/nsceneserver.h"
#include "variable/nvariableserver.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
/// an entity's clock: the factor at the start, an optional factor change, one reading
struct TimeCase
{
    const char* name;
    // True gives the entity a time source of its own, which it reads in place of the graphics
    // server's clock.
    bool ownSource;
    // Must be greater than 0, as SetTimeFactor asserts.
    float factor;
    /// time of the factor change, negative for none
    double changeAt;
    // Read only when changeAt is 0 or more.
    float newFactor;
    // Must not lie before changeAt, since the clocks are only meant to run forward within a case.
    double readAt;
    // Time before the change counts with the old factor and time after it with the new one: 4 s at
    // 1 and then 2 s at 0.5 give 4 + 1 = 5.
    double expected;
};

// Each parameter runs as a test of its own with fresh servers, so no clock reading carries over
// from one case to the next.
class EntityTimeTest : public GraphicsTest, public testing::WithParamInterface<TimeCase>
{
};

/// set the clock of the graphics server, or advance the own source to a time
void
SetNow(Graphics::Server* server, Game::TimeSource* source, double t)
{
    if (source)
    {
        // UpdateTime takes a step and not a point in time, so going from 4 to 6 passes 2.
        source->UpdateTime(t - source->GetTime());
    }
    else
    {
        server->SetTime(t);
    }
}

bool
SameBox(const bbox3& a, const bbox3& b)
{
    // The corners are compared with a tolerance, because boxes that went through a matrix carry
    // rounding errors.
    return a.vmin.IsEqual(b.vmin, 1e-4f) && a.vmax.IsEqual(b.vmax, 1e-4f);
}

} // namespace

TEST_P(EntityTimeTest, EntityTimeFollowsFactorAndSource)
{
    const TimeCase& c = GetParam();
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    Ptr<Game::TimeSource> source = c.ownSource ? Game::TimeSource::Create() : nullptr;
    entity->SetTimeSource(source.GetRaw());
    // The clock has to stand at 0 before the activation time is reset, so that the entity time
    // starts at 0 as well.
    SetNow(this->server, source.GetRaw(), 0.0);
    entity->ResetActivationTime();
    entity->SetTimeFactor(c.factor);
    if (c.changeAt >= 0.0)
    {
        // The clock moves first and the factor changes second; the other way round the new factor
        // would already apply to the time before changeAt.
        SetNow(this->server, source.GetRaw(), c.changeAt);
        entity->SetTimeFactor(c.newFactor);
    }
    SetNow(this->server, source.GetRaw(), c.readAt);
    EXPECT_NEAR(entity->GetEntityTime(), c.expected, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EntityTimeTest, testing::Values(
    TimeCase{ "factor 2 runs twice as fast", false, 2.0f, -1.0, 0.0f, 3.0, 6.0 },
    TimeCase{ "1 to 0.5 at entity time 4 keeps 4", false, 1.0f, 4.0, 0.5f, 4.0, 4.0 },
    TimeCase{ "then half speed", false, 1.0f, 4.0, 0.5f, 6.0, 5.0 },
    TimeCase{ "own source ignores the factor", true, 2.0f, 4.0, 0.5f, 6.0, 6.0 }));

TEST_F(GraphicsTest, EntityTimeIsNeverNegative)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    this->server->SetTime(10.0);
    // Activation lies 5 s ahead of the clock, so the plain difference would be -5 and has to come
    // out as 0. At 16 the entity is 1 s old.
    entity->SetActivationTime(15.0);
    EXPECT_EQ(entity->GetEntityTime(), 0.0);
    this->server->SetTime(16.0);
    EXPECT_NEAR(entity->GetEntityTime(), 1.0, 1e-9);
}

// A plain TEST without the fixture: the servers are built inside the EXPECT_DEATH statement and so
// live in the child process that dies. The last argument is matched against what that process
// writes to stderr.
TEST(GraphicsEntityDeathTest, TimeFactorMustBePositive)
{
    EXPECT_DEATH(
        {
            nKernelServer kernel;
            EngineGfxServers engine(&kernel);
            Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
            entity->SetTimeFactor(0.0f);
        },
        "f > 0");
}

TEST_F(GraphicsTest, RenderContextsStartWithTimeOneAndWind)
{
    Ptr<Graphics::Entity> entity = Graphics::Entity::Create();
    nVariableServer* vars = nVariableServer::Instance();
    // The shadow context is a separate object with its own variables, so both contexts are checked
    // for the same start values.
    for (nRenderContext* context : { &entity->GetRenderContext(), &entity->GetShadowRenderContext() })
    {
        nVariable* time = context->GetVariable(vars->GetVariableHandleByName("time"));
        nVariable* one = context->GetVariable(vars->GetVariableHandleByName("one"));
        nVariable* wind = context->GetVariable(vars->GetVariableHandleByName("wind"));
        ASSERT_TRUE(time && one && wind);
        EXPECT_EQ(time->GetFloat(), 0.0f);
        EXPECT_EQ(one->GetFloat(), 1.0f);
        // four floats, the type the particle nodes read
        ASSERT_EQ(wind->GetType(), nVariable::Float4);
        const nFloat4& w = wind->GetFloat4();
        EXPECT_EQ(std::vector<float>({ w.x, w.y, w.z, w.w }), std::vector<float>({ 1.0f, 0.0f, 0.0f, 0.5f }));
    }
}

TEST_F(GraphicsTest, ResourceRootTransformMovesTheWorldBox)
{
    this->NewLevel(3, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    // The bbox3 constructor takes a centre and half-extents, unlike the fixture's Box, which takes
    // two corners.
    nTransformNode* node = this->Node("moved", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    node->SetPosition(vector3(10.0f, 0.0f, 0.0f));
    Ptr<Graphics::Entity> entity = this->NewEntity("moved", vector3(0.0f, 0.0f, 5.0f));
    this->level->AttachEntity(entity);
    // The node's offset of 10 in x and the entity's 5 in z add up to the centre (10, 0, 5), while
    // the half-extents stay 1.
    EXPECT_TRUE(SameBox(entity->GetBox(), bbox3(vector3(10.0f, 0.0f, 5.0f), vector3(1.0f, 1.0f, 1.0f))));
    EXPECT_STREQ(entity->GetResource()->GetName().Get(), "test/moved");

    entity->SetGlobal(true);
    // A global entity ignores both transforms: its box is centred on the origin and reaches 10000
    // along each axis.
    EXPECT_TRUE(SameBox(entity->GetBox(), bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(10000.0f, 10000.0f, 10000.0f))));
    this->level->RemoveEntity(entity);
    EXPECT_EQ(entity->GetResource(), nullptr);
}

TEST_F(GraphicsTest, EntitiesSmallerOnScreenThanTheMinimumAreDropped)
{
    this->NewLevel(2, bbox3(vector3(-100.0f, -100.0f, -100.0f), vector3(100.0f, 100.0f, 100.0f)));
    Ptr<Graphics::CameraEntity> camera = Graphics::CameraEntity::Create();
    this->level->SetCamera(camera);
    // a box of half-extents 1 has the bounding sphere radius r = sqrt 3; 10 ahead of the default camera its
    // projected height is 1.7320508 r / (10 - r) = 0.362847 of the screen, the larger of its two sides
    this->Node("ball", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    // The minimums 0.36 and 0.37 lie on either side of the computed 0.362847. In the last case the
    // near distance of 11 exceeds the entity's distance of 10.
    const struct
    {
        float minScreenSize;
        float nearDistance;
        bool visible;
    } cases[] = {
        { 0.0f, 1.0f, true },
        { 0.36f, 1.0f, true },
        { 0.37f, 1.0f, false },
        { 0.9f, 1.0f, false },
        // within the near distance the size is not looked at
        { 0.9f, 11.0f, true },
    };
    for (const auto& c : cases)
    {
        // The class distances are set before the entity is created and attached, so a new entity
        // meets the values of its own case.
        this->server->SetEntityClassDistances(&Graphics::Entity::RTTI, c.nearDistance, 1000.0f, c.minScreenSize);
        Ptr<Graphics::Entity> entity = this->NewEntity("ball", vector3(0.0f, 0.0f, -10.0f));
        this->level->AttachEntity(entity);
        EXPECT_EQ(entity->ComputeCameraClipStatus(), c.visible) << "minimum " << c.minScreenSize << ", near " << c.nearDistance;
        this->level->RemoveEntity(entity);
    }
    this->level->SetCamera(nullptr);
}

TEST_F(GraphicsTest, ShadowBoxReachesBelowOnlyForShadowCastingLights)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("crate", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    // the light's z axis points up: it shines straight down
    const matrix44 down(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 50.0f, 0.0f, 1.0f);
    for (bool casts : { true, false })
    {
        Ptr<Graphics::Entity> entity = this->NewEntity("crate", vector3(0.0f, 5.0f, 0.0f));
        entity->SetShadowBoxIsGlobalBox(false);
        this->level->AttachEntity(entity);
        Ptr<Graphics::LightEntity> light = Graphics::LightEntity::Create();
        nLight description;
        description.SetType(nLight::Directional);
        description.SetCastShadows(casts);
        light->SetLight(description);
        light->SetTransform(down);
        // The light is never attached to the level, so this link is what ties it to the entity.
        entity->AddLink(Graphics::Entity::LightLink, light);

        nSceneServer* sceneServer = nSceneServer::Instance();
        // Rendering needs an open scene, and each pass closes its own again so that the next one
        // can begin.
        ASSERT_TRUE(sceneServer->BeginScene(matrix44()));
        entity->Render();
        sceneServer->EndScene();
        sceneServer->PresentScene();

        // The entity at height 5 with half-extents 1 spans 4 to 6 in y. A shadow-casting light
        // from above moves the lower side down by 2, to 2, and leaves the other sides alone.
        const bbox3 expected = casts ? GraphicsTest::Box(vector3(-1.0f, 2.0f, -1.0f), vector3(1.0f, 6.0f, 1.0f))
                                     : GraphicsTest::Box(vector3(-1.0f, 4.0f, -1.0f), vector3(1.0f, 6.0f, 1.0f));
        EXPECT_TRUE(SameBox(entity->GetShadowBox(), expected)) << "casts " << casts;
        EXPECT_TRUE(SameBox(entity->GetRenderContext().GetGlobalBox(), expected)) << "casts " << casts;
        EXPECT_EQ(entity->GetRenderContext().GetNumLinks(), 1);
        this->level->RemoveEntity(entity);
    }
}

TEST_F(GraphicsTest, BoxClipStatusNeedsAStrictlyGreaterMinimumForInside)
{
    this->NewLevel(2, bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(100.0f, 100.0f, 100.0f)));
    this->Node("unit", bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(1.0f, 1.0f, 1.0f)));
    Ptr<Graphics::Entity> entity = this->NewEntity("unit", vector3(0.0f, 0.0f, 0.0f));
    this->level->AttachEntity(entity);
    // The entity's box runs from -1 to 1 on each axis. The tested box may share its maximum and
    // still be Inside, but its minimum must be strictly greater. Touching at x = 1 counts as
    // Clipped, and only a gap, as from 1 to 1.5, gives Outside.
    const struct
    {
        const char* name;
        bbox3 box;
        Graphics::Entity::ClipStatus expected;
    } cases[] = {
        { "strictly inside", GraphicsTest::Box(vector3(-0.5f, -0.5f, -0.5f), vector3(1.0f, 1.0f, 1.0f)), Graphics::Entity::Inside },
        { "equal", GraphicsTest::Box(vector3(-1.0f, -1.0f, -1.0f), vector3(1.0f, 1.0f, 1.0f)), Graphics::Entity::Clipped },
        { "touching from outside", GraphicsTest::Box(vector3(1.0f, -1.0f, -1.0f), vector3(3.0f, 1.0f, 1.0f)), Graphics::Entity::Clipped },
        { "apart", GraphicsTest::Box(vector3(1.5f, -1.0f, -1.0f), vector3(3.0f, 1.0f, 1.0f)), Graphics::Entity::Outside },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(entity->GetBoxClipStatus(c.box), c.expected) << c.name;
    }
    this->level->RemoveEntity(entity);
}
