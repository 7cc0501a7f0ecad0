//------------------------------------------------------------------------------
//  shadow2/nshadowserver2_main.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowserver2.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"
#include "resource/nresourceserver.h"
#include "shadow2/nshadowcaster2.h"

#include <algorithm>

// Runs the stencil volume pass as nested brackets whose order the asserts check: BeginScene,
// BeginLight, EndLight, EndScene, with the casters drawn between the light calls. BeginLight keeps
// the light and the shader's pass count, and RenderShadowCaster uses both for each caster. Every
// caster drawn also widens shadowRect, which ClearShadowRect resets when the stencil buffer is
// cleared.
nImplementEngineClass(nShadowServer2, "nroot");

nShadowServer2* nShadowServer2::Singleton = nullptr;

namespace
{
/// stencil operations of the device
const int StencilKeep = 1;
const int StencilIncr = 7;
const int StencilDecr = 8;
/// the whole target
const rectangle WholeTarget(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
/// the pixels a volume's bounds are grown by on each side, for the rounding of the scissor to pixels
const float BoundsMarginPixels = 2.0f;
} // namespace

nShadowServer2::nShadowServer2() :
    isOpen(false),
    inBeginScene(false),
    inBeginLight(false),
    useZFail(true),
    enableShadows(true),
    numShaderPasses(0),
    maxShadowDistance(30.0f),
    shadowRect(WholeTarget),
    shadowRectEmpty(false)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nShadowServer2::~nShadowServer2()
{
    // Close asserts that the server is open, so this test lets a server that was never opened, or
    // is already closed, be destroyed.
    if (this->IsOpen())
    {
        this->Close();
    }
    n_assert(Singleton);
    Singleton = nullptr;
}

bool
nShadowServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}

bool
nShadowServer2::Open()
{
    n_assert(!this->IsOpen());
    const nString fileName("shaders:shadow.fx");
    nShader2* shader = nGfxServer2::Instance()->NewShader(fileName);
    shader->SetFilename(fileName);
    // A shader that comes back already loaded is used as it is.
    if (!shader->IsLoaded())
    {
        bool shadowShaderLoaded = shader->Load();
        n_assert(shadowShaderLoaded);
    }
    this->refShader = shader;
    this->isOpen = true;
    return true;
}

void
nShadowServer2::Close()
{
    n_assert(this->IsOpen());
    if (this->refShader.isvalid())
    {
        this->refShader->Unload();
        this->refShader->Release();
        this->refShader.invalidate();
    }
    this->isOpen = false;
}

nShadowCaster2*
nShadowServer2::NewShadowCaster(int type, const char* rsrcName)
{
    static const char* const classNames[] = { "nstaticshadowcaster2", "nskinnedshadowcaster2" };
    nShadowCaster2* newCaster = nullptr;
    // The type indexes classNames, so the range test keeps a type such as 2 from reading past the
    // table; newCaster then stays null and runs into the assert below.
    if ((type >= 0) && (type < 2))
    {
        newCaster = static_cast<nShadowCaster2*>(nResourceServer::Instance()->NewResource(classNames[type], rsrcName, nResource::Mesh));
    }
    n_assert(newCaster);
    return newCaster;
}

bool
nShadowServer2::BeginScene()
{
    n_assert(!this->inBeginScene);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // Returning here leaves inBeginScene false, so after a false result EndScene must not be
    // called: it would assert.
    if (!this->enableShadows || (gfx->GetNumStencilBits() < 1) || (1 == gfx->GetDeviceIdentifier()))
    {
        return false;
    }
    nShader2* shader = this->refShader.get();
    // Z-fail counts where the depth test fails, z-pass where it succeeds. For a surface inside a
    // volume, z-fail gets +1 from the back face hidden behind it and nothing from the visible
    // front face; z-pass gets +1 from the front face and nothing from the hidden back face. Both
    // leave 1. With the whole volume in front of the surface, z-fail counts nothing and z-pass
    // counts +1 and -1, so both leave 0.
    shader->SetInt(nShaderState::StencilFrontZFailOp, this->useZFail ? StencilDecr : StencilKeep);
    shader->SetInt(nShaderState::StencilFrontPassOp, this->useZFail ? StencilKeep : StencilIncr);
    shader->SetInt(nShaderState::StencilBackZFailOp, this->useZFail ? StencilIncr : StencilKeep);
    shader->SetInt(nShaderState::StencilBackPassOp, this->useZFail ? StencilKeep : StencilDecr);
    this->inBeginScene = true;
    return true;
}

void
nShadowServer2::EndScene()
{
    n_assert(this->inBeginScene);
    n_assert(!this->inBeginLight);
    this->inBeginScene = false;
}

