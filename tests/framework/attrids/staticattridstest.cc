//------------------------------------------------------------------------------
//  tests/framework/attrids/staticattridstest.cc
//
//  Every static attribute id of the program: registered at start-up under
//  its name with its type, access mode and default, and a new table row
//  holding that default.
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "attrids/coreattrids.h"
#include "attrids/dbattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/posteffectattrids.h"
#include "core/ptr.h"
#include "support/samevalue.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// One expected attribute, kept entirely as text so that rows of all value types fit in a single
// array. Each row is used twice: first against the registered definition, then against the cell
// that a new table row holds in the matching column. ExpectedDefault turns the text into a typed
// value for both comparisons.
struct StaticId
{
    // The exact registry name, case included: "Name" and "name" are two separate rows. It is also
    // printed with a failed check to tell which row it was.
    const char* name;
    // This must be the spelling that Variant::TypeToString returns, since the two are compared as
    // strings. The alias "color" would therefore fail where "vector4" passes.
    const char* type;
    // The test compares this with "rw" and takes any other text to mean read-only.
    const char* access;
    // The format follows the type: a decimal number, "true" or "false", components separated by
    // commas, plain text, or a guid. For matrix44 and blob rows the text is not evaluated, so
    // "identity" serves as a note to the reader.
    const char* defaultText;
};

