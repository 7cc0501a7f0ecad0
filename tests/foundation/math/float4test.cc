//------------------------------------------------------------------------------
//  tests/foundation/math/float4test.cc
//------------------------------------------------------------------------------
#include "math/float4.h"
#include "util/array.h"

#include <gtest/gtest.h>
#include <cstdint>

namespace
{
// Checks the four-lane vector type: lane order, single-lane writes, aligned and unaligned memory
// access, arithmetic and 16-byte alignment. Values are compared with exact equality, which works
// because the inputs and results are exactly representable as floats. The address helper serves
// the alignment test at the end, which applies it to a struct member and to array elements.
bool
IsAligned16(const void* ptr)
{
    return 0 == ((uintptr_t)ptr & 15);
}
} // namespace

TEST(Float4Test, ComponentsInOrderAsMemberAndStaticForm)
{
    Math::float4 v(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(v.x(), 1.0f);
    EXPECT_EQ(v.y(), 2.0f);
    EXPECT_EQ(v.z(), 3.0f);
    EXPECT_EQ(v.w(), 4.0f);
    EXPECT_EQ(Math::float4::x(v), 1.0f);
    EXPECT_EQ(Math::float4::y(v), 2.0f);
    EXPECT_EQ(Math::float4::z(v), 3.0f);
    EXPECT_EQ(Math::float4::w(v), 4.0f);
    EXPECT_EQ(Math::float4(), Math::float4(0.0f, 0.0f, 0.0f, 0.0f));
}

struct SetLaneCase { int lane; Math::float4 expected; };

class Float4SetLaneTest : public testing::TestWithParam<SetLaneCase> {};

TEST_P(Float4SetLaneTest, ChangesOnlyThatLane)
{
    Math::float4 v(1.0f, 2.0f, 3.0f, 4.0f);
    // Lane 3 has no label of its own and falls to the default, so a case with any other number
    // would also write w.
    switch (GetParam().lane)
    {
        case 0: v.set_x(9.0f); break;
        case 1: v.set_y(9.0f); break;
        case 2: v.set_z(9.0f); break;
        default: v.set_w(9.0f); break;
    }
    EXPECT_EQ(v, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Float4SetLaneTest, testing::Values(
    SetLaneCase{ 0, Math::float4(9.0f, 2.0f, 3.0f, 4.0f) },
    SetLaneCase{ 1, Math::float4(1.0f, 9.0f, 3.0f, 4.0f) },
    SetLaneCase{ 2, Math::float4(1.0f, 2.0f, 9.0f, 4.0f) },
    SetLaneCase{ 3, Math::float4(1.0f, 2.0f, 3.0f, 9.0f) }));

TEST(Float4Test, LoadsAndStoresAlignedAndUnaligned)
{
    alignas(16) float buffer[8] = { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f };
    Math::float4 v;
    // The aligned load needs an address divisible by 16: buffer + 4 is 16 bytes into an aligned
    // array. buffer + 1 is only 4 bytes in, so it needs the unaligned form.
    v.load(buffer + 4);
    EXPECT_EQ(v, Math::float4(5.0f, 6.0f, 7.0f, 8.0f));
    v.loadu(buffer + 1);
    EXPECT_EQ(v, Math::float4(2.0f, 3.0f, 4.0f, 5.0f));

    alignas(16) float out[8] = {};
    v.store(out);
    // The order matters: the first store fills indices 0 to 3 with 2, 3, 4, 5, then this one
    // writes 2, 3, 4, 5 from index 3 and replaces the 5 there. Index 7 must stay 0, which shows
    // that no more than four floats are written.
    v.storeu(out + 3);
    const float expected[8] = { 2.0f, 3.0f, 4.0f, 2.0f, 3.0f, 4.0f, 5.0f, 0.0f };
    for (int i = 0; i < 8; i++) EXPECT_EQ(out[i], expected[i]) << "index " << i;
}

TEST(Float4Test, ArithmeticIsComponentWise)
{
    Math::float4 a(1.0f, 2.0f, 3.0f, 4.0f);
    Math::float4 b(0.5f, -1.0f, 2.0f, 0.0f);
    EXPECT_EQ(a + b, Math::float4(1.5f, 1.0f, 5.0f, 4.0f));
    EXPECT_EQ(a - b, Math::float4(0.5f, 3.0f, 1.0f, 4.0f));
    EXPECT_EQ(a * 2.0f, Math::float4(2.0f, 4.0f, 6.0f, 8.0f));
    EXPECT_EQ(-a, Math::float4(-1.0f, -2.0f, -3.0f, -4.0f));
    Math::float4 c = a;
    // Steps for c: (1.5, 1, 5, 4) after adding b, (0.5, 0, 4, 3) after subtracting ones, (0.25, 0,
    // 2, 1.5) after halving. The last check shows that a was not changed along with its copy.
    c += b;
    c -= Math::float4(1.0f, 1.0f, 1.0f, 1.0f);
    c *= 0.5f;
    EXPECT_EQ(c, Math::float4(0.25f, 0.0f, 2.0f, 1.5f));
    EXPECT_NE(c, a);
}

TEST(Float4Test, StaysAlignedOnStackInStructsAndInArrays)
{
    EXPECT_EQ(alignof(Math::float4), 16u);
    EXPECT_EQ(sizeof(Math::float4), 16u);
    // The leading char would put the vector at offset 1 if the type did not force padding.
    struct Holder { char tag; Math::float4 value; };
    Holder h;
    EXPECT_TRUE(IsAligned16(&h.value));

    Util::Array<Math::float4> points;
    for (int i = 0; i < 33; i++) points.Append(Math::float4((float)i, 0.0f, 0.0f, 1.0f));
    // Runs after the last append, so the addresses tested are those of the array's final storage.
    for (int i = 0; i < points.Size(); i++) EXPECT_TRUE(IsAligned16(&points[i])) << "index " << i;
    EXPECT_EQ(points[32].x(), 32.0f);
}
