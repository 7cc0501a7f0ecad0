//------------------------------------------------------------------------------
//  renderpath/nrprendertarget.cc
//------------------------------------------------------------------------------
#include "renderpath/nrprendertarget.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"

//------------------------------------------------------------------------------
nRpRenderTarget::nRpRenderTarget() :
    format(nTexture2::X8R8G8B8),
    relSize(1.0f),
    width(0),
    height(0),
    msaa(false)
{
}

//------------------------------------------------------------------------------
nRpRenderTarget::nRpRenderTarget(const nRpRenderTarget& rhs)
{
    this->Copy(rhs);
}

//------------------------------------------------------------------------------
nRpRenderTarget::~nRpRenderTarget()
{
    this->Delete();
}

//------------------------------------------------------------------------------
nRpRenderTarget&
nRpRenderTarget::operator=(const nRpRenderTarget& rhs)
{
    // On self-assignment, Delete would drop the texture reference before Copy could read it.
    if (this != &rhs)
    {
        this->Delete();
        this->Copy(rhs);
    }
    return *this;
}

//------------------------------------------------------------------------------
void
nRpRenderTarget::Copy(const nRpRenderTarget& rhs)
{
    this->name = rhs.name;
    this->format = rhs.format;
    this->relSize = rhs.relSize;
    this->width = rhs.width;
    this->height = rhs.height;
    this->msaa = rhs.msaa;
    // Copies share one texture, each holding a counted reference. When the source has none, this
    // member is left untouched, which is why assignment calls Delete first.
    if (rhs.refTexture.isvalid())
    {
        rhs.refTexture->AddRef();
        this->refTexture = rhs.refTexture;
    }
}

//------------------------------------------------------------------------------
void
nRpRenderTarget::Delete()
{
    if (this->refTexture.isvalid())
    {
        this->refTexture->Release();
        // Other copies may keep the texture alive, so the reference is cleared explicitly and a
        // second Delete finds nothing to release.
        this->refTexture.invalidate();
    }
}

//------------------------------------------------------------------------------
void
nRpRenderTarget::Validate()
{
    // An existing texture is kept, so new size or format values only matter while there is none.
    if (this->refTexture.isvalid())
    {
        return;
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    int w = this->width;
    int h = this->height;
    // One missing dimension is enough to replace both. With width 256, height 0, relSize 0.25 and
    // a 1366x768 display, the result is 341x192: 256 is ignored and 341.5 is truncated.
    if ((w <= 0) || (h <= 0))
    {
        const nDisplayMode2& mode = gfx->GetDisplayMode();
        w = (int)(mode.GetWidth() * this->relSize);
        h = (int)(mode.GetHeight() * this->relSize);
    }
    // The reference stored here is the one Delete later releases.
    this->refTexture = gfx->NewRenderTarget(this->name, w, h, this->format, nTexture2::RenderTargetColor, this->msaa);
}
