#pragma once
//------------------------------------------------------------------------------
//  PostEffects::PostEffectsEntity
//
//  A volume of the level (sphere, box or big sphere) carrying one complete
//  record of post-effect and lighting parameters. The post-effects server
//  chooses the volume the camera is in and blends towards its record.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "gfx2/nfogparams.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/nstring.h"

class nTexture2;

namespace PostEffects
{
class PostEffectsEntity : public Foundation::RefCounted
{
    FrameworkDeclareClass(PostEffectsEntity);

public:
    /// volume shapes
    enum ShapeType
    {
        Sphere = 0,
        Box,
        BigSphere,
    };

    /// the post-effect and lighting parameters; each copy holds its own sky texture reference
    class Params
    {
    public:
        /// the defaults
        Params();
        /// copy, taking an own reference on the sky texture
        Params(const Params& rhs);
        /// releases the sky texture
        ~Params();
        /// copy every field, taking an own reference on the sky texture
        Params& operator=(const Params& rhs);

        /// load the named sky texture when none is held
        void LoadSkyTexture();
        /// release the sky texture
        void UnloadSkyTexture();
        /// the held sky texture, or null
        nTexture2* GetSkyTexture() const;
        /// move every value by the fraction f towards a target and its light transform
        void Blend(const Params& target, const matrix44& targetTransform, float f);

        double timeStamp = 0.0;
        matrix44 lightTransform;
        float skyBlendWeight = 0.0f;
        float saturation = 1.0f;
        float bloomScale = 1.0f;
        float brightPassThreshold = 1.0f;
        float skyBloomScale = 1.0f;
        float skyBloomFade = 1.0f;
        float skyBrightPassThreshold = 1.0f;
        float focusDist = 0.0f;
        float focusLength = 5000.0f;
        float backLightFactor = 0.0f;
        float skyContrast = 1.0f;
        float skyBrightness = 0.0f;
        float lightShadowIntensity = 0.5f;
        vector4 bloomColor = vector4(1.0f, 1.0f, 1.0f, 1.0f);
        vector4 balance = vector4(1.0f, 1.0f, 1.0f, 1.0f);
        vector4 lightColor = vector4(1.0f, 1.0f, 1.0f, 1.0f);
        vector4 lightOppositeColor = vector4(0.5f, 0.5f, 0.5f, 1.0f);
        vector4 lightAmbient = vector4(0.2f, 0.2f, 0.2f, 1.0f);
        nString skyTextureName;
        nFogParams primFogParams;
        nFogParams fogParams;
        float fogConeAngle = 0.0f;

    private:
        /// hold a texture with an own reference, releasing the one held
        void HoldSkyTexture(nTexture2* tex);

        nTexture2* skyTexture = nullptr;
    };

    /// constructor, detached
    PostEffectsEntity();

    /// attach: load the sky texture
    virtual void OnAttach();
    /// remove: release the sky texture
    virtual void OnRemove();

    /// true when a world point lies inside the volume, surface included
    bool IsInside(const vector3& point) const;
    /// the shape of a name: "Sphere", "Box" or "BigSphere"
    static ShapeType StringToShapeType(const nString& name);

    /// set the priority where volumes overlap
    void SetPriority(int p);
    /// the priority
    int GetPriority() const;
    /// true between OnAttach and OnRemove
    bool IsAttached() const;
    /// enable or disable the volume
    void SetEnabled(bool b);
    /// true when the volume may be chosen
    bool IsEnabled() const;
    /// flag the entity used where no other volume holds the camera
    void SetDefaultEntity(bool b);
    /// true for the default entity
    bool IsDefaultEntity() const;
    /// set the volume's shape
    void SetShapeType(ShapeType t);
    /// the volume's shape
    ShapeType GetShapeType() const;
    /// set the volume's transform and its inverse
    void SetTransform(const matrix44& m);
    /// the volume's transform
    const matrix44& GetTransform() const;
    /// set the inverse transform alone
    void SetInvTransform(const matrix44& m);
    /// the inverse transform
    const matrix44& GetInvTransform() const;
    /// set the duration of a blend towards this entity
    void SetFadeTime(float t);
    /// the duration of a blend towards this entity
    float GetFadeTime() const;
    /// the parameters
    Params& GetParams();
    /// the parameters
    const Params& GetParams() const;
    /// replace the parameters
    void SetParams(const Params& p);

protected:
    /// destructor: the entity must be removed
    virtual ~PostEffectsEntity();

private:
    int priority;
    bool isAttached;
    bool isEnabled;
    bool isDefaultEntity;
    ShapeType shapeType;
    matrix44 transform;
    matrix44 invTransform;
    float fadeTime;
    Params params;
};

//------------------------------------------------------------------------------
inline nTexture2*
PostEffectsEntity::Params::GetSkyTexture() const
{
    return this->skyTexture;
}

inline void
PostEffectsEntity::SetPriority(int p)
{
    this->priority = p;
}

inline int
PostEffectsEntity::GetPriority() const
{
    return this->priority;
}

inline bool
PostEffectsEntity::IsAttached() const
{
    return this->isAttached;
}

inline void
PostEffectsEntity::SetEnabled(bool b)
{
    this->isEnabled = b;
}

inline bool
PostEffectsEntity::IsEnabled() const
{
    return this->isEnabled;
}

inline void
PostEffectsEntity::SetDefaultEntity(bool b)
{
    this->isDefaultEntity = b;
}

inline bool
PostEffectsEntity::IsDefaultEntity() const
{
    return this->isDefaultEntity;
}

inline void
PostEffectsEntity::SetShapeType(ShapeType t)
{
    this->shapeType = t;
}

inline PostEffectsEntity::ShapeType
PostEffectsEntity::GetShapeType() const
{
    return this->shapeType;
}

inline const matrix44&
PostEffectsEntity::GetTransform() const
{
    return this->transform;
}

inline void
PostEffectsEntity::SetInvTransform(const matrix44& m)
{
    this->invTransform = m;
}

inline const matrix44&
PostEffectsEntity::GetInvTransform() const
{
    return this->invTransform;
}

inline void
PostEffectsEntity::SetFadeTime(float t)
{
    this->fadeTime = t;
}

inline float
PostEffectsEntity::GetFadeTime() const
{
    return this->fadeTime;
}

inline PostEffectsEntity::Params&
PostEffectsEntity::GetParams()
{
    return this->params;
}

inline const PostEffectsEntity::Params&
PostEffectsEntity::GetParams() const
{
    return this->params;
}

inline void
PostEffectsEntity::SetParams(const Params& p)
{
    this->params = p;
}
} // namespace PostEffects
