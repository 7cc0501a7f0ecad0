/*
 * Declares typed attribute ids under the Attr namespace so that other code can name them, while
 * the matching source file holds their definitions and defaults.
 */
#pragma once
//------------------------------------------------------------------------------
//  attrids/posteffectattrids.h
//
//  The attribute ids of the ambience bubbles: the post-effect volume's
//  shape, state and blend time, and its post-effect, fog and sky values.
//------------------------------------------------------------------------------
#include "attr/attributedefinition.h"
#include "mathlib/vector4.h"

namespace Attr
{
// A new id needs an entry in both lists: a declaration here and an AttrDefine of the same name and
// type in the source file. Both lists run in the same order, which makes them easy to compare.
AttrDeclare(PEDefaultEntity, bool);
AttrDeclare(AmbienceBubbleEnabled, bool);
AttrDeclare(AmbienceBubblePriority, int);
AttrDeclare(PEShapeType, nString);
AttrDeclare(SkyTexture, nString);
AttrDeclare(PEFadeTime, float);
AttrDeclare(FogHeight, float);
AttrDeclare(PrimFogHeight, float);
AttrDeclare(Saturation, float);
AttrDeclare(SkyBloomScale, float);
AttrDeclare(SkyBloomFade, float);
AttrDeclare(FogIntensity, float);
AttrDeclare(PrimFogIntensity, float);
AttrDeclare(SkyContrast, float);
AttrDeclare(BrightPassThreshold, float);
AttrDeclare(BloomScale, float);
AttrDeclare(SkyBrightPassThreshold, float);
AttrDeclare(FogNearDist, float);
AttrDeclare(FogFarDist, float);
AttrDeclare(PrimFogNearDist, float);
AttrDeclare(PrimFogFarDist, float);
AttrDeclare(FogConeAngle, float);
AttrDeclare(FocusDist, float);
AttrDeclare(FocusLength, float);
AttrDeclare(NoiseIntensity, float);
AttrDeclare(NoiseScale, float);
AttrDeclare(NoiseFrequency, float);
AttrDeclare(SkyBrightness, float);
// The ids from here on hold four floats each, which is why this header includes the vector4 type.
AttrDeclare(Balance, vector4);
AttrDeclare(BloomColor, vector4);
AttrDeclare(Luminance, vector4);
AttrDeclare(FogColor, vector4);
AttrDeclare(PrimFogColor, vector4);
} // namespace Attr
