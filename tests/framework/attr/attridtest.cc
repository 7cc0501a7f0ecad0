//------------------------------------------------------------------------------
//  tests/framework/attr/attridtest.cc
//
//  Attribute definitions, the name registry, ids, typed ids, dynamic
//  attributes and the value type names.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "attr/typedattrid.h"
#include "core/ptr.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>

namespace
{
// These definitions sit at namespace scope, so their constructors have entered the names in the
// registry before a test body runs, and the tests below share them. The first two names differ in
// case alone, while their type, access mode and default all differ, so a lookup that mixed them up
// would show in each of these properties.
const Attr::AttributeDefinition<int> LowerCase("attridtest_case", Attr::ReadOnly, 1);
const Attr::AttributeDefinition<float> UpperCase("AttrIdTest_Case", Attr::ReadWrite, 2.0f);
const Attr::AttributeDefinition<nString> Label("AttrIdTest_Label", Attr::ReadOnly, nString("none"));
// A void attribute has no value, so its constructor takes no default argument.
const Attr::AttributeDefinition<void> Marker("AttrIdTest_Marker", Attr::ReadOnly);

/// a fixture with an open core server, so fatal errors print their formatted text
class AttrIdDeathTest : public testing::Test
{
protected:
    // As a fixture member it is constructed before each test body and still open when a death
    // test's statement runs. EXPECT_DEATH matches its pattern against what the dying process
    // prints to stderr.
    OpenCoreServer coreServer;
};
} // namespace

TEST(AttrIdTest, NamesFindTheirDefinitionsExactly)
{
    // Comparing addresses proves that the registry hands out the definition object itself and not
    // a copy of it.
    EXPECT_EQ(Attr::AttributeDefinitionBase::FindByName("attridtest_case"), &LowerCase);
    EXPECT_EQ(Attr::AttributeDefinitionBase::FindByName("AttrIdTest_Case"), &UpperCase);
    // This spelling equals neither registered name. A lookup that ignored case would return one of
    // the two definitions here instead of null.
    EXPECT_EQ(Attr::AttributeDefinitionBase::FindByName("ATTRIDTEST_CASE"), nullptr);
    EXPECT_TRUE(Attr::AttrId::IsValidName("AttrIdTest_Label"));
    // An unknown name gives false here, whereas constructing an AttrId from one is fatal, so this
    // is the way to probe for a name.
    EXPECT_FALSE(Attr::AttrId::IsValidName("AttrIdTest_Missing"));

    Attr::AttrId lower("attridtest_case");
    Attr::AttrId upper(nString("AttrIdTest_Case"));
    // An id made from a name and one made from the definition compare equal, because both refer to
    // the same definition object.
    EXPECT_TRUE(lower == Attr::AttrId(LowerCase));
    EXPECT_TRUE(lower != upper);
    EXPECT_EQ(lower.GetValueType(), Attr::IntType);
    EXPECT_EQ(upper.GetValueType(), Attr::FloatType);
    EXPECT_EQ(upper.GetAccessMode(), Attr::ReadWrite);
    EXPECT_FALSE(upper.IsDynamic());
    EXPECT_STREQ(upper.GetName().Get(), "AttrIdTest_Case");
}

TEST(AttrIdTest, DefaultsAndTypesComeFromTheDefinition)
{
    EXPECT_EQ(Attr::AttrId(LowerCase).GetDefaultInt(), 1);
    EXPECT_EQ(Attr::AttrId(UpperCase).GetDefaultFloat(), 2.0f);
    EXPECT_STREQ(Attr::AttrId(Label).GetDefaultString().Get(), "none");
    EXPECT_EQ(Attr::AttrId(Marker).GetValueType(), Attr::VoidType);
    // An id without a definition may be asked whether it is valid, but reading its name or
    // comparing it is fatal.
    EXPECT_FALSE(Attr::AttrId().IsValid());
    // Validity depends on having a definition, not a value, so a void attribute counts as valid.
    EXPECT_TRUE(Attr::AttrId(Marker).IsValid());
}