/// the static ids: name, value type, "ro" or "rw", default as text
const StaticId StaticIds[] = {
    { "TestIntAttr", "int", "ro", "0" },
    { "AnimIndex", "int", "ro", "0" },
    { "TowerID", "int", "ro", "0" },
    { "Health", "int", "ro", "0" },
    { "ProjectileID", "int", "ro", "0" },
    { "Damage", "int", "ro", "0" },
    { "SequenceState", "int", "ro", "0" },
    { "VCNumBoundingBoxes", "int", "ro", "0" },
    { "VCNumEnvObjects", "int", "ro", "0" },
    { "TargetEntityId", "int", "rw", "0" },
    { "TestFloatAttr", "float", "ro", "0" },
    { "AudioInnerRadius", "float", "ro", "0" },
    { "AudioOuterRadius", "float", "ro", "0" },
    { "EntityTriggerRadius", "float", "ro", "0" },
    { "TowerCameraMovementScaleY", "float", "ro", "0" },
    { "TowerFireShakeIntensity", "float", "ro", "0" },
    { "TowerFireShakeRange", "float", "ro", "0" },
    { "TowerFireShakeDuration", "float", "ro", "0" },
    { "TowerAimScaleX", "float", "ro", "0" },
    { "TowerAimScaleY", "float", "ro", "0" },
    { "TowerTurnRateX", "float", "ro", "0" },
    { "TowerTurnRateY", "float", "ro", "0" },
    { "TowerAimDegrees_MaxX", "float", "ro", "0" },
    { "TowerAimDegrees_MinX", "float", "ro", "0" },
    { "TowerAimDegrees_MaxY", "float", "ro", "0" },
    { "TowerAimDegrees_MinY", "float", "ro", "0" },
    { "TowerFirePower_Min", "float", "ro", "0" },
    { "TowerFirePower_Max", "float", "ro", "0" },
    { "TowerReloadTime", "float", "ro", "0" },
    { "TowerRecoilTime", "float", "ro", "0" },
    { "TowerFirePower_Tweak", "float", "ro", "0" },
    { "ChargeTimeModifier", "float", "ro", "0" },
    { "CurrentSeqFrame", "float", "ro", "0" },
    { "PhysicsRadius", "float", "ro", "0.3" },
    { "MaxVelocity", "float", "ro", "2.5" },
    { "Time", "float", "rw", "0" },
    { "RelVelocity", "float", "rw", "1" },
    { "TestBoolAttr", "bool", "ro", "false" },
    { "StartLevel", "bool", "ro", "false" },
    { "Rot180", "bool", "ro", "false" },
    { "Collide", "bool", "ro", "false" },
    { "AllowScale", "bool", "ro", "false" },
    { "AudioFadein", "bool", "ro", "false" },
    { "FatLevel", "bool", "ro", "false" },
    { "PolyPickingEnabled", "bool", "ro", "false" },
    { "BlockadeIsActive", "bool", "ro", "false" },
    { "SequenceIsPlaying", "bool", "ro", "false" },
    { "Following", "bool", "rw", "false" },
    { "Moving", "bool", "rw", "false" },
    { "TestVector3Attr", "vector3", "ro", "0,0,0" },
    { "Center", "vector3", "ro", "0,0,0" },
    { "Extents", "vector3", "ro", "0,0,0" },
    { "TowerCameraOffset", "vector3", "ro", "0,0,0" },
    { "TowerCameraPosition", "vector3", "ro", "0,0,0" },
    { "TowerCameraShake", "vector3", "ro", "0,0,0" },
    { "TowerBarrelOffset", "vector3", "ro", "0,0,0" },
    { "TowerBarrelProjectileOffset", "vector3", "ro", "0,0,0" },
    { "VelocityVector", "vector3", "ro", "0,0,0" },
    { "TestVector4Attr", "vector4", "ro", "0,0,0,0" },
    { "TestStringAttr", "string", "ro", "" },
    { "_Dummy", "string", "ro", "" },
    { "_Type", "string", "ro", "" },
    { "_ID", "string", "ro", "" },
    { "Id", "string", "ro", "" },
    { "Name", "string", "ro", "" },
    { "Placeholder", "string", "ro", "" },
    { "Physics", "string", "ro", "" },
    { "Audio", "string", "ro", "" },
    { "PhysicMaterial", "string", "ro", "" },
    { "File", "string", "ro", "" },
    { "NavMesh", "string", "ro", "" },
    { "NoGoArea", "string", "ro", "" },
    { "LevelLoadingMusic", "string", "ro", "" },
    { "RubbleName", "string", "ro", "" },
    { "SoundResource", "string", "ro", "" },
    { "Graphics", "string", "ro", "" },
    { "AnimSet", "string", "ro", "" },
    { "CharacterSet", "string", "ro", "" },
    { "SoundSet", "string", "ro", "" },
    { "PickingPhysics", "string", "ro", "" },
    { "BlockadeShape", "string", "ro", "" },
    { "LocaId", "string", "ro", "" },
    { "LocaText", "string", "ro", "" },
    { "SequencerFileName", "string", "ro", "" },
    { "VCEnvObjectNames", "string", "ro", "" },
    { "_Level", "string", "rw", "" },
    { "_Layers", "string", "rw", "" },
    { "CurrentLevel", "string", "rw", "" },
    { "NoGoAreaTransform", "matrix44", "ro", "identity" },
    { "Transform", "matrix44", "rw", "identity" },
    { "VCBoundingBoxes", "blob", "ro", "" },
    { "VCEnvObjects", "blob", "ro", "" },
    { "Guid", "guid", "rw", "00000000-0000-0000-0000-000000000000" },
    { "PhysicCategory", "string", "ro", "Pickable" },
    { "CameraFocus", "bool", "rw", "true" },
    { "InputFocus", "bool", "rw", "false" },
    { "AnimPath", "string", "ro", "" },
    { "AnimRelative", "bool", "ro", "false" },
    { "AnimLoop", "bool", "ro", "true" },
    { "AnimPlaying", "bool", "ro", "false" },
    { "VideoCameraCenterOfInterest", "vector3", "ro", "0,0,0" },
    { "VideoCameraDefaultUpVec", "vector3", "ro", "0,1,0" },
    { "LightType", "int", "ro", "0" },
    { "LightColor", "vector4", "ro", "1,1,1,1" },
    { "LightOppositeColor", "vector4", "ro", "0.45,0.52,0.608,1" },
    { "LightIntensity", "float", "ro", "1" },
    { "LightRange", "float", "ro", "10" },
    { "BackLightFactor", "float", "ro", "0" },
    { "LightAmbient", "vector4", "ro", "0,0,0,0" },
    { "LightCastShadows", "bool", "ro", "false" },
    { "LightConeAngle", "float", "ro", "0" },
    { "LightShadowIntensity", "float", "ro", "0.5" },
    { "LightFlickerEnable", "bool", "ro", "false" },
    { "LightFlickerFrequency", "float", "ro", "5" },
    { "LightFlickerIntensity", "float", "ro", "0.5" },
    { "LightFlickerPosition", "float", "ro", "0.25" },
    { "BlockadeSize", "vector3", "ro", "0,0,0" },
    { "CategoryName", "string", "ro", "" },
    { "IsVirtualCategory", "bool", "ro", "false" },
    { "IsSpecialCategory", "bool", "ro", "false" },
    { "CategoryTemplateTable", "string", "ro", "" },
    { "CategoryInstanceTable", "string", "ro", "" },
    { "CameraDistance", "float", "ro", "7" },
    { "CameraMinDistance", "float", "ro", "1.5" },
    { "CameraMaxDistance", "float", "ro", "15" },
    { "CameraDistanceStep", "float", "ro", "1" },
    { "CameraOffset", "vector3", "ro", "0,1.5,0" },
    { "CameraLowStop", "float", "ro", "-30" },
    { "CameraHighStop", "float", "ro", "30" },
    { "CameraAngularVelocity", "float", "ro", "6" },
    { "CameraLinearGain", "float", "ro", "-10" },
    { "CameraAngularGain", "float", "ro", "-15" },
    { "CameraDefaultTheta", "float", "ro", "-0.34906587" },
    { "MaxDistance", "float", "ro", "20" },
    { "Enabled", "bool", "ro", "true" },
    { "RenderTargetSection", "string", "ro", "default" },
    { "RenderTargetName", "string", "ro", "" },
    { "RenderTargetWidth", "int", "ro", "320" },
    { "RenderTargetHeight", "int", "ro", "256" },
    { "RenderTargetUpdateTime", "float", "ro", "0" },
    { "State", "string", "ro", "" },
    { "StateBaseTransform", "matrix44", "ro", "identity" },
    { "StateBaseTransformSet", "bool", "ro", "false" },
    { "BlockadeState", "string", "ro", "" },
    { "TimeSourceId", "string", "ro", "" },
    { "TimeSourceTime", "float", "rw", "0" },
    { "TimeSourceFactor", "float", "rw", "1" },
    { "TimeSourceFrameId", "int", "rw", "0" },
    { "AttrName", "string", "ro", "" },
    { "AttrType", "string", "ro", "" },
    { "AttrReadWrite", "bool", "ro", "false" },
    { "AttrDynamic", "bool", "ro", "false" },
    { "name", "string", "ro", "" },
    { "type", "string", "ro", "" },
    { "cid", "int", "ro", "0" },
    { "notnull", "int", "ro", "0" },
    { "dflt_value", "blob", "ro", "" },
    { "pk", "bool", "ro", "false" },
    { "seq", "int", "ro", "0" },
    { "unique", "bool", "ro", "false" },
    { "seqno", "int", "ro", "0" },
    { "PEDefaultEntity", "bool", "ro", "false" },
    { "AmbienceBubbleEnabled", "bool", "ro", "false" },
    { "AmbienceBubblePriority", "int", "ro", "0" },
    { "PEShapeType", "string", "ro", "Sphere" },
    { "SkyTexture", "string", "ro", "" },
    { "PEFadeTime", "float", "ro", "10" },
    { "FogHeight", "float", "ro", "400" },
    { "PrimFogHeight", "float", "ro", "400" },
    { "Saturation", "float", "ro", "1" },
    { "SkyBloomScale", "float", "ro", "1" },
    { "SkyBloomFade", "float", "ro", "1" },
    { "FogIntensity", "float", "ro", "1" },
    { "PrimFogIntensity", "float", "ro", "1" },
    { "SkyContrast", "float", "ro", "1" },
    { "BrightPassThreshold", "float", "ro", "0" },
    { "BloomScale", "float", "ro", "0" },
    { "SkyBrightPassThreshold", "float", "ro", "0" },
    { "FogNearDist", "float", "ro", "0" },
    { "FogFarDist", "float", "ro", "0" },
    { "PrimFogNearDist", "float", "ro", "0" },
    { "PrimFogFarDist", "float", "ro", "0" },
    { "FogConeAngle", "float", "ro", "0" },
    { "FocusDist", "float", "ro", "0" },
    { "FocusLength", "float", "ro", "0" },
    { "NoiseIntensity", "float", "ro", "0" },
    { "NoiseScale", "float", "ro", "0" },
    { "NoiseFrequency", "float", "ro", "0" },
    { "SkyBrightness", "float", "ro", "0" },
    { "Balance", "vector4", "ro", "1,1,1,1" },
    { "BloomColor", "vector4", "ro", "1,1,1,1" },
    { "Luminance", "vector4", "ro", "0,0,0,0" },
    { "FogColor", "vector4", "ro", "0,0,0,0" },
    { "PrimFogColor", "vector4", "ro", "0,0,0,0" },
    { "ReloadTime", "float", "ro", "0" },
    { "MaxAmmunition", "int", "ro", "0" },
    { "CurrentAmmo", "int", "ro", "0" },
    { "Destructable", "bool", "ro", "false" },
    { "AffectedByPhysics", "bool", "ro", "false" },
    { "ObstacleHealth", "int", "ro", "0" },
    { "DestroyedGraphics", "string", "ro", "" },
    { "UniqueObstacleID", "int", "ro", "0" },
    { "IdOfEntityToFocusWhenDone", "int", "ro", "0" },
    { "HasArrived", "bool", "ro", "true" },
    { "OccupyingTower", "bool", "ro", "false" },
    { "TowerCameraLookatDirection", "vector3", "ro", "0,0,0" },
    { "TornloberOffset", "vector3", "ro", "0,13,0" },
    { "DefaultAmmunition", "string", "ro", "" },
    { "ColorID", "int", "ro", "0" },
    { "FirePowerBarStartAngle", "float", "ro", "0" },
};

