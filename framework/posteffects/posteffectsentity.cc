//------------------------------------------------------------------------------
//  posteffects/posteffectsentity.cc
//------------------------------------------------------------------------------
#include "posteffects/posteffectsentity.h"
#include "posteffects/entity.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "mathlib/quaternion.h"

namespace PostEffects
{
// Implements a level volume and the parameter record that belongs to it. A point is tested in the
// volume's own space, reached through the inverse transform, and attaching or removing the volume
// loads or releases the record's sky texture. Records can be copied and moved step by step towards
// another record. Copies share one texture through its reference count, so each record releases
// just the reference it holds.
FrameworkImplementClass(PostEffects::PostEffectsEntity, Foundation::RefCounted);

namespace
{
/// v moved by the fraction f towards the target
inline float
Lerp(float v, float target, float f)
{
    // f of 0 keeps v and f of 1 gives the target: from 2 towards 10, an f of 0.25 gives 4. f is
    // not clamped here, so callers keep it within 0 to 1.
    return v + (target - v) * f;
}

/// every component moved by the fraction f towards the target
inline vector4
Lerp(const vector4& v, const vector4& target, float f)
{
    return vector4(Lerp(v.x, target.x, f), Lerp(v.y, target.y, f), Lerp(v.z, target.z, f), Lerp(v.w, target.w, f));
}

/// every value of a fog layer moved by the fraction f towards the target
void
BlendFog(nFogParams& fog, const nFogParams& target, float f)
{
    fog.nearDist = Lerp(fog.nearDist, target.nearDist, f);
    fog.farDist = Lerp(fog.farDist, target.farDist, f);
    fog.height = Lerp(fog.height, target.height, f);
    fog.intensity = Lerp(fog.intensity, target.intensity, f);
    fog.color = Lerp(fog.color, target.color, f);
}

/// the rotation of a transform with normalised axis rows
quaternion
NormalizedRotation(const matrix44& m)
{
    vector3 x = m.GetXAxis();
    vector3 y = m.GetYAxis();
    vector3 z = m.GetZAxis();
    // A volume's transform carries its size as scale, while the conversion to a quaternion needs
    // unit axes.
    x.Normalize();
    y.Normalize();
    z.Normalize();
    matrix44 r(x.x, x.y, x.z, 0.0f, y.x, y.y, y.z, 0.0f, z.x, z.y, z.z, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    return r.GetQuaternion();
}
} // namespace

//------------------------------------------------------------------------------
//  Params
//------------------------------------------------------------------------------
PostEffectsEntity::Params::Params()
{
}

// The in-class initialisers run first, so skyTexture is null when the assignment releases the
// previously held texture.
PostEffectsEntity::Params::Params(const Params& rhs)
{
    *this = rhs;
}

PostEffectsEntity::Params::~Params()
{
    this->UnloadSkyTexture();
}

// A plain member copy would duplicate the texture pointer without counting a reference, hence the
// list by hand. A new field has to be added here, and to Blend as well if it is to fade.
PostEffectsEntity::Params&
PostEffectsEntity::Params::operator=(const Params& rhs)
{
    if (this == &rhs)
    {
        return *this;
    }
    this->timeStamp = rhs.timeStamp;
    this->lightTransform = rhs.lightTransform;
    this->skyBlendWeight = rhs.skyBlendWeight;
    this->saturation = rhs.saturation;
    this->bloomScale = rhs.bloomScale;
    this->brightPassThreshold = rhs.brightPassThreshold;
    this->skyBloomScale = rhs.skyBloomScale;
    this->skyBloomFade = rhs.skyBloomFade;
    this->skyBrightPassThreshold = rhs.skyBrightPassThreshold;
    this->focusDist = rhs.focusDist;
    this->focusLength = rhs.focusLength;
    this->backLightFactor = rhs.backLightFactor;
    this->skyContrast = rhs.skyContrast;
    this->skyBrightness = rhs.skyBrightness;
    this->lightShadowIntensity = rhs.lightShadowIntensity;
    this->bloomColor = rhs.bloomColor;
    this->balance = rhs.balance;
    this->lightColor = rhs.lightColor;
    this->lightOppositeColor = rhs.lightOppositeColor;
    this->lightAmbient = rhs.lightAmbient;
    this->skyTextureName = rhs.skyTextureName;
    this->primFogParams = rhs.primFogParams;
    this->fogParams = rhs.fogParams;
    this->fogConeAngle = rhs.fogConeAngle;
    this->HoldSkyTexture(rhs.skyTexture);
    return *this;
}

void
PostEffectsEntity::Params::HoldSkyTexture(nTexture2* tex)
{
    // The new reference is taken before the old one is released: when tex is the texture already
    // held, the other order could drop its last reference and destroy it.
    if (tex)
    {
        tex->AddRef();
    }
    this->UnloadSkyTexture();
    this->skyTexture = tex;
}

// A texture already held stays even if skyTextureName has changed since; call UnloadSkyTexture
// first to load another.
void
PostEffectsEntity::Params::LoadSkyTexture()
{
    if (this->skyTextureName.IsEmpty() || this->skyTexture)
    {
        return;
    }
    nTexture2* tex = nGfxServer2::Instance()->NewTexture(this->skyTextureName);
    if (!tex->IsLoaded())
    {
        tex->SetFilename(this->skyTextureName);
        if (!tex->Load())
        {
            n_error("PostEffects::Entity(): failed to load sky texture '%s'!", this->skyTextureName.Get());
        }
    }
    // No AddRef here: the record keeps the reference that came from NewTexture, and
    // UnloadSkyTexture gives it back.
    this->skyTexture = tex;
}

void
PostEffectsEntity::Params::UnloadSkyTexture()
{
    if (this->skyTexture)
    {
        this->skyTexture->Release();
        // With the pointer cleared, a second call does nothing and LoadSkyTexture can load again.
        this->skyTexture = nullptr;
    }
}

void
PostEffectsEntity::Params::Blend(const Params& target, const matrix44& targetTransform, float f)
{
    // The weight heads for 1, not for the target's own value, as it measures the progress of the
    // sky's cross-fade: from 0, two steps with f at 0.5 give 0.5 and then 0.75. The sky texture,
    // its name and the time stamp are left alone; the first two arrive when the server copies the
    // target's whole record at the end.
    this->skyBlendWeight = this->skyBlendWeight + (1.0f - this->skyBlendWeight) * f;
    this->saturation = Lerp(this->saturation, target.saturation, f);
    this->bloomScale = Lerp(this->bloomScale, target.bloomScale, f);
    this->brightPassThreshold = Lerp(this->brightPassThreshold, target.brightPassThreshold, f);
    this->skyBloomScale = Lerp(this->skyBloomScale, target.skyBloomScale, f);
    this->skyBloomFade = Lerp(this->skyBloomFade, target.skyBloomFade, f);
    this->skyBrightPassThreshold = Lerp(this->skyBrightPassThreshold, target.skyBrightPassThreshold, f);
    this->focusDist = Lerp(this->focusDist, target.focusDist, f);
    this->focusLength = Lerp(this->focusLength, target.focusLength, f);
    this->backLightFactor = Lerp(this->backLightFactor, target.backLightFactor, f);
    this->skyContrast = Lerp(this->skyContrast, target.skyContrast, f);
    this->skyBrightness = Lerp(this->skyBrightness, target.skyBrightness, f);
    this->lightShadowIntensity = Lerp(this->lightShadowIntensity, target.lightShadowIntensity, f);
    this->bloomColor = Lerp(this->bloomColor, target.bloomColor, f);
    this->balance = Lerp(this->balance, target.balance, f);
    this->lightColor = Lerp(this->lightColor, target.lightColor, f);
    this->lightOppositeColor = Lerp(this->lightOppositeColor, target.lightOppositeColor, f);
    this->lightAmbient = Lerp(this->lightAmbient, target.lightAmbient, f);
    BlendFog(this->primFogParams, target.primFogParams, f);
    BlendFog(this->fogParams, target.fogParams, f);
    this->fogConeAngle = Lerp(this->fogConeAngle, target.fogConeAngle, f);

    // Slerp turns along the arc between the two rotations, where blending the matrix elements
    // would shorten and skew the axes. The goal is the transform passed in, not
    // target.lightTransform, so the caller can substitute that of another volume.
    quaternion q = quaternion::Slerp(NormalizedRotation(this->lightTransform), NormalizedRotation(targetTransform), f);
    this->lightTransform.FromQuaternion(q);
}

//------------------------------------------------------------------------------
//  Entity
//------------------------------------------------------------------------------
PostEffectsEntity::PostEffectsEntity() :
    priority(0),
    isAttached(false),
    isEnabled(true),
    isDefaultEntity(false),
    shapeType(Sphere),
    fadeTime(5.0f)
{
}

PostEffectsEntity::~PostEffectsEntity()
{
    // The server's RemoveEntity calls OnRemove, which clears the flag; an entity still attached
    // must not lose its last reference.
    n_assert(!this->isAttached);
}

void
PostEffectsEntity::OnAttach()
{
    n_assert(!this->isAttached);
    this->isAttached = true;
    this->params.LoadSkyTexture();
}

void
PostEffectsEntity::OnRemove()
{
    n_assert(this->isAttached);
    this->params.UnloadSkyTexture();
    this->isAttached = false;
}

bool
PostEffectsEntity::IsInside(const vector3& point) const
{
    // In the volume's space a box is a unit cube around the origin and a sphere has radius 1. With
    // a scale of 10, a box therefore reaches 5 units from its centre along each axis, a sphere 10.
    vector3 p = this->invTransform.TransformPoint(point);
    if (Box == this->shapeType)
    {
        return (p.x >= -0.5f) && (p.x <= 0.5f) && (p.y >= -0.5f) && (p.y <= 0.5f) && (p.z >= -0.5f) && (p.z <= 0.5f);
    }
    // Sphere and BigSphere share this test and differ only in their type value.
    return p.Length() <= 1.0f;
}

PostEffectsEntity::ShapeType
PostEffectsEntity::StringToShapeType(const nString& name)
{
    return PostEffect::Entity::StringToShapeType(name);
}

void
PostEffectsEntity::SetTransform(const matrix44& m)
{
    this->transform = m;
    // IsInside reads only the inverse, so both matrices change together. The transform has to be
    // invertible, which rules out a zero scale. An inverse set earlier through SetInvTransform is
    // overwritten.
    this->invTransform = m;
    this->invTransform.Invert();
}
} // namespace PostEffects
