//------------------------------------------------------------------------------
//  tests/engine/scene/nanimkeyarraytest.cc
//
//  Sampling of key arrays: looping and clamping at the ends, equal key
//  times, int truncation, too few keys, and keys that break the ascending
//  order (which must still sample inside the array).
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "scene/nanimator.h"
#include "util/nanimkeyarray.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace
{
// One row of the sampling table. The name becomes part of the test name, so it must be unique and
// made of letters, digits and underscores. The expected value is read only when sampled is true.
struct SampleCase
{
    const char* name;
    std::vector<std::pair<float, float>> keys;
    nAnimator::LoopType loop;
    float time;
    bool sampled;
    float expected;
};

class KeySampleTest : public testing::TestWithParam<SampleCase> {};

/// a float key array from (time, value) pairs
nAnimKeyArray<float>
FloatKeys(const std::vector<std::pair<float, float>>& keys)
{
    nAnimKeyArray<float> array(0, 4);
    for (const auto& k : keys)
    {
        array.Append(nAnimKey<float>(k.first, k.second));
    }
    return array;
}

/// the value at 0.999 between a at 0 and b at 1, computed as the sampler does
float
AtEnd(float a, float b)
{
    float d = b - a;
    // For the keys 2 and 6 this is 4 * 0.999 + 2 = 5.996. The steps stay separate so that they
    // round as the sampler's do.
    d *= (1.0f - 0.001f);
    return d + a;
}

// The value rises by 4 per time unit, which makes the looped cases easy to check: time 1.25 wraps
// to 0.25 and gives 3, time -0.25 wraps to 0.75 and gives 5.
const std::vector<std::pair<float, float>> AB = { { 0.0f, 2.0f }, { 1.0f, 6.0f } };
} // namespace

TEST_P(KeySampleTest, SamplesAsTheLoopTypeSays)
{
    const SampleCase& c = GetParam();
    nAnimKeyArray<float> array = FloatKeys(c.keys);
    // Starts with a value that no row expects, so a failed sample that wrote to the key would
    // show.
    nAnimKey<float> key(-1.0f, -1.0f);
    ASSERT_EQ(array.Sample(c.time, c.loop, key), c.sampled);
    if (c.sampled)
    {
        EXPECT_FLOAT_EQ(key.GetValue(), c.expected);
    }
    else
    {
        EXPECT_EQ(key.GetValue(), -1.0f) << "a failed sample leaves the key unchanged";
    }
}

