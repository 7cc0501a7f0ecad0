//------------------------------------------------------------------------------
//  tests/foundation/mathlib/envelopecurvetest.cc
//------------------------------------------------------------------------------
#include "mathlib/envelopecurve.h"
#include "mathlib/vector3envelopecurve.h"
#include "mathtestutil.h"

#include <cmath>

namespace
{
// Samples a scalar and a vector envelope curve at chosen positions and compares them with fixed
// values. Both curves run through four values, with the two inner ones at adjustable key
// positions; the scalar curve can add a wave on top. Scalar cases go through one table-driven
// test, the vector curve through tests of its own with the same keys. Outside 0 to 1 the two
// differ: the scalar curve clamps the position, the vector curve ends the process.
struct CurveCase
{
    const char* what;
    nEnvelopeCurve curve;
    float pos;
    float expected;
};

// The amplitude is 0, so only the segments count: halfway between 0 and the key at 0.2 the value
// is halfway from 0 to 1.
const nEnvelopeCurve Ramp(0.0f, 1.0f, 2.0f, 3.0f, 0.2f, 0.8f, 0.0f, 0.0f, 0);
// All four values are 1, which leaves the wave as the only change: at 0.25 it is 1 + 0.5 * sin(pi
// / 2) = 1.5.
const nEnvelopeCurve SineOnOne(1.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.8f, 1.0f, 0.5f, 0);
// Differs from the sine curve only in the last argument, which selects the wave.
const nEnvelopeCurve CosineOnOne(1.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.8f, 1.0f, 0.5f, 1);
} // namespace

class EnvelopeCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(EnvelopeCurveTest, SamplesTheSegmentsAndTheWave)
{
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.GetValue(c.pos), c.expected, 1e-5f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, EnvelopeCurveTest, testing::Values(
    CurveCase{ "default", nEnvelopeCurve(), 0.5f, 0.0f },
    CurveCase{ "first segment", Ramp, 0.1f, 0.5f },
    CurveCase{ "on the first key: later segment", Ramp, 0.2f, 1.0f },
    CurveCase{ "middle segment", Ramp, 0.5f, 1.5f },
    CurveCase{ "last segment", Ramp, 0.9f, 2.5f },
    CurveCase{ "end", Ramp, 1.0f, 3.0f },
    CurveCase{ "below 0 clamps", Ramp, -0.5f, 0.0f },
    CurveCase{ "above 1 clamps", Ramp, 1.5f, 3.0f },
    CurveCase{ "sine", SineOnOne, 0.25f, 1.5f },
    CurveCase{ "cosine at 0", CosineOnOne, 0.0f, 1.5f },
    CurveCase{ "cosine at 0.5", CosineOnOne, 0.5f, 0.5f },
    CurveCase{ "negative amplitude adds nothing", nEnvelopeCurve(1, 1, 1, 1, 0.2f, 0.8f, 1.0f, -0.5f, 0), 0.25f, 1.0f },
    // a second key of 1 leaves a last segment of no length
    CurveCase{ "zero-length last segment", nEnvelopeCurve(0, 1, 2, 3, 0.2f, 1.0f, 0.0f, 0.0f, 0), 1.0f, 3.0f },
    CurveCase{ "both keys 0", nEnvelopeCurve(0, 1, 2, 3, 0.0f, 0.0f, 0.0f, 0.0f, 0), 0.0f, 2.0f }));

TEST(Vector3EnvelopeCurveTest, InterpolatesAllComponentsWithTheScalarsSegments)
{
    EXPECT_TRUE(MathTest::Near(nVector3EnvelopeCurve().GetValue(0.3f), vector3(1.0f, 1.0f, 1.0f)));
    const nVector3EnvelopeCurve curve(vector3(0, 0, 0), vector3(1, 2, 3), vector3(2, 4, 6), vector3(3, 6, 9), 0.2f, 0.8f);
    EXPECT_TRUE(MathTest::Near(curve.GetValue(0.1f), vector3(0.5f, 1.0f, 1.5f)));
    EXPECT_TRUE(MathTest::Near(curve.GetValue(0.2f), vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(MathTest::Near(curve.GetValue(0.9f), vector3(2.5f, 5.0f, 7.5f)));
    EXPECT_TRUE(MathTest::Near(curve.GetValue(1.0f), vector3(3.0f, 6.0f, 9.0f)));
    nVector3EnvelopeCurve open = curve;
    // With the second key moved to 1, the last segment has no length. The end value (3, 6, 9) is
    // still expected, not the key's (2, 4, 6), and a NaN from dividing by that length would fail
    // the comparison.
    open.keyPos1 = 1.0f;
    const vector3 end = open.GetValue(1.0f);
    EXPECT_TRUE(MathTest::Near(end, vector3(3.0f, 6.0f, 9.0f))) << "zero-length last segment gave " << end.x;
}

TEST(Vector3EnvelopeCurveDeathTest, PositionsOutsideTheRangeFail)
{
    const nVector3EnvelopeCurve curve;
    // The statement runs in a child process, and the pattern is searched for in what that process
    // writes to stderr.
    EXPECT_DEATH(curve.GetValue(-0.1f), "pos >= 0.0");
    EXPECT_DEATH(curve.GetValue(1.1f), "pos <= 1.0");
}