void
nShadowServer2::BeginLight(const nLight& light)
{
    n_assert(this->inBeginScene);
    n_assert(!this->inBeginLight);
    nShader2* shader = this->refShader.get();
    shader->SetInt(nShaderState::LightType, (int)light.GetType());
    shader->SetFloat(nShaderState::LightRange, light.GetRange());
    nGfxServer2::Instance()->SetShader(shader);
    // The count decides who brackets the passes: a single pass stays open until EndLight, while
    // several passes are begun and ended by RenderShadowCaster around each caster's draw.
    this->numShaderPasses = shader->Begin(true);
    if (1 == this->numShaderPasses)
    {
        // every caster of the light draws within this one pass
        shader->BeginPass(0);
    }
    this->curLight = light;
    this->inBeginLight = true;
}

void
nShadowServer2::EndLight()
{
    n_assert(this->inBeginScene);
    n_assert(this->inBeginLight);
    nShader2* shader = this->refShader.get();
    if (1 == this->numShaderPasses)
    {
        shader->EndPass();
    }
    shader->End();
    this->inBeginLight = false;
}

void
nShadowServer2::RenderShadowCaster(nShadowCaster2* caster, const matrix44& modelMatrix)
{
    n_assert(caster);
    nGfxServer2* gfx = nGfxServer2::Instance();
    nShader2* shader = this->refShader.get();
    // The model matrix has to be set first, because the inverse model matrix read below and the
    // model-view-projection matrix read in ExtendShadowRect depend on it.
    gfx->SetTransform(nGfxServer2::Model, modelMatrix);
    // the light in the caster's model space
    const matrix44 lightTransform = this->curLight.GetTransform() * gfx->GetTransform(nGfxServer2::InvModel);
    const bool directional = (nLight::Directional == this->curLight.GetType());
    // A directional light has no useful position, so its Z axis stands in for it. For other
    // lights, one at (10,0,0) and a model moved by (4,0,0) give (6,0,0).
    const vector3 modelLight = directional ? lightTransform.GetZAxis() : lightTransform.GetPosition();
    shader->SetVector3(nShaderState::ModelLightPos, modelLight);
    // The volume is prepared once, ahead of the pass loop, so that all passes draw the same one.
    caster->PrepareVolume(this->curLight, lightTransform);
    this->ExtendShadowRect(caster, modelLight, directional);
    if (1 == this->numShaderPasses)
    {
        caster->DrawVolume();
        return;
    }
    for (int pass = 0; pass < this->numShaderPasses; pass++)
    {
        shader->BeginPass(pass);
        caster->DrawVolume();
        shader->EndPass();
    }
}

void
nShadowServer2::ClearShadowRect(int stencil)
{
    // a buffer cleared to another value than 0 is marked everywhere
    this->shadowRectEmpty = (0 == stencil);
    // After a clear to 0 this is only a placeholder that the next caster's rectangle replaces.
    // After any other value it stays in force, since a union never shrinks it.
    this->shadowRect = WholeTarget;
}

void
nShadowServer2::ExtendShadowRect(nShadowCaster2* caster, const vector3& modelLight, bool directional)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    nTexture2* target = gfx->GetRenderTarget();
    const float width = target ? (float)target->GetWidth() : (float)gfx->GetDisplayMode().GetWidth();
    const float height = target ? (float)target->GetHeight() : (float)gfx->GetDisplayMode().GetHeight();
    // Turns the pixel margin into target units: 2 pixels of an 800 by 600 target are 0.0025 across
    // and about 0.0033 down. The lower bound of 1 avoids a division by zero.
    const vector2 margin(BoundsMarginPixels / std::max(width, 1.0f), BoundsMarginPixels / std::max(height, 1.0f));
    bbox3 box;
    // A caster that cannot give a box may cover any pixel, so it counts as the whole target.
    const rectangle volume = caster->GetCasterBox(box) ? nShadowCaster2::VolumeScreenRect(box, modelLight, directional,
                                                                                            gfx->GetTransform(nGfxServer2::ModelViewProjection), margin)
                                                       : WholeTarget;
    // The first volume after a clear replaces the rectangle; a union with the whole-target
    // placeholder would never get smaller.
    if (this->shadowRectEmpty)
    {
        this->shadowRect = volume;
        this->shadowRectEmpty = false;
        return;
    }
    // Takes the union of both rectangles: (0.1,0.2)-(0.4,0.5) and (0.3,0.1)-(0.6,0.4) give
    // (0.1,0.1)-(0.6,0.5).
    this->shadowRect.Set(vector2(std::min(this->shadowRect.v0.x, volume.v0.x), std::min(this->shadowRect.v0.y, volume.v0.y)),
                         vector2(std::max(this->shadowRect.v1.x, volume.v1.x), std::max(this->shadowRect.v1.y, volume.v1.y)));
}
