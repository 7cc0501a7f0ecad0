//------------------------------------------------------------------------------
//  renderpath/nrppass.cc
//------------------------------------------------------------------------------
#include "renderpath/nrppass.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "renderpath/nrenderpath2.h"
#include "resource/nresourceserver.h"
#include "shadow2/nshadowserver2.h"
#include "variable/nvariableserver.h"

#include <algorithm>
#include <cstring>

//------------------------------------------------------------------------------
nRpPass::nRpPass() :
    renderPath(nullptr),
    inBegin(false),
    rpShaderIndex(-1),
    sharedVariableBindings(4, 4),
    variableBindings(4, 4),
    clearFlags(0),
    clearColor(0.0f, 0.0f, 0.0f, 1.0f),
    clearDepth(1.0f),
    clearStencil(0),
    shadowTechnique(NoShadows),
    drawFullscreenQuad(false),
    shadowEnabledCondition(false),
    occlusionQuery(false),
    statsEnabled(true),
    enabled(true),
    overlay(false),
    shadowBounds(false),
    outputUnread(false),
    quadScissorRect(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f))
{
}

//------------------------------------------------------------------------------
nRpPass::nRpPass(const nRpPass& rhs)
{
    // The references start out empty here, as Copy needs them to: it does not release what a
    // reference held before.
    this->Copy(rhs);
}

//------------------------------------------------------------------------------
nRpPass::~nRpPass()
{
    this->Delete();
}

//------------------------------------------------------------------------------
nRpPass&
nRpPass::operator=(const nRpPass& rhs)
{
    // Without this test a self-assignment would release the references in Delete and then find
    // nothing left to copy.
    if (this != &rhs)
    {
        this->Delete();
        this->Copy(rhs);
    }
    return *this;
}

//------------------------------------------------------------------------------
/// point a reference at the other's target with an own count on it
template<class TYPE> static void
CopyCountedRef(nRef<TYPE>& ref, const nRef<TYPE>& rhs)
{
    // When the source is empty the reference is left untouched, so the caller has to make sure it
    // was empty before.
    if (rhs.isvalid())
    {
        rhs->AddRef();
        ref = rhs;
    }
}

//------------------------------------------------------------------------------
/// release the count a reference holds and empty it
template<class TYPE> static void
ReleaseCountedRef(nRef<TYPE>& ref)
{
    if (ref.isvalid())
    {
        // The count is given back first, while the reference still leads to the object. Emptying
        // it makes a second call harmless, as when Delete runs from an assignment and later from
        // the destructor.
        ref->Release();
        ref.invalidate();
    }
}

//------------------------------------------------------------------------------
void
nRpPass::Copy(const nRpPass& rhs)
{
    // The render path is a plain pointer that the pass does not own. The copied rpShaderIndex
    // stays meaningful because it is a position in this same render path.
    this->renderPath = rhs.renderPath;
    // Shared shader and quad mesh take a count of their own for each copy, to match the release in
    // each pass's Delete. Passes are copied whenever an array that holds them copies its elements.
    CopyCountedRef(this->refSharedShader, rhs.refSharedShader);
    this->inBegin = rhs.inBegin;
    this->name = rhs.name;
    this->shaderAlias = rhs.shaderAlias;
    this->technique = rhs.technique;
    this->renderTargetName = rhs.renderTargetName;
    this->rpShaderIndex = rhs.rpShaderIndex;
    this->shaderParams = rhs.shaderParams;
    this->sharedShaderParams = rhs.sharedShaderParams;
    CopyCountedRef(this->refQuadMesh, rhs.refQuadMesh);
    this->phases = rhs.phases;
    this->sharedVariableBindings = rhs.sharedVariableBindings;
    this->variableBindings = rhs.variableBindings;
    this->clearFlags = rhs.clearFlags;
    this->clearColor = rhs.clearColor;
    this->clearDepth = rhs.clearDepth;
    this->clearStencil = rhs.clearStencil;
    this->shadowTechnique = rhs.shadowTechnique;
    this->drawFullscreenQuad = rhs.drawFullscreenQuad;
    this->shadowEnabledCondition = rhs.shadowEnabledCondition;
    this->occlusionQuery = rhs.occlusionQuery;
    this->statsEnabled = rhs.statsEnabled;
    this->enabled = rhs.enabled;
    this->overlay = rhs.overlay;
    this->shadowBounds = rhs.shadowBounds;
    this->outputUnread = rhs.outputUnread;
    this->quadScissorRect = rhs.quadScissorRect;
}

