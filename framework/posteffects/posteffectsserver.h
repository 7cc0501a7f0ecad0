// Minimal: open, close, time and the journaled frame; no post-effect parameters yet.
#pragma once
//------------------------------------------------------------------------------
//  PostEffects::PostEffectsServer
//
//  Blends and applies the post-effect parameters for the current camera.
//  An optional singleton.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "foundation/refcounted.h"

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
};
} // namespace PostEffects
