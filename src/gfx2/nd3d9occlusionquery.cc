//------------------------------------------------------------------------------
//  gfx2/nd3d9occlusionquery.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9occlusionquery.h"
#include "gfx/device.h"
#include "gfx/query.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ndxtrace.h"
#include "gfx2/nshader2.h"

namespace
{
/// the occlusion shader's resource name and file
const char* const OcclusionShaderPath = "shaders:occlusionquery.fx";
} // namespace

// Touches no device object, as the shader is loaded by Begin. The inBegin flag guards the call
// order: shapes are added between Begin and End, and counts and results are read after End.
nD3D9OcclusionQuery::nD3D9OcclusionQuery() :
    queries(256, 256),
    inBegin(false)
{
}

nD3D9OcclusionQuery::~nD3D9OcclusionQuery()
{
    this->Clear();
    if (this->refOcclusionShader.isvalid())
    {
        // the server must not keep the last reference of a shader it unloads
        nGfxServer2* gfx = nGfxServer2::Instance();
        if (gfx->GetShader() == this->refOcclusionShader.get())
        {
            gfx->SetShader(nullptr);
        }
        this->refOcclusionShader->Release();
        this->refOcclusionShader.invalidate();
    }
}

void
nD3D9OcclusionQuery::Begin()
{
    n_assert(!this->inBegin);
    nGfxServer2* gfx = nGfxServer2::Instance();
    // Drops the held meshes, so that the next SetMesh binds its buffers again instead of taking
    // them as already bound.
    gfx->SetMesh(nullptr, nullptr);
    if (!this->refOcclusionShader.isvalid())
    {
        nShader2* shader = gfx->NewShader(OcclusionShaderPath);
        shader->SetFilename(OcclusionShaderPath);
        bool occlusionShaderLoaded = shader->Load();
        n_assert(occlusionShaderLoaded);
        this->refOcclusionShader = shader;
    }
    // Releases the previous batch, so its results and user data must be read before the next
    // Begin.
    this->Clear();
    nShader2* shader = this->refOcclusionShader.get();
    gfx->SetShader(shader);
    int numPasses = shader->Begin(true);
    // Exactly one pass is required: it stays open until End, and AddShapeQuery draws each shape
    // once inside it.
    n_assert(1 == numPasses);
    shader->BeginPass(0);
    this->inBegin = true;
}

void
nD3D9OcclusionQuery::AddShapeQuery(nGfxServer2::ShapeType type, const matrix44& modelMatrix, void* userData)
{
    n_assert(this->inBegin);
    Gfx::Device* d3d9Dev = nD3D9Server::Instance()->GetD3D9Device();
    n_assert(d3d9Dev);
    QueryEntry entry = { nullptr, userData };
    Gfx::Result hr = d3d9Dev->CreateQuery(Gfx::QueryOcclusion, &entry.d3dQuery);
    if (Gfx::NotAvailable == hr)
    {
        entry.d3dQuery = nullptr;
        // The entry is kept without a query, so the shape still has an index and its user data,
        // and GetOcclusionStatus reports it as visible.
        this->queries.Append(entry);
        return;
    }
    if (!Gfx::Succeeded(hr))
    {
        n_dxtrace(hr, "nD3D9OcclusionQuery::AddShapeQuery(): CreateQuery failed!");
        return;
    }
    this->queries.Append(entry);
    // Begin and end enclose this one draw, so the pixel count belongs to this shape alone.
    hr = entry.d3dQuery->Issue(Gfx::IssueBegin);
    n_assert(Gfx::Succeeded(hr));
    nGfxServer2::Instance()->DrawShapeNS(type, modelMatrix);
    hr = entry.d3dQuery->Issue(Gfx::IssueEnd);
    n_assert(Gfx::Succeeded(hr));
}

void
nD3D9OcclusionQuery::End()
{
    n_assert(this->inBegin);
    // Closes what Begin left open, in reverse order: first the pass, then the shader.
    this->refOcclusionShader->EndPass();
    this->refOcclusionShader->End();
    this->inBegin = false;
}

int
nD3D9OcclusionQuery::GetNumQueries() const
{
    n_assert(!this->inBegin);
    return this->queries.Size();
}

void*
nD3D9OcclusionQuery::GetUserData(int index)
{
    return this->queries[index].userData;
}

bool
nD3D9OcclusionQuery::GetOcclusionStatus(int index)
{
    n_assert(!this->inBegin);
    Gfx::Query* d3dQuery = this->queries[index].d3dQuery;
    if (!d3dQuery)
    {
        return false;
    }
    n_assert(d3dQuery->GetDataSize() == sizeof(uint32_t));
    uint32_t numPixels = 0;
    Gfx::Result hr = d3dQuery->GetData(&numPixels, sizeof(numPixels), 0);
    // Direct3D 9 reports a pending result with a success code other than OK, so the test is for Ok
    // itself. While pending, numPixels is still its initial 0 and would pass for occluded. Ok with
    // 0 pixels gives true; Ok with 1 pixel gives false.
    return (Gfx::Ok == hr) && (0 == numPixels);
}

void
nD3D9OcclusionQuery::Clear()
{
    for (int i = 0; i < this->queries.Size(); i++)
    {
        QueryEntry& entry = this->queries[i];
        if (entry.d3dQuery)
        {
            entry.d3dQuery->Release();
            entry.d3dQuery = nullptr;
        }
        // The user data is only forgotten, not freed; it stays the caller's.
        entry.userData = nullptr;
    }
    this->queries.Reset();
}