//------------------------------------------------------------------------------
void
nRpPass::Delete()
{
    ReleaseCountedRef(this->refSharedShader);
    ReleaseCountedRef(this->refQuadMesh);
    // This reference is emptied with no Release, unlike the two counted ones above.
    this->refRenderTarget.invalidate();
}

//------------------------------------------------------------------------------
void
nRpPass::Validate()
{
    n_assert(this->renderPath);
    for (int i = 0; i < this->phases.Size(); i++)
    {
        // Phases get the render path before they are validated, in the same way as the pass got
        // its own.
        this->phases[i].SetRenderPath(this->renderPath);
        this->phases[i].Validate();
    }
    // The alias is resolved once and an index found earlier is kept. A pass with no alias keeps
    // -1, for which GetShader returns null and Begin sets no shader.
    if ((-1 == this->rpShaderIndex) && !this->shaderAlias.IsEmpty())
    {
        this->rpShaderIndex = this->renderPath->FindShaderIndex(this->shaderAlias);
        if (-1 == this->rpShaderIndex)
        {
            n_error("nRpPass::Validate(): couldn't find shader alias '%s' in render path xml file!", this->shaderAlias.Get());
        }
    }
    // A reference that is already set, from an earlier Validate or from a copy, is kept.
    // Requesting the shader again would take another count that Delete doesn't give back.
    if (!this->refSharedShader.isvalid())
    {
        this->refSharedShader = nGfxServer2::Instance()->NewShader("shared");
    }
    n_assert(this->refSharedShader->IsLoaded());
    if (!this->refQuadMesh.isvalid())
    {
        nMesh2* mesh = nGfxServer2::Instance()->NewMesh("_rpmesh");
        // All passes ask for the mesh by the same name, so just the first one to get it unloaded
        // sets it up. Four vertices and six indices make the two triangles of the quad, and a
        // position with one texture coordinate makes 5 floats a vertex. It is dynamic because
        // UpdateMeshCoords rewrites it before each quad.
        if (!mesh->IsLoaded())
        {
            mesh->SetVertexUsage(nMesh2::DynamicWrite);
            mesh->SetIndexUsage(nMesh2::DynamicWrite);
            mesh->SetNumVertices(4);
            mesh->SetNumIndices(6);
            mesh->SetVertexComponents(nMesh2::Coord | nMesh2::Uv0);
            mesh->Load();
        }
        this->refQuadMesh = mesh;
    }
}

//------------------------------------------------------------------------------
nShader2*
nRpPass::GetShader() const
{
    // -1 stands for a pass without a shader; Begin and End both test for null, so they agree on
    // whether there is a shader to open and close.
    if (-1 == this->rpShaderIndex)
    {
        return nullptr;
    }
    return this->renderPath->GetShader(this->rpShaderIndex).GetShader(nRpShader::Base);
}

