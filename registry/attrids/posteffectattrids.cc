//------------------------------------------------------------------------------
//  attrids/posteffectattrids.cc
//------------------------------------------------------------------------------
#include "attrids/posteffectattrids.h"

namespace Attr
{
// Defines the attribute ids that the matching header declares, giving each one its value type, the
// ReadOnly access mode and a default value. The type written here has to agree with the one in the
// header, so both lists change together.
AttrDefine(PEDefaultEntity, bool, ReadOnly, false);
AttrDefine(AmbienceBubbleEnabled, bool, ReadOnly, false);
AttrDefine(AmbienceBubblePriority, int, ReadOnly, 0);
AttrDefine(PEShapeType, nString, ReadOnly, nString("Sphere"));
AttrDefine(SkyTexture, nString, ReadOnly, nString());
AttrDefine(PEFadeTime, float, ReadOnly, 10.0f);
// The fog ids and their Prim counterparts have equal defaults pair by pair: height 400, intensity
// 1, near and far distance 0, and a color of zeros.
AttrDefine(FogHeight, float, ReadOnly, 400.0f);
AttrDefine(PrimFogHeight, float, ReadOnly, 400.0f);
AttrDefine(Saturation, float, ReadOnly, 1.0f);
AttrDefine(SkyBloomScale, float, ReadOnly, 1.0f);
AttrDefine(SkyBloomFade, float, ReadOnly, 1.0f);
AttrDefine(FogIntensity, float, ReadOnly, 1.0f);
AttrDefine(PrimFogIntensity, float, ReadOnly, 1.0f);
AttrDefine(SkyContrast, float, ReadOnly, 1.0f);
AttrDefine(BrightPassThreshold, float, ReadOnly, 0.0f);
// This default is 0 while SkyBloomScale starts at 1, so the two bloom scales do not share a
// neutral value.
AttrDefine(BloomScale, float, ReadOnly, 0.0f);
AttrDefine(SkyBrightPassThreshold, float, ReadOnly, 0.0f);
AttrDefine(FogNearDist, float, ReadOnly, 0.0f);
AttrDefine(FogFarDist, float, ReadOnly, 0.0f);
AttrDefine(PrimFogNearDist, float, ReadOnly, 0.0f);
AttrDefine(PrimFogFarDist, float, ReadOnly, 0.0f);
AttrDefine(FogConeAngle, float, ReadOnly, 0.0f);
AttrDefine(FocusDist, float, ReadOnly, 0.0f);
AttrDefine(FocusLength, float, ReadOnly, 0.0f);
AttrDefine(NoiseIntensity, float, ReadOnly, 0.0f);
AttrDefine(NoiseScale, float, ReadOnly, 0.0f);
AttrDefine(NoiseFrequency, float, ReadOnly, 0.0f);
AttrDefine(SkyBrightness, float, ReadOnly, 0.0f);
// Balance and BloomColor start at one in all four components, whereas Luminance and both fog
// colors start at zero, w included.
AttrDefine(Balance, vector4, ReadOnly, vector4(1.0f, 1.0f, 1.0f, 1.0f));
AttrDefine(BloomColor, vector4, ReadOnly, vector4(1.0f, 1.0f, 1.0f, 1.0f));
AttrDefine(Luminance, vector4, ReadOnly, vector4(0.0f, 0.0f, 0.0f, 0.0f));
AttrDefine(FogColor, vector4, ReadOnly, vector4(0.0f, 0.0f, 0.0f, 0.0f));
AttrDefine(PrimFogColor, vector4, ReadOnly, vector4(0.0f, 0.0f, 0.0f, 0.0f));
} // namespace Attr
