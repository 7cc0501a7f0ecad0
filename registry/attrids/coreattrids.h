/*
 * Declares typed attribute ids in namespace Attr, which coreattrids.cc defines one for one, adding
 * an access mode and a default value. The value type is written in both places and has to agree.
 * The ids share one flat namespace with those of the database, framework and game headers, so a
 * new name must be unused in all four. Access mode and default cannot be seen here; look them up
 * in the source file before relying on a value that may never have been set.
 */
#pragma once
//------------------------------------------------------------------------------
//  attrids/coreattrids.h
//
//  The attribute ids that the framework and the game share: identity and
//  placement in a level, resource names, navigation, locale, sequencer and
//  visibility-cluster data, movement, and the tuning of towers, projectiles
//  and rubble.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "kernel/nguid.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/blob.h"

namespace Attr
{
// int
AttrDeclare(TestIntAttr, int);
AttrDeclare(AnimIndex, int);
AttrDeclare(TowerID, int);
AttrDeclare(Health, int);
AttrDeclare(ProjectileID, int);
AttrDeclare(Damage, int);
AttrDeclare(SequenceState, int);
AttrDeclare(VCNumBoundingBoxes, int);
AttrDeclare(VCNumEnvObjects, int);
// Defined ReadWrite, unlike the other int ids of this header.
AttrDeclare(TargetEntityId, int);

// float
AttrDeclare(TestFloatAttr, float);
AttrDeclare(AudioInnerRadius, float);
AttrDeclare(AudioOuterRadius, float);
AttrDeclare(EntityTriggerRadius, float);
AttrDeclare(TowerCameraMovementScaleY, float);
AttrDeclare(TowerFireShakeIntensity, float);
AttrDeclare(TowerFireShakeRange, float);
AttrDeclare(TowerFireShakeDuration, float);
AttrDeclare(TowerAimScaleX, float);
AttrDeclare(TowerAimScaleY, float);
AttrDeclare(TowerTurnRateX, float);
AttrDeclare(TowerTurnRateY, float);
// The limits come as Max before Min for each axis, the reverse of TowerFirePower_Min and
// TowerFirePower_Max; mind the order when copying a block of them.
AttrDeclare(TowerAimDegrees_MaxX, float);
AttrDeclare(TowerAimDegrees_MinX, float);
AttrDeclare(TowerAimDegrees_MaxY, float);
AttrDeclare(TowerAimDegrees_MinY, float);
AttrDeclare(TowerFirePower_Min, float);
AttrDeclare(TowerFirePower_Max, float);
AttrDeclare(TowerReloadTime, float);
AttrDeclare(TowerRecoilTime, float);
AttrDeclare(TowerFirePower_Tweak, float);
AttrDeclare(ChargeTimeModifier, float);
AttrDeclare(CurrentSeqFrame, float);
// This id, MaxVelocity and RelVelocity are the floats here with a default other than zero: 0.3,
// 2.5 and 1.0.
AttrDeclare(PhysicsRadius, float);
AttrDeclare(MaxVelocity, float);
AttrDeclare(Time, float);
AttrDeclare(RelVelocity, float);

// bool
AttrDeclare(TestBoolAttr, bool);
AttrDeclare(StartLevel, bool);
AttrDeclare(Rot180, bool);
AttrDeclare(Collide, bool);
AttrDeclare(AllowScale, bool);
AttrDeclare(AudioFadein, bool);
AttrDeclare(FatLevel, bool);
AttrDeclare(PolyPickingEnabled, bool);
AttrDeclare(BlockadeIsActive, bool);
AttrDeclare(SequenceIsPlaying, bool);
// Following and Moving are defined ReadWrite; the other bools are ReadOnly.
AttrDeclare(Following, bool);
AttrDeclare(Moving, bool);

// vector3
AttrDeclare(TestVector3Attr, vector3);
AttrDeclare(Center, vector3);
AttrDeclare(Extents, vector3);
AttrDeclare(TowerCameraOffset, vector3);
AttrDeclare(TowerCameraPosition, vector3);
AttrDeclare(TowerCameraShake, vector3);
AttrDeclare(TowerBarrelOffset, vector3);
AttrDeclare(TowerBarrelProjectileOffset, vector3);
AttrDeclare(VelocityVector, vector3);

// vector4
AttrDeclare(TestVector4Attr, vector4);

// string
AttrDeclare(TestStringAttr, nString);
AttrDeclare(_Dummy, nString);
AttrDeclare(_Type, nString);
AttrDeclare(_ID, nString);
AttrDeclare(Id, nString);
// Differs only in case from the id "name" in dbattrids.h. Both live in Attr, so a slip in case can
// pick the other one without a compile error, as both are strings.
AttrDeclare(Name, nString);
AttrDeclare(Placeholder, nString);
AttrDeclare(Physics, nString);
AttrDeclare(Audio, nString);
AttrDeclare(PhysicMaterial, nString);
AttrDeclare(File, nString);
AttrDeclare(NavMesh, nString);
AttrDeclare(NoGoArea, nString);
AttrDeclare(LevelLoadingMusic, nString);
AttrDeclare(RubbleName, nString);
AttrDeclare(SoundResource, nString);
AttrDeclare(Graphics, nString);
AttrDeclare(AnimSet, nString);
AttrDeclare(CharacterSet, nString);
AttrDeclare(SoundSet, nString);
AttrDeclare(PickingPhysics, nString);
AttrDeclare(BlockadeShape, nString);
AttrDeclare(LocaId, nString);
AttrDeclare(LocaText, nString);
AttrDeclare(SequencerFileName, nString);
AttrDeclare(VCEnvObjectNames, nString);
// The string ids from here to the end of the group are the ones defined ReadWrite.
AttrDeclare(_Level, nString);
AttrDeclare(_Layers, nString);
AttrDeclare(CurrentLevel, nString);

// matrix44
AttrDeclare(NoGoAreaTransform, matrix44);
AttrDeclare(Transform, matrix44);

// blob
AttrDeclare(VCBoundingBoxes, Util::Blob);
// A separate int id, VCNumEnvObjects, is declared above; nothing in these declarations ties it to
// the blob, so code that changes one has to look after the other.
AttrDeclare(VCEnvObjects, Util::Blob);

// guid
AttrDeclare(Guid, nGuid);
} // namespace Attr
