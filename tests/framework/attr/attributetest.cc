//------------------------------------------------------------------------------
//  tests/framework/attr/attributetest.cc
//
//  Attributes (typed values with their ids) and attribute containers.
//------------------------------------------------------------------------------
#include "attr/attributecontainer.h"
#include "attr/attributedefinition.h"
#include "core/ptr.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// The container test below orders ids by the addresses of these objects, so nothing may depend on
// the order in which they are declared.
const Attr::AttributeDefinition<int> Count("AttributeTest_Count", Attr::ReadOnly, 0);
const Attr::AttributeDefinition<float> Speed("AttributeTest_Speed", Attr::ReadWrite, 0.0f);
const Attr::AttributeDefinition<bool> Flag("AttributeTest_Flag", Attr::ReadOnly, false);
const Attr::AttributeDefinition<vector3> Pos("AttributeTest_Pos", Attr::ReadOnly, vector3());
const Attr::AttributeDefinition<vector4> Tint("AttributeTest_Tint", Attr::ReadOnly, vector4());
const Attr::AttributeDefinition<nString> Title("AttributeTest_Title", Attr::ReadOnly, nString());
const Attr::AttributeDefinition<matrix44> Pose("AttributeTest_Pose", Attr::ReadOnly, matrix44());
const Attr::AttributeDefinition<Util::Blob> Data("AttributeTest_Data", Attr::ReadOnly, Util::Blob());
const Attr::AttributeDefinition<nGuid> Key("AttributeTest_Key", Attr::ReadOnly, nGuid());

// The core server is built before each test body and destroyed after it. Only the tests of fatal
// errors use this fixture; the plain tests run without it.
class AttributeDeathTest : public testing::Test
{
protected:
    OpenCoreServer coreServer;
};
} // namespace

TEST(AttributeTest, ValuesConvertToText)
{
    // A default matrix is the identity, which gives the ones on the diagonal of the expected text.
    // Element m[3][0] is number 12 counted from zero, so 2.5 opens the last group of four.
    matrix44 m;
    m.m[3][0] = 2.5f;
    nGuid guid = nGuid::FromString("00112233-4455-6677-8899-aabbccddeeff");
    // Floats print with six decimals and bools as 1 or 0. Vector components are joined by a bare
    // comma, matrix elements by a comma and a blank, so the two formats can't be swapped.
    struct Case
    {
        Attr::Attribute attr;
        const char* text;
    } cases[] = {
        { Attr::Attribute(Count, -12), "-12" },
        { Attr::Attribute(Speed, 0.5f), "0.500000" },
        { Attr::Attribute(Flag, true), "1" },
        { Attr::Attribute(Flag, false), "0" },
        { Attr::Attribute(Pos, vector3(1.0f, 2.0f, 3.0f)), "1.000000,2.000000,3.000000" },
        { Attr::Attribute(Tint, vector4(1.0f, 0.0f, 0.25f, 1.0f)), "1.000000,0.000000,0.250000,1.000000" },
        { Attr::Attribute(Title, "plain text"), "plain text" },
        { Attr::Attribute(Pose, m),
            "1.000000, 0.000000, 0.000000, 0.000000, 0.000000, 1.000000, 0.000000, 0.000000, "
            "0.000000, 0.000000, 1.000000, 0.000000, 2.500000, 0.000000, 0.000000, 1.000000" },
        { Attr::Attribute(Key, guid), "00112233-4455-6677-8899-aabbccddeeff" },
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.attr.ValueAsString().Get(), c.text) << c.attr.GetAttrId().GetName().Get();
    }
}