// Sampling needs two keys and a last key time above 0, hence the three rows that expect false. In
// the row with 65536, floats just below that number lie 1/256 apart, so taking off 0.001 rounds
// back to it. In the unordered row, time 0.5 lies a quarter of the way from key time 0 to key time
// 2, and a quarter of 20 is 5.
INSTANTIATE_TEST_SUITE_P(Cases, KeySampleTest, testing::Values(
    SampleCase{ "clamp_before_start", AB, nAnimator::Clamp, -5.0f, true, 2.0f },
    SampleCase{ "clamp_midpoint", AB, nAnimator::Clamp, 0.5f, true, 4.0f },
    SampleCase{ "clamp_at_end_gives_value_at_0_999", AB, nAnimator::Clamp, 1.0f, true, AtEnd(2.0f, 6.0f) },
    SampleCase{ "clamp_past_end_gives_value_at_0_999", AB, nAnimator::Clamp, 7.0f, true, AtEnd(2.0f, 6.0f) },
    SampleCase{ "loop_at_end_wraps_to_start", AB, nAnimator::Loop, 1.0f, true, 2.0f },
    SampleCase{ "loop_1_25", AB, nAnimator::Loop, 1.25f, true, 3.0f },
    SampleCase{ "loop_negative_wraps_with_floor", AB, nAnimator::Loop, -0.25f, true, 5.0f },
    SampleCase{ "no_keys", {}, nAnimator::Loop, 0.5f, false, 0.0f },
    SampleCase{ "one_key", { { 0.0f, 3.0f } }, nAnimator::Clamp, 0.0f, false, 0.0f },
    SampleCase{ "last_key_at_zero", { { 0.0f, 3.0f }, { 0.0f, 4.0f } }, nAnimator::Clamp, 0.0f, false, 0.0f },
    // the end time less 0.001 rounds back to the end time here: the scan finds no later
    // key, the index is held at the last key and the two equal times give factor 1
    SampleCase{ "equal_times_at_a_rounded_end", { { 0.0f, 0.0f }, { 65536.0f, 10.0f }, { 65536.0f, 20.0f } },
                nAnimator::Clamp, 1e6f, true, 20.0f },
    SampleCase{ "keys_starting_at_0_5_clamp_to_the_first", { { 0.5f, 10.0f }, { 1.5f, 20.0f } }, nAnimator::Loop, 0.2f,
                true, 10.0f },
    SampleCase{ "keys_starting_at_0_5_midpoint", { { 0.5f, 10.0f }, { 1.5f, 20.0f } }, nAnimator::Clamp, 1.0f, true, 15.0f },
    SampleCase{ "keys_out_of_order", { { 0.0f, 0.0f }, { 2.0f, 20.0f }, { 1.0f, 10.0f } }, nAnimator::Clamp, 0.5f, true,
                5.0f }),
    [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(KeySampleIntTest, IntKeysTruncateTowardZero)
{
    struct IntCase
    {
        int a;
        int b;
        int expected;
    };
    // At time 0.55 the exact values are 5.5, 4.5 and -5.5. The second row shows that the sum is
    // truncated and not the difference: 10 plus a truncated -5 would be 5. The third would be -6
    // if the sampler rounded down.
    for (IntCase c : { IntCase{ 0, 10, 5 }, IntCase{ 10, 0, 4 }, IntCase{ 0, -10, -5 } })
    {
        nAnimKeyArray<int> array(0, 4);
        array.Append(nAnimKey<int>(0.0f, c.a));
        array.Append(nAnimKey<int>(1.0f, c.b));
        nAnimKey<int> key;
        ASSERT_TRUE(array.Sample(0.55f, nAnimator::Clamp, key));
        EXPECT_EQ(key.GetValue(), c.expected) << c.a << " to " << c.b;
        EXPECT_EQ(key.GetTime(), 0.55f);
    }
}

TEST(KeySampleIntTest, ExtremeIntKeysDoNotOverflow)
{
    nAnimKeyArray<int> array(0, 4);
    // The difference of these two keys is 4294967295, which does not fit an int. At 0.999 the
    // exact result is about 2143188680, so the limit below leaves some three million for float
    // rounding, while a wrapped difference would miss it by far.
    array.Append(nAnimKey<int>(0.0f, INT32_MIN));
    array.Append(nAnimKey<int>(1.0f, INT32_MAX));
    nAnimKey<int> key;
    ASSERT_TRUE(array.Sample(0.999f, nAnimator::Clamp, key));
    EXPECT_GT(key.GetValue(), 2140000000);
}

TEST(KeySampleVectorTest, VectorsInterpolateComponentByComponent)
{
    nAnimKeyArray<vector3> array(0, 4);
    array.Append(nAnimKey<vector3>(0.0f, vector3(0, 10, -4)));
    array.Append(nAnimKey<vector3>(2.0f, vector3(2, 20, 4)));
    nAnimKey<vector3> key;
    // Time 0.5 of 2 gives the factor 0.25: y is 10 + 0.25 * 10 = 12.5 and z is -4 + 0.25 * 8 = -2.
    ASSERT_TRUE(array.Sample(0.5f, nAnimator::Loop, key));
    EXPECT_FLOAT_EQ(key.GetValue().x, 0.5f);
    EXPECT_FLOAT_EQ(key.GetValue().y, 12.5f);
    EXPECT_FLOAT_EQ(key.GetValue().z, -2.0f);
}

TEST(KeySampleVectorTest, NotANumberTimeStaysInsideTheArray)
{
    nAnimKeyArray<float> array = FloatKeys(AB);
    nAnimKey<float> key;
    for (nAnimator::LoopType loop : { nAnimator::Loop, nAnimator::Clamp })
    {
        // Every ordered comparison with NaN is false, so neither the range checks nor the key scan
        // can be relied on to stop it. Only success is checked, because no particular value would
        // be right for such a time.
        EXPECT_TRUE(array.Sample(std::numeric_limits<float>::quiet_NaN(), loop, key));
    }
}
