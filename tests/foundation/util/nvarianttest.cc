//------------------------------------------------------------------------------
//  tests/foundation/util/nvarianttest.cc
//------------------------------------------------------------------------------
#include "util/nvariant.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "util/guid.h"
#include "util/nstring.h"
#include "util/string.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Written in the lower-case form with dashes that ToString() returns, because the tests compare
// the two texts directly.
const char* const GuidText = "01234567-89ab-cdef-0123-456789abcdef";
// Its 52 characters exceed the 39 that fit into an nString, so the variants holding it also own a
// heap buffer.
const char* const LongText = "a string long enough to live on the string data heap";

matrix44
CountingMatrix()
{
    return matrix44(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
}

Util::Guid
TestGuid()
{
    return Util::Guid::FromString(GuidText);
}

// One value type for the parameterized tests: how to build the variant, and the type and text it
// must show.
struct VariantCase
{
    const char* name;
    // A function and not a finished variant, so that each test builds a fresh value and can delete
    // or move it without touching the shared parameter.
    std::function<nVariant()> make;
    nVariant::Type type;
    std::string text;
};

std::string
Text(const nVariant& v)
{
    return v.ToString().Get();
}
} // namespace

class VariantTest : public testing::TestWithParam<VariantCase> {};

// Follows one value through copy, assignment, move and deletion, and compares its type and text
// after each step.
TEST_P(VariantTest, HoldsConvertsAndCopiesItsValue)
{
    const VariantCase& c = GetParam();
    nVariant v = c.make();
    ASSERT_EQ(v.GetType(), c.type);
    EXPECT_EQ(Text(v), c.text);

    nVariant copied(v);
    EXPECT_EQ(copied.GetType(), c.type);
    EXPECT_EQ(Text(copied), c.text);

    // assignment releases the old owned value first
    nVariant assigned{ nString(LongText) };
    assigned = v;
    EXPECT_EQ(assigned.GetType(), c.type);
    EXPECT_EQ(Text(assigned), c.text);

    // Moving has to leave the source Void. If it still held an owned value, both variants would
    // release it.
    nVariant moved(std::move(copied));
    EXPECT_EQ(copied.GetType(), nVariant::Void);
    EXPECT_EQ(Text(moved), c.text);

    // With the original gone, the assigned variant must still show its text, which it can only do
    // if it owns a copy.
    v.Delete();
    EXPECT_EQ(v.GetType(), nVariant::Void);
    EXPECT_EQ(Text(assigned), c.text);
}

// Assignment deletes before it copies: a variant assigned to itself used to
// lose its value (and read its freed string, matrix, blob or GUID).
TEST_P(VariantTest, SelfAssignmentKeepsTheValue)
{
    const VariantCase& c = GetParam();
    nVariant v = c.make();
    nVariant& alias = v;
    v = alias;
    ASSERT_EQ(v.GetType(), c.type);
    EXPECT_EQ(Text(v), c.text);
    // Moving a variant onto itself must keep the value as well, although a move normally leaves
    // its source Void.
    v = std::move(alias);
    ASSERT_EQ(v.GetType(), c.type);
    EXPECT_EQ(Text(v), c.text);
}

