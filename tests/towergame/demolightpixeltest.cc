//------------------------------------------------------------------------------
//  tests/towergame/demolightpixeltest.cc
//
//  The demo set's lights on the OpenGL device: the day's sun casts the
//  towers' stencil shadows away from itself, and the night level is lit by
//  its moon and fires, far darker than the day. Ground pixels are compared
//  with the same pixels of another frame or with each other, so the
//  expectations hold whatever the exact colours of the set are.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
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
