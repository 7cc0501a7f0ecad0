#pragma once
//------------------------------------------------------------------------------
//  nRpSection
//
//  A named section of a render path: the passes the scene renders in one
//  frame, in file order.
//------------------------------------------------------------------------------
#include "renderpath/nrppass.h"

class nRpSection
{
public:
    /// no render path, no passes
    nRpSection();

    /// set the render path
    void SetRenderPath(nRenderPath2* rp);
    /// the render path
    nRenderPath2* GetRenderPath() const;
    void SetName(const nString& n);
    const nString& GetName() const;
    /// set the name of the target offscreen renderers replace
    void SetMainRenderTarget(const nString& n);
    /// the name of the target offscreen renderers replace
    const nString& GetMainRenderTarget() const;

    /// append a copy of a pass
    void AddPass(const nRpPass& pass);
    /// the number of passes
    int GetNumPasses() const;
    /// a pass
    nRpPass& GetPass(int i) const;
    /// the index of the first pass of the exact name, -1 when none
    int FindPassIndex(const nString& n) const;

    /// validate the passes
    void Validate();
    /// validate again and mark the passes whose quad no enabled pass reads; the number of passes
    int Begin();
    /// end the section
    void End();

    /// let every pass rendering into the named target render into a texture instead
    void SetRenderTargetOverride(const nString& n, nTexture2* renderTarget);
    /// drop the override of every pass
    void ClearRenderTargetOverrides();

private:
    /// mark each pass that only draws a quad into a target of the path that other passes bind, none of them enabled
    void MarkUnreadOutputs();

    nRenderPath2* renderPath;
    nString name;
    nString mainRenderTarget;
    bool inBegin;
    Util::Array<nRpPass> passes;
};

//------------------------------------------------------------------------------
inline void
nRpSection::SetRenderPath(nRenderPath2* rp)
{
    this->renderPath = rp;
}

inline nRenderPath2*
nRpSection::GetRenderPath() const
{
    return this->renderPath;
}

inline void
nRpSection::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nRpSection::GetName() const
{
    return this->name;
}

inline void
nRpSection::SetMainRenderTarget(const nString& n)
{
    this->mainRenderTarget = n;
}

inline const nString&
nRpSection::GetMainRenderTarget() const
{
    return this->mainRenderTarget;
}

inline void
nRpSection::AddPass(const nRpPass& pass)
{
    this->passes.Append(pass);
}

inline int
nRpSection::GetNumPasses() const
{
    return this->passes.Size();
}

inline nRpPass&
nRpSection::GetPass(int i) const
{
    return this->passes[i];
}