// Void and Blob are left out because ToString() asserts for both. The CString case makes sure that
// a text literal becomes a String: without a fitting constructor, C++ would convert the pointer to
// bool.
INSTANTIATE_TEST_SUITE_P(Types, VariantTest, testing::Values(
    VariantCase{ "Int", [] { return nVariant(-42); }, nVariant::Int, "-42" },
    VariantCase{ "Float", [] { return nVariant(1.5f); }, nVariant::Float, "1.500000" },
    VariantCase{ "BoolTrue", [] { return nVariant(true); }, nVariant::Bool, "true" },
    VariantCase{ "BoolFalse", [] { return nVariant(false); }, nVariant::Bool, "false" },
    VariantCase{ "Vector3", [] { return nVariant(vector3(1, 2, 3)); }, nVariant::Vector3,
        "1.000000,2.000000,3.000000" },
    VariantCase{ "Vector4", [] { return nVariant(vector4(1, 2, 3, -4)); }, nVariant::Vector4,
        "1.000000,2.000000,3.000000,-4.000000" },
    VariantCase{ "String", [] { return nVariant(nString(LongText)); }, nVariant::String, LongText },
    VariantCase{ "CString", [] { return nVariant("short"); }, nVariant::String, "short" },
    VariantCase{ "Matrix44", [] { return nVariant(CountingMatrix()); }, nVariant::Matrix44,
        "1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000, 7.000000, 8.000000, "
        "9.000000, 10.000000, 11.000000, 12.000000, 13.000000, 14.000000, 15.000000, 16.000000" },
    VariantCase{ "Guid", [] { return nVariant(TestGuid()); }, nVariant::Guid, GuidText }),
    [](const testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

TEST(VariantTest, TypeNumbersMatchTheAttributeValueTypes)
{
    // The numbers are fixed: an enumerator inserted before one of these would shift it and fail
    // here.
    EXPECT_EQ((int)nVariant().GetType(), 0);
    EXPECT_EQ((int)nVariant::Int, 1);
    EXPECT_EQ((int)nVariant::Vector4, 5);
    EXPECT_EQ((int)nVariant::String, 6);
    EXPECT_EQ((int)nVariant::Guid, 9);
}

TEST(VariantTest, GettersReturnTheStoredValues)
{
    EXPECT_EQ(nVariant(7).GetInt(), 7);
    EXPECT_EQ(nVariant(0.25f).GetFloat(), 0.25f);
    EXPECT_TRUE(nVariant(true).GetBool());
    // Copied into a local, because the temporary variant is gone after this statement.
    vector3 v3 = nVariant(vector3(1, 2, 3)).GetVector3();
    // A tolerance of 0 demands exact equality.
    EXPECT_TRUE(v3.IsEqual(vector3(1, 2, 3), 0.0f));
    vector4 v4 = nVariant(vector4(5, 6, 7, 8)).GetVector4();
    EXPECT_EQ(v4.w, 8.0f);
    EXPECT_EQ(nVariant(nString(LongText)).GetString(), LongText);
    EXPECT_TRUE(nVariant(CountingMatrix()).GetMatrix44() == CountingMatrix());
    EXPECT_TRUE(nVariant(TestGuid()).GetGuid() == TestGuid());
    unsigned char bytes[] = { 1, 2, 3 };
    EXPECT_TRUE(nVariant(Util::Blob(bytes, 3)).GetBlob() == Util::Blob(bytes, 3));
}

TEST(VariantTest, OwnedValuesAreIndependentCopies)
{
    matrix44 original = CountingMatrix();
    nVariant a(original);
    nVariant b(a);
    // Different addresses show that each variant has its own matrix, so that replacing the one in
    // a can't reach b.
    EXPECT_NE(&a.GetMatrix44(), &b.GetMatrix44());
    a.SetMatrix44(matrix44());
    EXPECT_TRUE(b.GetMatrix44() == original);

    unsigned char bytes[] = { 9, 8, 7, 6 };
    nVariant blob(Util::Blob(bytes, 4));
    nVariant blobCopy;
    blobCopy = blob;
    // The blobs must be equal in content but not share memory, here after an assignment rather
    // than a copy construction.
    EXPECT_NE(blob.GetBlob().GetPtr(), blobCopy.GetBlob().GetPtr());
    EXPECT_TRUE(blobCopy.GetBlob() == Util::Blob(bytes, 4));

    // a blob without bytes copies to an empty blob
    nVariant emptyBlob{ Util::Blob() };
    nVariant emptyCopy(emptyBlob);
    EXPECT_EQ(emptyCopy.GetType(), nVariant::Blob);
    EXPECT_FALSE(emptyCopy.GetBlob().IsValid());
}

TEST(VariantTest, SettersReplaceValueAndType)
{
    // The setters run on one variant, so each has to release what the one before left behind.
    // Owned values (string, GUID, blob) alternate with plain ones to cover both directions.
    nVariant v{ nString(LongText) };
    v.SetInt(3);
    EXPECT_EQ(v.GetType(), nVariant::Int);
    EXPECT_EQ(v.GetInt(), 3);
    v.SetGuid(TestGuid());
    v.SetFloat(2.0f);
    EXPECT_EQ(v.GetFloat(), 2.0f);
    v.SetBool(true);
    v.SetVector3(vector3(1, 1, 1));
    v.SetVector4(vector4(1, 1, 1, 1));
    v.SetBlob(Util::Blob("ab", 2));
    EXPECT_EQ(v.GetBlob().Size(), 2);
    v.SetString("again");
    EXPECT_EQ(v.GetString(), "again");
}

// Releasing the old value before copying the new one would read freed memory
// when the new value is the variant's own.
TEST(VariantTest, SettingItsOwnValueKeepsIt)
{
    nVariant str{ nString(LongText) };
    str.SetString(str.GetString());
    EXPECT_EQ(str.GetString(), LongText);

    nVariant m(CountingMatrix());
    m.SetMatrix44(m.GetMatrix44());
    EXPECT_TRUE(m.GetMatrix44() == CountingMatrix());

    nVariant guid(TestGuid());
    guid.SetGuid(guid.GetGuid());
    EXPECT_EQ(Text(guid), GuidText);

    nVariant blob(Util::Blob("xyz", 3));
    blob.SetBlob(blob.GetBlob());
    EXPECT_TRUE(blob.GetBlob() == Util::Blob("xyz", 3));
}

namespace
{
// Pairs a getter with the assertion text it must stop with when the variant holds another type.
struct WrongGetterCase
{
    std::function<void(const nVariant&)> get;
    // Serves as the pattern for EXPECT_DEATH and also as the key by which the test recognizes
    // GetInt().
    const char* assertion;
};
} // namespace

TEST(VariantDeathTest, GettersAssertTheirType)
{
    const WrongGetterCase cases[] = {
        { [](const nVariant& v) { v.GetInt(); }, "Int == this->type" },
        { [](const nVariant& v) { v.GetFloat(); }, "Float == this->type" },
        { [](const nVariant& v) { v.GetBool(); }, "Bool == this->type" },
        { [](const nVariant& v) { v.GetVector3(); }, "Vector3 == this->type" },
        { [](const nVariant& v) { v.GetVector4(); }, "Vector4 == this->type" },
        { [](const nVariant& v) { v.GetString(); }, "String == this->type" },
        { [](const nVariant& v) { v.GetMatrix44(); }, "Matrix44 == this->type" },
        { [](const nVariant& v) { v.GetBlob(); }, "Blob == this->type" },
        { [](const nVariant& v) { v.GetGuid(); }, "Guid == this->type" },
    };
    // an Int variant for every getter but GetInt, which gets a Float one
    nVariant intVariant(1);
    nVariant floatVariant(1.0f);
    for (const WrongGetterCase& c : cases)
    {
        // GetInt() would succeed on the Int variant, so it gets the Float one. The choice depends
        // on the exact assertion text, which has to stay the same here and in the table.
        const nVariant& v = (std::string(c.assertion) == "Int == this->type") ? floatVariant : intVariant;
        EXPECT_DEATH(c.get(v), c.assertion);
    }
}

TEST(VariantDeathTest, CopyNeedsAVoidTarget)
{
    nVariant target(1);
    // Copy() doesn't release an old value, so it insists on a Void target. Assignment works on a
    // filled variant because it deletes first.
    EXPECT_DEATH(target.Copy(nVariant(2)), "Void == this->type");
}

TEST(VariantDeathTest, VoidAndBlobHaveNoText)
{
    // A Void or Blob variant stops with a message and doesn't return an empty text, so callers
    // have to look at GetType() first.
    EXPECT_DEATH(nVariant().ToString(), "nVariant: Void can't be converted to String!");
    EXPECT_DEATH(nVariant(Util::Blob("ab", 2)).ToString(), "nVariant: Blob can't be converted to String!");
}
