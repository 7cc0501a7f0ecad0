#pragma once
//------------------------------------------------------------------------------
//  nRpPass
//
//  A pass of a render path section: selects and clears the render target,
//  feeds the shared shader, begins its own pass shader for the whole pass,
//  may draw a full-screen quad with it, and holds the phases that draw the
//  scene. The quad is drawn under a scissor rectangle (the whole target
//  unless told a part); whether it clips is up to the pass shader's
//  scissor test state. A pass bounded by the shadows draws its quad only
//  where the shadow volumes can have marked the stencil buffer, and not at
//  all where they marked nothing: its shader must leave every other pixel
//  as it is.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "mathlib/rectangle.h"
#include "mathlib/vector4.h"
#include "renderpath/nrpphase.h"

class nGfxServer2;
class nMesh2;
class nShader2;
class nTexture2;

class nRpPass
{
public:
    /// how a pass renders shadows instead of phases
    enum ShadowTechnique
    {
        NoShadows = 0,
        Simple,
        MultiLight,
    };

    enum
    {
        /// floats of the full-screen quad's four vertices
        QuadVertexFloats = 4 * 5,
    };

    /// enabled, statistics on, clears nothing
    nRpPass();
    /// a copy of every field but the render target override, with own references
    nRpPass(const nRpPass& rhs);
    /// releases the own references
    ~nRpPass();
    /// release the own references, then copy
    nRpPass& operator=(const nRpPass& rhs);

    /// set the render path
    void SetRenderPath(nRenderPath2* rp);
    /// the render path
    nRenderPath2* GetRenderPath() const;
    void SetName(const nString& n);
    const nString& GetName() const;
    void SetShaderAlias(const nString& s);
    const nString& GetShaderAlias() const;
    void SetTechnique(const nString& t);
    const nString& GetTechnique() const;
    void SetRenderTargetName(const nString& n);
    const nString& GetRenderTargetName() const;
    /// render into a texture instead of the named target
    void SetRenderTarget(nTexture2* rt);
    /// the override target, null when none
    nTexture2* GetRenderTarget() const;
    /// drop the override target
    void ClearRenderTarget();
    void SetClearFlags(int f);
    int GetClearFlags() const;
    void SetClearColor(const vector4& c);
    const vector4& GetClearColor() const;
    void SetClearDepth(float d);
    float GetClearDepth() const;
    void SetClearStencil(int s);
    int GetClearStencil() const;
    void SetShadowTechnique(ShadowTechnique t);
    ShadowTechnique GetShadowTechnique() const;
    void SetDrawFullscreenQuad(bool b);
    bool GetDrawFullscreenQuad() const;
    void SetShadowEnabledCondition(bool b);
    bool GetShadowEnabledCondition() const;
    void SetOcclusionQuery(bool b);
    bool GetOcclusionQuery() const;
    void SetStatsEnabled(bool b);
    bool GetStatsEnabled() const;
    void SetEnabled(bool b);
    bool GetEnabled() const;
    /// an overlay pass lays its own inputs over the frame; a section's closing run of overlay passes can be drawn
    /// again over a kept copy of the frame beneath it
    void SetOverlay(bool b);
    bool GetOverlay() const;
    /// the part of the target, in 0..1 of its size, to which a scissoring pass shader clips the quad
    void SetQuadScissorRect(const rectangle& r);
    const rectangle& GetQuadScissorRect() const;
    /// keep the quad to the pixels the shadow volumes can have marked
    void SetShadowBounds(bool b);
    bool GetShadowBounds() const;
    /// skip the pass this frame: it only draws a quad into a target whose readers in the section are all disabled
    void SetOutputUnread(bool b);
    /// the target of the path into which the pass only draws its quad, null when it draws or sets anything else
    nTexture2* GetQuadOutput() const;
    /// true when the pass, its phases or its shared shader bind a texture
    bool Binds(const nTexture2* texture) const;
    /// the parameters of the pass shader
    const nShaderParams& GetShaderParams() const;
    /// the parameters of the shared shader
    const nShaderParams& GetSharedShaderParams() const;
    /// the resolved index of the pass shader, -1 when none
    int GetShaderIndex() const;

