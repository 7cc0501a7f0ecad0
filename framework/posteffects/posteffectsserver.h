// Minimal: open, close, time, the journaled frame, the global light and the sky entities; no post-effect parameters yet.
#pragma once
//------------------------------------------------------------------------------
//  PostEffects::PostEffectsServer
//
//  Blends and applies the post-effect parameters for the current camera.
//  An optional singleton.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "util/array.h"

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

    /// open the server
    virtual void Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// blend and apply the parameters for the current camera
    virtual void OnFrame();

    /// set the light entity treated as the level's global light
    void SetGlobalLightEntity(Graphics::LightEntity* light);
    /// the global light entity, or null
    Graphics::LightEntity* GetGlobalLightEntity() const;
    /// set the graphics entities that form the sky
    void SetSkyEntities(const Util::Array<Ptr<Graphics::Entity>>& entities);
    /// the graphics entities that form the sky
    const Util::Array<Ptr<Graphics::Entity>>& GetSkyEntities() const;

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

protected:
    /// destructor
    virtual ~PostEffectsServer();

private:
    bool isOpen;
    double time;
    Ptr<Graphics::LightEntity> globalLightEntity;
    Util::Array<Ptr<Graphics::Entity>> skyEntities;
};
} // namespace PostEffects
