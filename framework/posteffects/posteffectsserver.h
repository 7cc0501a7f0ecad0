#pragma once
//------------------------------------------------------------------------------
//  PostEffects::PostEffectsServer
//
//  Chooses, every frame, the post-effect volume that holds the point of
//  interest, blends the current parameters towards it over its fade time
//  and writes them into the shader variables, the fog server, the global
//  light and the sky entities; selects the render path's compose pass.
//  An optional singleton.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "kernel/nref.h"
#include "mathlib/vector3.h"
#include "posteffects/depthoffieldparams.h"
#include "posteffects/posteffectsentity.h"
#include "util/array.h"
#include "variable/nvariable.h"

class nRpPass;
class nRpSection;
class nTexture2;

namespace Graphics
{
class Entity;
class LightEntity;
}

namespace PostEffects
{
class PostEffectsServer : public Foundation::RefCounted
{
    FrameworkDeclareClass(PostEffectsServer);
    DeclareSingleton(PostEffectsServer);

public:
    /// constructor, closed
    PostEffectsServer();

    /// open: variables, white texture, render path section, compose pass
    void Open();
    /// remove every entity and release what Open took
    void Close();
    /// true while open
    bool IsOpen() const;
    /// attach a post-effect volume
    void AttachEntity(PostEffectsEntity* entity);
    /// remove an attached post-effect volume
    void RemoveEntity(PostEffectsEntity* entity);
    /// the attached volumes
    const Util::Array<Ptr<PostEffectsEntity>>& GetEntities() const;
    /// choose, blend and write the parameters
    void OnFrame();

    /// set the depth of field written in the next OnFrame
    void SetDepthOfField(const DepthOfFieldParams& params);
    /// the depth of field
    const DepthOfFieldParams& GetDepthOfField() const;
    /// switch the compose pass of a mask on and the previous one off
    void SetComposePass(int flags);
    /// the current compose pass
    nRpPass* GetComposePass() const;
    /// the mask last given to SetComposePass
    int GetComposeFlags() const;

    /// set the point the volume is chosen for
    void SetPointOfInterest(const vector3& p);
    /// the point the volume is chosen for
    const vector3& GetPointOfInterest() const;
    /// set the light entity treated as the level's global light
    void SetGlobalLightEntity(Graphics::LightEntity* light);
    /// the global light entity, or null
    Graphics::LightEntity* GetGlobalLightEntity() const;
    /// set the graphics entities that form the sky
    void SetSkyEntities(const Util::Array<Ptr<Graphics::Entity>>& entities);
    /// the graphics entities that form the sky
    const Util::Array<Ptr<Graphics::Entity>>& GetSkyEntities() const;
    /// the current, blended parameters
    const PostEffectsEntity::Params& GetCurrentParams() const;
    /// true while a blend runs
    bool IsBlending() const;
    /// the entity blended towards, or null
    PostEffectsEntity* GetBlendTargetEntity() const;
    /// the default entity, or null
    PostEffectsEntity* GetDefaultEntity() const;

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~PostEffectsServer();

private:
    /// the variable handles of the shader parameters
    enum Variable
    {
        Saturation = 0,
        Balance,
        HdrBloomScale,
        HdrBloomColor,
        HdrBrightPassThreshold,
        SkyHdrBloomScale,
        SkyHdrBloomFade,
        SkyHdrBrightPassThreshold,
        DOFDistances,

        NumVariables,
    };

    /// the volume chosen for the point of interest, or null
    PostEffectsEntity* ChooseEntity() const;
    /// start a blend towards an entity
    void BeginBlend(PostEffectsEntity* blendTarget);
    /// one step of the running blend
    void BlendStep();
    /// copy an entity's parameters into the current ones
    void ApplyEntity(PostEffectsEntity* entity);
    /// the light transform an entity steers: a box takes the default entity's
    const matrix44& LightTransformOf(PostEffectsEntity* entity) const;
    /// write the current parameters to shaders, fog, light and sky
    void WriteParams();
    /// write the shader variables
    void WriteShaderVariables();
    /// write the fog layers and direction
    void WriteFog();
    /// write the global light
    void WriteLight();
    /// write the sky overrides
    void WriteSky();

    bool isOpen;
    bool isFirstFrame;
    bool isBlending;
    double time;
    Util::Array<Ptr<PostEffectsEntity>> entities;
    Ptr<PostEffectsEntity> defaultEntity;
    vector3 pointOfInterest;
    double blendEndTime;
    Ptr<PostEffectsEntity> blendTargetEntity;
    Ptr<Graphics::LightEntity> globalLightEntity;
    Util::Array<Ptr<Graphics::Entity>> skyEntities;
    PostEffectsEntity::Params curParams;
    nRef<nTexture2> refWhiteTexture;
    DepthOfFieldParams depthOfField;
    nVariable::Handle variables[NumVariables];
    nRpSection* renderPathSection;
    nRpPass* curComposePass;
    int composeFlags;
};

//------------------------------------------------------------------------------
inline bool
PostEffectsServer::IsOpen() const
{
    return this->isOpen;
}

inline const Util::Array<Ptr<PostEffectsEntity>>&
PostEffectsServer::GetEntities() const
{
    return this->entities;
}

inline const DepthOfFieldParams&
PostEffectsServer::GetDepthOfField() const
{
    return this->depthOfField;
}

inline int
PostEffectsServer::GetComposeFlags() const
{
    return this->composeFlags;
}

inline void
PostEffectsServer::SetPointOfInterest(const vector3& p)
{
    this->pointOfInterest = p;
}

inline const vector3&
PostEffectsServer::GetPointOfInterest() const
{
    return this->pointOfInterest;
}

inline const PostEffectsEntity::Params&
PostEffectsServer::GetCurrentParams() const
{
    return this->curParams;
}

inline bool
PostEffectsServer::IsBlending() const
{
    return this->isBlending;
}

inline PostEffectsEntity*
PostEffectsServer::GetBlendTargetEntity() const
{
    return this->blendTargetEntity.GetRaw();
}

inline PostEffectsEntity*
PostEffectsServer::GetDefaultEntity() const
{
    return this->defaultEntity.GetRaw();
}

inline void
PostEffectsServer::SetTime(double t)
{
    this->time = t;
}

inline double
PostEffectsServer::GetTime() const
{
    return this->time;
}
} // namespace PostEffects