//------------------------------------------------------------------------------
int
nRpPass::Begin()
{
    n_assert(!this->inBegin);
    n_assert(this->renderPath);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // A skipped pass returns 0 with inBegin still false, so the End that follows does nothing. No
    // target is set and no buffer cleared in that case.
    if (this->outputUnread)
    {
        return 0;
    }
    // A pass that depends on shadows is left out when there is no stencil buffer to draw them with
    // or when shadows are turned off.
    if (this->shadowEnabledCondition && ((0 == gfx->GetNumStencilBits()) || !nShadowServer2::Instance()->GetEnableShadows()))
    {
        return 0;
    }
    // Set for each pass that runs, so a value left by the pass before does not carry over.
    gfx->SetHint(nGfxServer2::CountStats, this->statsEnabled);
    // The target has to be set before the clear, which works on the current target, and before the
    // quad, whose vertices depend on the target's size.
    this->SetupRenderTarget();
    if (0 != this->clearFlags)
    {
        this->ClearBuffers(gfx);
    }
    if (this->sharedShaderParams.GetNumValidParams() > 0)
    {
        // Variables may have changed since the last frame, so their values are written into the
        // parameter set before it goes to the shader. The own parameters below follow the same
        // order.
        this->UpdateSharedVariableShaderParams();
        this->refSharedShader->SetParams(this->sharedShaderParams);
    }
    nShader2* shader = this->GetShader();
    if (shader)
    {
        if (this->shaderParams.GetNumValidParams() > 0)
        {
            this->UpdateVariableShaderParams();
            shader->SetParams(this->shaderParams);
        }
        if (!this->technique.IsEmpty())
        {
            shader->SetTechnique(this->technique.Get());
        }
        gfx->SetShader(shader);
        // The shader stays open until End, so that the phases are drawn with it. Just pass 0 is
        // begun, hence the demand that the technique has exactly one pass.
        int numShaderPasses = shader->Begin(true);
        n_assert(1 == numShaderPasses);
        shader->BeginPass(0);
    }
    // The quad is drawn inside Begin, ahead of the phases, which therefore draw over it. The
    // shadowBounds flag has an effect just together with drawFullscreenQuad.
    if (this->drawFullscreenQuad && this->shadowBounds)
    {
        this->DrawShadowBoundedQuad();
    }
    else if (this->drawFullscreenQuad)
    {
        this->DrawFullScreenQuad();
    }
    this->inBegin = true;
    // The number of phases is 0 for a pass that just clears or draws a quad, the same value as for
    // a skipped pass. Callers can't tell the two apart from it; End does so by inBegin.
    return this->phases.Size();
}

//------------------------------------------------------------------------------
void
nRpPass::ClearBuffers(nGfxServer2* gfx)
{
    gfx->Clear(this->clearFlags, this->clearColor.x, this->clearColor.y, this->clearColor.z, this->clearColor.w, this->clearDepth, this->clearStencil);
    // The shadow server is told about the stencil clear and its value, because it keeps the
    // rectangle that DrawShadowBoundedQuad later relies on.
    if ((0 != (this->clearFlags & nGfxServer2::StencilBuffer)) && nShadowServer2::HasInstance())
    {
        nShadowServer2::Instance()->ClearShadowRect(this->clearStencil);
    }
}

//------------------------------------------------------------------------------
void
nRpPass::SetupRenderTarget()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    // Targets are tried in a fixed order: a texture set directly on the pass, then a name declared
    // in the render path, then a texture resource of that name. A declared target therefore hides
    // a resource with the same name.
    if (this->refRenderTarget.isvalid())
    {
        gfx->SetRenderTarget(this->refRenderTarget.get());
    }
    else if (!this->renderTargetName.IsEmpty())
    {
        int i = this->renderPath->FindRenderTargetIndex(this->renderTargetName);
        if (-1 != i)
        {
            gfx->SetRenderTarget(this->renderPath->GetRenderTarget(i).GetTexture());
        }
        else
        {
            nRoot* tex = nResourceServer::Instance()->FindResource(this->renderTargetName, nResource::Texture);
            if (!tex)
            {
                n_error("nRpPass: invalid render target name: %s!", this->renderTargetName.Get());
            }
            gfx->SetRenderTarget(static_cast<nTexture2*>(tex));
        }
    }
    else
    {
        // With neither a texture nor a name the pass draws to the default target, for which
        // UpdateMeshCoords takes the size from the display mode.
        gfx->SetRenderTarget(nullptr);
    }
}

//------------------------------------------------------------------------------
void
nRpPass::End()
{
    n_assert(this->renderPath);
    // Begin may have skipped the pass, so calling End without an open pass is allowed and changes
    // nothing.
    if (!this->inBegin)
    {
        return;
    }
    nShader2* shader = this->GetShader();
    if (shader)
    {
        // Closed in the reverse order of Begin: first the shader's pass, then the shader.
        shader->EndPass();
        shader->End();
    }
    // The default target is put back just when this pass had chosen another one, by texture or by
    // name.
    if (!this->renderTargetName.IsEmpty() || this->refRenderTarget.isvalid())
    {
        nGfxServer2::Instance()->SetRenderTarget(nullptr);
    }
    this->inBegin = false;
}

//------------------------------------------------------------------------------
void
nRpPass::DrawFullScreenQuad()
{
    this->DrawQuadWithin(this->quadScissorRect);
}

