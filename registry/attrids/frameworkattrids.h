/*
 * Declares the attribute ids that framework classes use, with the value type of each;
 * frameworkattrids.cc holds the matching definitions with access mode and default. The comment
 * above each group names the class concerned, but this grouping has no effect on scope: the ids
 * all lie directly in namespace Attr. Many defaults are deliberate non-zero numbers, so check the
 * source file before assuming that an unset attribute reads as zero or empty.
 */
#pragma once
//------------------------------------------------------------------------------
//  attrids/frameworkattrids.h
//
//  The attribute ids of the framework's managers, stock properties and time
//  sources, grouped by the class that uses them.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"

namespace Attr
{
// Properties::PhysicsProperty
AttrDeclare(PhysicCategory, nString);

// Properties::CameraProperty
AttrDeclare(CameraFocus, bool);

// Properties::InputProperty
AttrDeclare(InputFocus, bool);

// Properties::PathAnimProperty
AttrDeclare(AnimPath, nString);
AttrDeclare(AnimRelative, bool);
AttrDeclare(AnimLoop, bool);
AttrDeclare(AnimPlaying, bool);

// Properties::VideoCameraProperty
AttrDeclare(VideoCameraCenterOfInterest, vector3);
AttrDeclare(VideoCameraDefaultUpVec, vector3);

// Properties::LightProperty
AttrDeclare(LightType, int);
AttrDeclare(LightColor, vector4);
// Has its own default, a muted blue; it is not computed from LightColor, so changing one leaves
// the other as it was.
AttrDeclare(LightOppositeColor, vector4);
AttrDeclare(LightIntensity, float);
AttrDeclare(LightRange, float);
AttrDeclare(BackLightFactor, float);
AttrDeclare(LightAmbient, vector4);
AttrDeclare(LightCastShadows, bool);
AttrDeclare(LightConeAngle, float);
AttrDeclare(LightShadowIntensity, float);
AttrDeclare(LightFlickerEnable, bool);
AttrDeclare(LightFlickerFrequency, float);
AttrDeclare(LightFlickerIntensity, float);
AttrDeclare(LightFlickerPosition, float);

// Properties::NavigationBlockadeProperty
AttrDeclare(BlockadeSize, vector3);

// Managers::CategoryManager
AttrDeclare(CategoryName, nString);
AttrDeclare(IsVirtualCategory, bool);
AttrDeclare(IsSpecialCategory, bool);
AttrDeclare(CategoryTemplateTable, nString);
AttrDeclare(CategoryInstanceTable, nString);

// Properties::ChaseCameraProperty
AttrDeclare(CameraDistance, float);
// Minimum, maximum and current distance are three independent ids. Nothing in the declarations
// enforces their order, so code that sets one has to keep it consistent with the others.
AttrDeclare(CameraMinDistance, float);
AttrDeclare(CameraMaxDistance, float);
AttrDeclare(CameraDistanceStep, float);
AttrDeclare(CameraOffset, vector3);
AttrDeclare(CameraLowStop, float);
AttrDeclare(CameraHighStop, float);
AttrDeclare(CameraAngularVelocity, float);
AttrDeclare(CameraLinearGain, float);
AttrDeclare(CameraAngularGain, float);
// The default is given in radians, about -0.349 for -20 degrees.
AttrDeclare(CameraDefaultTheta, float);

// Properties::MouseGripperProperty
AttrDeclare(MaxDistance, float);
// This name and MaxDistance are general, yet they are taken for the whole of Attr, so another
// class needing its own switch must choose a different name.
AttrDeclare(Enabled, bool);

// Properties::OffscreenRenderProperty
AttrDeclare(RenderTargetSection, nString);
AttrDeclare(RenderTargetName, nString);
AttrDeclare(RenderTargetWidth, int);
AttrDeclare(RenderTargetHeight, int);
AttrDeclare(RenderTargetUpdateTime, float);

// Properties::StateProperty
AttrDeclare(State, nString);
AttrDeclare(StateBaseTransform, matrix44);
// A matrix value does not show by itself whether it was ever assigned; this separate flag, false
// by default, can carry that.
AttrDeclare(StateBaseTransformSet, bool);

// Properties::StateNaviBlockadeProperty
AttrDeclare(BlockadeState, nString);

// Game::TimeSource
AttrDeclare(TimeSourceId, nString);
// The time, factor and frame id are defined ReadWrite, while TimeSourceId is ReadOnly.
AttrDeclare(TimeSourceTime, float);
AttrDeclare(TimeSourceFactor, float);
AttrDeclare(TimeSourceFrameId, int);
} // namespace Attr