    /// append a copy of a phase
    void AddPhase(const nRpPhase& phase);
    /// the number of phases
    int GetNumPhases() const;
    /// a phase
    nRpPhase& GetPhase(int i) const;

    /// validate the phases, resolve the shader alias and find the shared shader
    void Validate();
    /// set up target, clear and shaders; the number of phases, 0 when shadows are impossible
    int Begin();
    /// end the pass shader and restore the back buffer
    void End();
    /// the base variant of the pass shader, null when the pass has none
    nShader2* GetShader() const;
    /// draw the full-screen quad with the shader the server has set
    void DrawFullScreenQuad();

    /// add a constant parameter of the pass or the shared shader
    void AddConstShaderParam(nShaderState::ParamId state, const nShaderArg& arg, bool shared);
    /// add a parameter fed by a global variable at every Begin
    void AddVariableShaderParam(const char* varName, nShaderState::ParamId state, const nShaderArg& arg, bool shared);

    /// the shadow technique of a file text; any other text is fatal
    static ShadowTechnique StringToShadowTechnique(const char* str);
    /// the shader argument of a variable; a string or void variable is fatal
    static nShaderArg VariableToShaderArg(const nVariable* var);
    /// copy the global variables of bindings (handle, state) into their states
    static void ApplyVariableBindings(const nArray<nVariable>& bindings, nShaderParams& params);
    /// true when parameters, or the global variables that feed them, hold a texture
    static bool BindsTexture(const nShaderParams& params, const nArray<nVariable>& bindings, const nTexture2* texture);

private:
    /// take the other's fields and own references
    void Copy(const nRpPass& rhs);
    /// release the own references
    void Delete();
    /// set the override, the file's target, a texture resource or the back buffer
    void SetupRenderTarget();
    /// clear the target's buffers as the pass asks
    void ClearBuffers(nGfxServer2* gfx);
    /// draw the quad under a scissor rectangle
    void DrawQuadWithin(const rectangle& scissorRect);
    /// the quad of a pass bounded by the shadows, when there is anything to draw
    void DrawShadowBoundedQuad();
    /// rewrite the shared quad for the current target's size
    void UpdateMeshCoords();
    /// the four quad vertices (x, y, z, u, v) covering a target of a size, texel centres on pixel centres
    static void ComputeQuadVertices(int width, int height, float vertices[QuadVertexFloats]);
    /// feed the pass shader's bindings
    void UpdateVariableShaderParams();
    /// feed the shared shader's bindings
    void UpdateSharedVariableShaderParams();

    nRenderPath2* renderPath;
    nRef<nShader2> refSharedShader;
    bool inBegin;
    nString name;
    nString shaderAlias;
    nString technique;
    nString renderTargetName;
    nRef<nTexture2> refRenderTarget;
    int rpShaderIndex;
    nShaderParams shaderParams;
    nShaderParams sharedShaderParams;
    nRef<nMesh2> refQuadMesh;
    Util::Array<nRpPhase> phases;
    nArray<nVariable> sharedVariableBindings;
    nArray<nVariable> variableBindings;
    int clearFlags;
    vector4 clearColor;
    float clearDepth;
    int clearStencil;
    ShadowTechnique shadowTechnique;
    bool drawFullscreenQuad;
    bool shadowEnabledCondition;
    bool occlusionQuery;
    bool statsEnabled;
    bool enabled;
    bool overlay;
    bool shadowBounds;
    bool outputUnread;
    rectangle quadScissorRect;
};

//------------------------------------------------------------------------------
inline void
nRpPass::SetRenderPath(nRenderPath2* rp)
{
    n_assert(rp);
    this->renderPath = rp;
}

inline nRenderPath2*
nRpPass::GetRenderPath() const
{
    return this->renderPath;
}

inline void
nRpPass::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nRpPass::GetName() const
{
    return this->name;
}

inline void
nRpPass::SetShaderAlias(const nString& s)
{
    this->shaderAlias = s;
}

inline const nString&
nRpPass::GetShaderAlias() const
{
    return this->shaderAlias;
}

inline void
nRpPass::SetTechnique(const nString& t)
{
    this->technique = t;
}