TEST(AttributeTest, CopiesOwnTheirValues)
{
    const char bytes[] = "abc";
    // The size of 3 leaves out the string's terminating zero.
    Attr::Attribute original(Data, Util::Blob(bytes, 3));
    Attr::Attribute copy = original;
    // The new value differs in both size and content, so a copy that shared storage with the
    // original would fail the checks that follow.
    original.SetValue(nVariant(Util::Blob("xy", 2)));
    EXPECT_EQ(copy.GetBlob().Size(), 3);
    EXPECT_EQ(0, memcmp(copy.GetBlob().GetPtr(), bytes, 3));
    EXPECT_EQ(original.GetBlob().Size(), 2);
    EXPECT_TRUE(copy.GetAttrId() == Attr::AttrId(Data));
}

TEST(AttributeTest, ContainerKeepsOneAttributePerIdInIdOrder)
{
    Attr::AttributeContainer container;
    container.SetAttr(Attr::Attribute(Title, "first"));
    container.SetAttr(Attr::Attribute(Speed, 1.0f));
    container.SetAttr(Attr::Attribute(Count, 3));
    // Setting an id again replaces its value: five calls leave three entries, with 2.5 for Speed
    // and "second" for Title.
    container.SetAttr(Attr::Attribute(Speed, 2.5f));
    container.SetAttr(Attr::Attribute(Title, "second"));

    const Util::Dictionary<Attr::AttrId, Attr::Attribute>& attrs = container.GetAttrs();
    // Ids sort by the address of their definition, which isn't fixed, so the expected order is
    // worked out at run time. std::less is used because it gives a total order even for pointers
    // to unrelated objects, which the plain operator doesn't promise.
    std::vector<const Attr::AttributeDefinitionBase*> byAddress = { &Title, &Speed, &Count };
    std::sort(byAddress.begin(), byAddress.end(), std::less<const Attr::AttributeDefinitionBase*>());
    // Must stop the test on failure, since the loop uses the same index for the three entries of
    // byAddress.
    ASSERT_EQ(attrs.Size(), 3);
    for (IndexT i = 0; i < attrs.Size(); i++)
    {
        EXPECT_TRUE(attrs.KeyAtIndex(i) == Attr::AttrId(*byAddress[i])) << i;
    }
    EXPECT_EQ(container.GetAttr(Speed).GetFloat(), 2.5f);
    EXPECT_STREQ(container.GetAttr(Title).GetString().Get(), "second");
    EXPECT_TRUE(container.HasAttr(Count));
    EXPECT_FALSE(container.HasAttr(Flag));
    container.Clear();
    EXPECT_FALSE(container.HasAttr(Count));
}

TEST_F(AttributeDeathTest, TypeMismatchesAndMissingAttributesAreFatal)
{
    Attr::AttributeContainer container;
    container.SetAttr(Attr::Attribute(Speed, 1.0f));
    // The id is already present as a float, and an int for it is refused, not converted.
    EXPECT_DEATH(container.SetAttr(Attr::Attribute(Speed, 1)), "this->GetValueType\\(\\) == val.GetType\\(\\)");
    // Reading an absent id is fatal and yields no default, so callers must ask HasAttr first when
    // unsure.
    EXPECT_DEATH(container.GetAttr(Count), "Attr::AttributeContainer::GetAttr\\(\\): attr 'AttributeTest_Count' not found!");
    // A default-constructed id is invalid and fails its own check, not the "not found" one.
    EXPECT_DEATH(container.GetAttr(Attr::AttrId()), "attrId.IsValid\\(\\)");
    EXPECT_DEATH(Attr::Attribute(Speed, 1.0f).GetInt(), "this->GetValueType\\(\\) == IntType");
    // an id of one type holding a value of another: the value's check catches it
    EXPECT_DEATH(Attr::Attribute(Count, 1.0f).GetInt(), "Int == this->type");
    // Blobs have no text form, so even an empty one is fatal here, unlike the value types
    // converted in ValuesConvertToText.
    EXPECT_DEATH(Attr::Attribute(Data, Util::Blob()).ValueAsString(),
        "Attribute: Cannot convert blob to string \\(attrid='AttributeTest_Data'\\)!");
}