//------------------------------------------------------------------------------
void
nRpPass::DrawShadowBoundedQuad()
{
    const nShadowServer2* shadowServer = nShadowServer2::HasInstance() ? nShadowServer2::Instance() : nullptr;
    if (!shadowServer)
    {
        // With no shadow server there is no rectangle to narrow the quad by, so the pass's own
        // scissor rectangle is used alone.
        this->DrawFullScreenQuad();
        return;
    }
    // An empty rectangle means there is no shadowed area to cover, so the quad is left out
    // altogether.
    if (shadowServer->IsShadowRectEmpty())
    {
        return;
    }
    const rectangle& shadows = shadowServer->GetShadowRect();
    const rectangle& quad = this->quadScissorRect;
    // The overlap of two rectangles runs from the larger of their lower corners to the smaller of
    // their upper ones. Shadows (0.2, 0.1)-(0.6, 0.9) and a quad (0.5, 0)-(1, 1) give (0.5,
    // 0.1)-(0.6, 0.9).
    const vector2 v0(std::max(shadows.v0.x, quad.v0.x), std::max(shadows.v0.y, quad.v0.y));
    const vector2 v1(std::min(shadows.v1.x, quad.v1.x), std::min(shadows.v1.y, quad.v1.y));
    // Rectangles that are apart give a lower corner beyond the upper one, and those that just
    // touch give no width or height; both cases draw nothing.
    if ((v0.x < v1.x) && (v0.y < v1.y))
    {
        this->DrawQuadWithin(rectangle(v0, v1));
    }
}

//------------------------------------------------------------------------------
void
nRpPass::DrawQuadWithin(const rectangle& scissorRect)
{
    // The mesh is shared by all passes and may hold vertices for a target of another size, so it
    // is rewritten before each quad.
    this->UpdateMeshCoords();
    nGfxServer2* gfx = nGfxServer2::Instance();
    // the quad's shader still sees the camera's shared matrices, from which post effects find what a pixel shows
    const bool mvpOnly = gfx->AreHintsEnabled(nGfxServer2::MvpOnly);
    gfx->SetHint(nGfxServer2::MvpOnly, true);
    matrix44 identity;
    // With all three matrices at identity the vertex positions count directly as clip space
    // coordinates, which is how ComputeQuadVertices writes them.
    gfx->PushTransform(nGfxServer2::Model, identity);
    gfx->PushTransform(nGfxServer2::View, identity);
    gfx->PushTransform(nGfxServer2::Projection, identity);
    nMesh2* mesh = this->refQuadMesh.get();
    gfx->SetMesh(mesh, mesh);
    gfx->SetVertexRange(0, 4);
    gfx->SetIndexRange(0, 6);
    gfx->SetScissorRect(scissorRect);
    gfx->DrawIndexedNS(nGfxServer2::TriangleList);
    // The scissor rectangle is relative, from 0 to 1 across the target. It is opened to the full
    // range again, or the phases drawn after the quad would be cut off as well.
    gfx->SetScissorRect(rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)));
    gfx->SetMesh(nullptr, nullptr);
    // The stacks are popped in reverse order, and the hint goes back to the value found on entry,
    // which need not have been false.
    gfx->PopTransform(nGfxServer2::Projection);
    gfx->PopTransform(nGfxServer2::View);
    gfx->PopTransform(nGfxServer2::Model);
    gfx->SetHint(nGfxServer2::MvpOnly, mvpOnly);
}

//------------------------------------------------------------------------------
void
nRpPass::UpdateMeshCoords()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    int width;
    int height;
    // SetupRenderTarget has chosen the target by now; null stands for the default one, which has
    // the size of the display mode.
    nTexture2* target = gfx->GetRenderTarget();
    if (target)
    {
        width = target->GetWidth();
        height = target->GetHeight();
    }
    else
    {
        const nDisplayMode2& mode = gfx->GetDisplayMode();
        width = mode.GetWidth();
        height = mode.GetHeight();
    }
    nMesh2* mesh = this->refQuadMesh.get();
    // Discarding drops the old contents, so the whole quad has to be written each time. The same
    // goes for the indices, though they don't change.
    float* vPtr = mesh->LockVertices(nMesh2::LockDiscard);
    n_assert(vPtr);
    ComputeQuadVertices(width, height, vPtr);
    mesh->UnlockVertices();
    ushort* iPtr = mesh->LockIndices(nMesh2::LockDiscard);
    n_assert(iPtr);
    // Corners are numbered top left, bottom left, top right, bottom right. The triangles 0-1-2 and
    // 1-3-2 share the diagonal 1-2 and turn the same way, so face culling treats both alike.
    static const ushort indices[6] = { 0, 1, 2, 1, 3, 2 };
    memcpy(iPtr, indices, sizeof(indices));
    mesh->UnlockIndices();
}

//------------------------------------------------------------------------------
void
nRpPass::AddConstShaderParam(nShaderState::ParamId state, const nShaderArg& arg, bool shared)
{
    (shared ? this->sharedShaderParams : this->shaderParams).SetArg(state, arg);
}

//------------------------------------------------------------------------------
void
nRpPass::AddVariableShaderParam(const char* varName, nShaderState::ParamId state, const nShaderArg& arg, bool shared)
{
    // A binding packs two things into one nVariable: the handle says which global variable to read
    // and the integer value says which shader parameter to set. The initial argument goes into the
    // parameter set too, because Begin looks at the number of valid parameters before it refreshes
    // the bindings.
    nVariable::Handle h = nVariableServer::Instance()->GetVariableHandleByName(varName);
    (shared ? this->sharedVariableBindings : this->variableBindings).Append(nVariable(h, (int)state));
    (shared ? this->sharedShaderParams : this->shaderParams).SetArg(state, arg);
}

//------------------------------------------------------------------------------
void
nRpPass::UpdateVariableShaderParams()
{
    ApplyVariableBindings(this->variableBindings, this->shaderParams);
}

//------------------------------------------------------------------------------
void
nRpPass::UpdateSharedVariableShaderParams()
{
    ApplyVariableBindings(this->sharedVariableBindings, this->sharedShaderParams);
}

//------------------------------------------------------------------------------
void
nRpPass::ApplyVariableBindings(const nArray<nVariable>& bindings, nShaderParams& params)
{
    nVariableContext& globals = nVariableServer::Instance()->GetGlobalVariableContext();
    for (int i = 0; i < bindings.Size(); i++)
    {
        const nVariable& binding = bindings[i];
        // The integer is the parameter id that AddVariableShaderParam stored, cast back to its
        // type; it is not the variable's value.
        nShaderState::ParamId state = (nShaderState::ParamId)binding.GetInt();
        // The value is looked up by handle in the global context each time. The variable need not
        // exist when the binding is made, but it must by the time the pass begins.
        const nVariable* valueVar = globals.GetVariable(binding.GetHandle());
        n_assert(valueVar);
        params.SetArg(state, VariableToShaderArg(valueVar));
    }
}

//------------------------------------------------------------------------------
nTexture2*
nRpPass::GetQuadOutput() const
{
    // A texture is returned just for a pass whose work is one quad into a named target. Phases,
    // shadows, an occlusion query or an overlay make it more than that, and shared parameters
    // change the shared shader, which other passes use as well.
    if (!this->drawFullscreenQuad || (this->phases.Size() > 0) || (NoShadows != this->shadowTechnique) || this->occlusionQuery ||
        this->overlay || this->refRenderTarget.isvalid() || (this->sharedShaderParams.GetNumValidParams() > 0) ||
        this->renderTargetName.IsEmpty())
    {
        return nullptr;
    }
    const int index = this->renderPath->FindRenderTargetIndex(this->renderTargetName);
    // A name that is not declared in the render path gives null, even if SetupRenderTarget could
    // find it as a texture resource.
    return (-1 == index) ? nullptr : this->renderPath->GetRenderTarget(index).GetTexture();
}

//------------------------------------------------------------------------------
bool
nRpPass::Binds(const nTexture2* texture) const
{
    // The pass's own and shared parameters are checked first, then each sequence in its phases,
    // since a sequence can bind textures itself.
    if (BindsTexture(this->shaderParams, this->variableBindings, texture) ||
        BindsTexture(this->sharedShaderParams, this->sharedVariableBindings, texture))
    {
        return true;
    }
    for (int i = 0; i < this->phases.Size(); i++)
    {
        const nRpPhase& phase = this->phases[i];
        for (int j = 0; j < phase.GetNumSequences(); j++)
        {
            if (phase.GetSequence(j).Binds(texture))
            {
                return true;
            }
        }
    }
    return false;
}