/// the floats of a comma-separated text
Util::Array<float>
Floats(const char* text)
{
    // The result has one entry per token and is not padded. Callers index it by component, so a
    // vector3 row must supply three numbers and a vector4 row four.
    Util::Array<float> values;
    Util::Array<nString> tokens;
    // For example "0.45,0.52,0.608,1" splits into four tokens, which become the four components of
    // a vector4.
    nString(text).Tokenize(",", tokens);
    for (const nString& token : tokens)
    {
        // strtof returns 0 for text that does not start with a number and reports no error, so
        // words such as "true" or "Sphere" can pass through here without harm.
        values.Append(strtof(token.Get(), nullptr));
    }
    return values;
}

/// the default that a row of the list names, as a value of its type
nVariant
ExpectedDefault(const StaticId& id)
{
    // This runs for every row before its type is looked at. The float and vector cases are the
    // ones that use the result; the others ignore it and read the text themselves.
    Util::Array<float> f = Floats(id.defaultText);
    // The type word picks the branch, and a word that names no value type is fatal inside
    // StringToType.
    switch (Variant::StringToType(id.type))
    {
    case Attr::IntType:
        return nVariant(atoi(id.defaultText));
    case Attr::FloatType:
        // A float row needs at least one number in its text, because the first entry is read
        // without a length check.
        return nVariant(f[0]);
    case Attr::BoolType:
        // Just the exact word "true" gives true; "1" or "True" would be taken as false. The
        // comparison yields a bool, so the variant is built from a bool and not from a number.
        return nVariant(0 == strcmp(id.defaultText, "true"));
    case Attr::Vector3Type:
        return nVariant(vector3(f[0], f[1], f[2]));
    // Components are taken in the order written: "0,1,0" gives y = 1 with x and z at 0.
    case Attr::Vector4Type:
        return nVariant(vector4(f[0], f[1], f[2], f[3]));
    case Attr::StringType:
        // The text is taken whole, without splitting, so a string default may contain commas.
        return nVariant(nString(id.defaultText));
    case Attr::Matrix44Type:
        // Every matrix44 row is expected to default to the identity, whatever its text says. A row
        // with another default would need parsing here.
        return nVariant(matrix44::identity);
    case Attr::BlobType:
        // The expected value is a default-constructed blob, and the row's text is not read.
        return nVariant(Util::Blob());
    default:
        // The list holds no void row, so guid is the one type that arrives here. The cast presents
        // the parsed nGuid as a Util::Guid, and the temporary lives until the variant has been
        // built from it.
        return nVariant(static_cast<const Util::Guid&>(nGuid::FromString(id.defaultText)));
    }
}

