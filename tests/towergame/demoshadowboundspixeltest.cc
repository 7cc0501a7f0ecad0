//------------------------------------------------------------------------------
//  tests/towergame/demoshadowboundspixeltest.cc
//
//  The demo's shadow darkening keeps its quad to the part of the frame the
//  shadow volumes can have marked: on the OpenGL device, through the demo's
//  render path, every frame it draws so is the frame of the quad over the
//  whole target, byte for byte, whether the casters, their shadows or
//  neither are in view, or the eye stands by a caster.
//------------------------------------------------------------------------------
#include "demoscenetest.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"

namespace
{
struct BoundsCase
{
    const char* name;
    /// the level whose lights shine
    const char* level;
    /// the eye and the point it looks at, from the tower
    vector3 eye;
    vector3 at;
    /// whether the frame shows a shadow
    bool shadowInView;
};

class DemoShadowBoundsPixelTest : public DemoScenePixelTest, public testing::WithParamInterface<BoundsCase>
{
protected:
    nRpPass& DarkenPass()
    {
        nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
        nRpSection& section = renderPath.GetSection(renderPath.FindSectionIndex("default"));
        return section.GetPass(section.FindPassIndex("shadowdarken"));
    }
};

} // namespace

TEST_P(DemoShadowBoundsPixelTest, TheBoundedDarkeningDrawsTheFrameOfTheWholeQuad)
{
    const BoundsCase& c = GetParam();
    const vector3 tower(10.0f, 0.0f, 5.0f);
    this->Light(c.level);
    this->Place("levels/level01_ground", vector3(0.0f, 0.0f, 0.0f));
    this->Place("towers/tower_01", tower);
    this->Place("towers/tower_01", tower + vector3(-6.0f, 0.0f, 3.0f));
    this->Look(tower + c.eye, tower + c.at);
    nRpPass& darken = this->DarkenPass();
    ASSERT_TRUE(darken.GetShadowBounds()) << "the demo's darkening is not bounded: the test shows nothing";

    // the first frame after the scene is set up differs from the next ones at the same time, so it is not compared
    this->Frame(1.0);
    const std::vector<uint8_t> bounded = this->Frame(1.0);
    darken.SetShadowBounds(false);
    const std::vector<uint8_t> whole = this->Frame(1.0);
    darken.SetEnabled(false);
    const std::vector<uint8_t> undarkened = this->Frame(1.0);
    darken.SetEnabled(true);
    darken.SetShadowBounds(true);

    // no tolerance: the scissor leaves out only pixels whose stencil the quad's test refuses
    EXPECT_EQ(LargestDifference(bounded, whole), 0);
    if (c.shadowInView)
    {
        EXPECT_GT(LargestDifference(whole, undarkened), 20) << "no shadow in view";
    }
    else
    {
        EXPECT_EQ(LargestDifference(whole, undarkened), 0) << "a shadow in view";
    }
}

// the towers' shadows reach out several metres from them, longer under the night's low moon: the first views see
// them within the distance shadows are drawn, low views see them run out beyond the towers, the last sees the sky
INSTANTIATE_TEST_SUITE_P(Views, DemoShadowBoundsPixelTest, testing::Values(
    BoundsCase{ "dayFromAbove", "level01", vector3(0.0f, 12.0f, 0.5f), vector3(0.0f, 0.0f, 0.0f), true },
    BoundsCase{ "dayFromTheSide", "level01", vector3(0.0f, 7.0f, 9.0f), vector3(-3.0f, 0.0f, 1.5f), true },
    BoundsCase{ "dayLowFromEast", "level01", vector3(9.0f, 5.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), true },
    BoundsCase{ "dayLowFromNorth", "level01", vector3(0.0f, 5.0f, -9.0f), vector3(0.0f, 0.0f, 0.0f), true },
    BoundsCase{ "dayByTheTower", "level01", vector3(1.2f, 1.5f, 1.2f), vector3(-4.0f, 0.0f, 3.0f), true },
    BoundsCase{ "nightFromAbove", "nightlevel", vector3(0.0f, 12.0f, 0.5f), vector3(0.0f, 0.0f, 0.0f), true },
    BoundsCase{ "nightLowFromWest", "nightlevel", vector3(-9.0f, 5.0f, 0.0f), vector3(0.0f, 0.0f, 0.0f), true },
    BoundsCase{ "dayIntoTheSky", "level01", vector3(0.0f, 3.0f, 20.0f), vector3(0.0f, 30.0f, 60.0f), false }),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });
