#pragma once
//------------------------------------------------------------------------------
//  nShadowServer2
//
//  Draws stencil shadow volumes with the shadow shader, one light at a time:
//  BeginScene decides whether shadows can be drawn this frame and sets the
//  stencil operations of the z-fail or z-pass method, BeginLight begins the
//  shader for a light, and every caster drawn until EndLight adds its volume
//  to the stencil buffer. Creates the casters as shared resources.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "kernel/nref.h"
#include "kernel/nroot.h"

class nShader2;
class nShadowCaster2;

class nShadowServer2 : public nRoot
{
public:
    /// become the singleton
    nShadowServer2();
    /// close when open, give up the singleton
    virtual ~nShadowServer2();
    /// the singleton
    static nShadowServer2* Instance();

    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;

    /// load the shadow shader
    bool Open();
    /// release the shadow shader
    void Close();
    /// true between Open and Close
    bool IsOpen() const;

    /// a shared caster: type 0 static, 1 skinned
    nShadowCaster2* NewShadowCaster(int type, const char* rsrcName);

    /// begin a shadow pass; false when no shadow can be drawn
    bool BeginScene();
    /// end the shadow pass
    void EndScene();
    /// begin the shadow shader for one light
    void BeginLight(const nLight& light);
    /// end the light's shadow shader
    void EndLight();
    /// draw a caster's volume for the current light
    void RenderShadowCaster(nShadowCaster2* caster, const matrix44& modelMatrix);

    /// choose z-fail (true) or z-pass volumes
    void SetUseZFail(bool b);
    /// true for z-fail volumes
    bool GetUseZFail() const;
    /// switch shadows on or off
    void SetEnableShadows(bool b);
    /// true when shadows may be drawn
    bool GetEnableShadows() const;
    /// set the distance beyond which shadow nodes draw no caster
    void SetMaxShadowDistance(float d);
    /// the distance beyond which shadow nodes draw no caster
    float GetMaxShadowDistance() const;

private:
    static nShadowServer2* Singleton;

    nRef<nShader2> refShader;
    bool isOpen;
    bool inBeginScene;
    bool inBeginLight;
    bool useZFail;
    bool enableShadows;
    nLight curLight;
    int numShaderPasses;
    float maxShadowDistance;
};

//------------------------------------------------------------------------------
inline nShadowServer2*
nShadowServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nShadowServer2::IsOpen() const
{
    return this->isOpen;
}

inline void
nShadowServer2::SetUseZFail(bool b)
{
    this->useZFail = b;
}

inline bool
nShadowServer2::GetUseZFail() const
{
    return this->useZFail;
}

inline void
nShadowServer2::SetEnableShadows(bool b)
{
    this->enableShadows = b;
}

inline bool
nShadowServer2::GetEnableShadows() const
{
    return this->enableShadows;
}

inline void
nShadowServer2::SetMaxShadowDistance(float d)
{
    this->maxShadowDistance = d;
}

inline float
nShadowServer2::GetMaxShadowDistance() const
{
    return this->maxShadowDistance;
}