TEST(AttrIdTest, IdsAreOrderedByDefinitionAddress)
{
    Attr::AttrId a(LowerCase);
    Attr::AttrId b(UpperCase);
    // Where the two objects lie in memory is up to the toolchain, so the expected order is worked
    // out at run time instead of being written down.
    bool aFirst = (const void*)&LowerCase < (const void*)&UpperCase;
    EXPECT_EQ(a < b, aFirst);
    // Two distinct objects never share an address, so exactly one of a < b and a > b holds.
    EXPECT_EQ(a > b, !aFirst);
    EXPECT_TRUE(a <= a);
    EXPECT_TRUE(a >= a);
}

TEST(AttrIdTest, DynamicAttributesTakeTheZeroDefaultOfTheirType)
{
    // The registry outlives the test, and registering a name twice is fatal. Each name here must
    // therefore be unique in the program and registered once per process.
    Attr::RegisterDynamicAttribute("AttrIdTest_DynInt", Attr::IntType, Attr::ReadWrite);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynFloat", Attr::FloatType, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynBool", Attr::BoolType, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynVector3", Attr::Vector3Type, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynVector4", Attr::Vector4Type, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynString", Attr::StringType, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynMatrix", Attr::Matrix44Type, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynBlob", Attr::BlobType, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynGuid", Attr::GuidType, Attr::ReadOnly);
    Attr::RegisterDynamicAttribute("AttrIdTest_DynVoid", Attr::VoidType, Attr::ReadOnly);

    Attr::AttrId dynInt("AttrIdTest_DynInt");
    EXPECT_TRUE(dynInt.IsDynamic());
    EXPECT_EQ(dynInt.GetAccessMode(), Attr::ReadWrite);
    EXPECT_EQ(dynInt.GetDefaultInt(), 0);
    EXPECT_EQ(Attr::AttrId("AttrIdTest_DynFloat").GetDefaultFloat(), 0.0f);
    EXPECT_FALSE(Attr::AttrId("AttrIdTest_DynBool").GetDefaultBool());
    vector3 v3 = Attr::AttrId("AttrIdTest_DynVector3").GetDefaultVector3();
    EXPECT_TRUE(v3.x == 0.0f && v3.y == 0.0f && v3.z == 0.0f);
    vector4 v4 = Attr::AttrId("AttrIdTest_DynVector4").GetDefaultVector4();
    EXPECT_TRUE(v4.x == 0.0f && v4.y == 0.0f && v4.z == 0.0f && v4.w == 0.0f);
    EXPECT_TRUE(Attr::AttrId("AttrIdTest_DynString").GetDefaultString().IsEmpty());
    // For a matrix the zero default is the identity, not sixteen zeros.
    EXPECT_TRUE(Attr::AttrId("AttrIdTest_DynMatrix").GetDefaultMatrix44() == matrix44::identity);
    // Blob and guid have no zero to compare with, so their default is an object that reports
    // itself invalid.
    EXPECT_FALSE(Attr::AttrId("AttrIdTest_DynBlob").GetDefaultBlob().IsValid());
    EXPECT_FALSE(Attr::AttrId("AttrIdTest_DynGuid").GetDefaultGuid().IsValid());
    EXPECT_EQ(Attr::AttrId("AttrIdTest_DynVoid").GetValueType(), Attr::VoidType);
}

// Expectations failing in the child would not reach the parent, so the result travels in the exit
// code: 0 when all checks held, 1 otherwise. The label id is taken before the registry goes and
// still reads "none", since it refers to the static definition. The doomed name comes back as an
// int after having been a string, which shows that the old entry is gone.
TEST(AttrIdTest, DestroyingTheRegistryForgetsNamesButStaticIdsLiveOn)
{
    // the registry is process-wide: check it in a child process
    EXPECT_EXIT({
        Attr::RegisterDynamicAttribute("AttrIdTest_Doomed", Attr::StringType, Attr::ReadOnly);
        Attr::AttrId label(Label);
        Attr::AttributeDefinitionBase::DestroyRegistry();
        bool ok = (0 == Attr::AttributeDefinitionBase::FindByName("AttrIdTest_Label")) &&
                  !Attr::AttrId::IsValidName("AttrIdTest_Doomed") &&
                  (0 == strcmp(label.GetDefaultString().Get(), "none"));
        // a fresh registry takes the name again
        Attr::RegisterDynamicAttribute("AttrIdTest_Doomed", Attr::IntType, Attr::ReadOnly);
        ok = ok && (Attr::AttrId("AttrIdTest_Doomed").GetValueType() == Attr::IntType);
        exit(ok ? 0 : 1);
    }, testing::ExitedWithCode(0), "");
}