/// a table cell as a value of the column's type
nVariant
CellValue(const Attr::AttributeTable* table, IndexT col)
{
    // The getter is chosen by the column's own type, not by the type in the list, so each cell is
    // read with the accessor that fits it. All the getters read row 0, which means the table must
    // have a row before this is called.
    switch (table->GetColumnValueType(col))
    {
    case Attr::IntType:
        return nVariant(table->GetInt(col, 0));
    case Attr::FloatType:
        return nVariant(table->GetFloat(col, 0));
    case Attr::BoolType:
        return nVariant(table->GetBool(col, 0));
    case Attr::Vector3Type:
        return nVariant(table->GetVector3(col, 0));
    case Attr::Vector4Type:
        return nVariant(table->GetVector4(col, 0));
    case Attr::StringType:
        return nVariant(table->GetString(col, 0));
    case Attr::Matrix44Type:
        return nVariant(table->GetMatrix44(col, 0));
    case Attr::BlobType:
        return nVariant(table->GetBlob(col, 0));
    default:
        // The same cast as in ExpectedDefault, so that both sides of the comparison are built from
        // a Util::Guid.
        return nVariant(static_cast<const Util::Guid&>(table->GetGuid(col, 0)));
    }
}
} // namespace

TEST(StaticAttrIdsTest, EveryIdIsRegisteredWithItsTypeAccessAndDefault)
{
    // The table starts empty and gains one column per list entry. The smart pointer keeps it alive
    // until the test ends.
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    for (const StaticId& id : StaticIds)
    {
        // The lookup goes through the registry by name, so it finds the definition without using
        // the C++ variable that declares it.
        const Attr::AttributeDefinitionBase* def = Attr::AttributeDefinitionBase::FindByName(id.name);
        // The lines below dereference the pointer, so a missing name has to end the test here. The
        // other checks are EXPECTs, which let the loop go on and report several wrong rows in one
        // run.
        ASSERT_NE(def, nullptr) << id.name;
        // Both sides are text, which makes a failure print readable type names instead of enum
        // numbers.
        EXPECT_STREQ(Variant::TypeToString(def->GetValueType()).Get(), id.type) << id.name;
        EXPECT_EQ(def->GetAccessMode(), strcmp(id.access, "rw") == 0 ? Attr::ReadWrite : Attr::ReadOnly) << id.name;
        // A name registered at run time could have the right type and access mode as well; this
        // check makes sure that the entry comes from a static definition.
        EXPECT_FALSE(def->IsDynamic()) << id.name;
        // The definition's own default is checked first, so a wrong default shows up here and not
        // just later in the table.
        EXPECT_TRUE(SameValue(def->GetDefaultValue(), ExpectedDefault(id))) << id.name;
        // Columns are added in list order and without skipping a row, so a column's index equals
        // its index in StaticIds. The loop after AddRow relies on this.
        table->AddColumn(*def);
    }
    // The row is added once all columns exist, and nothing is written to it afterwards. What the
    // cells hold is therefore what the table itself filled in.
    table->AddRow();
    // The bound comes from the table, and the same index is used for the list, so the table must
    // not have more columns than the list has rows.
    for (IndexT col = 0; col < table->GetNumColumns(); col++)
    {
        // For example column 33 belongs to PhysicsRadius, so its cell must hold the float 0.3.
        EXPECT_TRUE(SameValue(CellValue(table, col), ExpectedDefault(StaticIds[col]))) << StaticIds[col].name;
    }
}

