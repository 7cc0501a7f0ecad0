//------------------------------------------------------------------------------
//  tests/towergame/demolightpixeltest.cc
//
//  The demo set's lights on the OpenGL device: the day's sun casts the
//  towers' stencil shadows away from itself, the night level is lit by
//  its moon and fires, far darker than the day, and each level's ambience
//  bubble, through the post-effects server, gives the sun its light and
//  the sky its texture. Ground pixels are compared with the same pixels of
//  another frame or with each other, so the expectations hold whatever the
//  exact colours of the set are.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "attr/typedattrid.h"
#include "support/samevector4.h"
#include "worldtables.h"

#include <cmath>

namespace
{
/// the direction a level's sun (or moon) shines along, on the ground plane
vector3
SunOnGround(const std::string& level)
{
    for (const DemoData::WorldTables::Light& light : DemoData::WorldTables::Lights())
    {
        if ((light.level == level) && (nLight::Directional == light.type))
        {
            const float degrees = 3.14159265f / 180.0f;
            matrix44 m;
            m.RotateX(-light.pitch * degrees);
            m.RotateY(light.yaw * degrees);
            vector3 along = m.GetZAxis();
            along.y = 0.0f;
            along.Normalize();
            return along;
        }
    }
    ADD_FAILURE() << "the level " << level << " has no sun";
    return vector3(1.0f, 0.0f, 0.0f);
}

/// the mean of one byte (0 blue, 1 green, 2 red) of a frame's pixels
double
MeanChannel(const std::vector<uint8_t>& pixels, int channel)
{
    double sum = 0.0;
    for (size_t i = (size_t)channel; i < pixels.size(); i += 4)
    {
        sum += pixels[i];
    }
    return sum / (double)(pixels.size() / 4);
}

/// what the ambience test sees: the ground from above, the sky from below, and the sun's description
struct Seen
{
    std::vector<uint8_t> ground;
    std::vector<uint8_t> sky;
    nLight light;
    vector3 sunward;
};
} // namespace

TEST_F(DemoScenePixelTest, ATowersShadowDarkensTheGroundOnTheSideAwayFromTheSun)
{
    // a tower on the flat basin, seen from just above it; its base's shadow reaches
    // at least 4.5 m from its middle under the day's sun
    const vector3 tower(10.0f, 0.0f, 5.0f);
    const vector3 away = SunOnGround("level01");
    const vector3 shadowSide = tower + away * 4.2f;
    const vector3 sunSide = tower - away * 4.2f;
    this->Light("level01");
    this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Look(tower + vector3(0.0f, 12.0f, 0.5f), tower);
    const std::vector<uint8_t> bare = this->Frame(0.5);
    this->Place("towers/tower_01", tower);
    const std::vector<uint8_t> shaded = this->Frame(1.0);

    const std::pair<int, int> shadowPixel = this->Projected(shadowSide);
    const std::pair<int, int> sunPixel = this->Projected(sunSide);
    EXPECT_LT(Luminance(shaded, shadowPixel), Luminance(bare, shadowPixel) - 20) << "no shadow away from the sun";
    EXPECT_NEAR(Luminance(shaded, sunPixel), Luminance(bare, sunPixel), 3) << "a shadow on the side of the sun";
}

