//------------------------------------------------------------------------------
//  tests/framework/util/lightflickerutiltest.cc
//
//  The flicker's gradient noise against an independent Python version of the
//  reference improved noise, and the flicker driving a light entity.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "graphics/lightentity.h"
#include "support/python.h"
#include "util/lightflickerutil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
/// the reference noise in Python (doubles), reading "x y z" triples from the arguments
const char* const NoiseScript = R"(
import math, sys
p = [151,160,137,91,90,15,131,13,201,95,96,53,194,233,7,225,140,36,103,30,69,142,8,99,37,240,21,10,23,190,6,148,
247,120,234,75,0,26,197,62,94,252,219,203,117,35,11,32,57,177,33,88,237,149,56,87,174,20,125,136,171,168,68,175,
74,165,71,134,139,48,27,166,77,146,158,231,83,111,229,122,60,211,133,230,220,105,92,41,55,46,245,40,244,102,143,
54,65,25,63,161,1,216,80,73,209,76,132,187,208,89,18,169,200,196,135,130,116,188,159,86,164,100,109,198,173,186,
3,64,52,217,226,250,124,123,5,202,38,147,118,126,255,82,85,212,207,206,59,227,47,16,58,17,182,189,28,42,223,183,
170,213,119,248,152,2,44,154,163,70,221,153,101,155,167,43,172,9,129,22,39,253,19,98,108,110,79,113,224,232,178,
185,112,104,218,246,97,228,251,34,242,193,238,210,144,12,191,179,162,241,81,51,145,235,249,14,239,107,49,192,214,
31,181,199,106,157,184,84,204,176,115,121,50,45,127,4,150,254,138,236,205,93,222,114,67,29,24,72,243,141,128,195,
78,66,215,61,156,180]
assert sorted(p) == list(range(256))
p = p + p
def fade(t): return t * t * t * (t * (t * 6 - 15) + 10)
def lerp(t, a, b): return a + t * (b - a)
def grad(h, x, y, z):
    h &= 15
    u = x if h < 8 else y
    v = y if h < 4 else (x if h in (12, 14) else z)
    return (-u if h & 1 else u) + (-v if h & 2 else v)
def noise(x, y, z):
    X, Y, Z = int(math.floor(x)) & 255, int(math.floor(y)) & 255, int(math.floor(z)) & 255
    x, y, z = x - math.floor(x), y - math.floor(y), z - math.floor(z)
    u, v, w = fade(x), fade(y), fade(z)
    A = p[X] + Y; AA = p[A] + Z; AB = p[A + 1] + Z
    B = p[X + 1] + Y; BA = p[B] + Z; BB = p[B + 1] + Z
    return lerp(w, lerp(v, lerp(u, grad(p[AA], x, y, z), grad(p[BA], x - 1, y, z)),
                           lerp(u, grad(p[AB], x, y - 1, z), grad(p[BB], x - 1, y - 1, z))),
                   lerp(v, lerp(u, grad(p[AA + 1], x, y, z - 1), grad(p[BA + 1], x - 1, y, z - 1)),
                           lerp(u, grad(p[AB + 1], x, y - 1, z - 1), grad(p[BB + 1], x - 1, y - 1, z - 1))))
a = [float(s) for s in sys.argv[1:]]
print(" ".join("%.9f" % noise(a[i], a[i + 1], a[i + 2]) for i in range(0, len(a), 3)))
)";

// Compares the flicker's noise function with values computed by a Python script, then uses that
// same function to predict what the flicker writes to a light. The points travel to the script as
// text in one run, and the results are read back in the same order. The fixture binds one light to
// one flicker; a test sets the parameters, advances the game time, calls Update and reads the
// intensity and offset from the light.
struct Point
{
    float x, y, z;
};
} // namespace

// The points cover both sides of the wrap at 256 cells: 255.5 lies in cell 255 and 256.5 in cell 0
// again. For negative input the cell comes from rounding down, so -0.75 is cell 255 with fraction
// 0.25; cutting toward zero would give cell 0 and a negative fraction.
TEST(LightFlickerNoiseTest, MatchesTheReferenceNoiseAtPointsOfEveryLatticeRegion)
{
    // fractions, negative cells, cells past 255 and the flicker's own y offsets
    const std::vector<Point> points = { { 0.5f, 0.5f, 0.5f }, { 0.25f, 1.1f, 0.0f }, { 3.7f, 2.2f, 0.0f },
        { 12.3f, 3.3f, 0.0f }, { -0.75f, 0.3f, 0.9f }, { -17.2f, -3.6f, 2.5f }, { 255.5f, 0.1f, 0.2f },
        { 256.5f, 0.1f, 0.2f }, { 300.125f, 7.75f, -9.5f }, { 1.0f, 2.0f, 3.0f }, { 0.0f, 1.1f, 0.0f } };
    std::ostringstream args;
    for (const Point& p : points)
    {
        // Streamed with the default six significant digits, which are enough for these values; the
        // tiny difference between a float such as 12.3f and its text stays well inside the
        // tolerance below.
        args << p.x << ' ' << p.y << ' ' << p.z << ' ';
    }
    std::istringstream out(TestSupport::RunPython(NoiseScript, args.str()));
    for (const Point& p : points)
    {
        double expected = 99.0;
        // Stops at the first missing number, since every later comparison would be meaningless.
        ASSERT_TRUE(out >> expected) << "the Python reference printed too little";
        EXPECT_NEAR(Util::LightFlickerUtil::Noise(p.x, p.y, p.z), expected, 2e-5)
            << "at " << p.x << ", " << p.y << ", " << p.z;
    }
}