TEST(StaticAttrIdsTest, DeclaredIdsNameTheirRegisteredDefinitions)
{
    // The left side is the id declared in a header and the right side is looked up by its text, so
    // equality ties the C++ name to the registered string. Both are wrapped in AttrId to compare
    // the definitions they refer to.
    EXPECT_TRUE(Attr::AttrId(Attr::Transform) == Attr::AttrId("Transform"));
    // Leading underscores are part of both the C++ name and the registered name.
    EXPECT_TRUE(Attr::AttrId(Attr::_ID) == Attr::AttrId("_ID"));
    EXPECT_TRUE(Attr::AttrId(Attr::CameraDefaultTheta) == Attr::AttrId("CameraDefaultTheta"));
    // The ids in this test are samples covering matrix44, string, float, int, blob and guid
    // attributes; the full list is checked by name in the test above.
    EXPECT_TRUE(Attr::AttrId(Attr::TimeSourceFrameId) == Attr::AttrId("TimeSourceFrameId"));
    EXPECT_TRUE(Attr::AttrId(Attr::dflt_value) == Attr::AttrId("dflt_value"));
    // Attr::Guid is the attribute id, which is a different thing from the value types Util::Guid
    // and nGuid.
    EXPECT_TRUE(Attr::AttrId(Attr::Guid) == Attr::AttrId("Guid"));
    EXPECT_TRUE(Attr::AttrId(Attr::PEShapeType) == Attr::AttrId("PEShapeType"));
    // names differ by case
    EXPECT_FALSE(Attr::AttrId::IsValidName("transform"));
}
