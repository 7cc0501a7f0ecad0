//------------------------------------------------------------------------------
//  attrids/coreattrids.cc
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"

namespace Attr
{
// Each entry gives the id, its value type, its access mode and its default. Id and type have to
// agree with the AttrDeclare line in coreattrids.h, so a change of type is made in both files. The
// entries are grouped by value type, in the same order as the header.
AttrDefine(TestIntAttr, int, ReadOnly, 0);
AttrDefine(AnimIndex, int, ReadOnly, 0);
AttrDefine(TowerID, int, ReadOnly, 0);
AttrDefine(Health, int, ReadOnly, 0);
AttrDefine(ProjectileID, int, ReadOnly, 0);
AttrDefine(Damage, int, ReadOnly, 0);
AttrDefine(SequenceState, int, ReadOnly, 0);
AttrDefine(VCNumBoundingBoxes, int, ReadOnly, 0);
AttrDefine(VCNumEnvObjects, int, ReadOnly, 0);
// The one int id in this file that is ReadWrite. Its default 0 is an ordinary int, so the value
// alone does not tell an id that was never set from a stored 0.
AttrDefine(TargetEntityId, int, ReadWrite, 0);

// The floats from here down to CurrentSeqFrame default to zero. Code that divides by one of them,
// or scales with it, has to expect 0: a turn rate times TowerAimScaleX gives 0 until a real scale
// is supplied.
AttrDefine(TestFloatAttr, float, ReadOnly, 0.0f);
AttrDefine(AudioInnerRadius, float, ReadOnly, 0.0f);
AttrDefine(AudioOuterRadius, float, ReadOnly, 0.0f);
AttrDefine(EntityTriggerRadius, float, ReadOnly, 0.0f);
AttrDefine(TowerCameraMovementScaleY, float, ReadOnly, 0.0f);
AttrDefine(TowerFireShakeIntensity, float, ReadOnly, 0.0f);
AttrDefine(TowerFireShakeRange, float, ReadOnly, 0.0f);
AttrDefine(TowerFireShakeDuration, float, ReadOnly, 0.0f);
AttrDefine(TowerAimScaleX, float, ReadOnly, 0.0f);
AttrDefine(TowerAimScaleY, float, ReadOnly, 0.0f);
AttrDefine(TowerTurnRateX, float, ReadOnly, 0.0f);
AttrDefine(TowerTurnRateY, float, ReadOnly, 0.0f);
// With all four limits at 0.0, each Min/Max pair spans a range of zero width until both ends get
// values.
AttrDefine(TowerAimDegrees_MaxX, float, ReadOnly, 0.0f);
AttrDefine(TowerAimDegrees_MinX, float, ReadOnly, 0.0f);
AttrDefine(TowerAimDegrees_MaxY, float, ReadOnly, 0.0f);
AttrDefine(TowerAimDegrees_MinY, float, ReadOnly, 0.0f);
AttrDefine(TowerFirePower_Min, float, ReadOnly, 0.0f);
AttrDefine(TowerFirePower_Max, float, ReadOnly, 0.0f);
AttrDefine(TowerReloadTime, float, ReadOnly, 0.0f);
AttrDefine(TowerRecoilTime, float, ReadOnly, 0.0f);
AttrDefine(TowerFirePower_Tweak, float, ReadOnly, 0.0f);
AttrDefine(ChargeTimeModifier, float, ReadOnly, 0.0f);
AttrDefine(CurrentSeqFrame, float, ReadOnly, 0.0f);
// Unlike the floats above, this one does not start at zero, so a radius that nobody sets still has
// an extent of 0.3.
AttrDefine(PhysicsRadius, float, ReadOnly, 0.3f);
AttrDefine(MaxVelocity, float, ReadOnly, 2.5f);
AttrDefine(Time, float, ReadWrite, 0.0f);
// Used as a factor, 1.0 changes nothing: a speed of 2.5 stays 2.5, where a default of 0.0 would
// turn it into 0.
AttrDefine(RelVelocity, float, ReadWrite, 1.0f);

AttrDefine(TestBoolAttr, bool, ReadOnly, false);
AttrDefine(StartLevel, bool, ReadOnly, false);
AttrDefine(Rot180, bool, ReadOnly, false);
AttrDefine(Collide, bool, ReadOnly, false);
AttrDefine(AllowScale, bool, ReadOnly, false);
AttrDefine(AudioFadein, bool, ReadOnly, false);
AttrDefine(FatLevel, bool, ReadOnly, false);
AttrDefine(PolyPickingEnabled, bool, ReadOnly, false);
AttrDefine(BlockadeIsActive, bool, ReadOnly, false);
AttrDefine(SequenceIsPlaying, bool, ReadOnly, false);
// Following and Moving are the ReadWrite flags; the bools above are ReadOnly. All of them start
// false, so a flag has to be set explicitly to count.
AttrDefine(Following, bool, ReadWrite, false);
AttrDefine(Moving, bool, ReadWrite, false);

// The default is whatever the vector3 default constructor yields, so a change to that constructor
// changes these ids too. frameworkattrids.cc spells the components out instead.
AttrDefine(TestVector3Attr, vector3, ReadOnly, vector3());
AttrDefine(Center, vector3, ReadOnly, vector3());
AttrDefine(Extents, vector3, ReadOnly, vector3());
AttrDefine(TowerCameraOffset, vector3, ReadOnly, vector3());
AttrDefine(TowerCameraPosition, vector3, ReadOnly, vector3());
AttrDefine(TowerCameraShake, vector3, ReadOnly, vector3());
AttrDefine(TowerBarrelOffset, vector3, ReadOnly, vector3());
AttrDefine(TowerBarrelProjectileOffset, vector3, ReadOnly, vector3());
AttrDefine(VelocityVector, vector3, ReadOnly, vector3());

AttrDefine(TestVector4Attr, vector4, ReadOnly, vector4());

AttrDefine(TestStringAttr, nString, ReadOnly, nString());
AttrDefine(_Dummy, nString, ReadOnly, nString());
AttrDefine(_Type, nString, ReadOnly, nString());
AttrDefine(_ID, nString, ReadOnly, nString());
// Separate from _ID above: C++ tells names apart by case and underscore, so code that mixes the
// two still compiles but reads a different attribute.
AttrDefine(Id, nString, ReadOnly, nString());
AttrDefine(Name, nString, ReadOnly, nString());
AttrDefine(Placeholder, nString, ReadOnly, nString());
AttrDefine(Physics, nString, ReadOnly, nString());
AttrDefine(Audio, nString, ReadOnly, nString());
AttrDefine(PhysicMaterial, nString, ReadOnly, nString());
AttrDefine(File, nString, ReadOnly, nString());
AttrDefine(NavMesh, nString, ReadOnly, nString());
AttrDefine(NoGoArea, nString, ReadOnly, nString());
AttrDefine(LevelLoadingMusic, nString, ReadOnly, nString());
AttrDefine(RubbleName, nString, ReadOnly, nString());
AttrDefine(SoundResource, nString, ReadOnly, nString());
AttrDefine(Graphics, nString, ReadOnly, nString());
AttrDefine(AnimSet, nString, ReadOnly, nString());
AttrDefine(CharacterSet, nString, ReadOnly, nString());
AttrDefine(SoundSet, nString, ReadOnly, nString());
AttrDefine(PickingPhysics, nString, ReadOnly, nString());
AttrDefine(BlockadeShape, nString, ReadOnly, nString());
AttrDefine(LocaId, nString, ReadOnly, nString());
AttrDefine(LocaText, nString, ReadOnly, nString());
AttrDefine(SequencerFileName, nString, ReadOnly, nString());
AttrDefine(VCEnvObjectNames, nString, ReadOnly, nString());
// The three level strings from here on are ReadWrite, while the strings before them are ReadOnly.
AttrDefine(_Level, nString, ReadWrite, nString());
AttrDefine(_Layers, nString, ReadWrite, nString());
AttrDefine(CurrentLevel, nString, ReadWrite, nString());

AttrDefine(NoGoAreaTransform, matrix44, ReadOnly, matrix44());
// ReadWrite, in contrast to NoGoAreaTransform, which has the same type and default.
AttrDefine(Transform, matrix44, ReadWrite, matrix44());

// The blob type says nothing about the layout of its bytes, so whoever writes the data and whoever
// reads it must agree on that.
AttrDefine(VCBoundingBoxes, Util::Blob, ReadOnly, Util::Blob());
AttrDefine(VCEnvObjects, Util::Blob, ReadOnly, Util::Blob());

AttrDefine(Guid, nGuid, ReadWrite, nGuid());
} // namespace Attr
