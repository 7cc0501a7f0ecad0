#pragma once
//------------------------------------------------------------------------------
//  nShadowServer2
//
//  Draws stencil shadow volumes with the shadow shader, one light at a time:
//  BeginScene decides whether shadows can be drawn this frame and sets the
//  stencil operations of the z-fail or z-pass method, BeginLight begins the
//  shader for a light, and every caster drawn until EndLight adds its volume
//  to the stencil buffer. Keeps the part of the target the volumes drawn
//  since the stencil buffer was last cleared can have marked, so that a pass
//  that only touches marked pixels can keep to it. Creates the casters as
//  shared resources.
//------------------------------------------------------------------------------
#include "gfx2/nlight.h"
#include "kernel/nref.h"
#include "kernel/nroot.h"
#include "mathlib/rectangle.h"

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
    /// true while the singleton exists
    static bool HasInstance();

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

    /// the stencil buffer was cleared to a value: no volume has marked a pixel since
    void ClearShadowRect(int stencil);
    /// the part of the target (0..1, row 0 at the top) whose stencil can differ from 0
    const rectangle& GetShadowRect() const;
    /// true when every stencil is 0: cleared to 0 and no volume drawn since
    bool IsShadowRectEmpty() const;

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
    /// add the part of the target a caster's volume can cover
    void ExtendShadowRect(nShadowCaster2* caster, const vector3& modelLight, bool directional);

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
    rectangle shadowRect;
    bool shadowRectEmpty;
};

//------------------------------------------------------------------------------
inline nShadowServer2*
nShadowServer2::Instance()
{
    n_assert(Singleton);
    return Singleton;
}

inline bool
nShadowServer2::HasInstance()
{
    return nullptr != Singleton;
}

inline bool
nShadowServer2::IsOpen() const
{
    return this->isOpen;
}

inline const rectangle&
nShadowServer2::GetShadowRect() const
{
    return this->shadowRect;
}

inline bool
nShadowServer2::IsShadowRectEmpty() const
{
    return this->shadowRectEmpty;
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