inline const nString&
nRpPass::GetTechnique() const
{
    return this->technique;
}

inline void
nRpPass::SetRenderTargetName(const nString& n)
{
    this->renderTargetName = n;
}

inline const nString&
nRpPass::GetRenderTargetName() const
{
    return this->renderTargetName;
}

inline void
nRpPass::SetRenderTarget(nTexture2* rt)
{
    n_assert(0 != rt);
    this->refRenderTarget = rt;
}

inline nTexture2*
nRpPass::GetRenderTarget() const
{
    return this->refRenderTarget.isvalid() ? this->refRenderTarget.get() : nullptr;
}

inline void
nRpPass::ClearRenderTarget()
{
    this->refRenderTarget.invalidate();
}

inline void
nRpPass::SetClearFlags(int f)
{
    this->clearFlags = f;
}

inline int
nRpPass::GetClearFlags() const
{
    return this->clearFlags;
}

inline void
nRpPass::SetClearColor(const vector4& c)
{
    this->clearColor = c;
}

inline const vector4&
nRpPass::GetClearColor() const
{
    return this->clearColor;
}

inline void
nRpPass::SetClearDepth(float d)
{
    this->clearDepth = d;
}

inline float
nRpPass::GetClearDepth() const
{
    return this->clearDepth;
}

inline void
nRpPass::SetClearStencil(int s)
{
    this->clearStencil = s;
}

inline int
nRpPass::GetClearStencil() const
{
    return this->clearStencil;
}

inline void
nRpPass::SetShadowTechnique(ShadowTechnique t)
{
    this->shadowTechnique = t;
}

inline nRpPass::ShadowTechnique
nRpPass::GetShadowTechnique() const
{
    return this->shadowTechnique;
}

inline void
nRpPass::SetDrawFullscreenQuad(bool b)
{
    this->drawFullscreenQuad = b;
}

inline bool
nRpPass::GetDrawFullscreenQuad() const
{
    return this->drawFullscreenQuad;
}

inline void
nRpPass::SetShadowEnabledCondition(bool b)
{
    this->shadowEnabledCondition = b;
}

inline bool
nRpPass::GetShadowEnabledCondition() const
{
    return this->shadowEnabledCondition;
}

inline void
nRpPass::SetOcclusionQuery(bool b)
{
    this->occlusionQuery = b;
}

inline bool
nRpPass::GetOcclusionQuery() const
{
    return this->occlusionQuery;
}

inline void
nRpPass::SetStatsEnabled(bool b)
{
    this->statsEnabled = b;
}

inline bool
nRpPass::GetStatsEnabled() const
{
    return this->statsEnabled;
}

inline void
nRpPass::SetEnabled(bool b)
{
    this->enabled = b;
}

inline bool
nRpPass::GetEnabled() const
{
    return this->enabled;
}

inline void
nRpPass::SetOverlay(bool b)
{
    this->overlay = b;
}

inline bool
nRpPass::GetOverlay() const
{
    return this->overlay;
}

inline void
nRpPass::SetQuadScissorRect(const rectangle& r)
{
    this->quadScissorRect = r;
}

inline const rectangle&
nRpPass::GetQuadScissorRect() const
{
    return this->quadScissorRect;
}

inline void
nRpPass::SetShadowBounds(bool b)
{
    this->shadowBounds = b;
}

inline bool
nRpPass::GetShadowBounds() const
{
    return this->shadowBounds;
}

inline void
nRpPass::SetOutputUnread(bool b)
{
    this->outputUnread = b;
}

inline const nShaderParams&
nRpPass::GetShaderParams() const
{
    return this->shaderParams;
}

inline const nShaderParams&
nRpPass::GetSharedShaderParams() const
{
    return this->sharedShaderParams;
}

inline int
nRpPass::GetShaderIndex() const
{
    return this->rpShaderIndex;
}

inline void
nRpPass::AddPhase(const nRpPhase& phase)
{
    this->phases.Append(phase);
}

inline int
nRpPass::GetNumPhases() const
{
    return this->phases.Size();
}

inline nRpPhase&
nRpPass::GetPhase(int i) const
{
    return this->phases[i];
}
