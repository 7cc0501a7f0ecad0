//------------------------------------------------------------------------------
//  attrids/frameworkattrids.cc
//------------------------------------------------------------------------------
#include "attrids/frameworkattrids.h"

namespace Attr
{
// Properties::PhysicsProperty
AttrDefine(PhysicCategory, nString, ReadOnly, nString("Pickable"));

// Properties::CameraProperty
AttrDefine(CameraFocus, bool, ReadWrite, true);

// Properties::InputProperty
AttrDefine(InputFocus, bool, ReadWrite, false);

// Properties::PathAnimProperty
AttrDefine(AnimPath, nString, ReadOnly, nString());
// The three animation flags do not share a default: looping starts true, relative and playing
// start false.
AttrDefine(AnimRelative, bool, ReadOnly, false);
AttrDefine(AnimLoop, bool, ReadOnly, true);
AttrDefine(AnimPlaying, bool, ReadOnly, false);

// Properties::VideoCameraProperty
AttrDefine(VideoCameraCenterOfInterest, vector3, ReadOnly, vector3(0.0f, 0.0f, 0.0f));
// A unit vector along y. An up vector needs a direction, which the zero vector used for the centre
// of interest does not have.
AttrDefine(VideoCameraDefaultUpVec, vector3, ReadOnly, vector3(0.0f, 1.0f, 0.0f));

// Properties::LightProperty
AttrDefine(LightType, int, ReadOnly, 0);
AttrDefine(LightColor, vector4, ReadOnly, vector4(1.0f, 1.0f, 1.0f, 1.0f));
// A muted blue as the counterpart to the white of LightColor: blue is the strongest component at
// 0.608, red the weakest at 0.45.
AttrDefine(LightOppositeColor, vector4, ReadOnly, vector4(0.45f, 0.52f, 0.608f, 1.0f));
AttrDefine(LightIntensity, float, ReadOnly, 1.0f);
AttrDefine(LightRange, float, ReadOnly, 10.0f);
AttrDefine(BackLightFactor, float, ReadOnly, 0.0f);
// All four components are zero, the fourth included, whereas the two colours above have 1.0 there.
AttrDefine(LightAmbient, vector4, ReadOnly, vector4(0.0f, 0.0f, 0.0f, 0.0f));
AttrDefine(LightCastShadows, bool, ReadOnly, false);
AttrDefine(LightConeAngle, float, ReadOnly, 0.0f);
// Holds 0.5 although LightCastShadows starts false, so switching the flag on does not also require
// an intensity.
AttrDefine(LightShadowIntensity, float, ReadOnly, 0.5f);
// Flicker starts off, but the three values below are already non-zero, so setting this flag alone
// leaves usable numbers behind it.
AttrDefine(LightFlickerEnable, bool, ReadOnly, false);
AttrDefine(LightFlickerFrequency, float, ReadOnly, 5.0f);
AttrDefine(LightFlickerIntensity, float, ReadOnly, 0.5f);
AttrDefine(LightFlickerPosition, float, ReadOnly, 0.25f);

// Properties::NavigationBlockadeProperty
AttrDefine(BlockadeSize, vector3, ReadOnly, vector3(0.0f, 0.0f, 0.0f));

// Managers::CategoryManager
AttrDefine(CategoryName, nString, ReadOnly, nString());
AttrDefine(IsVirtualCategory, bool, ReadOnly, false);
AttrDefine(IsSpecialCategory, bool, ReadOnly, false);
AttrDefine(CategoryTemplateTable, nString, ReadOnly, nString());
AttrDefine(CategoryInstanceTable, nString, ReadOnly, nString());

// Properties::ChaseCameraProperty
AttrDefine(CameraDistance, float, ReadOnly, 7.0f);
// The defaults keep minimum <= distance <= maximum: 1.5 <= 7.0 <= 15.0. Keep that order when
// changing one of them. With a step of 1.0, eight steps lead from 7.0 to 15.0, while five steps
// inwards give 2.0 and a sixth would pass the minimum.
AttrDefine(CameraMinDistance, float, ReadOnly, 1.5f);
AttrDefine(CameraMaxDistance, float, ReadOnly, 15.0f);
AttrDefine(CameraDistanceStep, float, ReadOnly, 1.0f);
AttrDefine(CameraOffset, vector3, ReadOnly, vector3(0.0f, 1.5f, 0.0f));
AttrDefine(CameraLowStop, float, ReadOnly, -30.0f);
AttrDefine(CameraHighStop, float, ReadOnly, 30.0f);
AttrDefine(CameraAngularVelocity, float, ReadOnly, 6.0f);
// The sign is part of the value, here and for CameraAngularGain: a positive number would reverse
// any correction scaled by it.
AttrDefine(CameraLinearGain, float, ReadOnly, -10.0f);
AttrDefine(CameraAngularGain, float, ReadOnly, -15.0f);
// Converts -20 degrees to radians: -20 * 3.1415926535 / 180 is about -0.349. CameraLowStop and
// CameraHighStop are written as plain -30 and 30 without this conversion, so do not compare them
// with this value directly.
AttrDefine(CameraDefaultTheta, float, ReadOnly, -20.0f * 3.1415926535f / 180.0f);

// Properties::MouseGripperProperty
AttrDefine(MaxDistance, float, ReadOnly, 20.0f);
AttrDefine(Enabled, bool, ReadOnly, true);

// Properties::OffscreenRenderProperty
AttrDefine(RenderTargetSection, nString, ReadOnly, nString("default"));
AttrDefine(RenderTargetName, nString, ReadOnly, nString());
// 320 by 256 is a ratio of 5:4, or 1.25; changing only one of the two changes the shape of the
// target.
AttrDefine(RenderTargetWidth, int, ReadOnly, 320);
AttrDefine(RenderTargetHeight, int, ReadOnly, 256);
AttrDefine(RenderTargetUpdateTime, float, ReadOnly, 0.0f);

// Properties::StateProperty
AttrDefine(State, nString, ReadOnly, nString());
AttrDefine(StateBaseTransform, matrix44, ReadOnly, matrix44());
AttrDefine(StateBaseTransformSet, bool, ReadOnly, false);

// Properties::StateNaviBlockadeProperty
AttrDefine(BlockadeState, nString, ReadOnly, nString());

// Game::TimeSource
AttrDefine(TimeSourceId, nString, ReadOnly, nString());
AttrDefine(TimeSourceTime, float, ReadWrite, 0.0f);
// As a multiplier 1.0 leaves a time step as it is, 0.5 would halve it and 0.0 would stop it.
AttrDefine(TimeSourceFactor, float, ReadWrite, 1.0f);
AttrDefine(TimeSourceFrameId, int, ReadWrite, 0);
} // namespace Attr