TEST_F(DemoScenePixelTest, TheNightLevelIsFarDarkerThanTheDayLevelAndLitByItsFires)
{
    // the same view over the middle of the field, first by day, then by night
    vector3 fire;
    for (const DemoData::WorldTables::Light& light : DemoData::WorldTables::Lights())
    {
        if ((light.level == "nightlevel") && (nLight::Point == light.type))
        {
            fire = vector3(light.position.x, 0.0f, light.position.z);
        }
    }
    this->Look(vector3(0.0f, 25.0f, 30.0f), vector3(0.0f, 0.0f, 0.0f));
    this->Light("level01");
    Ptr<Graphics::Entity> ground = this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    Ptr<Graphics::Entity> sky = this->Place("levels/level01_sky", vector3(0.0f, 0.0f, 0.0f));
    const double day = MeanLuminance(this->Frame(0.5));
    for (const Ptr<Graphics::LightEntity>& light : this->lights)
    {
        this->level->RemoveEntity(light);
    }
    this->lights.clear();
    this->level->RemoveEntity(ground);
    this->level->RemoveEntity(sky);
    this->Light("nightlevel");
    this->Place("levels/nightlevel_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Place("levels/nightlevel_sky", vector3(0.0f, 0.0f, 0.0f));
    const std::vector<uint8_t> night = this->Frame(1.0);

    EXPECT_LT(MeanLuminance(night), 0.4 * day);
    // the ground beside a fire against the middle of the field, as far from every fire
    EXPECT_GT(Luminance(night, this->Projected(fire + vector3(0.0f, 0.0f, 3.0f))),
              Luminance(night, this->Projected(vector3(0.0f, 0.0f, 0.0f))) + 15)
        << "the fires light nothing";
}

TEST_F(DemoScenePixelTest, EachLevelsAmbienceBubbleGivesTheSunItsLightAndTheSkyItsTexture)
{
    // the day's ground and sky under a sun that gives no light of its own, so that only the post-effects
    // server, driven by a level's bubble as the set's databases hold it, lights the ground and picks the sky
    Ptr<Graphics::LightEntity> sun = Graphics::LightEntity::Create();
    nLight dark;
    dark.SetType(nLight::Directional);
    dark.SetDiffuse(vector4(0.0f, 0.0f, 0.0f, 1.0f));
    dark.SetAmbient(vector4(0.0f, 0.0f, 0.0f, 1.0f));
    sun->SetLight(dark);
    this->level->AttachEntity(sun);
    this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    Util::Array<Ptr<Graphics::Entity>> skies;
    skies.Append(this->Place("levels/level01_sky", vector3(0.0f, 0.0f, 0.0f)));
    this->postEffects = PostEffects::PostEffectsServer::Create();

    double t = 0.0;
    // the ground and the sky after the server's first frame with a level's bubble (an empty name: none)
    auto see = [&](const std::string& level) {
        this->postEffects->Open();
        this->postEffects->SetGlobalLightEntity(sun);
        this->postEffects->SetSkyEntities(skies);
        Ptr<Game::Entity> bubble = level.empty() ? nullptr : this->AmbienceBubble(level);
        this->postEffects->OnFrame();
        Seen seen;
        this->Look(vector3(10.0f, 12.0f, 5.5f), vector3(10.0f, 0.0f, 5.0f));
        seen.ground = this->Frame(t += 0.5);
        this->Look(vector3(0.0f, 2.0f, 0.0f), vector3(0.0f, 40.0f, 10.0f));
        seen.sky = this->Frame(t += 0.5);
        seen.light = sun->GetLight();
        seen.sunward = sun->GetTransform().GetZAxis();
        seen.sunward.Normalize();
        if (bubble.isvalid())
        {
            // the sun takes the bubble's colours and turns as the level's sun stands
            const vector4 colour = bubble->GetVector4(Attr::Vector4AttrId("LightColor")) *
                                   bubble->GetFloat(Attr::FloatAttrId("LightIntensity"));
            EXPECT_TRUE(TestSupport::Same(seen.light.GetDiffuse(), colour)) << level;
            EXPECT_TRUE(TestSupport::Same(seen.light.GetAmbient(),
                                          bubble->GetVector4(Attr::Vector4AttrId("LightAmbient"))))
                << level;
            const DemoData::WorldTables::Light& levelSun = DemoData::WorldTables::Sun(level);
            const float degrees = 3.14159265f / 180.0f;
            matrix44 m;
            m.RotateX(-levelSun.pitch * degrees);
            m.RotateY(levelSun.yaw * degrees);
            EXPECT_LT((seen.sunward - m.GetZAxis()).Length(), 0.001f) << level;
        }
        this->RemoveAmbienceBubbles();
        this->postEffects->Close();
        return seen;
    };
    const Seen none = see("");
    const Seen day = see("level01");
    const Seen night = see("nightlevel");
    const Seen start = see("startscreen_level");

    EXPECT_LT(MeanLuminance(none.ground), 3.0) << "the dark sun lights the ground";
    EXPECT_GT(MeanLuminance(day.ground), 60.0) << "the day's bubble leaves the ground unlit";
    EXPECT_GT(MeanLuminance(start.ground), 60.0) << "the start screen's bubble leaves the ground unlit";
    EXPECT_LT(MeanLuminance(night.ground), 0.4 * MeanLuminance(day.ground));
    EXPECT_GT(MeanLuminance(night.ground), MeanLuminance(none.ground)) << "the night's bubble gives no light";
    // by night the moon's blue light, by day the sun's warm light
    EXPECT_GT(MeanChannel(night.ground, 0) / MeanChannel(night.ground, 2),
              1.2 * MeanChannel(day.ground, 0) / MeanChannel(day.ground, 2));
    // the sky the day's sky scene names, dark and blue when the night's bubble gives it its texture
    EXPECT_NEAR(MeanLuminance(day.sky), MeanLuminance(none.sky), 2.0);
    EXPECT_LT(MeanLuminance(night.sky), 0.25 * MeanLuminance(day.sky)) << "the night's bubble leaves the day sky";
    EXPECT_GT(MeanChannel(night.sky, 0), MeanChannel(night.sky, 2));
}
