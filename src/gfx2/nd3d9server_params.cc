//------------------------------------------------------------------------------
//  gfx2/nd3d9server_params.cc
//
//  The parameters the server writes once on the shared shader, which every
//  effect of the pool shares: transforms and eye vectors, the lights, the
//  time and the resolution of the current target.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx2/nshader2.h"

namespace
{
/// a matrix row as a vector4
vector4
Row(const matrix44& m, int row)
{
    // Matrices here keep the translation in row 3, so Row(m, 3) gives a position and a lower row
    // gives an axis.
    return vector4(m.m[row][0], m.m[row][1], m.m[row][2], m.m[row][3]);
}
} // namespace

nShader2*
nD3D9Server::LoadedSharedShader() const
{
    // Both tests are needed: the reference may be empty, or the shader may exist but not be
    // loaded. Callers take null as a sign to skip their writes, and a skipped value is not sent
    // later by itself.
    if (this->refSharedShader.isvalid() && this->refSharedShader->IsLoaded())
    {
        return this->refSharedShader.get();
    }
    return nullptr;
}

void
nD3D9Server::SetTransform(TransformType type, const matrix44& matrix)
{
    // Goes first and runs even without a shader: the code below reads combined entries such as
    // ModelView and InvModelView from transform[], and does not compute them itself.
    nGfxServer2::SetTransform(type, matrix);
    nShader2* shader = this->LoadedSharedShader();
    if (!shader)
    {
        return;
    }
    // Under this hint the separate matrices and EyePos are left out; ModelViewProjection,
    // ModelEyePos and EyeDir are still written.
    bool mvpOnly = this->AreHintsEnabled(MvpOnly);
    bool model = (Model == type);
    bool view = (View == type);
    if (!mvpOnly && (model || view))
    {
        shader->SetMatrix(model ? nShaderState::Model : nShaderState::View, this->transform[type]);
        shader->SetMatrix(model ? nShaderState::InvModel : nShaderState::InvView, this->transform[model ? InvModel : InvView]);
        // A change of either model or view alters the product, so both cases rewrite ModelView and
        // its inverse.
        shader->SetMatrix(nShaderState::ModelView, this->transform[ModelView]);
        shader->SetMatrix(nShaderState::InvModelView, this->transform[InvModelView]);
    }
    if (!mvpOnly && (Projection == type))
    {
        shader->SetMatrix(nShaderState::Projection, this->transform[Projection]);
    }
    // Each of the three factors changes the product. Other types, such as Light, pass all these
    // tests by and write nothing to the shader.
    if (model || view || (Projection == type))
    {
        shader->SetMatrix(nShaderState::ModelViewProjection, this->transform[ModelViewProjection]);
    }
    if (view && !mvpOnly)
    {
        // The inverse view matrix maps the eye's origin into the world, so its translation row is
        // the eye position.
        shader->SetVector4(nShaderState::EyePos, Row(this->transform[InvView], 3));
    }
    if (model || view)
    {
        // The same eye position seen from model space; it moves with the model as well as with the
        // view, so both cases refresh it.
        shader->SetVector4(nShaderState::ModelEyePos, Row(this->transform[InvModelView], 3));
    }
    if (view)
    {
        const matrix44& v = this->transform[View];
        shader->SetVector3(nShaderState::EyeDir, vector3(-v.m[2][0], -v.m[2][1], -v.m[2][2]));
    }
}

int
nD3D9Server::AddLight(const nLight& light)
{
    // level data may hold lights without a range; they light nothing
    if (light.GetRange() <= 0.0f)
    {
        n_printf("nD3D9Server::AddLight(): ignoring a light with range %f!\n", light.GetRange());
        // The light is not stored, so the count returned is the same as before the call.
        return this->lights.Size();
    }
    int numLights = nGfxServer2::AddLight(light);
    // With any other lighting type the light is only stored by the base class; neither the light
    // transform nor a shader parameter is touched.
    if ((0 != this->lightingType) && (1 != this->lightingType))
    {
        return numLights;
    }
    // Must come before SetLightParams(), which reads the light's matrix from transform[Light] and
    // not from the light itself.
    this->SetTransform(Light, light.GetTransform());
    nShader2* shader = this->LoadedSharedShader();
    if ((1 == this->lightingType) && shader)
    {
        this->SetLightParams(shader, light);
    }
    return numLights;
}

void
nD3D9Server::SetLightParams(nShader2* shader, const nLight& light)
{
    const matrix44& m = this->transform[Light];
    // Each parameter is tested first, so a shared shader that declares only some of them gets just
    // those.
    if (shader->IsParameterUsed(nShaderState::LightPos))
    {
        // A directional light has no place, so LightPos carries its z axis, row 2; other lights
        // send their position, row 3.
        shader->SetVector4(nShaderState::LightPos, Row(m, (nLight::Directional == light.GetType()) ? 2 : 3));
    }
    if (shader->IsParameterUsed(nShaderState::LightType))
    {
        shader->SetInt(nShaderState::LightType, (int)light.GetType());
    }
    if (shader->IsParameterUsed(nShaderState::LightRange))
    {
        shader->SetFloat(nShaderState::LightRange, light.GetRange());
    }
    if (shader->IsParameterUsed(nShaderState::LightDiffuse))
    {
        shader->SetVector4(nShaderState::LightDiffuse, light.GetDiffuse());
    }
    if (shader->IsParameterUsed(nShaderState::LightSpecular))
    {
        shader->SetVector4(nShaderState::LightSpecular, light.GetSpecular());
    }
    if (shader->IsParameterUsed(nShaderState::LightAmbient))
    {
        shader->SetVector4(nShaderState::LightAmbient, light.GetAmbient());
    }
    if (shader->IsParameterUsed(nShaderState::LightBackColor))
    {
        shader->SetVector4(nShaderState::LightBackColor, light.GetBackLightColor());
    }
    if (shader->IsParameterUsed(nShaderState::LightBackFactor))
    {
        shader->SetFloat(nShaderState::LightBackFactor, light.GetBackLightFactor());
    }
    if (shader->IsParameterUsed(nShaderState::ShadowIndex))
    {
        shader->SetVector4(nShaderState::ShadowIndex, light.GetShadowLightMask());
    }
}

void
nD3D9Server::UpdatePerFrameShaderParams()
{
    nShader2* shader = this->LoadedSharedShader();
    if (shader)
    {
        // The cast costs resolution as the time grows: at 131072 neighbouring float values are
        // already 1/64 apart.
        shader->SetFloat(nShaderState::Time, (float)this->time);
    }
}

void
nD3D9Server::UpdatePerSceneShaderParams()
{
    nShader2* shader = this->LoadedSharedShader();
    if (shader)
    {
        // The size is that of the target bound right now, so a call made before SetRenderTarget()
        // leaves the values of the previous target in the shader.
        vector2 size = this->GetCurrentRenderTargetSize();
        shader->SetVector4(nShaderState::DisplayResolution, vector4(size.x, size.y, 0.0f, 0.0f));
        // Half a pixel in units of the whole target: 640 by 480 gives 0.5 / 640 = 0.00078 and 0.5
        // / 480 = 0.00104. Direct3D 9 needs such an offset to line texels up with pixel centres.
        shader->SetVector4(nShaderState::HalfPixelSize, vector4(0.5f / size.x, 0.5f / size.y, 0.0f, 0.0f));
    }
}
