#pragma once
//------------------------------------------------------------------------------
//  Graphics::OffscreenRendererBase
//
//  Owns a render target texture and runs one render path section of the
//  scene server into it, with its own pass clear colours and enabled
//  passes. BeginRender and EndRender bracket a render: everything they
//  change on the device, the scene server and the section is given back.
//  The kinds derive from it and do the drawing in Render.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "gfx2/ncamera2.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector4.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

class nRpSection;
class nTexture2;

namespace Graphics
{
class OffscreenRendererBase : public Foundation::RefCounted
{
    FrameworkDeclareClass(OffscreenRendererBase);

public:
    /// constructor: a new name "CorrindelOffscreen<n>", 160 × 96, A8R8G8B8, section "default"
    OffscreenRendererBase();

    /// create the render target
    virtual void Open();
    /// release the render target
    virtual void Close();
    /// render into the texture
    virtual void Render();
    /// redirect the section into the texture and save what the render changes
    virtual void BeginRender();
    /// give back what BeginRender changed; the texture content becomes valid
    virtual void EndRender();

    /// set the render target's resource name
    void SetName(const nString& n);
    /// the render target's resource name
    const nString& GetName() const;
    /// set the width, at most the display's
    void SetWidth(int w);
    /// the width in pixels
    int GetWidth() const;
    /// set the height, at most the display's
    void SetHeight(int h);
    /// the height in pixels
    int GetHeight() const;
    /// set the texture format; compressed formats are refused
    void SetFormat(int f);
    /// the texture format
    int GetFormat() const;
    /// set the render path section to run
    void SetSectionName(const nString& n);
    /// the render path section to run
    const nString& GetSectionName() const;
    /// add or replace the clear colour a pass gets while rendering
    void SetPassClearColor(const nString& pass, const vector4& color);
    /// the pass clear colours imposed while rendering
    const Util::Dictionary<nString, vector4>& GetPassClearColors() const;
    /// add or replace the enabled flag a pass gets while rendering
    void SetPassEnabled(const nString& pass, bool enabled);
    /// the pass enabled flags imposed while rendering
    const Util::Dictionary<nString, bool>& GetPassEnabledFlags() const;
    /// true between Open and Close
    bool IsOpen() const;
    /// the render target, null while closed
    nTexture2* GetRenderTarget() const;
    /// true when the texture content is lost or was never rendered
    bool NeedsRefresh() const;

protected:
    /// destructor, closes when still open
    virtual ~OffscreenRendererBase();
    /// save the device's camera, view and projection
    void SaveCamera();
    /// give the device back its camera, view and projection, in this order
    void RestoreCamera();
    /// the section of sectionName; fatal when the render path lacks it
    nRpSection& GetSection() const;

    nString name;
    int width;
    int height;
    int format;
    nString sectionName;
    bool isOpen;
    nRef<nTexture2> renderTarget;
    Util::Dictionary<nString, vector4> passClearColors;
    Util::Dictionary<nString, vector4> savedClearColors;
    Util::Dictionary<nString, bool> passEnabledFlags;
    Util::Array<bool> passEnabledRestoreFlags;
    nCamera2 camera;
    matrix44 savedView;
    matrix44 savedProjection;
    nString savedSectionName;

private:
    static int uniqueId;
};

//------------------------------------------------------------------------------
inline const nString&
OffscreenRendererBase::GetName() const
{
    return this->name;
}

inline int
OffscreenRendererBase::GetWidth() const
{
    return this->width;
}

inline int
OffscreenRendererBase::GetHeight() const
{
    return this->height;
}

inline int
OffscreenRendererBase::GetFormat() const
{
    return this->format;
}

inline void
OffscreenRendererBase::SetSectionName(const nString& n)
{
    this->sectionName = n;
}

inline const nString&
OffscreenRendererBase::GetSectionName() const
{
    return this->sectionName;
}

inline const Util::Dictionary<nString, vector4>&
OffscreenRendererBase::GetPassClearColors() const
{
    return this->passClearColors;
}

inline const Util::Dictionary<nString, bool>&
OffscreenRendererBase::GetPassEnabledFlags() const
{
    return this->passEnabledFlags;
}

inline bool
OffscreenRendererBase::IsOpen() const
{
    return this->isOpen;
}
} // namespace Graphics