//------------------------------------------------------------------------------
bool
nRpPass::BindsTexture(const nShaderParams& params, const nArray<nVariable>& bindings, const nTexture2* texture)
{
    for (int i = 0; i < params.GetNumValidParams(); i++)
    {
        const nShaderArg& arg = params.GetArgAt(i);
        // The type is tested first, so that GetTexture is called just on arguments that hold a
        // texture. Textures are compared by pointer, not by name.
        if ((nShaderArg::Texture == arg.GetType()) && (arg.GetTexture() == texture))
        {
            return true;
        }
    }
    // The parameter set holds a variable's value as of the last update, so the current values are
    // checked as well. A texture put into a variable since then is found here.
    nVariableContext& globals = nVariableServer::Instance()->GetGlobalVariableContext();
    for (int i = 0; i < bindings.Size(); i++)
    {
        const nVariable* value = globals.GetVariable(bindings[i].GetHandle());
        // A variable that doesn't exist yet counts as not bound, whereas ApplyVariableBindings
        // asserts that it exists.
        if (value && (nVariable::Object == value->GetType()) && (value->GetObj() == texture))
        {
            return true;
        }
    }
    return false;
}

//------------------------------------------------------------------------------
nShaderArg
nRpPass::VariableToShaderArg(const nVariable* var)
{
    n_assert(0 != var);
    switch (var->GetType())
    {
        case nVariable::Int:
            return nShaderArg(var->GetInt());
        case nVariable::Float:
            return nShaderArg(var->GetFloat());
        case nVariable::Float4:
            return nShaderArg(var->GetFloat4());
        case nVariable::Vector4:
        {
            vector4 v = var->GetVector4();
            // The shader argument takes an nFloat4, so the vector is copied over component by
            // component in the order x, y, z, w.
            return nShaderArg(nFloat4{ v.x, v.y, v.z, v.w });
        }
        case nVariable::Object:
            // The cast is not checked at run time: an object variable bound to a shader parameter
            // has to hold a texture.
            return nShaderArg(static_cast<nTexture2*>(var->GetObj()));
        case nVariable::Matrix:
            return nShaderArg(var->GetMatrix());
        default:
            // Variable types without a case above, such as strings, can't be passed to a shader
            // and end here.
            n_error("nRpPass: Invalid shader arg datatype!");
    }
}

//------------------------------------------------------------------------------
void
nRpPass::ComputeQuadVertices(int width, int height, float vertices[QuadVertexFloats])
{
    // Width and height have to be above zero, as both are divisors. A width of 800 gives hx =
    // 0.000625.
    const float hx = (1.0f / (float)width) * 0.5f;
    const float hy = (1.0f / (float)height) * 0.5f;
    // Each row is x, y, z, u, v. Subtracting hx and adding hy at all four corners moves the quad
    // left and up without changing its size: at a width of 800, x runs from -1.000625 to 0.999375.
    // The v coordinate is 0 at the top edge and 1 at the bottom.
    const float quad[QuadVertexFloats] = {
        -1.0f - hx, 1.0f + hy, 0.0f, 0.0f, 0.0f,
        -1.0f - hx, -1.0f + hy, 0.0f, 0.0f, 1.0f,
        1.0f - hx, 1.0f + hy, 0.0f, 1.0f, 0.0f,
        1.0f - hx, -1.0f + hy, 0.0f, 1.0f, 1.0f,
    };
    memcpy(vertices, quad, sizeof(quad));
}

//------------------------------------------------------------------------------
nRpPass::ShadowTechnique
nRpPass::StringToShadowTechnique(const char* str)
{
    n_assert(str);
    // Names are compared exactly and with case, so "simple" matches none of them and ends in the
    // error below, as does an empty string.
    if (0 == strcmp(str, "NoShadows"))
    {
        return NoShadows;
    }
    if (0 == strcmp(str, "Simple"))
    {
        return Simple;
    }
    if (0 == strcmp(str, "MultiLight"))
    {
        return MultiLight;
    }
    n_error("nRpPass::StringToShadowTechnique: Invalid string '%s'!", str);
}