TEST(AttrIdTest, TypeNamesConvertBothWaysAndColorReadsAsVector4)
{
    // The position in this array is the enum value, for example names[2] is "float" for FloatType.
    // A new value type needs an entry here, a higher loop bound, and a new out-of-range value in
    // the death tests that use 10.
    const char* names[] = { "void", "int", "float", "bool", "vector3", "vector4", "string", "matrix44", "blob", "guid" };
    for (int i = 0; i < 10; i++)
    {
        EXPECT_STREQ(Variant::TypeToString((Attr::ValueType)i).Get(), names[i]);
        EXPECT_EQ(Variant::StringToType(names[i]), (Attr::ValueType)i);
    }
    // The alias works in one direction: "color" becomes Vector4Type, which is written back as
    // "vector4".
    EXPECT_EQ(Variant::StringToType("color"), Attr::Vector4Type);
    EXPECT_STREQ(Variant::TypeToString(Variant::StringToType("color")).Get(), "vector4");
}

TEST_F(AttrIdDeathTest, DuplicateNamesAreFatalWhateverTheirTypes)
{
    // The clash is with a string attribute, so a different type does not excuse a reused name. The
    // statement runs in a child process, which leaves this process's registry as it was.
    EXPECT_DEATH(Attr::AttributeDefinition<bool>("AttrIdTest_Label", Attr::ReadOnly, true), "Attribute 'AttrIdTest_Label' already registered!");
    // Here the existing attribute is a float too, so a matching type does not help either.
    EXPECT_DEATH(Attr::RegisterDynamicAttribute("AttrIdTest_Case", Attr::FloatType, Attr::ReadOnly),
        "RegisterDynamicAttribute: attribute 'AttrIdTest_Case' already exists!");
    // The ten value types run from 0 to 9, which makes 10 the first value out of range.
    EXPECT_DEATH(Attr::RegisterDynamicAttribute("AttrIdTest_BadType", (Attr::ValueType)10, Attr::ReadOnly),
        "RegisterDynamicAttribute\\(\\): invalid value type!");
}

TEST_F(AttrIdDeathTest, UnknownNamesAndMisuseAreFatal)
{
    EXPECT_DEATH(Attr::AttrId("AttrIdTest_Unknown"), "AttrId::AttrId\\(\\): invalid attribute name 'AttrIdTest_Unknown'");
    // An empty name breaks a precondition and ends the process, unlike an unknown name, which
    // gives false.
    EXPECT_DEATH(Attr::AttrId::IsValidName(""), "attrName.IsValid\\(\\)");
    EXPECT_DEATH(Attr::AttrId().GetName(), "0 != this->defPtr");
    // One side without a definition is enough to fail, even though the other side is valid.
    EXPECT_DEATH((void)(Attr::AttrId() == Attr::AttrId(Label)), "\\(0 != this->defPtr\\) && \\(0 != rhs.defPtr\\)");
    // The default getters do not convert: asking a string attribute for an int is fatal.
    EXPECT_DEATH(Attr::AttrId(Label).GetDefaultInt(), "Int == this->type");
    // The braces matter, because IntAttrId(Label) as a statement would declare a new variable
    // called Label and check nothing.
    EXPECT_DEATH(Attr::IntAttrId{ Label }, "this->GetValueType\\(\\) == IntType");
    EXPECT_DEATH(Attr::StringAttrId{ LowerCase }, "this->GetValueType\\(\\) == StringType");
    EXPECT_DEATH(Variant::TypeToString((Attr::ValueType)10), "Variant::TypeToString\\(\\): invalid type enum '10'!");
    // Type names are case-sensitive: "int" is accepted and "Int" is not.
    EXPECT_DEATH(Variant::StringToType("Int"), "Variant::StringToType\\(\\): invalid type string 'Int'!");
}
