#pragma once
//------------------------------------------------------------------------------
//  Managers::PostEffectManager
//
//  Owns the post-effects server of the game world: creates and opens it on
//  activation, drives it every frame, and when the world starts tells it
//  the level's global light and the graphics entities of the sky.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "game/manager.h"

namespace PostEffects
{
class PostEffectsServer;
}

namespace Managers
{
class PostEffectManager : public Game::Manager
{
    FrameworkDeclareClass(PostEffectManager);
    DeclareSingleton(PostEffectManager);

public:
    /// constructor
    PostEffectManager();

    /// create and open the post-effects server
    void OnActivate() override;
    /// close and release the post-effects server
    void OnDeactivate() override;
    /// blend and apply the post effects
    void OnFrame() override;
    /// give the server the level's global light and the sky
    void OnStart() override;

protected:
    /// destructor
    virtual ~PostEffectManager();

private:
    /// the first directional light of the root cell becomes the global light
    void SetupGlobalLight();

    Ptr<PostEffects::PostEffectsServer> postEffectsServer;
};
} // namespace Managers