TEST(LightFlickerNoiseTest, IsZeroOnLatticePoints)
{
    // On a lattice point all fractions are 0, so the blend weights are 0 and the one corner left
    // contributes a gradient times a zero distance. The result is exactly 0, also for negative
    // cells, and needs no tolerance.
    EXPECT_EQ(Util::LightFlickerUtil::Noise(0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(Util::LightFlickerUtil::Noise(5.0f, -3.0f, 7.0f), 0.0f);
}

class LightFlickerUtilTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        this->light = Graphics::LightEntity::Create();
        this->flicker.SetLightEntity(this->light);
    }
    void TearDown() override
    {
        // The flicker is a member and outlives this method, so it has to let go of the light
        // before the base fixture is torn down.
        this->flicker.SetLightEntity(nullptr);
        this->light = nullptr;
        GraphicsTest::TearDown();
    }

    Ptr<Graphics::LightEntity> light;
    Util::LightFlickerUtil flicker;
};

TEST_F(LightFlickerUtilTest, BrightnessAndOffsetFollowTheNoiseOfGameTimeTimesFrequency)
{
    this->flicker.SetFrequency(2.0f);
    this->flicker.SetIntensity(0.5f);
    this->flicker.SetPosition(0.25f);
    this->AdvanceGameTime(1.3);
    this->flicker.Update();
    // The time is read back from the clock and narrowed to float, so that the noise gets the same
    // argument as in the flicker.
    const float t = (float)this->gameTime->GetTime() * 2.0f;
    // Noise swings around 0, so the 1 makes it a factor around normal brightness; the intensity of
    // 0.5 scales the swing.
    EXPECT_FLOAT_EQ(this->light->GetFlickerIntensity(), 0.5f * Util::LightFlickerUtil::Noise(t, 0.0f, 0.0f) + 1.0f);
    const vector3 offset = this->light->GetFlickerOffset().GetPosition();
    // Each axis samples the noise at its own y, 1.1, 2.2 or 3.3, so the three do not move in step.
    // The 0.25 from SetPosition scales the movement.
    EXPECT_FLOAT_EQ(offset.x, Util::LightFlickerUtil::Noise(t, 1.1f, 0.0f) * 0.25f);
    EXPECT_FLOAT_EQ(offset.y, Util::LightFlickerUtil::Noise(t, 2.2f, 0.0f) * 0.25f);
    EXPECT_FLOAT_EQ(offset.z, Util::LightFlickerUtil::Noise(t, 3.3f, 0.0f) * 0.25f);
    // Guards against a comparison of zeros, which would pass even if no offset had been written.
    EXPECT_NE(offset.x, 0.0f);
    // The offset matrix only translates; its x axis is left unrotated.
    EXPECT_EQ(this->light->GetFlickerOffset().GetXAxis().x, 1.0f);
}

TEST_F(LightFlickerUtilTest, FrequencyZeroKeepsTheFactorAtOneAndAConstantOffset)
{
    this->flicker.SetFrequency(0.0f);
    this->AdvanceGameTime(3.0);
    this->flicker.Update();
    // The noise argument is 0 whatever the clock says, and brightness samples the lattice point
    // (0, 0, 0), where the noise is 0. The factor is therefore exactly 1.
    EXPECT_EQ(this->light->GetFlickerIntensity(), 1.0f);
    const vector3 first = this->light->GetFlickerOffset().GetPosition();
    this->AdvanceGameTime(1.7);
    this->flicker.Update();
    EXPECT_EQ(this->light->GetFlickerOffset().GetPosition().x, first.x);
    // The offsets sample between lattice points in y, so they are constant but need not be 0. No
    // position was set in this test, so 0.25 is the value the flicker starts with.
    EXPECT_FLOAT_EQ(first.y, Util::LightFlickerUtil::Noise(0.0f, 2.2f, 0.0f) * 0.25f);
}

TEST_F(LightFlickerUtilTest, ADisabledFlickerLeavesTheLastStateOnTheLight)
{
    this->AdvanceGameTime(0.37);
    this->flicker.Update();
    const float factor = this->light->GetFlickerIntensity();
    // Disabling does not reset the light to a factor of 1. Update then writes nothing, and the
    // last factor stays although the time has moved on.
    this->flicker.SetEnabled(false);
    this->AdvanceGameTime(0.5);
    this->flicker.Update();
    EXPECT_EQ(this->light->GetFlickerIntensity(), factor);
}

TEST(LightFlickerUtilDeathTest, AnEnabledFlickerWithoutLightFails)
{
    // A new flicker is enabled from the start and has no light, so the first Update stops at the
    // assertion. A light must be set, or the flicker disabled, before Update is called.
    Util::LightFlickerUtil flicker;
    EXPECT_DEATH(flicker.Update(), "lightEntity.isvalid");
}
