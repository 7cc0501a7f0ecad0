//------------------------------------------------------------------------------
//  gfx2/nfogserver.cc
//------------------------------------------------------------------------------
#include "gfx2/nfogserver.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"
#include "mathlib/matrix44.h"
#include "mathlib/nfloat4.h"

#include <cmath>
#include <numbers>

// Stores the scene's fog and turns it into shader parameters on request. The setters only keep
// values: ApplyFog packs both layers for the shared shader, while ApplyFogCenter derives the
// directional term for the current shader. The latter reads InvModel and the current shader from
// the graphics server, so both must be set for a shape before the call.
nImplementEngineClass(nFogServer, "nroot");

nFogServer* nFogServer::Singleton = nullptr;

nFogServer::nFogServer() :
    fogDirection(0.0f, 0.0f, -1.0f, 0.0f),
    coneAngle(0.0f)
{
    n_assert(0 == Singleton);
    Singleton = this;
}

nFogServer::~nFogServer()
{
    n_assert(0 != Singleton);
    Singleton = nullptr;
}

nFogServer*
nFogServer::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

void
nFogServer::ApplyFog()
{
    nFloat4 distances[NumFogLayers];
    nFloat4 colors[NumFogLayers];
    for (int i = 0; i < NumFogLayers; i++)
    {
        const nFogParams& p = this->fogLayers[i];
        // The last component is the width of the range: near 10 and far 110 give 100.
        distances[i] = { p.nearDist, p.farDist, p.height, p.farDist - p.nearDist };
        // Alpha holds the complement of the intensity: 0.25 is sent as 0.75.
        colors[i] = { p.color.x, p.color.y, p.color.z, 1.0f - p.intensity };
    }
    nShader2* shd = nD3D9Server::Instance()->GetSharedShader();
    n_assert(0 != shd);
    shd->SetFloat4Array(nShaderState::FogDistances, distances, NumFogLayers);
    shd->SetFloat4Array(nShaderState::FogColor, colors, NumFogLayers);
}

void
nFogServer::ApplyFogCenter()
{
    // With w 0 the direction is rotated into model space but not moved by the model's position.
    vector4 v = nGfxServer2::Instance()->GetTransform(nGfxServer2::InvModel) * this->fogDirection;
    float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
    // A zero direction has no length to divide by and goes on as zero.
    if (len > 1e-7f)
    {
        v *= 1.0f / len;
    }
    float k = this->coneAngle / std::numbers::pi_v<float>;
    if (k < 0.001f)
    {
        // The floor keeps 1 / k finite: an angle of 0 sends 1000, while half pi gives k 0.5 and
        // sends 2.
        k = 0.001f;
    }
    nShader2* shd = nGfxServer2::Instance()->GetShader();
    n_assert(0 != shd);
    if (shd->IsParameterUsed(nShaderState::DirFogParams))
    {
        shd->SetVector4(nShaderState::DirFogParams, vector4(v.x, v.y, v.z, 1.0f / k));
    }
}
